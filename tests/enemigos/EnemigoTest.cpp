// What every enemy kind shares: the glide in, the choice of target, block
// contact, rescaling, the death arc, the fruit drop, the world's step and
// every kind's picture strips.
#include "enemigos/Enemigo.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "comun/Azar.h"
#include "enemigos/Blanco.h"
#include "enemigos/Bola.h"
#include "enemigos/Boss.h"
#include "enemigos/Botellas.h"
#include "enemigos/Fantasma.h"
#include "enemigos/Morado.h"
#include "enemigos/Robot.h"
#include "enemigos/Rosa.h"
#include "enemigos/Escena.h"

namespace {

using Fabrica = std::function<std::shared_ptr<Enemigo>(Rectangle, GestorPompas*, int)>;

// Pairs a name for the trace messages with a factory, so one test body can run for each kind
// listed in ESPECIES.
struct Especie {
    const char* nombre;
    Fabrica crear;
};

// Builds a factory lambda that constructs a T from a Nacimiento with fixed numbers, filling in
// only the spawn rectangle, the world and the mode the test passes.
template <class T>
Fabrica fabrica() {
    return [](Rectangle aparicion, GestorPompas* mundo, int modo) -> std::shared_ptr<Enemigo> {
        return std::make_shared<T>(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, aparicion, mundo, modo});
    };
}

// Only these four kinds run through the glide test; Boss, Blanco, Bola and Botellas appear only in
// the strip test below.
const Especie ESPECIES[] = {
    {"Robot", fabrica<Robot>()},
    {"Morado", fabrica<Morado>()},
    {"Rosa", fabrica<Rosa>()},
    {"Fantasma", fabrica<Fantasma>()},
};

// A Robot spawning centred at (400, 300) with size 32; the mode defaults to 0, the Original game
// in the traces.
std::shared_ptr<Robot> robot(GestorPompas* mundo, int modo = 0) {
    return std::make_shared<Robot>(
        Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, Rectangle{400, 300, 32, 32}, mundo, modo});
}

using EnemigoBase = Escena;

}  // namespace

TEST_F(EnemigoBase, LaEntradaDuraCientoOchentaFotogramasYAtraviesaLosBloques) {
    // A platform right across the glide's path: gliding enemies pass through it.
    const Rectangle aparicion{470, 300, 32, 32};
    // Each kind is tried in both modes, eight runs in all, each with a cleared list so the new
    // enemy sits at position 0, the place leerLadoEnemigo(0) reads.
    for (const Especie& especie : ESPECIES) {
        for (int modo : {0, 1}) {
            SCOPED_TRACE(std::string(especie.nombre) + (modo ? " Dificil" : " Original"));
            mundo->enemigos.clear();
            bloques({{1, 12, 28, 1}});
            auto e = agregar(especie.crear(aparicion, mundo.get(), modo));
            EXPECT_EQ(e->destino.x, 400);
            EXPECT_EQ(e->destino.y, 50);
            // At frame 179 the glide is one frame short: x is 400 + 70 × 179 / 180 ≈ 469.61, and
            // the floor at row 12 across its path has recorded no side for it.
            paso(179);
            EXPECT_GT(e->entrada, 0);
            EXPECT_NEAR(e->destino.x, 400 + 70.0f * 179 / 180, 1e-3);
            EXPECT_EQ(bloque(0).leerLadoEnemigo(0), LADO_NINGUNO);
            // The 180th frame ends the glide exactly on the spawn point (470, 300), and entrada
            // drops to zero.
            paso(1);
            EXPECT_EQ(e->entrada, 0);
            EXPECT_NEAR(e->destino.x, 470, 1e-3);
            EXPECT_NEAR(e->destino.y, 300, 1e-3);
        }
    }
}

TEST_F(EnemigoBase, CadaTiraTieneTantasCeldasCuadradasComoColumnasDice) {
    // A wrong column count or path in a kind's strips would show part of a
    // cell, two cells at once, or nothing.
    const Rectangle r{400, 300, 32, 32};
    const Nacimiento n{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, r, mundo.get(), 0};
    const std::pair<const char*, std::shared_ptr<Enemigo>> especies[] = {
        {"Robot", std::make_shared<Robot>(n)},
        {"Morado", std::make_shared<Morado>(n)},
        {"Rosa", std::make_shared<Rosa>(n)},
        {"Fantasma", std::make_shared<Fantasma>(n)},
        {"Boss", std::make_shared<Boss>(n)},
        {"Blanco", crearBlanco(*mundo)},
        {"Bola", std::make_shared<Bola>(2.0f, 40.0f, 1.0f, 1.0f, 60.0f, r, true, 800, 450, Vector2{16, 16})},
        {"Botellas", std::make_shared<Botellas>(2.0f, 1.0f, 1.0f, 60.0f, r, 1, 1)},
    };
    for (const auto& [nombre, e] : especies) {
        int tiras = 0;
        for (int k = 0; k < Enemigo::MAX_ANIMACIONES; ++k) {
            // A strip with no frames is an unused slot and is skipped.
            if (e->fotogramas[k] == 0) continue;
            SCOPED_TRACE(testing::Message() << nombre << " strip " << k);
            ++tiras;
            // Cut into cells of the kind's size (by its own image or the one it borrows)...
            const int imagen = e->imagenCelda[k];
            // The cell width comes from the image the strip borrows through imagenCelda, divided
            // by that image's frame count, so a borrowed strip is checked against its source's
            // cells.
            const int celda = e->texturas[imagen].width / e->fotogramas[imagen];
            EXPECT_EQ(celda, e->anchoOrigen);
            // ...it holds exactly the columns the animation walks through.
            EXPECT_EQ(e->fotogramas[k] * celda, e->texturas[k].width);
            EXPECT_EQ(e->texturas[k].height, e->anchoOrigen);
        }
        // Every kind must have at least one strip in use.
        EXPECT_GT(tiras, 0) << nombre;
    }
}

TEST_F(EnemigoBase, UnCambioDeVentanaDuranteLaEntradaLlegaALaAparicionReescalada) {
    bloques({});
    auto e = agregar(robot(mundo.get()));
    // Half the glide runs at 800 × 450 and half after the resize to 1280 × 720, a factor of 1.6 in
    // both directions.
    paso(90);
    SetWindowSize(1280, 720);
    ventana::frameVacio();
    ASSERT_EQ(GetScreenWidth(), 1280);
    paso(90);
    EXPECT_EQ(e->entrada, 0);
    // 1280 / 25 and 720 / 14.0625 both give 51.2, so the cell stays square after the change.
    EXPECT_NEAR(e->destino.width, 1280 / 25.0f, 1e-3);
    EXPECT_NEAR(e->destino.height, 720 / 14.0625f, 1e-3);
    EXPECT_NEAR(e->destino.x, 400 * 1.6f, 1e-2);
    // In height the glide ends 5 % of the spawn height short.
    EXPECT_NEAR(e->destino.y, 0.95f * 300 * 1.6f, 1e-2);
}

// Going from 800 × 450 to 1600 × 900 doubles everything: 32 becomes 64, the pivot stays at the
// centre (32), (400, 200) becomes (800, 400), the x tolerance becomes 30 and the jump height 160.
TEST_F(EnemigoBase, ReescalaTamanoPosicionYDistancias) {
    bloques({});
    auto e = colocar(robot(mundo.get()), 400, 200);
    e->enAire = false;  // standing still: only the rescale moves it
    e->saltando = true;
    e->contadorPreparacion = 0;
    SetWindowSize(1600, 900);
    ventana::frameVacio();
    // Rectangles at -1 stand for absent players, so no target pulls it while it rescales.
    e->actualizar({-1, -1, -1, -1}, {-1, -1, -1, -1});
    EXPECT_FLOAT_EQ(e->destino.width, 64);
    EXPECT_FLOAT_EQ(e->destino.height, 64);
    EXPECT_FLOAT_EQ(e->pivote.x, 32);
    EXPECT_FLOAT_EQ(e->pivote.y, 32);
    EXPECT_FLOAT_EQ(e->destino.x, 800);
    EXPECT_FLOAT_EQ(e->destino.y, 400);
    EXPECT_FLOAT_EQ(e->toleranciaX, 30);
    EXPECT_FLOAT_EQ(e->alturaSalto, 160);
    // The window size it last scaled to is stored for comparison on later frames.
    EXPECT_EQ(e->ultimoAncho, 1600);
    EXPECT_EQ(e->ultimoAlto, 900);
}

// The enemy sits at y 200; in these cases players within 32 px of that height count as in its band
// and those 50 px or more away do not.
TEST_F(EnemigoBase, ElObjetivoEsElJugadorDeSuFranjaOElMasCercano) {
    auto e = robot(mundo.get());
    e->destino = {400, 200, 32, 32};
    const Rectangle ausente{-1, -1, 32, 32};
    struct Caso {
        const char* que;
        Rectangle j1, j2;
        int elegido;  // 1 or 2
    };
    const Caso casos[] = {
        {"only player 1", {100, 50, 32, 32}, ausente, 1},
        {"both absent: player 1's rectangle", ausente, ausente, 1},
        {"only player 2", ausente, {100, 50, 32, 32}, 2},
        {"player 1 in the band, player 2 nearer but out", {100, 210, 32, 32}, {400, 150, 32, 32}, 1},
        {"player 2 in the band", {400, 150, 32, 32}, {100, 232, 32, 32}, 2},
        {"both out: the nearer", {100, 100, 32, 32}, {450, 100, 32, 32}, 2},
        {"both in: the nearer", {300, 200, 32, 32}, {450, 220, 32, 32}, 2},
        {"a tie goes to player 1", {350, 100, 32, 32}, {450, 100, 32, 32}, 1},
    };
    // Distances in the cases: "both out" puts player 2 about 112 px away against about 316 for
    // player 1; in the tie both are exactly 50 px to either side at the same height.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Rectangle r = e->elegirObjetivo(c.j1, c.j2);
        const Rectangle& esperado = c.elegido == 1 ? c.j1 : c.j2;
        // Only x and y are compared, since the returned rectangle is a copy of one of the two
        // arguments.
        EXPECT_EQ(r.x, esperado.x);
        EXPECT_EQ(r.y, esperado.y);
    }
}

TEST_F(EnemigoBase, ContactoYLadoDeUnBloque) {
    // Columns 11-18, row 14: x 300..500, y 245.0..260.8 at 800 × 450.
    bloques({{11, 14, 8, 1}});
    const Bloque& b = bloque(0);
    const float arriba = b.arriba;
    const float abajo = b.abajo;
    auto e = robot(mundo.get());
    struct Caso {
        const char* que;
        float x, y;
        bool toca;
        int lado, ladoEstricto, ladoSondaBaja;
    };
    const Caso casos[] = {
        {"sinking into its top", 400, arriba - 15, true, 0, 0, 0},
        {"standing on it", 400, arriba - 16, false, LADO_ABAJO, LADO_ABAJO, LADO_ABAJO},
        {"just left of it", 282, 240, false, LADO_DERECHA, LADO_DERECHA, LADO_DERECHA},
        {"just right of it", 518, 240, false, LADO_IZQUIERDA, LADO_IZQUIERDA, LADO_IZQUIERDA},
        {"just below it", 400, abajo + 18, false, LADO_ARRIBA, LADO_ARRIBA, LADO_ARRIBA},
        {"far away", 100, 100, false, LADO_ARRIBA, LADO_NINGUNO, LADO_ARRIBA},
        // Only a probe at 0.4 of the height reaches a block beside the head.
        {"head beside its lower edge", 282, 259, false, LADO_ARRIBA, LADO_NINGUNO, LADO_DERECHA},
        {"a right edge exactly on its left side does not touch", 284, 240, false, LADO_DERECHA, LADO_DERECHA, LADO_DERECHA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        e->destino.x = c.x;
        e->destino.y = c.y;
        // With half-width 16, x 282 leaves a 2 px gap to the block's left edge at 300, x 284 puts
        // the edges exactly together, and y arriba − 15 puts the bottom edge 1 px inside the top.
        EXPECT_EQ(e->tocaBloque(b), c.toca);
        // The side is only classified when the enemy does not overlap the block.
        if (c.toca) continue;
        EXPECT_EQ(e->clasificarBloque(b), c.lado);
        EXPECT_EQ(e->clasificarBloqueEstricto(b), c.ladoEstricto);
        // Far from the block, the plain classification still answers above while the strict one
        // answers none; the 0.4 probe is the only one that sees the block beside the head.
        EXPECT_EQ(e->clasificarBloque(b, 0.4f), c.ladoSondaBaja);
    }
}

TEST_F(EnemigoBase, ElArcoDeMuerteTieneLaVelocidadDeDisenoConCualquierRandMax) {
    // 200 seeds cover many draws; the robot is built after each seed and read without a step, so
    // its death speeds come from construction.
    for (unsigned semilla = 1; semilla <= 200; ++semilla) {
        azar().sembrar(semilla);
        auto e = robot(mundo.get());
        SCOPED_TRACE(semilla);
        EXPECT_GE(std::fabs(e->velMuerteX), 0.8f - 1e-4f);
        EXPECT_LE(std::fabs(e->velMuerteX), 2.8f + 1e-4f);
        EXPECT_GE(e->velMuerteY, -3.15f - 1e-4f);
        // The vertical speed is always negative, so every death arc starts upward.
        EXPECT_LE(e->velMuerteY, -0.9f + 1e-4f);
    }
}

TEST_F(EnemigoBase, UnEnemigoMuertoVuelaCaeYSeConvierteEnFruta) {
    bloques({{1, 26, 28, 1}, {3, 20, 6, 1}});
    auto e = colocar(robot(mundo.get()), 600, sobre(0));
    e->muriendo = e->saltoMuerte = true;
    // Combo index 2 decides both the fruit's points (2000) and its picture index (2).
    e->indiceCombo = 2;
    // At 2.5 px a frame from x 600 the arc reaches the right wall at 750, which must turn the
    // horizontal speed negative.
    e->velMuerteX = 2.5f;
    e->velMuerteY = -3.0f;
    const float inicio = e->destino.y;
    float masAlto = inicio;
    bool reboto = false;
    int frames = 0;
    // The loop stops when the world removes the robot or after 3000 frames, tracking the highest
    // point reached (smallest y).
    while (!mundo->enemigos.empty() && frames < 3000) {
        paso();
        ++frames;
        masAlto = std::fmin(masAlto, e->destino.y);
        if (e->velMuerteX < 0) reboto = true;
        if (e->saltoMuerte) {
            EXPECT_EQ(e->animacion, 1);
            EXPECT_GT(e->destino.x + 16, 50);  // inside the walls
            EXPECT_LT(e->destino.x - 16, 750);
        }
    }
    ASSERT_TRUE(mundo->enemigos.empty()) << "the dying robot never landed";
    EXPECT_LT(masAlto, inicio - 100);
    EXPECT_TRUE(reboto) << "the arc did not bounce off the right wall";
    ASSERT_EQ(mundo->frutas.size(), 1u);
    const Frutas& f = *mundo->frutas[0];
    EXPECT_EQ(f.puntos, 2000);
    EXPECT_EQ(f.indiceFruta, 2);
    // Where it landed, on the floor or on the platform (at most one half step into it).
    auto enBloque = [&](std::size_t k) { return f.destino.y >= sobre(k) && f.destino.y <= sobre(k) + 1.6f; };
    EXPECT_TRUE(enBloque(0) || enBloque(1)) << f.destino.y;
    EXPECT_EQ(f.destino.width, 32);
    EXPECT_EQ(f.pivote.x, 16);
}

TEST_F(EnemigoBase, LaFrutaDependeDeComoMurio) {
    bloques({{1, 26, 28, 1}});
    struct Caso {
        const char* que;
        bool rayo, agua;
        int combo;
        bool yaSoltada;
        int puntos;  // 0: no fruit
    };
    // The table: lightning gives 8000 whatever the water or combo, water 7000, combo 0 gives 500,
    // combos 1 to 6 give 1000 each step, 7 gives none, and a fruit already left gives none.
    const Caso casos[] = {
        {"lightning", true, false, 3, false, 8000},   {"lightning and water", true, true, 0, false, 8000},
        {"water", false, true, 5, false, 7000},       {"first of a chain", false, false, 0, false, 500},
        {"second", false, false, 1, false, 1000},     {"fifth", false, false, 4, false, 4000},
        {"seventh", false, false, 6, false, 6000},    {"eighth: no fruit", false, false, 7, false, 0},
        {"fruit already left", false, false, 0, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mundo->enemigos.clear();
        mundo->frutas.clear();
        bloques({{1, 26, 28, 1}});
        // Placed 3 px above standing height so it lands within the ten frames allowed.
        auto e = colocar(robot(mundo.get()), 400, sobre(0) - 3);
        e->muriendo = true;
        e->muertoPorRayo = c.rayo;
        e->atrapadoPorAgua = c.agua;
        e->indiceCombo = c.combo;
        e->frutaSoltada = c.yaSoltada;
        for (int f = 0; f < 10 && !e->quitar; ++f) paso();
        EXPECT_TRUE(e->quitar);
        EXPECT_FALSE(e->enAire);
        if (c.puntos == 0) {
            EXPECT_TRUE(mundo->frutas.empty());
        } else {
            ASSERT_EQ(mundo->frutas.size(), 1u);
            EXPECT_EQ(mundo->frutas[0]->puntos, c.puntos);
            // It lands, then its dying fall takes it one more half step before it stands.
            EXPECT_FLOAT_EQ(mundo->frutas[0]->destino.y, sobre(0) + 3.2f / 2);
        }
    }
}

TEST_F(EnemigoBase, ElAguaLoSacaPorAbajoYVuelveACaerMuerto) {
    bloques({{1, 26, 28, 1}});
    mundo->enemigosRestantes = 4;
    // 1.05 × 450 + 1 = 473.5, just past the bottom limit; one step moves it to the top at −0.025 ×
    // 450 = −11.25.
    auto e = colocar(robot(mundo.get()), 400, 1.05f * 450 + 1);
    e->enAgua = e->atrapadoPorAgua = true;
    paso();
    EXPECT_FALSE(e->enAgua);
    EXPECT_TRUE(e->muriendo);
    EXPECT_TRUE(e->enAire);
    EXPECT_FLOAT_EQ(e->destino.y, -0.025f * 450);
    EXPECT_EQ(e->animacion, 1);
    int frames = 0;
    while (!e->quitar && frames++ < 1000) paso();
    ASSERT_TRUE(e->quitar);
    ASSERT_EQ(mundo->frutas.size(), 1u);
    EXPECT_EQ(mundo->frutas[0]->puntos, 7000);
    // The count is unchanged while the enemy is still listed with quitar set.
    EXPECT_EQ(mundo->enemigosRestantes, 4);
    // A water kill is counted when the world removes the enemy.
    testing::internal::CaptureStdout();
    // The removal happens on the next world step, which prints the new count once.
    paso();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quedan 3 enemigos por matar.\n");
    EXPECT_EQ(mundo->enemigosRestantes, 3);
    EXPECT_TRUE(mundo->enemigos.empty());
}

TEST_F(EnemigoBase, ElPasoDelMundoQuitaEnemigosSinSaltarseNinguno) {
    bloques({{1, 26, 28, 1}});
    mundo->enemigosRestantes = 5;
    auto a = agregar(robot(mundo.get()));
    auto b = agregar(robot(mundo.get()));
    auto c = agregar(robot(mundo.get()));
    auto jefe = agregar(robot(mundo.get()));
    auto d = agregar(robot(mundo.get()));
    // Three removals, two of them adjacent (c and the boss), check that the list shifts without
    // skipping b or d.
    a->quitar = true;
    c->quitar = true;
    jefe->tipo = TIPO_JEFE;
    jefe->quitar = true;
    paso();
    ASSERT_EQ(mundo->enemigos.size(), 2u);
    EXPECT_EQ(mundo->enemigos[0], b);
    EXPECT_EQ(mundo->enemigos[1], d);
    // Every survivor was stepped in this frame, including those that moved up.
    EXPECT_EQ(b->entradaContador, 1);
    EXPECT_EQ(d->entradaContador, 1);
    // Only the boss's removal counts here (trapped enemies count at the pop).
    EXPECT_EQ(mundo->enemigosRestantes, 4);
}

TEST_F(EnemigoBase, ElJefeYSusBotellasSoloTocanElPrimerYElUltimoBloque) {
    bloques({{1, 26, 28, 1}, {3, 20, 6, 1}, {21, 20, 6, 1}});
    auto e = colocar(robot(mundo.get()), 400, 300);
    for (int tipo : {TIPO_JEFE, TIPO_BOTELLA}) {
        SCOPED_TRACE(tipo);
        // Fresh blocks for each type, so sides recorded on the first pass are not read on the
        // second.
        bloques({{1, 26, 28, 1}, {3, 20, 6, 1}, {21, 20, 6, 1}});
        e->tipo = tipo;
        paso();
        // The floor and the right platform record a side for position 0, the left platform none.
        EXPECT_NE(bloque(0).leerLadoEnemigo(0), LADO_NINGUNO);
        EXPECT_EQ(bloque(1).leerLadoEnemigo(0), LADO_NINGUNO);
        EXPECT_NE(bloque(2).leerLadoEnemigo(0), LADO_NINGUNO);
    }
}

TEST_F(EnemigoBase, MasAllaDeLaPosicion27NoHayMemoriaDeLados) {
    bloques({{1, 26, 28, 1}});
    const float y = sobre(0) - 3;
    for (int i = 0; i < 31; ++i) {
        // 31 robots 20 px apart just above the floor, more than the side memory holds.
        auto e = colocar(robot(mundo.get()), 100 + 20 * i, y);
        e->haciaDerecha = 0;
    }
    paso(20);
    const Bloque& suelo = bloque(0);
    // After 20 frames every slot of the floor's memory reads below.
    for (int i = 0; i < Bloque::MAX_ENEMIGOS; ++i) EXPECT_EQ(suelo.ladoEnemigo[i], LADO_ABAJO) << i;
    // Positions 28 on read no side, so they never land; they just fall on.
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        // Those past the last slot stay in the air, the first MAX_ENEMIGOS have landed.
        EXPECT_EQ(mundo->enemigos[i]->enAire, i >= Bloque::MAX_ENEMIGOS);
    }
}

TEST_F(EnemigoBase, ElArcoDeMuerteCaeElDobleDePrisaPorEncimaDeLaVentana) {
    bloques({});
    struct Caso {
        float y, gravedad;
    };
    // H × 0.00005 per frame inside the window, twice that above its top edge.
    const Caso casos[] = {{100, 450 * 0.00005f}, {-5, 450 * 0.0001f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.y);
        mundo->enemigos.clear();
        // Started 2 px below the target height with speed −2, one step moves it exactly onto c.y
        // before gravity changes the speed.
        auto e = colocar(robot(mundo.get()), 400, c.y + 2);
        e->saltoMuerte = e->muriendo = true;
        e->velMuerteX = 0;
        e->velMuerteY = -2;
        paso();
        EXPECT_FLOAT_EQ(e->destino.y, c.y);
        EXPECT_FLOAT_EQ(e->inicioMuerteY, c.y);
        EXPECT_FLOAT_EQ(e->velMuerteY, -2 + c.gravedad);
        EXPECT_EQ(e->animacion, ANIMACION_MUERTO);
    }
}

TEST_F(EnemigoBase, AtrapadoYReventadoUnRobotVuelaCaeYDejaSuFruta) {
    bloques({{1, 26, 28, 1}});
    mundo->mapa = &mapa;
    // The count of enemies left must fall by one at the pop, which prints the new value.
    mundo->prepararNivel(4, 1000000);
    auto r = colocar(robot(mundo.get()), 400, sobre(0) - 3);
    paso(5);
    ASSERT_FALSE(r->enAire);
    // Player 1 blows a bubble right onto it: trapped, it leaves the list.
    mundo->estadoJ1.rect = {200, sobre(0), 32, 32};
    // The bubble is created on the robot's own rectangle, so the first update traps it.
    auto pompa = std::make_shared<Pompa>(Texture2D{}, r->destino, 5.0f, 100.0f, 600, true);
    mundo->pompas.push_back(pompa);
    // The bubbles' update runs before the enemy step; after it the robot is out of the list and
    // held by the bubble.
    mundo->actualizar();
    paso();
    ASSERT_TRUE(mundo->enemigos.empty());
    EXPECT_EQ(pompa->enemigo, r);
    // The player falls onto the floating bubble and pops it.
    testing::internal::CaptureStdout();
    // Each frame player 1 is put just above the bubble and falling, until the popped robot returns
    // to the list.
    for (int f = 0; f < 600 && mundo->enemigos.empty(); ++f) {
        mundo->estadoJ1.rect = {pompa->destino.x + 5, pompa->destino.y - 10, 32, 32};
        mundo->estadoJ1.cayendo = true;
        mundo->actualizar();
        paso();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quedan 3 enemigos por matar.\n");
    ASSERT_FALSE(mundo->enemigos.empty());
    EXPECT_TRUE(r->muriendo);
    // Player 1 is made absent so only the death arc and landing decide the rest.
    mundo->estadoJ1.rect = {-1, -1, -1, -1};
    for (int f = 0; f < 2000 && !mundo->enemigos.empty(); ++f) {
        mundo->actualizar();
        paso();
    }
    EXPECT_TRUE(mundo->enemigos.empty());
    ASSERT_EQ(mundo->frutas.size(), 1u);
    EXPECT_EQ(mundo->frutas[0]->puntos, 500);  // first of its chain
    // The count fell once, at the pop, and not again when the world removed the dead robot.
    EXPECT_EQ(mundo->enemigosRestantes, 3);
}
