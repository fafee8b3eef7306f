// Pads through the real game: SDL virtual game controllers that raylib reads
// as plugged-in pads. Pad 1 plays player 1, pad 2 player 2, beside the keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/PartidaEnCarpeta.h"

namespace {

constexpr int A = GAMEPAD_BUTTON_RIGHT_FACE_DOWN;
constexpr int B = GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
constexpr int Y = GAMEPAD_BUTTON_RIGHT_FACE_UP;
constexpr int START = GAMEPAD_BUTTON_MIDDLE_RIGHT;
constexpr int BACK = GAMEPAD_BUTTON_MIDDLE_LEFT;
constexpr int DERECHA = GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
constexpr int ABAJO = GAMEPAD_BUTTON_LEFT_FACE_DOWN;

class Mandos : public PartidaEnCarpeta {
protected:
    // Bubbles the players have blown.
    int pompasSopladas() const {
        const auto& p = juego->mundo->pompas;
        return static_cast<int>(std::count_if(p.begin(), p.end(), [](const auto& b) { return b && !b->delNivel; }));
    }
    // A coin: the slot sees the button go down and, a frame later, up again.
    void moneda(MandoVirtual& m) {
        boton(m, BACK);
        frames(1);
    }
    // Both players on the floor of level 1, started with pad 1's coins and
    // pad 2's Start.
    void empezarDosJugadoresConMandos(MandoVirtual& m1, MandoVirtual& m2) {
        moneda(m1);
        moneda(m1);
        ASSERT_EQ(juego->creditos.creditos, 2u);
        boton(m2, START);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        ASSERT_TRUE(juego->mundo->marcador.jugador2Activo);
        esperarEnSuelo(juego->jugador1);
        esperarEnSuelo(juego->jugador2);
    }
};

}  // namespace

// Pad 1's Back is a coin and its Start a one-player game.
TEST_F(Mandos, MonedaYStartDelMandoEmpiezanLaPartida) {
    arrancar();
    MandoVirtual m1;
    ASSERT_TRUE(IsGamepadAvailable(0));
    boton(m1, START);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO) << "no credit, no game";
    mantener(m1, BACK, 10);
    EXPECT_EQ(juego->creditos.creditos, 1u) << "one coin per press, however long held";
    boton(m1, START);
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    EXPECT_EQ(juego->creditos.creditos, 0u);
    EXPECT_FALSE(juego->mundo->marcador.jugador2Activo);
}

// Each pad moves, jumps and blows for its own player; the keys keep working.
TEST_F(Mandos, CadaMandoMueveSaltaYSoplaASuJugador) {
    arrancar();
    MandoVirtual m1, m2;
    ASSERT_TRUE(IsGamepadAvailable(1));
    empezarDosJugadoresConMandos(m1, m2);
    Jugador& j1 = juego->jugador1;
    Jugador& j2 = juego->jugador2;

    float x1 = j1.destino.x, x2 = j2.destino.x;
    mantener(m1, DERECHA, 8);
    EXPECT_GT(j1.destino.x, x1) << "d-pad";
    EXPECT_EQ(j2.destino.x, x2) << "pad 1 moves player 1 only";

    x2 = j2.destino.x;
    m2.inclinar(-0.2f);
    ventana::frameVacio();
    frames(8);
    EXPECT_EQ(j2.destino.x, x2) << "inside the dead zone";
    m2.inclinar(-1.0f);
    ventana::frameVacio();
    frames(8);
    m2.inclinar(0);
    ventana::frameVacio();
    EXPECT_LT(j2.destino.x, x2) << "stick";

    x1 = j1.destino.x;
    entrada::pulsar(j1.teclas.izquierda);
    frames(8);
    entrada::soltar(j1.teclas.izquierda);
    ventana::frameVacio();
    EXPECT_LT(j1.destino.x, x1) << "the keyboard beside the pads";

    for (int i = 0; i < 120 && (j1.enAire || j2.enAire); ++i) juego->paso();
    boton(m1, A);
    EXPECT_TRUE(j1.enAire) << "A jumps";
    EXPECT_FALSE(j2.enAire);
    const int antes = pompasSopladas();
    boton(m2, B);
    EXPECT_EQ(pompasSopladas(), antes + 1) << "B blows";
    EXPECT_EQ(j2.animacion, ANIM_ESCUPIR) << "player 2 blew it";
    EXPECT_NE(j1.animacion, ANIM_ESCUPIR);
}

// Pad 2's Start lets player 2 join a one-player game for a credit (it is not
// a pause then); while paused it resumes.
TEST_F(Mandos, ElSegundoMandoSeUneConStart) {
    arrancar();
    MandoVirtual m1, m2;
    moneda(m1);
    boton(m1, START);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    frames(5);
    boton(m2, START);
    EXPECT_FALSE(juego->mundo->marcador.jugador2Activo) << "no credit to join with";
    EXPECT_TRUE(juego->pausado) << "without a credit Start pauses";
    boton(m2, START);
    ASSERT_FALSE(juego->pausado);
    moneda(m2);
    ASSERT_EQ(juego->creditos.creditos, 1u);
    tecla(KEY_P);
    boton(m2, START);
    EXPECT_FALSE(juego->pausado) << "paused, Start resumes even with a credit to join with";
    EXPECT_FALSE(juego->mundo->marcador.jugador2Activo);
    boton(m2, START);
    EXPECT_TRUE(juego->mundo->marcador.jugador2Activo);
    EXPECT_FALSE(juego->pausado);
    EXPECT_EQ(juego->creditos.creditos, 0u);
}

// Back is both the coin and, paused, the way out to the title: a press held
// as a person holds it leaves the game without dropping a coin in on the title.
TEST_F(Mandos, BackEnPausaVuelveAlTituloSinMeterMoneda) {
    arrancar();
    MandoVirtual m1;
    moneda(m1);
    boton(m1, START);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    boton(m1, START);
    ASSERT_TRUE(juego->pausado);
    mantener(m1, BACK, 8);
    frames(1);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->creditos.creditos, 0u) << "quitting inserted a coin";
    moneda(m1);
    EXPECT_EQ(juego->creditos.creditos, 1u) << "the next press is a coin again";
}

// A pad plugged in during play works from the next frame; unplugged while
// held, the player stops and keeps the keyboard; plugged in again, it works.
TEST_F(Mandos, UnMandoSeEnchufaYSeDesenchufaEnPlenaPartida) {
    arrancar();
    empezarConTeclado();
    Jugador& j1 = juego->jugador1;
    MandoVirtual m1;
    float x = j1.destino.x;
    mantener(m1, DERECHA, 6);
    EXPECT_GT(j1.destino.x, x);

    m1.pulsar(DERECHA);
    ventana::frameVacio();
    frames(2);
    m1.desenchufar();
    EXPECT_FALSE(IsGamepadAvailable(0));
    frames(2);
    x = j1.destino.x;
    frames(6);
    EXPECT_EQ(j1.destino.x, x) << "an unplugged pad holds nothing down";
    entrada::pulsar(j1.teclas.derecha);
    frames(6);
    entrada::soltar(j1.teclas.derecha);
    ventana::frameVacio();
    EXPECT_GT(j1.destino.x, x) << "the keyboard still plays";

    m1.enchufar();
    ASSERT_TRUE(IsGamepadAvailable(0));
    x = j1.destino.x;
    mantener(m1, GAMEPAD_BUTTON_LEFT_FACE_LEFT, 6);
    EXPECT_LT(j1.destino.x, x);
}

// Two pads, and pad 1 goes away and comes back. Meanwhile pad 2 keeps
// playing player 2, a held button being one press and not one per frame.
// Back, pad 1 plays player 1 again from the next frame, standing still until
// touched, and pad 2 stays with player 2. (The test also runs alone in a
// fresh program, where the pads get SDL's first instance numbers, as on a
// player's machine: see CMakeLists.txt.)
TEST_F(Mandos, ConDosMandosElPrimeroSeVaYVuelveASuJugador) {
    arrancar();
    MandoVirtual m1, m2;
    empezarDosJugadoresConMandos(m1, m2);
    Jugador& j1 = juego->jugador1;
    Jugador& j2 = juego->jugador2;

    m1.pulsar(DERECHA);
    ventana::frameVacio();
    frames(2);
    m1.desenchufar();
    ASSERT_FALSE(IsGamepadAvailable(0));
    ASSERT_TRUE(IsGamepadAvailable(1)) << "pad 2 keeps its place";
    m2.pulsar(A);
    ventana::frameVacio();
    int saltos = 0;
    for (int i = 0; i < 180; ++i) {
        const bool enSuelo = !j2.enAire;
        juego->paso();
        if (enSuelo && j2.enAire) ++saltos;
    }
    m2.soltar(A);
    ventana::frameVacio();
    EXPECT_EQ(saltos, 1) << "A held on pad 2 jumps once";

    m1.enchufar();
    ASSERT_TRUE(IsGamepadAvailable(0)) << "pad 1 is seen again";
    EXPECT_TRUE(IsGamepadAvailable(1));
    frames(1);
    const float x1 = j1.destino.x, x2 = j2.destino.x;
    frames(6);
    EXPECT_EQ(j1.destino.x, x1) << "nothing held on the pad plugged in again";
    mantener(m1, GAMEPAD_BUTTON_LEFT_FACE_LEFT, 6);
    EXPECT_LT(j1.destino.x, x1) << "pad 1 plays player 1 again";
    EXPECT_EQ(j2.destino.x, x2);
    mantener(m2, DERECHA, 6);
    EXPECT_GT(j2.destino.x, x2) << "pad 2 still plays player 2";
}

// An older config.ini has no pad section: the keys are the file's, the pad
// buttons the factory's, and the file is not touched by reading it.
TEST_F(Mandos, UnConfigIniAntiguoTraeLosBotonesDeFabrica) {
    const std::string antiguo =
        "[P1]\nleft=81\nright=69\njump=87\nspit=83\n[global]\ncoin=54\n[score]\nhigh_score=1200\n";
    carpeta.escribir("config.ini", antiguo);
    arrancar();
    EXPECT_EQ(juego->jugador1.teclas.izquierda, KEY_Q);
    EXPECT_EQ(juego->creditos.teclaMoneda, KEY_SIX);
    for (int m = 0; m < MANDOS; ++m) {
        EXPECT_EQ(juego->botones[m].saltar, A);
        EXPECT_EQ(juego->botones[m].soplar, B);
        EXPECT_EQ(juego->botones[m].start, START);
        EXPECT_EQ(juego->botones[m].moneda, BACK);
    }
    EXPECT_EQ(carpeta.leer("config.ini"), antiguo);
    MandoVirtual m1;
    boton(m1, BACK);
    EXPECT_EQ(juego->creditos.creditos, 1u);
}

// The options screen by pad alone: the d-pad to player 1's jump button, A to
// wait, Y is the new button; ENTER saves. After a restart Y jumps and A no
// longer does; the pad section is in config.ini.
TEST_F(Mandos, UnBotonCambiadoEnOpcionesSirveTrasReiniciar) {
    arrancar();
    MandoVirtual m1;
    juego->estadoJuego = ESTADO_OPCIONES;
    juego->opciones.abrir();
    frames(2);
    ASSERT_EQ(juego->opciones.foco, 0);
    const std::string fila = "Jump button P1: ";
    for (int i = 0; i < MenuOpciones::NUM_FILAS && juego->opciones.elementoFila(juego->opciones.foco).texto.rfind(fila, 0) != 0; ++i)
        boton(m1, ABAJO);
    ASSERT_EQ(juego->opciones.elementoFila(juego->opciones.foco).texto, fila + "A");
    boton(m1, A);
    frames(1);
    EXPECT_EQ(juego->opciones.botonSeleccionado, BOTON_SALTAR_J1) << "A waits like Space";
    boton(m1, Y);
    EXPECT_EQ(juego->opciones.botonSeleccionado, -1);
    EXPECT_EQ(juego->opciones.elementoFila(juego->opciones.foco).texto, fila + "Y");
    tecla(KEY_ENTER);
    ASSERT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_NE(carpeta.leer("config.ini").find("[gamepad]"), std::string::npos);

    arrancar();
    EXPECT_EQ(juego->botones[0].saltar, Y);
    empezarConTeclado();
    Jugador& j1 = juego->jugador1;
    boton(m1, A);
    frames(2);
    EXPECT_FALSE(j1.enAire) << "the old button no longer jumps";
    boton(m1, Y);
    EXPECT_TRUE(j1.enAire) << "the new one does";
}
