#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comun/LienzoJuego.h"
#include "comun/Mando.h"
#include "jugador/Companero.h"
#include "main/Creditos.h"
#include "main/GrabadorPartida.h"
#include "main/Partida.h"
#include "main/ReproductorPartida.h"
#include "menus/MenuOpciones.h"
#include "menus/EntradaIniciales.h"
#include "menus/MenuPrincipal.h"
#include "menus/PantallaFinal.h"
#include "pompas/TablaRecords.h"

// The game states: what a frame updates and draws.
enum EstadoJuego : int {
    ESTADO_TITULO = 0,
    ESTADO_NIVEL_1 = 1,
    ESTADO_NIVEL_10 = 10,
    ESTADO_JEFE = 11,
    ESTADO_OPCIONES = 12,
    ESTADO_FINAL = 13,
    ESTADO_INICIALES = 14,  // a score that entered the table gets its initials
    ESTADO_RECORDS = 15,    // the high-score table, after a game or a demo
    ESTADO_EN_LINEA = 16,   // an online game: connecting, then playing
};

class ModoEnLinea;
struct Ordenes;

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
    // The player asked to quit (ESC on the title) or closed the window. The
    // loop runs until then.
    bool terminado();
    // Its two halves: the update writes siguienteEstado, the drawing shows it
    // (the benchmarks time the update alone). The drawing only reads.
    void actualizar();
    void dibujar() const;
    // What changes once per drawn frame of a level, in this order: before the
    // drawing, the level-change scroll, the join prompt's clock, the players'
    // and bubbles' sheet cells and the chain pop-ups; after it, the end of a
    // scroll that has gone all the way.
    void prepararDibujo();
    void terminarDibujo();

    // Copies the settings of the options screen into every object that uses
    // them (at start-up and when the options are left with ENTER).
    void aplicarAjustes();
    // The players' skin: their sheets and bubbles (the level's own bubbles
    // too), the spare-life icons and the score line's labels.
    void ponerAspecto(bool alternativo);

    // Objects in start-up order.
    Creditos creditos;
    MenuPrincipal menuPrincipal;
    // Reads the settings from the settings file when built.
    MenuOpciones opciones;
    PantallaFinal pantallaFinal;
    // The game in play (or the next one, waiting on level 1).
    Partida partida;
    // Its parts by their short names.
    ContadorVida& contadorVida;
    MarcoNivel& marco;
    Mapa& mapa;
    std::unique_ptr<GestorPompas>& mundo;
    Jugador& jugador1;
    Jugador& jugador2;
    // The smart computer partners, one per player.
    Companero companeros[2];
    // Both players the smart partner's (tests and tools; not in the menus).
    bool ambosCompaneros = false;
    // Which computer player the settings chose for player 2 (a TipoCompanero).
    int tipoCompanero = COMPANERO_CLASICO;
    // The ten best scores, read with the high score.
    TablaRecords records;
    EntradaIniciales iniciales;

    // Start keys of the cabinet (the coin key lives in creditos).
    int teclaJugar1 = KEY_ONE;
    int teclaJugar2 = KEY_TWO;
    // Each player's pad buttons: pad 0 plays player 1, pad 1 player 2.
    BotonesMando botones[MANDOS];
    // Play stopped by P, ESC, a pad's Start or the window losing the focus:
    // the world waits, the frame stays drawn under "PAUSE".
    bool pausado = false;
    bool salir = false;
    // Frames per second while the window has the focus, and without it.
    static constexpr int FPS_JUEGO = 60;
    static constexpr int FPS_SIN_FOCO = 10;
    // Paused, the frame does not change: a few frames a second keep the keys
    // answered at a fraction of the cost.
    static constexpr int FPS_PAUSA = 12;
    int fpsObjetivo = FPS_JUEGO;
    // Game steps a second at full rate: the game speed of the assists while
    // a level is in play, 60 elsewhere; the time between two steps. A game
    // below full speed runs the same frames, each one later.
    int pasosPorSegundo() const;
    double periodoPasoMs() const;
    // The game sets raylib's frame rate itself (tests run unpaced).
    static bool ritmoPropio;
    // How the game asks whether the window has the focus (the window's own
    // answer; tests put theirs).
    static bool (*lectorFoco)();

    // A notice shown over every screen for a few seconds (a failed save).
    static constexpr int FRAMES_AVISO = 240;
    std::string aviso[2];
    int framesAviso = 0;
    void mostrarAviso(const std::string& linea1, const std::string& linea2);

    // After a game: the players whose scores still have to get initials.
    struct Candidato {
        int jugador;
        unsigned int puntos;
    };
    std::vector<Candidato> candidatos;
    // Offered to the next player; the last ones written.
    std::string ultimasIniciales = "AAA";
    // The place to blink in the table shown after a game, or -1.
    int puestoResaltado = -1;
    int framesRecords = 0;
    static constexpr int FRAMES_RECORDS = 6 * 60;

    // The title alone: its art, then the table, in turn; after a while with
    // no input and no credits the cabinet plays a demo.
    static constexpr int FRAMES_ARTE = 10 * 60;
    static constexpr int FRAMES_TABLA = 5 * 60;
    static constexpr int FRAMES_HASTA_DEMO = 30 * 60;
    static constexpr int FRAMES_DEMO = 30 * 60;
    static constexpr unsigned int SEMILLA_DEMO = 20;
    // The demo plays these recorded games of the computer, in turn; only
    // without any does the computer play a new one from SEMILLA_DEMO.
    static constexpr const char* CARPETA_DEMOS = "resources/demo";
    std::vector<Repeticion> demos;
    bool demosLeidas = false;
    int siguienteDemo = 0;
    int framesInactivo = 0;
    bool enDemo = false;
    int framesDemo = 0;
    bool tablaEnTitulo() const;

    int estadoJuego = ESTADO_TITULO;
    int siguienteEstado = ESTADO_TITULO;

    // Online play as the command line asked (--host, --join, --server): the
    // link opens and the game waits for the other player. False, with why in
    // error, when it cannot even start (a bad address, a port in use).
    bool empezarEnLinea(const Ordenes& ordenes, const std::string& carpetaRepeticiones, std::string& error);
    std::unique_ptr<ModoEnLinea> enLinea;
    // Every game played at the cabinet is recorded (not a demo, not a
    // replay watched); main sets the store's folder.
    GrabadorPartida grabador;
    // Watches a recorded game from its first frame: the recorded intentions
    // play instead of the players', and nothing of it counts (score, table,
    // credits). It ends at its last frame or on ESC, back on the title.
    void verRepeticion(const Repeticion& repeticion);
    bool viendoRepeticion() const { return reproductor != nullptr; }
    // The records screen: the place picked with Up and Down to watch its
    // game, or -1. Picking keeps the screen up for its full time again.
    int puestoElegido = -1;
    // The file of the replay being watched from the table (empty otherwise).
    std::string rutaVista;
    // Frames of the game played each drawn frame while watching (1, 2 or 4).
    static constexpr int VELOCIDADES_REPETICION[] = {1, 2, 4};
    int velocidadRepeticion = 1;
    // How the last replay watched ended: its frames played, its scores and
    // the first second whose hash differed (0: none).
    struct FinVista {
        int frames = 0;
        std::array<std::uint32_t, 2> puntos = {0, 0};
        int segundoDistinto = 0;
    };
    FinVista ultimaVista;

private:
    void actualizarTitulo();
    void actualizarJuego();
    void actualizarOpciones();
    void actualizarFinal();
    void actualizarIniciales();
    void actualizarRecords();
    void actualizarEnLinea();
    void terminarEnLinea();

    void dibujarTitulo() const;
    void dibujarJuego() const;
    void dibujarOpciones() const;
    void dibujarFinal() const;
    void dibujarIniciales() const;
    void dibujarRecords() const;
    // The frame being drawn shows a level.
    bool nivelEnPantalla() const;
    // This frame's update played a frame of the game: only then does the
    // level's drawn frame move on (not on the frame a game starts or resumes).
    bool frameJugado = false;
    void dibujarAviso() const;
    void dibujarLetreroDemo() const;
    unsigned int recordAntesDeDemo = 0;
    // Both players as built, for a demo that starts the same every time.
    std::vector<Jugador> jugadoresIniciales;
    bool conFoco = true;
    void seguirFoco();
    void elegirRitmo();
    // Below full rate the game sleeps to its next frame itself: raylib's own
    // wait spins through its last twentieth, a floor of 5 % of a core.
    double siguienteFrame = 0;
    void dormirHastaElFrame();
    void alternarPantallaCompleta();

    // Pause: entered and left by the same keys; Q or Back quits to the title.
    bool actualizarPausa();
    bool pidePausa() const;
    void pausar(bool pausa);
    void dibujarPausa() const;
    // The paused frame, drawn once into a picture and shown from there, so
    // that a paused game costs little more than that picture a frame.
    RenderTexture2D fotoPausa{};
    bool fotoPausaLista = false;
    // The paused frame: its picture is taken once (a step before drawing),
    // then shown dimmed until play goes on.
    void fotografiarPausa();
    void dibujarJuegoPausado() const;
    // The level's picture at the play size, fitted to a window of another size.
    LienzoJuego lienzo;
    bool startPulsado(int mando) const;
    bool puedeUnirse() const;

    // Coin gate.
    void comprobarInicio();
    void comprobarUnion();
    void actualizarAvisoUnion();
    // A game for one or two players starts on level 1, its numbers drawn
    // from the seed.
    void empezarPartida(int jugadores, std::uint64_t semilla);
    // A game ends (its results seen, or quit from the pause): the players
    // whose scores enter the table write their initials, then the table.
    void cerrarPartida();
    // End of a game: everything back to level 1, high score stored (not
    // after a demo).
    void prepararNuevaPartida(bool guardar = true);
    // High-score table: who qualifies, the next one to write, the saving.
    void anotarCandidatos();
    bool siguienteCandidato();
    void guardarRecords();
    // Demo: started from the title, left on any input, at its time or at the
    // first death.
    void contarInactividad(bool entrada);
    void empezarDemo();
    bool terminarDemo();
    void salirDeDemo(int estado);

    // A frame of play: the players' keys and pads, the game's frame, then
    // what the cabinet does around it (the join prompt, a join, the end).
    void jugarNivel();
    Intencion intencionDe(const Jugador& jugador, int mando) const;
    Intencion intencionDeJugador(Jugador& jugador, int mando);

    // Recording: the header of a game starting now, its end with the scores
    // on the score line, and the records table as the store keeps it.
    CabeceraRepeticion cabeceraPartida(int jugadores, std::uint64_t semilla) const;
    void terminarGrabacion();
    std::vector<PuestoTabla> puestosTabla() const;

    // Watching a replay: the copy played, its player, and the high score
    // shown before it.
    Repeticion repeticionVista;
    std::unique_ptr<ReproductorPartida> reproductor;
    unsigned int recordAntesDeRepeticion = 0;
    void actualizarRepeticion();
    void salirDeRepeticion(int estado);
    // While a replay is watched: true when this frame asked to leave it;
    // the pause and the speed.
    bool pideSalirDeRepeticion() const;
    bool pausaRepeticion();
    void cambiarVelocidadRepeticion();
    void jugarFramesRepeticion();
    // The score line of a watched replay: "REPLAY", its speed, and the
    // players' initials in place of their labels; back as it was.
    void rotularRepeticion();
    void quitarRotuloRepeticion();
    // The records screen: Up and Down pick a place, ENTER (or a pad's
    // Start or A) watches the newest stored game behind it. True when this
    // frame's input was one of those.
    bool elegirPuesto();
    void verPuesto(int puesto);
};

// Opens the 800 × 450 "Spumora" window and the
// audio device (which may fail softly: the game then runs silent).
void abrirVentana(unsigned int banderas = 0);
// A window nobody sees, of that size, without sound: what a game needs to be
// played undrawn. False when there is no display to open it on.
bool abrirVentanaOculta(int ancho, int alto);
// Releases every resource, then closes the audio device and the window.
void cerrarVentana();
