/*
 * Turns each test input call into a single raylib automation event, played straight into raylib's
 * input state. The change is visible to the next query at once, with no frame drawn in between.
 */
#include "harness/Entrada.h"

namespace entrada {

namespace {
// The second parameter is used only for the mouse position; key and button events leave it at
// zero.
void enviar(unsigned int tipo, int a, int b = 0) {
    AutomationEvent e{};
    e.type = tipo;
    e.params[0] = a;
    e.params[1] = b;
    PlayAutomationEvent(e);
}
}  // namespace

void pulsar(int tecla) { enviar(TECLA_ABAJO, tecla); }
void soltar(int tecla) { enviar(TECLA_ARRIBA, tecla); }
void moverRaton(int x, int y) { enviar(POSICION_RATON, x, y); }
void pulsarBoton(int boton) { enviar(BOTON_RATON_ABAJO, boton); }
void soltarBoton(int boton) { enviar(BOTON_RATON_ARRIBA, boton); }

// Scans key codes 1 to 511 and every mouse button up to MOUSE_BUTTON_BACK. A release is sent only
// for keys and buttons still down.
void soltarTodo() {
    for (int tecla = 1; tecla < 512; ++tecla)
        if (IsKeyDown(tecla)) soltar(tecla);
    for (int boton = 0; boton <= MOUSE_BUTTON_BACK; ++boton)
        if (IsMouseButtonDown(boton)) soltarBoton(boton);
}

}  // namespace entrada
