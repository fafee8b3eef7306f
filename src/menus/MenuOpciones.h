#pragma once

#include <string>

#include "config/Ajustes.h"
#include "raylib.h"

// One line of the options screen: its text and the rectangle the mouse hits,
// which grows and shrinks with the value shown.
struct ElementoMenu {
    std::string texto;
    Rectangle zona{};
};

// The settings items of the options screen, in the order they are handled and
// drawn. The volume text only shows the value; "-" and "+" change it.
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
    NUM_OPCIONES
};

// The options screen (game state 12), worked with the mouse: the eleven
// control keys, remapped by pointing at one and pressing the new key, and the
// settings, each changed by a click. Window size, window mode and volume act
// at once; the rest reaches the game when the screen is left with ENTER.
// It owns the settings record, read from the settings file when built.
class MenuOpciones {
public:
    explicit MenuOpciones(std::string rutaAjustes = RUTA_AJUSTES,
                          std::string rutaFabrica = RUTA_AJUSTES_FABRICA);

    // Once per frame in state 12: control items and keyboard, then every
    // settings item.
    void actualizar();
    void dibujar();

    // Stores the settings into the settings file (merging).
    bool guardar() const;
    // Every setting, keys included, back to the factory file's values; the
    // window keeps its size until the size or mode item is clicked.
    void restaurarFabrica();

    ElementoMenu elementoControl(int indice) const;
    ElementoMenu elementoOpcion(int opcion) const;

    Ajustes ajustes;
    std::string rutaAjustes;
    std::string rutaFabrica;

    Texture2D fondoControles{};
    Rectangle origenFondo{};
    Rectangle destinoFondo{};
    Sound sonidoRollover{};
    Sound sonidoClic{};

    // The control item under the mouse this frame, or -1.
    int controlSeleccionado = -1;
    int teclasEdicion[NUM_TECLAS] = {};
    // Click latches: an item acts once per press of the button.
    bool bloqueos[NUM_OPCIONES] = {};
    // Keeps the rollover sound from repeating while the mouse stays on controls.
    bool bloqueoRollover = false;

private:
    void pasoControles();
    void pasoTeclado(int tecla);
    void pasoOpcion(int opcion);
    // The item was pressed this frame (left button, or also the right one).
    bool pulsada(int opcion, bool botonDerecho);
    void sonarClic() const;
    void dibujarPie() const;
};
