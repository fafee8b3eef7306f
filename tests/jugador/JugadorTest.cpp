/*
 * Exercises the player inside a fixture game, driven by the keyboard and window harness: its
 * fly-in entry, the sizes and speeds it derives from the window, walking, jumping, falling, wall
 * stops, the wrap through a floor gap, sprite frame choice, blinking and the probes used by the
 * second player. Most fixture tests load a small text level and then drop the player onto it
 * before stepping frames. Each level line gives a block as column, row, width and height in cells.
 * Several checks are worked sums of the jump impulse J and of the walking step of 2.
 */
#include "jugador/Jugador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "comun/Reescalado.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "jugador/JuegoEnFixtura.h"
#include "main/Juego.h"

namespace {

// Matches the impulsoSalto expected at 800x450 (about 4.26667). Gravity there is J/40, so the jump
// and bounce checks are written in multiples of J and J/40.
constexpr float J = 32 / 7.5f;  // jump impulse at 450 high

// Floor, a platform (columns 10-15 of row 21) and a two-cell pillar on the floor.
const char* const NIVEL = "1 26 28 1\n10 21 6 1\n20 24 2 2\n";
// A player standing on this platform has destino.y 16 above its top, half of its 32-pixel height.
constexpr float PLATAFORMA_ARRIBA = T + 20 * R;  // 355.38
// 150 pixels across, six cells of 25, the cell width at an 800-wide window.
constexpr float PLATAFORMA_IZQ = 275, PLATAFORMA_DER = 425;
constexpr float PILAR_IZQ = 525;

class JugadorTest : public JuegoEnFixtura {
protected:
    JugadorTest() : JuegoEnFixtura("jugador") {}
    // Set only in SetUp, once the base fixture has built the game.
    Jugador* j1 = nullptr;

    void SetUp() override {
        // Must run first, because juego does not exist until the base SetUp has made it.
        JuegoEnFixtura::SetUp();
        j1 = &juego->jugador1;
    }
    void dejarCaer(float x, float y) { dejarCaerJugador(*j1, x, y); }

    // Holds a key for n frames.
    void mantener(int tecla, int n) {
        // The key is released only after the n frames, so it is held on all of them. The frame
        // after that is the first to see it up.
        entrada::pulsar(tecla);
        frames(n);
        entrada::soltar(tecla);
    }
    // Stops after limite frames so a player that never lands cannot hang the test. The limit is
    // then the return value.
    int framesHastaAterrizar(int limite = 300) {
        int n = 0;
        while (j1->enAire && n < limite) {
            frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST(JugadorCreacion, LineasDeDiagnosticoYValoresIniciales) {
    // Captures before either player is built, so both diagnostic blocks are caught and must match
    // exactly, one per player.
    testing::internal::CaptureStdout();
    // No world is passed, and the last argument picks the side. Here true gives a spawn x of 100
    // and false gives 700.
    Jugador j1(2.0f, 4.0f, 2.0f, 60, {750, 50, 32, 32}, nullptr, true);
    Jugador j2(2.0f, 4.0f, 2.0f, 60, {750, 50, 32, 32}, nullptr, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Anchura y altura de un fotograma\n16\n16\nAnchura y altura de un fotograma\n16\n16\n");
    EXPECT_EQ(j1.destino.x, 750);
    EXPECT_EQ(j1.pivote.x, 16);
    EXPECT_EQ(j1.entrada, 2);
    EXPECT_EQ(j1.vidas, 2);
    EXPECT_EQ(j1.aparicion.x, 100);
    EXPECT_EQ(j1.aparicion.y, 400);
    EXPECT_EQ(j2.aparicion.x, 700);
    EXPECT_EQ(j2.vidaPompaPorNivel[4], 7200);
    EXPECT_EQ(j2.vidaPompaPorNivel[5], 3600);
    // Without a world the player still flies, lands and plays.
    for (int i = 0; i < 300; ++i) j1.actualizar();
    EXPECT_EQ(j1.entrada, 0);
}

TEST_F(JugadorTest, ValoresDerivadosDelTamano) {
    nivel(NIVEL);
    dejarCaer(150, 300);
    struct Caso {
        int ancho, alto;
        float paso, impulso, gravedad;
    };
    // Going from 800x450 to 1280x720 scales both sides by 1.6. So the step goes 2 to 3.2, the
    // impulse 4.26667 to 6.82667, and gravity 0.106667 to 0.170667, still one fortieth of the
    // impulse.
    for (const Caso c : {Caso{800, 450, 2.0f, 4.26667f, 0.106667f}, Caso{1280, 720, 3.2f, 6.82667f, 0.170667f}}) {
        SCOPED_TRACE(c.ancho);
        SetWindowSize(c.ancho, c.alto);
        // An empty frame comes between the resize and the player's own frame that picks up the new
        // size.
        ventana::frameVacio();
        frames(1);
        EXPECT_NEAR(j1->pasoAndar, c.paso, 1e-4);
        EXPECT_NEAR(j1->impulsoSalto, c.impulso, 1e-4);
        EXPECT_NEAR(j1->gravedad, c.gravedad, 1e-5);
    }
}

TEST_F(JugadorTest, VueloDeEntradaHastaLaAparicion) {
    // With two players on, the second player flies in as well and can be checked beside the first.
    juego->contadorVida.dosJugadores = true;
    Jugador& j2 = juego->jugador2;
    // At frame 179 the flight is still on, inside the bubble, drawn at 64 wide.
    frames(179);
    EXPECT_EQ(j1->entrada, 1);
    EXPECT_EQ(j1->animacion, ANIM_APARECER);
    EXPECT_GE(j1->columna, 6);
    EXPECT_LE(j1->columna, 13);
    EXPECT_EQ(j1->destino.width, 64);  // double size inside the bubble
    ventana::guardarCaptura("jugadores_en_vuelo");
    // On frame 180 entrada turns -1 and the player sits exactly on the spawn point.
    frames(1);
    EXPECT_EQ(j1->entrada, -1);
    EXPECT_NEAR(j1->destino.x, 100, 1e-2);
    EXPECT_NEAR(j1->destino.y, 400, 1e-2);
    EXPECT_NEAR(j2.destino.x, 700, 1e-2);
    const float llegada = j1->destino.x;
    int n = 0;
    // Bounded to 40 frames. Every frame spent with entrada still nonzero must leave x where the
    // flight ended.
    while (j1->entrada != 0 && n < 40) {
        frames(1);
        ++n;
        if (j1->entrada != 0) {
            EXPECT_EQ(j1->destino.x, llegada);  // still, while the bubble opens
        }
    }
    ASSERT_EQ(j1->entrada, 0);
    // Back to normal size with the visible sprite kept in place.
    EXPECT_EQ(j1->destino.width, 32);
    EXPECT_EQ(j1->destino.height, 32);
    // Going from 64 wide back to 32 moves x right by (64-32)/2, so 100 becomes 116 and the visible
    // sprite stays put.
    EXPECT_NEAR(j1->destino.x, 116, 1e-2);
    EXPECT_EQ(std::fabs(j1->origen.width), 16);
    // Player 1 turned to face right on that frame's draw; player 2 still faces left.
    EXPECT_LT(j1->origen.width, 0);
    EXPECT_EQ(j1->orientacion, DIR_DERECHA);
    EXPECT_GT(j2.origen.width, 0);
    EXPECT_EQ(j2.orientacion, DIR_IZQUIERDA);
    // Then both fall onto the floor.
    frames(20);
    EXPECT_FALSE(j1->enAire);
    EXPECT_FALSE(j2.enAire);
    ventana::guardarCaptura("jugadores_tras_llegar");
}

TEST_F(JugadorTest, VueloReiniciadoNoDuplicaOtraVezNiDuraParaSiempre) {
    // Restarted while flying, and again while the bubble opens.
    for (int reinicio : {100, 182}) {
        SCOPED_TRACE(reinicio);
        // Each case rebuilds the starting flight state, so the second case does not start from the
        // first one's end.
        j1->entrada = 2;
        j1->destino = {750, 50, 32, 32};
        j1->origen = {0, 0, 16, 16};
        j1->orientacion = DIR_IZQUIERDA;
        frames(reinicio);
        // Re-arming the flight on an already doubled sprite must give 64 wide and a 32-wide
        // source, not 128 and 64.
        j1->entrada = 2;
        frames(1);
        EXPECT_EQ(j1->destino.width, 64);
        EXPECT_EQ(j1->origen.width, 32);
        int n = 0;
        // Capped at 400 frames, so a flight that never ends fails on entrada instead of looping.
        while (j1->entrada != 0 && n < 400) {
            frames(1);
            ++n;
        }
        EXPECT_EQ(j1->entrada, 0);
        EXPECT_EQ(j1->destino.width, 32);
        EXPECT_EQ(j1->destino.height, 32);
    }
}

TEST_F(JugadorTest, RedimensionarDuranteElVueloYLaLlegada) {
    frames(60);
    // The resize comes at frame 60 of the 180-frame flight.
    SetWindowSize(1280, 720);
    ventana::frameVacio();
    frames(120);
    EXPECT_EQ(j1->entrada, -1);
    // The flight still ends at the rescaled spawn point, at double the new size.
    EXPECT_NEAR(j1->destino.x, 160, 1e-2);
    EXPECT_NEAR(j1->destino.width, 2 * 1280 / 25.0f, 1e-3);
    // A resize while the bubble opens keeps the sprite doubled too.
    SetWindowSize(1024, 768);
    ventana::frameVacio();
    while (j1->entrada != 0) frames(1);
    // The normal size is window width over 25 and height over 14.0625, giving 32x32 at 800x450 and
    // 40.96x54.61 here.
    EXPECT_NEAR(j1->destino.width, 1024 / 25.0f, 1e-3);
    EXPECT_NEAR(j1->destino.height, 768 / 14.0625f, 1e-3);
}

TEST_F(JugadorTest, RedimensionarEnJuegoEscalaPosicionYTamano) {
    nivel(NIVEL);
    dejarCaer(200, 300);
    // Doubles both sides of 800x450. Size, pivot, x (200 to 400), jump height (60 to 120) and
    // spawn x (100 to 200) all double.
    SetWindowSize(1600, 900);
    ventana::frameVacio();
    frames(1);
    EXPECT_NEAR(j1->destino.width, 64, 1e-3);
    EXPECT_NEAR(j1->destino.height, 64, 1e-3);
    EXPECT_NEAR(j1->destino.x, 400, 1e-2);
    EXPECT_NEAR(j1->pivote.x, 32, 1e-3);
    EXPECT_NEAR(j1->alturaSalto, 120, 1e-3);
    EXPECT_NEAR(j1->aparicion.x, 200, 1e-3);
    // Still standing on the rescaled floor.
    frames(5);
    EXPECT_FALSE(j1->enAire);
    // The doubled floor top less half of the 64-pixel height.
    EXPECT_NEAR(j1->destino.y, 2 * SUELO - 32, 1e-2);
}

TEST(Reescalado, UnaVentanaDeTamanoCeroNoReescala) {
    struct Caso {
        int anchoRec, altoRec, ancho, alto;
        bool cambiaAncho, cambiaAlto;
        float razonAncho, razonAlto;
    };
    // A flag is set only for a side that really changes. A zero in either the remembered or the
    // new size, on any side, leaves both flags false and both ratios at 1.
    const Caso casos[] = {
        {800, 450, 800, 450, false, false, 1, 1},
        {800, 450, 1600, 450, true, false, 2, 1},
        {800, 450, 800, 900, false, true, 1, 2},
        {800, 450, 0, 0, false, false, 1, 1},  // minimised
        {800, 450, 0, 450, false, false, 1, 1},
        {0, 450, 800, 450, false, false, 1, 1},  // nothing real to scale from
        {800, 0, 1600, 900, false, false, 1, 1},
    };
    for (const Caso& c : casos) {
        const Reescalado r = reescaladoVentana(c.anchoRec, c.altoRec, c.ancho, c.alto);
        EXPECT_EQ(r.ancho, c.cambiaAncho) << c.ancho << "x" << c.alto;
        EXPECT_EQ(r.alto, c.cambiaAlto) << c.ancho << "x" << c.alto;
        EXPECT_EQ(r.razonAncho, c.razonAncho);
        EXPECT_EQ(r.razonAlto, c.razonAlto);
    }
}

TEST_F(JugadorTest, TamanoRecordadoCeroNoDaNaN) {
    nivel(NIVEL);
    dejarCaer(200, 300);
    // Forces the remembered size to zero. Scaling by a ratio against it would divide by zero, so
    // the test checks that x stays at 200, y is not NaN and the zero is kept.
    j1->ultimoAncho = 0;
    j1->ultimoAlto = 0;
    frames(3);
    EXPECT_EQ(j1->destino.x, 200);
    EXPECT_FALSE(std::isnan(j1->destino.y));
    EXPECT_EQ(j1->ultimoAncho, 0);
}

TEST_F(JugadorTest, CaeYAterrizaEnElSuelo) {
    nivel(NIVEL);
    dejarCaer(150, 300);
    EXPECT_NEAR(j1->destino.y, EN_SUELO, 1e-3);
    EXPECT_NEAR(j1->plataformaActual.arriba, SUELO, 1e-3);
    EXPECT_EQ(j1->alturaSubida, 0);
    frames(30);  // standing still never falls
    EXPECT_FALSE(j1->enAire);
}

TEST_F(JugadorTest, AndarConLasTeclasYGirar) {
    nivel(NIVEL);
    dejarCaer(150, 300);
    // Thirty frames at a step of 2 take x from 150 to 210. Ten frames left then bring it back to
    // 190.
    mantener(KEY_RIGHT, 30);
    EXPECT_NEAR(j1->destino.x, 210, 1e-3);
    EXPECT_EQ(j1->animacion, ANIM_ANDAR);
    EXPECT_LT(j1->origen.width, 0);  // facing right
    // The key was released after mantener, so this frame has no key and the animation goes back to
    // idle.
    frames(1);
    EXPECT_EQ(j1->animacion, ANIM_QUIETO);
    EXPECT_LT(j1->origen.width, 0);  // idle keeps the facing
    mantener(KEY_LEFT, 10);
    EXPECT_NEAR(j1->destino.x, 190, 1e-3);
    EXPECT_GT(j1->origen.width, 0);
}

TEST_F(JugadorTest, SaltoLlegaA20VecesYMediaElImpulsoYVuelveAlSuelo) {
    nivel(NIVEL);
    dejarCaer(150, 300);
    entrada::pulsar(KEY_UP);
    frames(1);
    entrada::soltar(KEY_UP);
    EXPECT_TRUE(j1->enAire);
    EXPECT_EQ(j1->animacion, ANIM_SALTAR);
    float cima = j1->destino.y;
    int n = 0;
    while (j1->enAire && n < 200) {
        frames(1);
        cima = std::min(cima, j1->destino.y);
        ++n;
    }
    // The take-off frame rises J, then J-J/40, J-2J/40 and so on down to J/40. In total that is
    // 40J-19.5J, which is 20.5J, about 87.47 pixels.
    EXPECT_NEAR(EN_SUELO - cima, 20.5f * J, 0.05f);
    EXPECT_NEAR(j1->destino.y, EN_SUELO, 1e-3);
    // About 40 frames up and as many down, so more than 80 in the air.
    EXPECT_GT(n, 80);
}

TEST_F(JugadorTest, AtraviesaLaPlataformaDesdeAbajoYAterrizaEncima) {
    nivel(NIVEL);
    // At x 350 it is under the platform, which runs from 275 to 425. The jump height of about 87
    // reaches above it.
    dejarCaer(350, 400);
    ASSERT_NEAR(j1->destino.y, EN_SUELO, 1e-3);
    entrada::pulsar(KEY_UP);
    frames(1);
    entrada::soltar(KEY_UP);
    framesHastaAterrizar();
    EXPECT_NEAR(j1->destino.y, PLATAFORMA_ARRIBA - 16, 1e-3);
    EXPECT_NEAR(j1->plataformaActual.izquierda, PLATAFORMA_IZQ, 1e-3);
}

TEST_F(JugadorTest, SeCaeAlSalirDelBordeYNoAntes) {
    nivel(NIVEL);
    // Its left edge at 430-16 = 414 is still inside the platform's right end at 425.
    dejarCaer(430, 300);  // only its left edge is over the platform
    ASSERT_NEAR(j1->destino.y, PLATAFORMA_ARRIBA - 16, 1e-3);
    frames(20);
    EXPECT_FALSE(j1->enAire);
    entrada::pulsar(KEY_RIGHT);
    float xAntes = j1->destino.x;
    // xAntes keeps the last x on the ground, so the check can place the fall between the last
    // grounded frame and the first airborne one.
    while (!j1->enAire && j1->destino.x < 500) {
        xAntes = j1->destino.x;
        frames(1);
    }
    entrada::soltar(KEY_RIGHT);
    EXPECT_TRUE(j1->enAire);
    EXPECT_LT(xAntes - 16, PLATAFORMA_DER);
    EXPECT_GE(j1->destino.x - 16, PLATAFORMA_DER);
    framesHastaAterrizar();
    EXPECT_NEAR(j1->destino.y, EN_SUELO, 1e-3);
}

TEST_F(JugadorTest, ParedesYLadosDeLosBloquesDetienen) {
    nivel(NIVEL);
    struct Caso {
        float desde;
        int tecla;
        float tope;
    };
    // Sixty frames at step 2 give 120 pixels, more than each case needs (34, 29 and 84).
    const Caso casos[] = {
        {100, KEY_LEFT, 50 + 16},         // the left wall's inner edge
        {480, KEY_RIGHT, PILAR_IZQ - 16},  // flush against the pillar's side
        {650, KEY_RIGHT, 750 - 16},       // the right wall
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desde);
        dejarCaer(c.desde, 300);
        mantener(c.tecla, 60);
        EXPECT_NEAR(j1->destino.x, c.tope, 1e-3);
        EXPECT_FALSE(j1->enAire);
    }
}

TEST_F(JugadorTest, AlCaerPorUnHuecoVuelveArriba) {
    nivel("1 26 10 1\n16 26 13 1\n");  // a gap in the floor from x 300 to 425
    j1->entrada = 0;
    j1->destino = {360, 400, 32, 32};
    j1->enAire = j1->cayendo = true;
    float anterior = j1->destino.y;
    int n = 0;
    // Runs until y stops growing, which is the frame the fall wraps to the top. It is capped at
    // 100.
    while (j1->destino.y >= anterior && n < 100) {
        anterior = j1->destino.y;
        frames(1);
        ++n;
    }
    // Before wrapping it dropped past 5% of the height below the bottom, 472.5 at 450 high.
    EXPECT_GT(anterior, 1.05f * 450);
    // Re-enters just above the top and keeps falling in the same frame.
    EXPECT_NEAR(j1->destino.y, -0.025f * 450 + J / 2, 1e-3);
    EXPECT_TRUE(j1->enAire && j1->cayendo);
    EXPECT_EQ(j1->graciaAgua, 5);
    // Pushed above the top, it goes to just below the bottom.
    j1->destino.y = -30;
    frames(1);
    EXPECT_NEAR(j1->destino.y, 1.025f * 450 + J / 2, 1e-3);
}

TEST_F(JugadorTest, ElImpulsoDelSaltoSoloSeFrenaHastaBajarDeLaAlturaInicial) {
    nivel(NIVEL);
    // At x 400 it is near the platform's right end at 425, so the jump carries it past the edge.
    dejarCaer(400, 300);  // on the platform, near its right end
    entrada::pulsar(KEY_RIGHT);
    frames(2);
    entrada::pulsar(KEY_UP);
    frames(1);  // takes off walking right
    entrada::soltar(KEY_UP);
    entrada::soltar(KEY_RIGHT);
    float x = j1->destino.x;
    frames(1);  // no key: the walking speed carries on
    EXPECT_NEAR(j1->destino.x - x, 2, 1e-3);
    entrada::pulsar(KEY_LEFT);
    x = j1->destino.x;
    frames(1);  // braking: a third of the step, still to the right
    entrada::soltar(KEY_LEFT);
    // An opposing key in the air, while still above take-off height, only slows the carried step
    // to a third, 2/3.
    EXPECT_NEAR(j1->destino.x - x, 2 / 3.0f, 1e-3);
    EXPECT_EQ(j1->direccionPedida, DIR_IZQUIERDA);
    // Past the platform's end it sinks below its take-off height.
    while (j1->enAire && j1->alturaSubida > 0) frames(1);
    ASSERT_TRUE(j1->enAire);
    entrada::pulsar(KEY_LEFT);
    x = j1->destino.x;
    frames(1);  // free steering at half a step
    // From then on steering is free, at half the walking step, so -1 per frame.
    EXPECT_NEAR(j1->destino.x - x, -1, 1e-3);
}

TEST_F(JugadorTest, RebotePedidoPorElMundoEsUnSaltoNuevo) {
    nivel(NIVEL);
    j1->entrada = 0;
    j1->destino = {150, 200, 32, 32};
    j1->enAire = j1->cayendo = true;
    frames(2);
    const float y = j1->destino.y;
    // The request is made through the world's state for player 1. It is consumed the next frame,
    // which resets it to 0.
    juego->mundo->estadoJ1.peticionRebote = 1;
    frames(1);
    EXPECT_EQ(juego->mundo->estadoJ1.peticionRebote, 0);
    EXPECT_FALSE(j1->cayendo);
    // Up by the impulse, then the first frame of the rise.
    EXPECT_NEAR(y - j1->destino.y, 2 * J - J / 40, 1e-3);
    EXPECT_NEAR(j1->velocidadSubida, J - 2 * J / 40, 1e-4);
}

TEST_F(JugadorTest, SondasDePlataformaParaElJugadorDeLaMaquina) {
    // The floor has a gap between columns 10 and 16, and the platform sits above that gap.
    nivel("1 26 10 1\n16 26 13 1\n10 21 6 1\n");
    struct Caso {
        float x;
        bool arriba, sueloIzq, sueloDer;
    };
    const Caso casos[] = {
        {350, true, false, false},  // under the platform, over the gap
        {200, false, true, true},
        {285, true, true, false},   // floor ends at its right
        {440, false, false, true},  // floor starts at its right
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        j1->entrada = 0;
        j1->enAire = false;
        j1->destino = {c.x, EN_SUELO, 32, 32};
        // The sensors are cleared before the blocks are run, so each case reads only its own
        // results.
        j1->sensorArriba = j1->sensorSueloIzquierda = j1->sensorSueloDerecha = false;
        // Runs the player against every block of the level directly, with no frame stepped.
        for (Bloque& b : juego->mapa.bloques) j1->colisionarPlataforma(b);
        EXPECT_EQ(j1->sensorArriba, c.arriba);
        EXPECT_EQ(j1->sensorSueloIzquierda, c.sueloIzq);
        EXPECT_EQ(j1->sensorSueloDerecha, c.sueloDer);
    }
}

TEST(JugadorAnimacion, FilaYColumnaDeCadaAnimacion) {
    Jugador j(2.0f, 4.0f, 2.0f, 60, {400, 200, 32, 32}, nullptr, true);
    struct Caso {
        int animacion, columna;
        float anchoOrigen, x, y;
    };
    // Source x is column times 16 for 16-wide frames. For appearing, columns 0 to 5 are 16 wide
    // and later ones 32, so column 9 gives 6*16+3*32 = 192. The rows are 0, 16, 32 and 48.
    const Caso casos[] = {
        {ANIM_QUIETO, 2, 16, 32, 0},      {ANIM_ANDAR, 3, 16, 48, 16},     {ANIM_SALTAR, 1, 16, 16, 32},
        {ANIM_CAER, 0, 16, 0, 48},        {ANIM_ESCUPIR, 8, 16, 128, 0},   {ANIM_MORIR, 20, 16, 320, 16},
        {ANIM_APARECER, 9, 32, 192, 32},  // double-size frames from column 6 on
        {ANIM_ATURDIDO, 7, 16, 112, 16},  // on the death row
    };
    for (const Caso& c : casos) {
        j.animacion = c.animacion;
        j.columna = c.columna;
        j.origen.width = c.anchoOrigen;
        // No requested direction, so drawing leaves the source width as set.
        j.direccionPedida = DIR_QUIETO;
        // dibujar draws, so it runs inside a drawing frame.
        BeginDrawing();
        j.dibujar();
        EndDrawing();
        EXPECT_EQ(j.origen.x, c.x) << c.animacion;
        EXPECT_EQ(j.origen.y, c.y) << c.animacion;
    }
}

TEST_F(JugadorTest, EscupirYMorirTerminanEnSuColumna) {
    nivel(NIVEL);
    dejarCaer(150, 300);
    struct Caso {
        int animacion, frames;
    };
    // Blow: columns 6 to 11, five steps of 7 frames. Death: 6 to 36, thirty steps.
    for (const Caso c : {Caso{ANIM_ESCUPIR, 35}, Caso{ANIM_MORIR, 210}}) {
        SCOPED_TRACE(c.animacion);
        j1->animacion = c.animacion;
        j1->columna = 6;
        j1->contadorTick = 0;
        j1->disparando = c.animacion == ANIM_ESCUPIR;
        j1->muerto = c.animacion == ANIM_MORIR;
        // One frame short of the end the animation must still be the same one and the death not
        // yet finished.
        frames(c.frames - 1);
        EXPECT_EQ(j1->animacion, c.animacion);
        EXPECT_FALSE(j1->muerteTerminada);
        frames(1);
        if (c.animacion == ANIM_ESCUPIR) {
            EXPECT_EQ(j1->animacion, ANIM_QUIETO);
            EXPECT_EQ(j1->columna, 0);
            EXPECT_FALSE(j1->disparando);
        } else {
            EXPECT_TRUE(j1->muerteTerminada);
            EXPECT_EQ(j1->columna, 6);
        }
    }
}

TEST_F(JugadorTest, ParpadeoTrasReaparecer) {
    nivel(NIVEL);
    dejarCaer(150, 300);
    j1->parpadeo = 180;
    j1->invulnerable = true;
    for (int frame = 1; frame <= 180; ++frame) {
        frames(1);
        const int p = 180 - frame;
        // p is the blink counter left after this frame. It hides for 10 frames, shows for 10, and
        // so on: 179 shows, 170 hides, 1 to 10 hide, and 0 shows.
        const bool oculto = p >= 1 && ((p - 1) / 10) % 2 == 0;
        ASSERT_EQ(j1->visible, !oculto) << p;
        // Invulnerability lasts through all 180 frames and ends on the 181st.
        ASSERT_TRUE(j1->invulnerable);
    }
    frames(1);
    EXPECT_TRUE(j1->visible);
    EXPECT_FALSE(j1->invulnerable);
}

TEST_F(JugadorTest, ElJugador2DaLaVueltaContraUnBloque) {
    nivel(NIVEL);
    juego->contadorVida.dosJugadores = true;
    Jugador& j2 = juego->jugador2;
    dejarCaer(480, 300);
    j2.entrada = 0;
    j2.destino = {480, 300, 32, 32};
    j2.enAire = j2.cayendo = true;
    while (j2.enAire) frames(1);
    j1->rumboIA = 1;
    entrada::pulsar(KEY_RIGHT);
    // Thirty frames at step 2 take both from 480 past 509, so both reach the pillar's side.
    mantener(KEY_D, 30);
    entrada::soltar(KEY_RIGHT);
    // Both flush against the pillar; only player 2 turns round to head left.
    EXPECT_NEAR(j2.destino.x, PILAR_IZQ - 16, 1e-3);
    EXPECT_EQ(j2.rumboIA, 0);
    EXPECT_NEAR(j1->destino.x, PILAR_IZQ - 16, 1e-3);
    // Player 1's rumboIA was set by hand to 1 and stays so. Only player 2's turns to 0 against the
    // block.
    EXPECT_EQ(j1->rumboIA, 1);
}
