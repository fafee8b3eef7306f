#pragma once
// What a frame draws, taken down call by call so that a bare raylib loop can
// draw exactly the same textured quads, texts and rectangles. The bench is
// linked with the three drawing calls the game uses wrapped (-Wl,--wrap).
#include <string>
#include <vector>

#include "raylib.h"

namespace dibujos {

struct Dibujo {
    enum Tipo { CUADRO, TEXTO, RECTANGULO } tipo = CUADRO;
    Texture2D textura{};
    Rectangle origen{}, destino{};
    Vector2 pivote{};
    float rotacion = 0;
    Color color{};
    std::string texto;
    int x = 0, y = 0, tamano = 0, ancho = 0, alto = 0;
};

using Frame = std::vector<Dibujo>;

// Starts and ends taking down the calls of the frames drawn in between; each
// EndDrawing-to-be is marked with nuevoFrame().
void empezar();
void nuevoFrame();
std::vector<Frame> terminar();

// Draws one taken-down frame's calls again (between BeginDrawing and EndDrawing).
void repetir(const Frame& frame);

struct Cuenta {
    long cuadros = 0, textos = 0, letras = 0, rectangulos = 0;
};
// The average per frame.
Cuenta contar(const std::vector<Frame>& frames);

}  // namespace dibujos
