#pragma once
#include "raylib.h"

// A lightning bolt released by a popped lightning bubble. Held by value in the
// world's list; it owns nothing (its sound is the world's one copy).
class Rayo {
public:
    Texture2D textura{};
    Rectangle origen{0, 0, 16, 16};
    Rectangle destino{};
    Vector2 pivote{};
    int altoFotograma = 16;
    int anchoFotograma = 16;
    int fotogramasImpacto = 6;
    int fotogramasVuelo = 3;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    double unidad = 1.0;
    float velocidad = 6.0f;
    bool haciaIzquierda = false;
    bool deJugador1 = true;
    int impactando = 0;
    int fotograma = 0;
    int contadorTick = 0;
    int divisorTick = 8;
    bool quitar = false;
};
