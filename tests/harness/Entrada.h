#pragma once
// Input for tests: raylib's automation events put keys and mouse into raylib's
// own input state, so the game reads them exactly as in play.
#include "raylib.h"

namespace entrada {

// raylib's internal event order (raylib.h does not export these names);
// checked by the harness self-test.
enum TipoEvento : unsigned int {
    TECLA_ARRIBA = 1,
    TECLA_ABAJO = 2,
    BOTON_RATON_ARRIBA = 5,
    BOTON_RATON_ABAJO = 6,
    POSICION_RATON = 7,
};

void pulsar(int tecla);   // key goes down (IsKeyPressed on the next frame only)
void soltar(int tecla);   // key goes up
void moverRaton(int x, int y);
void pulsarBoton(int boton = MOUSE_BUTTON_LEFT);
void soltarBoton(int boton = MOUSE_BUTTON_LEFT);
// Releases every key and button the tests may have left down.
void soltarTodo();

}  // namespace entrada
