// The test program: one window for the whole run (hidden unless
// SPUMORA_VENTANA_VISIBLE is set), frames as fast as the machine allows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "main/Juego.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetTraceLogLevel(LOG_WARNING);
    unsigned int banderas = std::getenv("SPUMORA_VENTANA_VISIBLE") ? 0 : FLAG_WINDOW_HIDDEN;
    abrirVentana(banderas);
    SetTargetFPS(0);
    int resultado = RUN_ALL_TESTS();
    cerrarVentana();
    return resultado;
}
