#pragma once
#include "raylib.h"

// The plain drawable part shared by enemies and fruits.
class Sprite {
public:
    Texture2D textura{};  // the kinds keep their textures in their own fields
    int anchoFotograma = 16;
    int altoFotograma = 16;
    Rectangle origen{0, 0, 16, 16};  // a negative width mirrors the sprite
    Rectangle destino{};             // centre x, centre y, width, height
    Vector2 pivote{};
    float escala = 2.0f;
};
