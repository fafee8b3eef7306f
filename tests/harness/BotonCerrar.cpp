#include "harness/BotonCerrar.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace ventana {

void pulsarBotonCerrar() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // The game's window is the one that draws (Xlib's names clash with
    // raylib's, so raylib is not asked).
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    if (sdl == nullptr || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* pantalla = info.info.x11.display;
    XEvent aviso{};
    aviso.xclient.type = ClientMessage;
    aviso.xclient.window = info.info.x11.window;
    aviso.xclient.message_type = XInternAtom(pantalla, "WM_PROTOCOLS", False);
    aviso.xclient.format = 32;
    aviso.xclient.data.l[0] = static_cast<long>(XInternAtom(pantalla, "WM_DELETE_WINDOW", False));
    aviso.xclient.data.l[1] = CurrentTime;
    XSendEvent(pantalla, info.info.x11.window, False, NoEventMask, &aviso);
    // Back from the server, the message waits in the window's queue.
    XSync(pantalla, False);
}

}  // namespace ventana
