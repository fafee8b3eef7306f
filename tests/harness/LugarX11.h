#pragma once
// Where the X server itself has the game's window and the screen, in pixels of
// the root window: what a player sees, whatever SDL keeps in its own records.

namespace ventana {

struct LugarX11 {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

// False when the window is not an X11 one.
bool lugarVentanaX11(LugarX11& ventana, LugarX11& pantalla);

}  // namespace ventana
