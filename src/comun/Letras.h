#pragma once
#include "raylib.h"

// Every text of the game in its own pixel font (resources/letras, made by
// tools/letras), drawn at a whole multiple of the font's size so each letter
// keeps square pixels. A size is asked for as raylib's DrawText takes it (the
// height of a line); the nearest multiple of 10 pixels is drawn, at least 10.
// Without a usable font file the game says so once on standard error and
// writes with raylib's own font at the same sizes.
namespace Letras {

// The whole multiple of the font a size is drawn at.
int escala(int tamano);

// Width in pixels of a text drawn at this size.
int medir(const char* texto, int tamano);

// The place a text drawn at (x, y) covers: its width and its lines' height.
Rectangle rectangulo(const char* texto, int x, int y, int tamano);

void dibujar(const char* texto, int x, int y, int tamano, Color color);

// Over the level's picture: with a one-font-pixel dark shadow below and to
// the right, so the letters stay readable on any tile.
void dibujarSobreMapa(const char* texto, int x, int y, int tamano, Color color);

// Told of every text drawn and the place it covers (tests
// check that the texts of a frame keep apart); nobody by default.
extern void (*alDibujar)(const char* texto, Rectangle rect);

}  // namespace Letras
