#include <memory>

#include "main/Juego.h"
#include "main/Recursos.h"

int main() {
    abrirVentana();
    {
        auto juego = std::make_unique<Juego>();
        while (!WindowShouldClose()) juego->paso();
    }
    Recursos::liberarTodo();
    if (IsAudioDeviceReady()) CloseAudioDevice();
    CloseWindow();
    return 0;
}
