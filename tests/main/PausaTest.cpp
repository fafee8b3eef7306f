// Pause, focus, full screen and ESC through the real game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "comun/EntradaRetenida.h"
#include "comun/Reloj.h"
#include "harness/BotonCerrar.h"
#include "harness/LugarX11.h"
#include "main/PartidaEnCarpeta.h"

namespace {

// What a frame of play would change: the players, the enemies, the bubbles,
// the fruits, the scores, the hurry-up clock and the real-time clock.
struct Foto {
    std::vector<float> numeros;
    long long reloj = 0;

    explicit Foto(const Juego& j) {
        const GestorPompas& m = *j.mundo;
        for (const Jugador* p : {&j.jugador1, &j.jugador2})
            numeros.insert(numeros.end(), {p->destino.x, p->destino.y, static_cast<float>(p->animacion),
                                           static_cast<float>(p->columna), static_cast<float>(p->vidas)});
        for (const auto& e : m.enemigos) numeros.insert(numeros.end(), {e->destino.x, e->destino.y});
        for (const auto& p : m.pompas) numeros.insert(numeros.end(), {p->destino.x, p->destino.y});
        numeros.insert(numeros.end(), {static_cast<float>(m.frutas.size()), static_cast<float>(m.contadorPrisa),
                                       static_cast<float>(m.marcador.puntosJ1),
                                       static_cast<float>(j.creditos.creditos)});
        reloj = milisegundos();
    }
    bool operator==(const Foto& o) const { return numeros == o.numeros && reloj == o.reloj; }
};

bool focoDePrueba = true;
bool leerFocoDePrueba() { return focoDePrueba; }

// Reads of the input between two slow frames: the n-th read after a tap is
// asked presses, the next one releases.
std::function<void(bool abajo)> tocarEntreLecturas;
int lecturasHastaElToque = -1;
void leerConToque() {
    PollInputEvents();
    if (lecturasHastaElToque < 0 || !tocarEntreLecturas) return;
    if (lecturasHastaElToque == 1) tocarEntreLecturas(true);
    if (lecturasHastaElToque == 0) tocarEntreLecturas(false);
    --lecturasHastaElToque;
}

class Pausa : public PartidaEnCarpeta {
protected:
    void TearDown() override {
        Juego::lectorFoco = [] { return true; };
        Juego::ritmoPropio = false;
        EntradaRetenida::leerEntrada = PollInputEvents;
        tocarEntreLecturas = nullptr;
        PartidaEnCarpeta::TearDown();
    }

    // Frames of play from the moment the hurry-up clock is 100 frames from
    // its end until the hurry-up comes (the warning starts), with a pause of
    // 90 frames after the first 30 when asked.
    int framesHastaLaPrisa(bool conPausa) {
        arrancar();
        empezarConTeclado();
        GestorPompas& m = *juego->mundo;
        m.contadorPrisa = m.limitePrisa - 100;
        int n = 0;
        for (; n < 400 && !juego->mapa.musica.avisoActivo; ++n) {
            if (conPausa && n == 30) {
                tecla(KEY_P);
                EXPECT_TRUE(juego->pausado);
                frames(90);
                tecla(KEY_P);
                EXPECT_FALSE(juego->pausado);
            }
            juego->paso();
        }
        return n;
    }
};

}  // namespace

// P pauses: held keys and ninety frames change nothing of the world, the
// clock of the timers stands and the music keeps its place; P resumes.
TEST_F(Pausa, UnFotogramaEnPausaNoCambiaNada) {
    arrancar();
    empezarConTeclado();
    frames(120);
    tecla(KEY_P);
    ASSERT_TRUE(juego->pausado);
    Music* pista = juego->mapa.musica.pistaActual();
    const float musica = GetMusicTimePlayed(*pista);
    const Foto antes(*juego);
    entrada::pulsar(juego->jugador1.teclas.derecha);
    entrada::pulsar(juego->jugador1.teclas.soplar);
    frames(90);
    WaitTime(0.2);
    frames(1);
    entrada::soltarTodo();
    ventana::frameVacio();
    EXPECT_TRUE(Foto(*juego) == antes);
    EXPECT_FLOAT_EQ(GetMusicTimePlayed(*pista), musica) << "the music waits where it was";
    capturar("pausa");

    tecla(KEY_P);
    EXPECT_FALSE(juego->pausado);
    frames(30);
    EXPECT_FALSE(Foto(*juego) == antes) << "play goes on";
}

// The hurry-up comes after as many frames of play with a pause in between as
// without it: the pause adds exactly its own frames (the one that pauses,
// the ninety paused and the one that resumes).
TEST_F(Pausa, LaPrisaLlegaTrasLosMismosFotogramasDeJuego) {
    const int sinPausa = framesHastaLaPrisa(false);
    ASSERT_LT(sinPausa, 400);
    const int conPausa = framesHastaLaPrisa(true);
    EXPECT_EQ(conPausa, sinPausa);
}

// ESC and a pad's Start pause and resume too; Q quits to the title, ending
// the game as a game over does (the high score is kept).
TEST_F(Pausa, EscYStartPausanYQVuelveAlTitulo) {
    arrancar();
    empezarConTeclado();
    tecla(KEY_ESCAPE);
    EXPECT_TRUE(juego->pausado) << "ESC in play pauses";
    EXPECT_FALSE(juego->terminado());
    tecla(KEY_ESCAPE);
    EXPECT_FALSE(juego->pausado);
    MandoVirtual m1;
    boton(m1, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_TRUE(juego->pausado) << "Start pauses";
    boton(m1, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_FALSE(juego->pausado);
    juego->mundo->sumarPuntos(true, 987650);
    tecla(KEY_P);
    tecla(KEY_Q);
    EXPECT_FALSE(juego->pausado);
    ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES) << "no results screen, straight to the initials";
    // The initials by pad: the d-pad changes the letter, A confirms it.
    boton(m1, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    for (int i = 0; i < 3; ++i) boton(m1, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(juego->records.entradas[0].iniciales, "BAA");
    ASSERT_TRUE(ventana::hastaElTitulo(*juego));
    EXPECT_FALSE(juego->mundo->marcador.jugador1Activo);
    EXPECT_EQ(juego->mundo->marcador.record, 987650u);
    arrancar();
    EXPECT_EQ(juego->mundo->marcador.record, 987650u) << "stored";
}

// Paused, or without the focus, the game draws a few frames a second but
// reads the keys and pads at the full rate: a tap that goes down and up
// between two drawn frames resumes play, every time, by P, ESC or Start.
TEST_F(Pausa, UnToqueEntreDosFotogramasLentosReanuda) {
    MandoVirtual mando;
    struct Caso {
        const char* nombre;
        bool foco;
        std::function<void(bool)> tocar;
    };
    const auto tecla = [](int codigo) {
        return [codigo](bool abajo) { abajo ? entrada::pulsar(codigo) : entrada::soltar(codigo); };
    };
    const Caso casos[] = {
        {"P", true, tecla(KEY_P)},
        {"ESC", true, tecla(KEY_ESCAPE)},
        {"Start", true, [&mando](bool abajo) { abajo ? mando.pulsar(GAMEPAD_BUTTON_MIDDLE_RIGHT) : mando.soltar(GAMEPAD_BUTTON_MIDDLE_RIGHT); }},
        {"P without the focus", false, tecla(KEY_P)},
    };
    constexpr int TOQUES = 8;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        arrancar();
        empezarConTeclado();
        focoDePrueba = caso.foco;
        Juego::lectorFoco = leerFocoDePrueba;
        Juego::ritmoPropio = true;
        EntradaRetenida::leerEntrada = leerConToque;
        tocarEntreLecturas = caso.tocar;
        juego->paso();  // without the focus, play pauses by itself
        int reanudadas = 0;
        for (int toque = 0; toque < TOQUES; ++toque) {
            if (!juego->pausado) this->tecla(KEY_P);
            ASSERT_TRUE(juego->pausado);
            juego->paso();
            ASSERT_EQ(juego->fpsObjetivo, caso.foco ? Juego::FPS_PAUSA : Juego::FPS_SIN_FOCO);
            lecturasHastaElToque = 2;
            for (int f = 0; f < 5 && juego->pausado; ++f) juego->paso();
            reanudadas += !juego->pausado;
            // A press read by the frame's own read resumes at full rate, where
            // there are no reads between frames to release it.
            if (lecturasHastaElToque == 0) caso.tocar(false);
            lecturasHastaElToque = -1;
            ventana::frameVacio();
        }
        EXPECT_EQ(reanudadas, TOQUES);
        Juego::ritmoPropio = false;
        Juego::lectorFoco = [] { return true; };
        SetTargetFPS(0);
    }
}

// Losing the focus in play pauses and drops to a few frames a second; the
// focus back restores the rate, and the pause waits for the player. On the
// title only the rate changes.
TEST_F(Pausa, SinFocoLaPartidaSePausaYVaDespacio) {
    arrancar();
    Juego::lectorFoco = leerFocoDePrueba;
    focoDePrueba = true;
    frames(1);
    focoDePrueba = false;
    frames(1);
    EXPECT_EQ(juego->fpsObjetivo, Juego::FPS_SIN_FOCO);
    EXPECT_FALSE(juego->pausado) << "nothing to pause on the title";
    focoDePrueba = true;
    frames(1);
    SetTargetFPS(0);
    empezarConTeclado();
    focoDePrueba = false;
    juego->paso();
    SetTargetFPS(0);
    EXPECT_TRUE(juego->pausado);
    EXPECT_EQ(juego->fpsObjetivo, Juego::FPS_SIN_FOCO);
    const Foto antes(*juego);
    frames(20);
    EXPECT_TRUE(Foto(*juego) == antes);
    focoDePrueba = true;
    juego->paso();
    SetTargetFPS(0);
    EXPECT_EQ(juego->fpsObjetivo, Juego::FPS_PAUSA) << "paused still";
    EXPECT_TRUE(juego->pausado) << "the player resumes";
    tecla(KEY_P);
    EXPECT_FALSE(juego->pausado);
    EXPECT_EQ(juego->fpsObjetivo, Juego::FPS_JUEGO);
}

// F11 and Alt+ENTER switch to full screen and back to the options' window
// size, on any screen; the options' window-mode item follows, and Alt+ENTER
// does not leave the options.
TEST_F(Pausa, F11YAltEnterAlternanLaPantallaCompleta) {
    arrancar();
    tecla(KEY_F11);
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(juego->opciones.elementoOpcion(OPCION_MODO_VENTANA).texto, "Window mode: Full-screen");
    tecla(KEY_F11);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 450);
    EXPECT_EQ(juego->opciones.elementoOpcion(OPCION_MODO_VENTANA).texto, "Window mode: Windowed");

    juego->estadoJuego = ESTADO_OPCIONES;
    juego->opciones.abrir();
    entrada::pulsar(KEY_LEFT_ALT);
    tecla(KEY_ENTER);
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(juego->estadoJuego, ESTADO_OPCIONES) << "Alt+ENTER does not save and leave";
    tecla(KEY_ENTER);
    entrada::soltar(KEY_LEFT_ALT);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(juego->opciones.elementoOpcion(OPCION_MODO_VENTANA).texto, "Window mode: Windowed");
    EXPECT_FALSE(carpeta.existe("config.ini")) << "nothing saved";
}

// Without a window manager (as on the tests' virtual screen) nobody moves a
// window: F11 puts the full-size window at the monitor's corner, wherever the
// window stood, so all of it is on the monitor.
TEST_F(Pausa, F11PoneLaVentanaEnteraEnElMonitor) {
    arrancar();
    SetWindowPosition(300, 200);
    frames(2);
    tecla(KEY_F11);
    frames(2);
    ASSERT_TRUE(IsWindowFullscreen());
    ventana::LugarX11 lugar, pantalla;
    ASSERT_TRUE(ventana::lugarVentanaX11(lugar, pantalla));
    EXPECT_GE(lugar.x, pantalla.x);
    EXPECT_GE(lugar.y, pantalla.y);
    EXPECT_LE(lugar.x + lugar.ancho, pantalla.x + pantalla.ancho) << "the window hangs off the right side";
    EXPECT_LE(lugar.y + lugar.alto, pantalla.y + pantalla.alto) << "the window hangs off the bottom";
    tecla(KEY_F11);
    EXPECT_FALSE(IsWindowFullscreen());
}

// ESC on the title asks first, saying so in the hint line; a second press
// right after ends the program's loop.
TEST_F(Pausa, EscEnElTituloPreguntaYElSegundoTermina) {
    arrancar();
    frames(2);
    EXPECT_FALSE(juego->terminado());
    tecla(KEY_ESCAPE);
    EXPECT_FALSE(juego->terminado());
    EXPECT_EQ(juego->menuPrincipal.textoPistas(juego->opciones.ajustes, 0, FAMILIA_NINGUNA, GetTime()),
              "PRESS ESC AGAIN TO QUIT");
    frames(3);
    tecla(KEY_ESCAPE);
    EXPECT_TRUE(juego->terminado());
}

// The window's close button ends the program on every screen, where ESC
// quits on the title only. raylib keeps a close request for the rest of the
// window's life, so each screen is tried in a test program of its own.
TEST_F(Pausa, ElBotonDeCerrarTerminaEnCualquierPantalla) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Caso {
        const char* pantalla;
        std::function<void()> llevar;
    };
    const Caso casos[] = {
        {"title", [] {}},
        {"options",
         [this] {
             juego->estadoJuego = ESTADO_OPCIONES;
             juego->opciones.abrir();
         }},
        {"play", [this] { empezarConTeclado(); }},
        {"paused",
         [this] {
             empezarConTeclado();
             tecla(KEY_P);
         }},
    };
    for (const Caso& c : casos) {
        EXPECT_EXIT(
            {
                arrancar();
                c.llevar();
                if (juego->terminado()) {
                    std::fprintf(stderr, "ended before the close button\n");
                    std::_Exit(1);
                }
                ventana::pulsarBotonCerrar();
                juego->paso();
                std::fprintf(stderr, "%s\n", juego->terminado() ? "closed" : "still open");
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "closed")
            << c.pantalla;
    }
}
