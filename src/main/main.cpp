#include <memory>

#include "main/Juego.h"

int main() {
    abrirVentana();
    {
        auto juego = std::make_unique<Juego>();
        while (!WindowShouldClose()) juego->paso();
    }
    cerrarVentana();
    return 0;
}
