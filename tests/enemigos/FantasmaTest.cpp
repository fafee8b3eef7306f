// The ghost and its ball: when it throws, the cool-down, the throwing
// animation's speed-up, and where the ball bursts.
#include "enemigos/Fantasma.h"

#include <algorithm>
#include <string>

#include "comun/Reloj.h"
#include "enemigos/Bola.h"
#include "enemigos/Escena.h"
#include "frutas/Frutas.h"
#include "harness/Ventana.h"
#include "jugador/Jugador.h"
#include "main/Juego.h"
#include "nivel/FixturaNivel.h"

namespace {

class Fantasmas : public Escena {
protected:
    // A ghost dropped just above block k that has landed on it.
    std::shared_ptr<Fantasma> fantasma(float x, std::size_t k, int modo = 0) {
        auto f = colocar(std::make_shared<Fantasma>(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f,
                                                               Rectangle{x, 100, 32, 32}, mundo.get(), modo}),
                         x, sobre(k) - 3);
        for (int i = 0; i < 5 && f->enAire; ++i) paso();
        EXPECT_FALSE(f->enAire);
        EXPECT_EQ(f->destino.y, sobre(k));
        return f;
    }
    std::shared_ptr<Bola> bola() const {
        for (auto& e : mundo->enemigos)
            if (auto b = std::dynamic_pointer_cast<Bola>(e)) return b;
        return nullptr;
    }
    // Frames until a ball appears (or the limit).
    int hastaLaBola(int limite) {
        int f = 0;
        while (!bola() && f < limite) paso(), ++f;
        return f;
    }
};

}  // namespace

TEST_F(Fantasmas, LanzaSoloAUnJugadorASuAlturaYAMediaDistancia) {
    struct Caso {
        const char* que;
        float dx, dy;  // the player relative to the ghost
        int modo;
        bool lanza;
        float avance;  // its x after 10 frames, relative
        std::string salida;
    };
    const std::string gil10 = [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "gil\n";
        return s;
    }();
    const Caso casos[] = {
        {"100 px to the right", 100, 0, 0, true, 0, ""},
        {"100 px to the left", -100, 0, 1, true, 0, ""},
        {"200 px away: it walks closer first", 200, 0, 0, false, 20, gil10},
        {"200 px away, Dificil: silently", 200, 0, 1, false, 20, ""},
        {"within 15 px: it holds still", 10, 0, 0, false, 0, ""},
        {"one pixel higher: not level, it patrols", 100, -1, 0, false, 20, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mundo->enemigos.clear();
        bloques({{1, 26, 28, 1}});
        auto f = fantasma(300, 0, c.modo);
        f->haciaDerecha = 1;
        jugador1(300 + c.dx, sobre(0) + c.dy);
        testing::internal::CaptureStdout();
        if (!c.lanza) {
            paso(10);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), c.salida);
            EXPECT_FLOAT_EQ(f->destino.x, 300 + c.avance);
            EXPECT_FALSE(f->lanzando);
            EXPECT_EQ(bola(), nullptr);
            continue;
        }
        EXPECT_LT(hastaLaBola(120), 120);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.salida);
        EXPECT_FLOAT_EQ(f->destino.x, 300);
        auto b = bola();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->haciaDerecha, c.dx > 0 ? 1 : 0);
        EXPECT_EQ(b->tipo, TIPO_INVENCIBLE);
        EXPECT_FALSE(b->atrapable());
        EXPECT_TRUE(f->enEspera);
        EXPECT_FALSE(f->lanzando);
        EXPECT_EQ(f->animacion, Fantasma::CAMINAR);
        // Appended while the world walked its list, the ball was stepped in the
        // same frame: it left the ghost's centre one pixel ago.
        EXPECT_FLOAT_EQ(b->rectAnterior.x, f->destino.x);
        EXPECT_FLOAT_EQ(b->destino.x, f->destino.x + (c.dx > 0 ? 1 : -1));
        EXPECT_EQ(b->destino.y, f->destino.y);
    }
}

TEST_F(Fantasmas, NoLanzaOtraBolaHastaCincoSegundosDespues) {
    bloques({{1, 26, 28, 1}});
    auto f = fantasma(300, 0);
    jugador1(400, sobre(0));
    hastaLaBola(60);
    ASSERT_NE(bola(), nullptr);
    // Hold the release at "just now" whatever the speed of the machine.
    for (int i = 0; i < 300; ++i) {
        f->ultimoLanzamiento = milisegundos();
        paso();
        EXPECT_FALSE(f->lanzando);
    }
    mundo->enemigos.erase(mundo->enemigos.begin() + 1, mundo->enemigos.end());
    f->ultimoLanzamiento = milisegundos() - Fantasma::ESPERA_LANZAMIENTO - 1;
    EXPECT_LT(hastaLaBola(60), 60);
}

TEST_F(Fantasmas, ElLanzamientoAceleraSuAnimacionSinDesbordarse) {
    bloques({{1, 26, 28, 1}});
    for (bool enfadado : {false, true}) {
        SCOPED_TRACE(enfadado ? "angry" : "calm");
        mundo->enemigos.resize(0);
        auto f = fantasma(300, 0);
        f->enfadado = enfadado;
        jugador1(400, sobre(0));
        // A throw already far into its speed-up, its clock past the (now zero) threshold.
        f->divisorTick = 64;
        f->contadorTick = 5;
        int maximo = 0;
        for (int i = 0; i < 120 && !bola(); ++i) {
            paso();
            maximo = std::max(maximo, f->divisorTick);
        }
        ASSERT_NE(bola(), nullptr) << "the ball was never released";
        EXPECT_LE(maximo, 2 * f->fotogramasPorSegundo);
        EXPECT_EQ(f->animacion, enfadado ? Fantasma::CAMINAR_ENFADADO : Fantasma::CAMINAR);
    }
}

TEST_F(Fantasmas, LaBolaRevientaEnParedesYBloquesSinEntrarEnEllos) {
    struct Caso {
        const char* que;
        float x;
        bool derecha;
        float borde;  // the x its leading edge (plus a sixth of its width for blocks) may not pass
        bool bloque;
    };
    const Caso casos[] = {
        {"right wall", 600, true, 750, false},
        {"left wall", 200, false, 50, false},
        {"a block to its right", 400, true, 525, true},
        {"a block to its left", 400, false, 250, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mundo->enemigos.clear();
        // Floor, and two blocks two rows high standing on it (x 225..250 and 525..550).
        bloques({{1, 26, 28, 1}, {8, 24, 1, 2}, {20, 24, 1, 2}});
        const float y = sobre(0);
        auto b = agregar(std::make_shared<Bola>(2.0f, 40.0f, 1.0f, 1.0f, 60.0f, Rectangle{c.x, y, 32, 32}, c.derecha,
                                                800, 450, Vector2{16, 16}));
        int frames = 0;
        while (b->animacion == Bola::VOLAR && frames++ < 1000) paso();
        ASSERT_EQ(b->animacion, Bola::REVENTAR);
        EXPECT_EQ(b->pasoX, 0);
        const float delante = b->destino.x + (c.derecha ? 16 : -16);
        const float sondas = c.bloque ? 32 / 6.0f : 0;
        if (c.derecha) {
            EXPECT_LE(delante, c.borde + 1 - sondas);
            EXPECT_GT(delante + sondas, c.borde);
        } else {
            EXPECT_GE(delante, c.borde - 1 + sondas);
            EXPECT_LT(delante - sondas, c.borde);
        }
        // It stays put while bursting, then leaves the list.
        const float x = b->destino.x;
        frames = 0;
        while (!mundo->enemigos.empty() && frames++ < 200) {
            paso();
            EXPECT_EQ(b->destino.x, x);
        }
        EXPECT_TRUE(mundo->enemigos.empty());
    }
}

TEST_F(Fantasmas, DificilSaltaAUnaPlataformaCuandoElJugadorEstaEncimaYCerca) {
    // A platform five rows above the floor, over x 300..500.
    bloques({{1, 26, 28, 1}, {11, 21, 8, 1}});
    for (float dx : {60.0f, 90.0f}) {
        SCOPED_TRACE(dx);
        mundo->enemigos.clear();
        jugador1(400 + dx, sobre(1));
        auto f = fantasma(400, 0, 1);
        f->haciaDerecha = 0;  // patrolling away from the player
        int frames = 0;
        while (!f->saltando && frames++ < 40) paso();
        // Within five tolerances (75 px) of the player it jumps; beyond, it patrols on.
        EXPECT_EQ(f->saltando, dx < 75);
        if (!f->saltando) continue;
        frames = 0;
        while ((f->saltando || f->enAire) && frames++ < 300) paso();
        EXPECT_EQ(f->destino.y, sobre(1));
        EXPECT_EQ(f->plataformaActual.arriba, bloque(1).arriba);
    }
}

TEST(FantasmaEnJuego, SuBolaMataAlJugadorQueTocaNoAlFantasma) {
    CarpetaFixtura carpeta{"fantasma_bola"};
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    juego->estadoJuego = ESTADO_NIVEL_1;
    juego->mapa.reiniciar("resources/mapa_nivel_1/bloque_pequeno.png", carpeta.mapa("mapa.txt", "1 26 28 1\n"));
    GestorPompas& mundo = *juego->mundo;
    mundo.enemigos.clear();
    // Player 1 standing on the floor at x = 200.
    Jugador& j1 = juego->jugador1;
    j1.entrada = 0;
    j1.destino = {200, 300, 32, 32};
    j1.enAire = j1.cayendo = true;
    for (int f = 0; f < 200 && j1.enAire; ++f) ventana::correrFrames(*juego, 1);
    ASSERT_FALSE(j1.enAire);
    // A ghost lands on the same floor 100 px to its right and throws.
    auto fantasma = std::make_shared<Fantasma>(
        Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, Rectangle{300, 100, 32, 32}, &mundo, 0});
    fantasma->entrada = 0;
    fantasma->destino.x = 300;
    fantasma->destino.y = j1.destino.y - 3;
    mundo.enemigos.push_back(fantasma);
    testing::internal::CaptureStdout();
    int frames = 0;
    for (; frames < 400 && !j1.muerto; ++frames) ventana::correrFrames(*juego, 1);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(j1.muerto);
    ventana::guardarCaptura("enemigos_bola_mata");
    EXPECT_FLOAT_EQ(fantasma->destino.x, 300) << "the ghost stayed where it threw from";
    std::shared_ptr<Bola> bola;
    for (auto& e : mundo.enemigos)
        if (auto b = std::dynamic_pointer_cast<Bola>(e)) bola = b;
    ASSERT_NE(bola, nullptr);
    // The ball reached the player's narrowed side (an eighth of its width in).
    EXPECT_NEAR(bola->destino.x - 16, j1.destino.x + 16 - 4, 1.0f);
}
