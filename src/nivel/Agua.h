#pragma once
#include "raylib.h"

// One square of the water stream.
struct TramoAgua {
    Rectangle origen{0, 0, 8, 8};
    Rectangle rect{};  // top-left corner, width, height
    Vector2 pivote{0, 0};
    bool cambiado = true;
    Texture2D textura{};
    int cantidadBloques = 0;
    bool haciaDerecha = true;
    bool cayendo = true;
    int indiceApoyo = 0;
};

// The water stream: ten segments, head first. One per game, reused.
class Agua {
public:
    static constexpr int TRAMOS = 10;

    Agua() = default;
    Agua(Rectangle inicio, bool haciaDerecha, Texture2D textura, int cantidadBloques);

    TramoAgua tramos[TRAMOS]{};
    bool activa = false;
    int indicePortador = 0;
    int anchoRecordado = 800;
    int altoRecordado = 450;
};
