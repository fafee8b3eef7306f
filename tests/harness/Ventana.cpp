/*
 * Drives the real Juego one paso at a time with injected keys, draws empty frames so raylib polls
 * input, and restores or captures the window. Every helper acts on the single window opened by the
 * harness's main.
 */
#include "harness/Ventana.h"

#include <filesystem>

#include "harness/Entrada.h"
#include "main/Juego.h"

namespace ventana {

void correrFrames(Juego& juego, int n) {
    for (int i = 0; i < n; ++i) juego.paso();
}

// The key is down for exactly one paso, and the release shows up with the next frame's poll.
void tocar(Juego& juego, int tecla) {
    entrada::pulsar(tecla);
    juego.paso();
    entrada::soltar(tecla);
}

bool hastaElTitulo(Juego& juego) {
    // A fixed frame budget that includes Juego::FRAMES_RECORDS; once it runs out the function
    // gives up and returns false.
    constexpr int LIMITE = 700 + 2 * 2 * 3 + Juego::FRAMES_RECORDS + 1;
    for (int i = 0; i < LIMITE && juego.estadoJuego != ESTADO_TITULO; ++i) {
        // Each ENTER tap costs one extra paso on top of the regular one.
        if (juego.estadoJuego == ESTADO_INICIALES) tocar(juego, KEY_ENTER);
        juego.paso();
    }
    return juego.estadoJuego == ESTADO_TITULO;
}

void frameVacio() {
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
}

void restaurarTamano() {
    // Resizes only when the size differs, then draws an empty frame so the new size takes effect.
    if (GetScreenWidth() != 800 || GetScreenHeight() != 450) {
        SetWindowSize(800, 450);
        frameVacio();
    }
}

void guardarCaptura(const std::string& nombre) {
    std::filesystem::create_directories("tests/out");
    // Grabs the current screen contents and writes them to tests/out as a PNG, creating the folder
    // if needed.
    Image imagen = LoadImageFromScreen();
    ExportImage(imagen, ("tests/out/" + nombre + ".png").c_str());
    UnloadImage(imagen);
}

}  // namespace ventana
