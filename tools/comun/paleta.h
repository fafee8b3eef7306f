// The one palette of every picture of the game: 32 colours, each with a
// character used in the text grids of the sprite sources. '.' is transparent.
#pragma once
#include "raylib.h"

struct EntradaPaleta {
    char simbolo;
    Color color;
    const char* nombre;
};

inline constexpr EntradaPaleta PALETA[] = {
    {'k', {12, 10, 20, 255}, "contorno"},          // near-black outline
    {'K', {40, 36, 56, 255}, "sombra oscura"},
    {'g', {92, 90, 110, 255}, "gris"},
    {'G', {160, 158, 176, 255}, "gris claro"},
    {'w', {244, 244, 250, 255}, "blanco"},
    {'r', {190, 30, 44, 255}, "rojo"},
    {'R', {240, 80, 70, 255}, "rojo claro"},
    {'o', {230, 120, 30, 255}, "naranja"},
    {'y', {250, 210, 50, 255}, "amarillo"},
    {'Y', {255, 244, 150, 255}, "amarillo claro"},
    {'n', {120, 70, 36, 255}, "marron"},
    {'N', {176, 118, 66, 255}, "marron claro"},
    {'e', {30, 120, 50, 255}, "verde oscuro"},
    {'v', {70, 190, 70, 255}, "verde"},
    {'V', {160, 236, 110, 255}, "verde claro"},
    {'t', {20, 110, 120, 255}, "turquesa oscuro"},
    {'c', {50, 200, 210, 255}, "cian"},
    {'C', {170, 240, 250, 255}, "cian claro"},
    {'b', {30, 50, 150, 255}, "azul oscuro"},
    {'B', {60, 110, 230, 255}, "azul"},
    {'s', {120, 170, 250, 255}, "azul cielo"},
    {'p', {90, 40, 140, 255}, "morado oscuro"},
    {'P', {150, 80, 210, 255}, "morado"},
    {'l', {200, 150, 250, 255}, "lila"},
    {'m', {200, 50, 140, 255}, "rosa oscuro"},
    {'M', {250, 110, 190, 255}, "rosa"},
    {'q', {255, 190, 225, 255}, "rosa claro"},
    {'h', {250, 200, 160, 255}, "piel"},
    {'a', {70, 80, 100, 255}, "metal oscuro"},
    {'A', {130, 145, 170, 255}, "metal"},
    {'z', {200, 215, 235, 255}, "metal brillante"},
    {'x', {20, 24, 60, 255}, "azul noche"},
};

inline constexpr int TAMANO_PALETA = sizeof(PALETA) / sizeof(PALETA[0]);
static_assert(TAMANO_PALETA <= 32, "the game's palette holds at most 32 colours");

// Colour of a grid character; '.' and ' ' are transparent, anything unknown is
// reported by the caller.
inline bool colorDeSimbolo(char simbolo, Color& color) {
    if (simbolo == '.' || simbolo == ' ') { color = {0, 0, 0, 0}; return true; }
    for (const EntradaPaleta& e : PALETA)
        if (e.simbolo == simbolo) { color = e.color; return true; }
    return false;
}
