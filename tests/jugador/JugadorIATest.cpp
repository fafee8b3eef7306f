// The computer-played player 2: which enemy it goes after, the keys it sets
// for one frame, and the same decisions through real frames of the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/AjustesCarpeta.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "jugador/JuegoEnFixtura.h"
#include "jugador/Jugador.h"
#include "main/Juego.h"
#include "pompas/EnemigoPrueba.h"
#include "pompas/GestorPompas.h"

namespace {

// The player of the decision tests: 32 × 32 at (400, 300), as in an
// 800 × 450 window.
constexpr float X = 400, Y = 300, L = 32;

// ---- Choosing the target ----

struct EnemigoDeCaso {
    float x, y;
    bool quitar = false, muriendo = false, saltoMuerte = false;
    int tipo = TIPO_ROBOT;
};

struct CasoObjetivo {
    const char* nombre;
    std::vector<EnemigoDeCaso> enemigos;
    int elegido;  // index of the chosen enemy, -1 for none (zero rectangle)
};

class JugadorIAObjetivo : public testing::Test {
protected:
    GestorPompas mundo;
    Jugador jugador{2.0f, 4.0f, 2.0f, 60, {X, Y, L, L}, &mundo, false};

    std::shared_ptr<EnemigoPrueba> poner(const EnemigoDeCaso& c) {
        // Where the enemy was at its last update is what counts, not where it is now.
        auto e = std::make_shared<EnemigoPrueba>(c.tipo, Rectangle{700, 50, L, L});
        e->rectAnterior = {c.x, c.y, L, L};
        e->quitar = c.quitar;
        e->muriendo = c.muriendo;
        e->saltoMuerte = c.saltoMuerte;
        mundo.enemigos.push_back(e);
        return e;
    }
};

TEST_F(JugadorIAObjetivo, EligeElEnemigoQueToca) {
    const CasoObjetivo casos[] = {
        {"empty list", {}, -1},
        {"every enemy trapped, dying or on its death arc",
         {{420, 300, true}, {430, 300, false, true}, {440, 300, false, false, true}},
         -1},
        {"the nearer one", {{700, 100}, {450, 250}}, 1},
        {"the nearer one stays", {{450, 250}, {700, 100}}, 0},
        // Level with the player or within a height below, only the height
        // difference counts: a far enemy just below beats a near one above.
        {"just below beats nearer above", {{420, 260}, {750, 310}}, 1},
        {"just below, but the best is nearer in height", {{420, 302}, {750, 310}}, 0},
        {"the band ends one height below", {{420, 260}, {750, Y + L + 1}}, 0},
        {"an invalid first gives way to a farther valid one", {{400, 301, true}, {100, 100}}, 1},
        {"a later invalid one is skipped", {{700, 100}, {401, 300, false, true}}, 0},
    };
    for (const CasoObjetivo& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo.enemigos.clear();
        for (const EnemigoDeCaso& e : c.enemigos) poner(e);
        const ObjetivoIA o = jugador.elegirObjetivoIA();
        if (c.elegido < 0) {
            EXPECT_EQ(o.rect.x, 0);
            EXPECT_EQ(o.rect.y, 0);
        } else {
            EXPECT_EQ(o.rect.x, c.enemigos[c.elegido].x);
            EXPECT_EQ(o.rect.y, c.enemigos[c.elegido].y);
        }
    }
}

TEST_F(JugadorIAObjetivo, ElTipoEsElDelElegidoAunqueNoSirva) {
    poner({500, 300, false, false, false, TIPO_INVENCIBLE});
    EXPECT_EQ(jugador.elegirObjetivoIA().tipo, TIPO_INVENCIBLE);
    mundo.enemigos.front()->muriendo = true;
    const ObjetivoIA o = jugador.elegirObjetivoIA();
    EXPECT_EQ(o.tipo, TIPO_INVENCIBLE);
    EXPECT_EQ(o.rect.x, 0);
}

// A slot without an enemy is passed over, never followed.
TEST_F(JugadorIAObjetivo, UnHuecoVacioEnLaListaNoSeSigue) {
    mundo.enemigos.push_back(nullptr);
    EXPECT_EQ(jugador.elegirObjetivoIA().rect.x, 0);
    poner({600, 300});
    mundo.enemigos.push_back(nullptr);
    EXPECT_EQ(jugador.elegirObjetivoIA().rect.x, 600);
}

// ---- One decision ----

struct Teclas {
    bool izquierda, derecha, saltar, escupir;
};
constexpr Teclas NADA{false, false, false, false};
constexpr Teclas IZQ{true, false, false, false};
constexpr Teclas DER{false, true, false, false};
constexpr Teclas IZQ_SALTO{true, false, true, false};
constexpr Teclas DER_SALTO{false, true, true, false};
constexpr Teclas SALTO{false, false, true, false};
constexpr Teclas SOPLO{false, false, false, true};
constexpr Teclas SOPLO_SALTO{false, false, true, true};

struct Situacion {
    int rumbo = 1;
    bool sueloIzquierda = true, sueloDerecha = true, arriba = false;
    bool enAire = false;
    int saltoIA = 0;
};

struct CasoDecision {
    const char* nombre;
    Situacion s;
    float tx, ty;
    int tipo;
    Teclas teclas;
    int rumboDespues;
    int saltoIADespues = 0;
};

class JugadorIADecision : public testing::Test {
protected:
    Jugador jugador{2.0f, 4.0f, 2.0f, 60, {X, Y, L, L}, nullptr, false};

    void situar(const Situacion& s) {
        jugador.destino = {X, Y, L, L};
        jugador.rumboIA = s.rumbo;
        jugador.sensorSueloIzquierda = s.sueloIzquierda;
        jugador.sensorSueloDerecha = s.sueloDerecha;
        jugador.sensorArriba = s.arriba;
        jugador.enAire = s.enAire;
        jugador.saltoIA = s.saltoIA;
        jugador.contadorAtascoIA = 0;
        // Keys left over from an earlier frame.
        jugador.intencion.izquierda = jugador.intencion.derecha = jugador.intencion.saltar =
            jugador.intencion.soplar = true;
    }
    void esperarTeclas(const Teclas& t) const {
        EXPECT_EQ(jugador.intencion.izquierda, t.izquierda);
        EXPECT_EQ(jugador.intencion.derecha, t.derecha);
        EXPECT_EQ(jugador.intencion.saltar, t.saltar);
        EXPECT_EQ(jugador.intencion.soplar, t.escupir);
    }
};

TEST_F(JugadorIADecision, TeclasDeUnFotograma) {
    Situacion sinSuelo;
    sinSuelo.sueloIzquierda = sinSuelo.sueloDerecha = false;
    Situacion haciaIzquierda;
    haciaIzquierda.rumbo = 0;
    Situacion bajoPlataforma;
    bajoPlataforma.arriba = true;
    Situacion saltandoHaciaArriba = bajoPlataforma;
    saltandoHaciaArriba.enAire = true;
    saltandoHaciaArriba.saltoIA = 1;
    Situacion sinSueloDelante;
    sinSueloDelante.sueloDerecha = false;

    const float lejosArriba = Y - 3 * L - 1;  // above by more than three heights
    const CasoDecision casos[] = {
        // Nothing to go after: no walking and no jump, even with no ground ahead.
        {"no target", sinSuelo, 0, 0, TIPO_ROBOT, NADA, 1},
        {"no target, fleeing kind", sinSuelo, 0, 0, TIPO_INVENCIBLE, NADA, 1},
        // Running from what cannot be trapped, jumping where the ground ends.
        {"flee a chaser on the right", Situacion{}, X + 50, Y, TIPO_INVENCIBLE, IZQ, 0},
        {"flee a ball level with it", Situacion{}, X, Y, TIPO_INVENCIBLE, IZQ, 0},
        {"flee a bottle on the left", haciaIzquierda, X - 50, Y - 200, TIPO_BOTELLA, DER, 1},
        {"flee to a ground end", sinSuelo, X - 50, Y, TIPO_INVENCIBLE, DER_SALTO, 1},
        {"flee, ground only behind", sinSueloDelante, X + 50, Y, TIPO_INVENCIBLE, IZQ, 0},
        // A target far up: jump when a platform is within reach above.
        {"up, far to the side", bajoPlataforma, X + 5 * L + 1, lejosArriba, TIPO_ROBOT, SALTO, 1, 1},
        {"up, three jumps high", bajoPlataforma, X, Y - 3 * 60 - 1, TIPO_ROBOT, SALTO, 1, 1},
        {"up, near: walk on", bajoPlataforma, X + 5 * L, lejosArriba, TIPO_ROBOT, DER, 1},
        {"up, far but no platform above", Situacion{}, X + 300, lejosArriba, TIPO_ROBOT, DER, 1},
        {"up, already jumping up", saltandoHaciaArriba, X + 300, lejosArriba, TIPO_ROBOT, NADA, 1, 1},
        {"up, heading left over a gap", [] {
             Situacion s;
             s.rumbo = 0;
             s.sueloIzquierda = false;
             return s;
         }(),
         X + 100, lejosArriba, TIPO_ROBOT, IZQ_SALTO, 0},
        // Level with it: turn towards a far target, or a near one behind.
        {"far to the left", Situacion{}, X - 7 * L - 1, Y + 50, TIPO_ROBOT, IZQ, 0},
        {"far to the right", haciaIzquierda, X + 7 * L + 1, Y - 50, TIPO_MORADO, DER, 1},
        // The distance is cut to whole pixels: 224.5 is not beyond 7 widths.
        {"just within seven widths", Situacion{}, X + 7 * L + 0.5f, Y, TIPO_ROBOT, SOPLO, 1},
        {"near, behind", Situacion{}, X - 40, Y, TIPO_ROBOT, IZQ, 0},
        {"near, ahead", Situacion{}, X + 40, Y, TIPO_ROBOT, SOPLO, 1},
        {"near, one height above", Situacion{}, X + 40, Y - L, TIPO_ROBOT, SOPLO, 1},
        {"near, one height below", haciaIzquierda, X - 40, Y + L, TIPO_ROBOT, SOPLO, 0},
        {"near, ahead over a gap", sinSueloDelante, X + 40, Y, TIPO_ROBOT, SOPLO_SALTO, 1},
        // Slightly more than a height off: not blown at.
        {"near, ahead, a bit higher", Situacion{}, X + 40, Y - L - 1, TIPO_ROBOT, NADA, 1},
        {"near, ahead, a bit lower", Situacion{}, X + 40, Y + L + 1, TIPO_ROBOT, NADA, 1},
        {"near, behind, a bit higher", Situacion{}, X - 40, Y - L - 1, TIPO_ROBOT, IZQ, 0},
        {"three heights below is still level", haciaIzquierda, X + 40, Y + 3 * L, TIPO_ROBOT, DER, 1},
    };
    for (const CasoDecision& c : casos) {
        SCOPED_TRACE(c.nombre);
        situar(c.s);
        jugador.decidirIA({c.tx, c.ty, L, L}, c.tipo);
        esperarTeclas(c.teclas);
        EXPECT_EQ(jugador.rumboIA, c.rumboDespues);
        EXPECT_EQ(jugador.saltoIA, c.saltoIADespues);
        // The probes are used up; the block collision sets them again.
        EXPECT_FALSE(jugador.sensorArriba || jugador.sensorSueloIzquierda || jugador.sensorSueloDerecha);
    }
}

// A turn faces the sprite at once: the sheet faces left, a negative source
// width mirrors it.
TEST_F(JugadorIADecision, GirarOrientaElDibujo) {
    situar(Situacion{});
    jugador.orientacion = DIR_DERECHA;
    jugador.origen.width = -16;
    jugador.decidirIA({X - 300, Y, L, L}, TIPO_ROBOT);
    EXPECT_EQ(jugador.orientacion, DIR_IZQUIERDA);
    EXPECT_EQ(jugador.origen.width, 16);
    jugador.decidirIA({X - 50, Y, L, L}, TIPO_INVENCIBLE);
    EXPECT_EQ(jugador.orientacion, DIR_DERECHA);
    EXPECT_EQ(jugador.origen.width, -16);
}

// Waiting for a target below: it walks on in its heading, counts the frames
// spent on the ground, and on the frame after the 301st it jumps and starts
// counting again.
TEST_F(JugadorIADecision, EsperaAbajoTrescientosUnFotogramasYSalta) {
    situar(Situacion{});
    const Rectangle abajo{X + 100, Y + 3 * L + 1, L, L};
    for (int i = 1; i <= Jugador::ESPERA_ATASCO_IA; ++i) {
        jugador.decidirIA(abajo, TIPO_ROBOT);
        ASSERT_FALSE(jugador.intencion.saltar) << i;
        ASSERT_TRUE(jugador.intencion.derecha) << i;
        ASSERT_EQ(jugador.contadorAtascoIA, i);
    }
    jugador.decidirIA(abajo, TIPO_ROBOT);
    EXPECT_TRUE(jugador.intencion.saltar);
    EXPECT_TRUE(jugador.intencion.derecha);
    EXPECT_EQ(jugador.contadorAtascoIA, 0);
    // Frames in the air are not counted.
    jugador.enAire = true;
    jugador.decidirIA(abajo, TIPO_ROBOT);
    EXPECT_EQ(jugador.contadorAtascoIA, 0);
    EXPECT_FALSE(jugador.intencion.saltar);
    jugador.enAire = false;
    jugador.rumboIA = 0;
    jugador.decidirIA(abajo, TIPO_ROBOT);
    EXPECT_EQ(jugador.contadorAtascoIA, 1);
    EXPECT_TRUE(jugador.intencion.izquierda);
}

// ---- Through real frames ----

class JugadorIAPartida : public JuegoEnFixtura {
protected:
    JugadorIAPartida() : JuegoEnFixtura("jugador_ia") {}
    Jugador* j2 = nullptr;

    void SetUp() override {
        JuegoEnFixtura::SetUp();
        juego->contadorVida.dosJugadores = true;
        mundo->enemigos.clear();
        j2 = &juego->jugador2;
        j2->controladoPorIA = true;
        // Player 1 is kept out of the way, in its entry flight.
        juego->jugador1.entradaDuracion = 100000;
    }
    // Player 2 in play, dropped at (x, y) and left to land.
    void dejarCaer(float x, float y) { dejarCaerJugador(*j2, x, y); }
    // An enemy that stays where it is put, seen there by the computer player.
    EnemigoPrueba& enemigo(float x, float y, int tipo = TIPO_ROBOT) {
        auto e = std::make_shared<EnemigoPrueba>(tipo, Rectangle{x, y, L, L});
        e->rectAnterior = e->destino;
        mundo->enemigos.push_back(e);
        return *e;
    }
};

// With nothing to go after it stands still at the edge of a ledge: no step,
// no jump over the gap, no bubble.
TEST_F(JugadorIAPartida, SinEnemigosSeQuedaQuieto) {
    nivel("1 26 10 1\n20 26 9 1\n");
    dejarCaer(270, 300);  // the right end of the left floor (x 50-300)
    auto& trampa = enemigo(600, EN_SUELO);
    trampa.quitar = true;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_EQ(j2->destino.x, 270) << i;
        ASSERT_FALSE(j2->enAire) << i;
    }
    EXPECT_TRUE(mundo->pompas.empty());
}

// A chaser comes from the left: it runs right and jumps the gap where the
// floor ends, landing on the far side.
TEST_F(JugadorIAPartida, HuyeDelPerseguidorYSaltaElHueco) {
    nivel("1 26 10 1\n14 26 15 1\n");
    dejarCaer(200, 300);
    enemigo(100, EN_SUELO, TIPO_INVENCIBLE);
    float xDespegue = 0;
    for (int i = 0; i < 120 && xDespegue == 0; ++i) {
        frames(1);
        ASSERT_EQ(j2->rumboIA, 1);
        if (j2->enAire && !j2->cayendo) xDespegue = j2->destino.x;
    }
    ASSERT_GT(xDespegue, 0) << "never jumped";
    EXPECT_GT(xDespegue + L / 2, 290) << "jumped at the end of the floor, not before";
    EXPECT_LE(xDespegue - L / 2, 300);
    for (int i = 0; i < 200 && j2->enAire; ++i) frames(1);
    EXPECT_FALSE(j2->enAire);
    EXPECT_GT(j2->destino.x, 375) << "landed beyond the gap (x 300-375)";
    EXPECT_EQ(j2->muerto, false);
}

// A target high up: on the floor it walks until its upward probe finds the
// platform overhead, jumps, and lands on that platform.
TEST_F(JugadorIAPartida, SaltaALaPlataformaQueTieneEncima) {
    // Floor; a platform at row 22 over columns 15-24 (x 400-650); a high one
    // at row 10 with the target on it.
    nivel("1 26 28 1\n15 22 10 1\n3 10 4 1\n");
    const float arribaPlataforma = T + 21 * R;
    dejarCaer(200, 300);
    j2->rumboIA = 1;
    enemigo(120, T + 9 * R - 16);
    int saltos = 0;
    for (int i = 0; i < 300 && j2->plataformaActual.arriba != arribaPlataforma; ++i) {
        const bool antes = j2->enAire;
        frames(1);
        if (!antes && j2->enAire) {
            ++saltos;
            EXPECT_EQ(j2->saltoIA, 1);
            EXPECT_GT(j2->destino.x, 400) << "jumped only once under the platform";
        }
    }
    EXPECT_EQ(saltos, 1);
    EXPECT_EQ(j2->plataformaActual.arriba, arribaPlataforma);
    EXPECT_FALSE(j2->enAire);
    EXPECT_EQ(j2->saltoIA, 0) << "cleared on landing";
}

// Penned in a pit on a high platform with the target far below, it paces
// between the walls of the pit; 301 frames on the ground later it jumps.
TEST_F(JugadorIAPartida, EncerradoSobreElObjetivoSaltaTrasLaEspera) {
    // The pit floor: row 16, columns 10-17 (x 275-475), with two-row posts
    // at both ends.
    nivel("1 26 28 1\n10 16 8 1\n10 14 1 2\n17 14 1 2\n");
    dejarCaer(375, 200);
    enemigo(100, EN_SUELO);
    j2->contadorAtascoIA = 0;
    int enSuelo = 0;
    bool tocoDerecha = false, tocoIzquierda = false;
    while (!j2->enAire && enSuelo <= Jugador::ESPERA_ATASCO_IA + 1) {
        frames(1);
        ++enSuelo;
        tocoDerecha = tocoDerecha || j2->rumboIA == 0;
        tocoIzquierda = tocoIzquierda || (tocoDerecha && j2->rumboIA == 1);
    }
    EXPECT_EQ(enSuelo, Jugador::ESPERA_ATASCO_IA + 1) << "jumped on the frame after the 301st on the ground";
    EXPECT_TRUE(tocoDerecha && tocoIzquierda) << "turned round at both posts";
    EXPECT_EQ(j2->contadorAtascoIA, 0);
}

// A respawn clears an unfinished jump towards a higher platform.
TEST_F(JugadorIAPartida, ReaparecerOlvidaElSaltoHaciaArriba) {
    nivel("1 26 28 1\n");
    dejarCaer(400, 300);
    j2->saltoIA = 1;
    j2->muerteTerminada = true;
    j2->muerto = true;
    const int vidas = j2->vidas;
    frames(1);
    EXPECT_EQ(j2->vidas, vidas - 1);
    EXPECT_EQ(j2->saltoIA, 0);
}

// ---- A real game ----

// "Game_mode" 1 in config.ini: a two-player game started with coins and the
// 2P key has the computer play player 2 on the real level 1, and it traps an
// enemy while player 1 stands idle.
TEST(JugadorIAEnElNivel1, AtrapaUnEnemigoSinAyuda) {
    CarpetaDeJuego carpeta;
    ASSERT_FALSE(carpeta.camino.empty());
    carpeta.escribir("config.ini", "[global]\nGame_mode=1\n");
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    ASSERT_TRUE(juego->jugador2.controladoPorIA);
    ASSERT_FALSE(juego->jugador1.controladoPorIA);
    const auto tocar = [&juego](int tecla) {
        ventana::tocar(*juego, tecla);
        juego->paso();
    };
    tocar(juego->creditos.teclaMoneda);
    tocar(juego->creditos.teclaMoneda);
    tocar(juego->teclaJugar2);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    ASSERT_TRUE(juego->contadorVida.dosJugadores);

    const unsigned int pompaJ2 = juego->jugador2.pompas[0].id;
    bool atrapado = false;
    int fotograma = 0;
    // 180 frames of entry flight, then about 20 seconds of play.
    for (; fotograma < 1500 && !atrapado && juego->estadoJuego == ESTADO_NIVEL_1; ++fotograma) {
        juego->paso();
        for (const auto& p : juego->mundo->pompas) {
            if (!p->enemigo) continue;
            EXPECT_EQ(p->textura.id, pompaJ2) << "only player 2 blows";
            atrapado = true;
        }
    }
    EXPECT_TRUE(atrapado) << "no enemy trapped in " << fotograma << " frames";
    EXPECT_EQ(juego->mundo->marcador.puntosJ1, 0u);
    entrada::soltarTodo();
}

}  // namespace
