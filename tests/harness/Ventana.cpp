#include "harness/Ventana.h"

#include <filesystem>

#include "harness/Entrada.h"
#include "main/Juego.h"

namespace ventana {

void correrFrames(Juego& juego, int n) {
    for (int i = 0; i < n; ++i) juego.paso();
}

void tocar(Juego& juego, int tecla) {
    entrada::pulsar(tecla);
    juego.paso();
    entrada::soltar(tecla);
}

void frameVacio() {
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
}

void restaurarTamano() {
    if (GetScreenWidth() != 800 || GetScreenHeight() != 450) {
        SetWindowSize(800, 450);
        frameVacio();
    }
}

void guardarCaptura(const std::string& nombre) {
    std::filesystem::create_directories("tests/out");
    Image imagen = LoadImageFromScreen();
    ExportImage(imagen, ("tests/out/" + nombre + ".png").c_str());
    UnloadImage(imagen);
}

}  // namespace ventana
