#pragma once
// The window's close button, as the desktop presses it: the window manager
// asks the window to close (the X11 WM_DELETE_WINDOW message), and SDL turns
// the request for its last window into the end of the program. It arrives
// with the next input poll.

namespace ventana {

void pulsarBotonCerrar();

}  // namespace ventana
