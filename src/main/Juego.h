#pragma once
#include <memory>
#include <string>

#include "jugador/Jugador.h"
#include "main/Creditos.h"
#include "menus/MenuOpciones.h"
#include "menus/MenuPrincipal.h"
#include "menus/PantallaFinal.h"
#include "nivel/MarcoNivel.h"
#include "nivel/Mapa.h"
#include "pompas/ContadorVida.h"
#include "pompas/GestorPompas.h"

// The game states: what a frame updates and draws.
enum EstadoJuego : int {
    ESTADO_TITULO = 0,
    ESTADO_NIVEL_1 = 1,
    ESTADO_NIVEL_10 = 10,
    ESTADO_JEFE = 11,
    ESTADO_OPCIONES = 12,
    ESTADO_FINAL = 13,
};

// Owns every object of the game and runs one frame at a time. The window and
// the audio device must be open before it is built (abrirVentana); it is built
// once, at a fixed address, and never copied.
class Juego {
public:
    // rutaAjustes: the settings file, which also holds the high score.
    explicit Juego(const std::string& rutaAjustes = RUTA_AJUSTES);
    ~Juego();
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    // One frame: the update of the current state, then the drawing of the next.
    void paso();
    // Its two halves: the update writes siguienteEstado, the drawing shows it
    // (the benchmarks time the update alone).
    void actualizar();
    void dibujar();

    // Copies the settings of the options screen into every object that uses
    // them (at start-up and when the options are left with ENTER).
    void aplicarAjustes();

    // Objects in start-up order.
    Creditos creditos;
    ContadorVida contadorVida;
    MenuPrincipal menuPrincipal;
    MarcoNivel marco;
    Mapa mapa;
    // Reads the settings from the settings file when built.
    MenuOpciones opciones;
    PantallaFinal pantallaFinal;
    // The world is large and holds the lists; it lives at a fixed address.
    std::unique_ptr<GestorPompas> mundo;
    Jugador jugador1;
    Jugador jugador2;

    // Start keys of the cabinet (the coin key lives in creditos).
    int teclaJugar1 = KEY_ONE;
    int teclaJugar2 = KEY_TWO;
    // Enemy behaviour for every enemy created from now on: 0 "Original", 1 "Dificil".
    int modoEnemigos = 0;
    // Scores at the start of the play frame, for the extra lives.
    unsigned int puntosInicioJ1 = 0;
    unsigned int puntosInicioJ2 = 0;

    // A notice shown over every screen for a few seconds (a failed save).
    static constexpr int FRAMES_AVISO = 240;
    std::string aviso[2];
    int framesAviso = 0;
    void mostrarAviso(const std::string& linea1, const std::string& linea2);

    int estadoJuego = ESTADO_TITULO;
    int siguienteEstado = ESTADO_TITULO;
    bool rondaActiva = true;

private:
    void actualizarTitulo();
    void actualizarJuego();
    void actualizarOpciones();
    void actualizarFinal();

    void dibujarTitulo();
    void dibujarJuego();
    void dibujarOpciones();
    void dibujarFinal();
    void dibujarAviso() const;
    void elegirTeclaSalida();
    bool escapeSinSoltar = false;

    // Coin gate.
    void comprobarInicio();
    void comprobarUnion();
    void actualizarAvisoUnion();
    // End of a game: everything back to level 1, high score stored.
    void prepararNuevaPartida();

    // Level sequence.
    void jugarNivel();
    void cambiarNivel(int n);
    void prepararNivel(int m);
    void ganarPartida();
    void avisarPrisa();

    void actualizarJugador(Jugador& jugador);
    bool partidaPerdida() const;
    void llevarEnemigosEnAgua();
    void actualizarRayos();
    void golpearConRayo(Rayo& rayo);
    void reiniciarJugador(Jugador& jugador);
    void crearEnemigosNivel(int nivel);
};

// Seeds the random generator, opens the 800 × 450 "Spumora" window and the
// audio device (which may fail softly: the game then runs silent).
void abrirVentana(unsigned int banderas = 0);
// Releases every resource, then closes the audio device and the window.
void cerrarVentana();
