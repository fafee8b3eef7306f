/*
 * Asks the X server where the game window sits in root-window coordinates and how big it is, and
 * takes the root window's size as the screen. It returns false when there is no drawing window, no
 * window-manager info, or a non-X11 window.
 */
#include "harness/LugarX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace ventana {

bool lugarVentanaX11(LugarX11& ventana, LugarX11& pantalla) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Xlib's names clash with raylib's, so raylib is not asked.
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    if (sdl == nullptr || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* d = info.info.x11.display;
    // Flushes pending requests, so the attributes reflect moves and resizes already asked for.
    XSync(d, False);
    XWindowAttributes atributos{};
    XWindowAttributes raiz{};
    if (!XGetWindowAttributes(d, info.info.x11.window, &atributos) ||
        !XGetWindowAttributes(d, DefaultRootWindow(d), &raiz))
        return false;
    Window hija = 0;
    // Translating the window's own (0, 0) to the root window gives its top-left corner on screen.
    // The child window that comes back is not used.
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &ventana.x, &ventana.y, &hija);
    ventana.ancho = atributos.width;
    ventana.alto = atributos.height;
    // The screen is the root window, whose origin is always (0, 0).
    pantalla = {0, 0, raiz.width, raiz.height};
    return true;
}

}  // namespace ventana
