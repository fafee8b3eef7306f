// The test program: one window for the whole run (hidden unless
// SPUMORA_VENTANA_VISIBLE is set), frames as fast as the machine allows.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#include "main/Juego.h"

namespace {

// The GL driver is unloaded when the window closes, before the leak check at
// exit; the blocks it keeps would then be reported with frames of an unknown
// module that no suppression can name. Pinning every library loaded with the
// window keeps their names for lsan.supp.
int fijarBiblioteca(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetTraceLogLevel(LOG_WARNING);
    unsigned int banderas = std::getenv("SPUMORA_VENTANA_VISIBLE") ? 0 : FLAG_WINDOW_HIDDEN;
    // SDL hands pad events only to the focused window, and a test that starts
    // the game in a child process leaves the child's window with the focus:
    // the virtual pads of later tests must reach this window all the same.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    abrirVentana(banderas);
    dl_iterate_phdr(fijarBiblioteca, nullptr);
    SetTargetFPS(0);
    // A hidden window has no focus to lose: the tests that need focus
    // changes make their own.
    Juego::lectorFoco = [] { return true; };
    Juego::ritmoPropio = false;
    int resultado = RUN_ALL_TESTS();
    cerrarVentana();
    return resultado;
}
