#pragma once

#include <string>

#include "config/Ajustes.h"
#include "raylib.h"

// One line of the options screen: its text and the rectangle the mouse hits.
struct ElementoMenu {
    std::string texto;
    Rectangle zona{};
};

// The settings items of the options screen. The volume text only shows the
// value; "-" and "+" are the mouse's buttons beside it.
enum OpcionMenu : int {
    OPCION_RESOLUCION = 0,
    OPCION_MODO_VENTANA,
    OPCION_MODO_IA,
    OPCION_ASPECTO,
    OPCION_MAPA,
    OPCION_MUSICA,
    OPCION_MUSICA_ALTERNATIVA,
    OPCION_VOLUMEN,
    OPCION_VOLUMEN_MENOS,
    OPCION_VOLUMEN_MAS,
    OPCION_EFECTOS,
    OPCION_IA_J2,
    OPCION_COMPANERO,
    OPCION_IDIOMA,
    OPCION_VELOCIDAD,
    OPCION_DESTELLOS,
    NUM_OPCIONES
};

// The groups the screen shows: the players' keys and pad buttons in the left
// column, the rest in the right one.
enum GrupoMenu : int {
    GRUPO_CONTROLES_J1 = 0,
    GRUPO_CONTROLES_J2,
    GRUPO_TECLAS_ARCADE,
    GRUPO_PANTALLA,
    GRUPO_SONIDO,
    GRUPO_JUEGO,
    GRUPO_MANDO_J1,
    GRUPO_MANDO_J2,
    GRUPO_ASISTENCIAS,
    NUM_GRUPOS
};

// What a frame of the screen asks the game to do.
enum SalidaOpciones : int {
    OPCIONES_SIGUE = 0,
    OPCIONES_GUARDADAS,   // ENTER or a pad's Start: saved (or tried to) and back to the title
    OPCIONES_DESCARTADAS  // ESC or a pad's B: back to the title as the screen was entered
};

// Where everything of the screen goes in a window of one size: one font
// size for every text, the largest that lets both columns and the footer fit.
struct DisenoOpciones {
    int ancho = 0, alto = 0;  // the window it was made for
    int idioma = -1;          // and the language: the texts' widths change with it
    int tamano = 0;           // font size
    int altoFila = 0;
    int sangria = 0;          // items sit this far right of their group's title
    int xColumna[2] = {};
    int anchoColumna[2] = {};
    int yPrimeraFila = 0;
    int ladoBoton = 0;        // side of the "-" and "+" squares
    int yPie = 0;             // first footer line
    int yGrupo[NUM_GRUPOS] = {};
    int yFila[NUM_TECLAS + NUM_BOTONES + 14] = {};
};

// The options screen (game state 12): one menu of items in groups, worked
// with the keyboard (Up/Down choose, Left/Right change, Space waits for a
// control's new key or button), a pad (the d-pad as the arrows, A as Space,
// Start as ENTER, B as ESC) or the mouse (pointing chooses, a click changes, a key or button pressed
// over a control is its new one). Window size, window mode and volume
// act at once, and so does the language of the texts; the rest reaches the
// game when the screen is left with ENTER.
// It owns the settings record, read from the settings file when built.
class MenuOpciones {
public:
    explicit MenuOpciones(std::string rutaAjustes = RUTA_AJUSTES,
                          std::string rutaFabrica = RUTA_AJUSTES_FABRICA);

    // Once per frame in state 12.
    SalidaOpciones actualizar();
    void dibujar() const;

    // The screen is entered: ESC will come back to these settings.
    void abrir();
    // Stores the settings into the settings file (merging). A failure is
    // told on standard error and kept in errorGuardado; the settings stay in
    // effect all the same.
    bool guardar();
    // Every setting, keys included, back to the factory file's values; the
    // window keeps its size until the size or mode item is changed.
    void restaurarFabrica();

    ElementoMenu elementoControl(int indice) const;
    ElementoMenu elementoOpcion(int opcion) const;
    // Every item in focus order: the players' keys and pad buttons, the
    // arcade keys, then the settings (the "-" and "+" buttons belong to the
    // volume item).
    static constexpr int NUM_FILAS = NUM_TECLAS + NUM_BOTONES + 14;
    // The row of a settings item (the volume's for "-" and "+"), or -1.
    static int filaDeOpcionMenu(int opcion);
    ElementoMenu elementoFila(int fila) const;
    // The key slot (teclas) or pad button slot (botones) a row changes, or -1.
    static int teclaDeFila(int fila);
    static int botonDeFila(int fila);
    // The title of a group and where it is drawn.
    ElementoMenu elementoGrupo(int grupo) const;
    // The footer's lines as drawn this frame.
    int lineasPie(ElementoMenu lineas[2]) const;
    const DisenoOpciones& diseno() const;

    Ajustes ajustes;
    std::string rutaAjustes;
    std::string rutaFabrica;
    // What ESC goes back to: the settings when the screen was entered.
    Ajustes ajustesAlEntrar;
    // Empty after a good save; otherwise what went wrong.
    std::string errorGuardado;
    // Why the waiting control refused the last key (P pauses the game), shown
    // in the footer until the control gets a key or gives up.
    std::string avisoTecla;

    Texture2D fondoControles{};
    Rectangle origenFondo{};
    Sound sonidoRollover{};
    Sound sonidoClic{};

    // The item with the focus (a row of numeroFilas()).
    int foco = 0;
    // The control waiting for its new key this frame, or -1.
    int controlSeleccionado = -1;
    // The pad button (its slot in ajustes.botones) waiting for its new
    // button this frame, or -1.
    int botonSeleccionado = -1;
    // Space on a control: waiting for its key until one comes or ESC.
    bool esperandoTecla = false;
    int teclasEdicion[NUM_TECLAS] = {};
    // Click latches: an item acts once per press of the button.
    bool bloqueos[NUM_OPCIONES] = {};
    // Keeps the rollover sound from repeating while the mouse stays on controls.
    bool bloqueoRollover = false;
    // The mouse has moved since the keyboard last chose: only then does the
    // pointer choose the item (a resting pointer does not steal the focus).
    bool ratonManda = false;
    Vector2 ultimaPosicionRaton{-1, -1};

private:
    void seguirRaton();
    void pasoControles();
    bool pasoTeclado(int tecla);
    void pasoBotones();
    void pasoRaton();
    void cambiarFila(int fila, int sentido);
    void volverAlEntrar();
    // The item was pressed this frame (left button, or also the right one).
    bool pulsada(int opcion, bool botonDerecho);
    void sonarClic() const;
    void dibujarFila(int fila) const;
    void dibujarPie() const;

    mutable DisenoOpciones disenoActual;
};
