// Drawing on raylib images with the game's palette only: every pixel the
// scenery writes is one of the 32 palette colours (gradients are dithered).
#pragma once
#include <string>

#include "raylib.h"

Color col(char simbolo);  // palette colour of a grid character; aborts on an unknown one

Image lienzoNuevo(int ancho, int alto, char fondo);  // '.' gives a transparent canvas
void punto(Image& img, int x, int y, char c);
void rect(Image& img, int x, int y, int w, int h, char c);
void marco(Image& img, int x, int y, int w, int h, char c);  // one-pixel outline
// Vertical blend from colour a (top) to b (bottom) by ordered dithering.
void degradado(Image& img, int x, int y, int w, int h, char a, char b);
// 50 % checkerboard of c over the rectangle (the other half left as it is).
void trama(Image& img, int x, int y, int w, int h, char c);
void circulo(Image& img, int cx, int cy, int r, char c);
void aro(Image& img, int cx, int cy, int r, char c);
// A floating bubble: ring, a faint inside and a highlight.
void burbuja(Image& img, int cx, int cy, int r, char borde, char brillo);
// Rounded panel: fill, outline and a lighter top-left edge.
void panel(Image& img, int x, int y, int w, int h, char relleno, char borde, char luz);

// 5 × 7 pixel font (capitals, digits, a few signs); each font pixel is a
// square of `escala` pixels; one empty column between characters.
int anchoTexto(const std::string& texto, int escala);
void texto(Image& img, const std::string& t, int x, int y, int escala, char c);
// Text with a dark outline all round and a drop shadow.
void textoContorno(Image& img, const std::string& t, int x, int y, int escala, char c, char contorno);
void textoCentrado(Image& img, const std::string& t, int cx, int y, int escala, char c, char contorno);
// Whether font pixel (fx, fy) of a character is set.
bool pixelFuente(char ch, int fx, int fy);

// Copies src into dst scaled to the destination rectangle with point
// sampling and alpha, the way the game stretches a texture.
void estampar(Image& dst, const Image& src, float dx, float dy, float dw, float dh);

void guardar(const Image& img, const std::string& ruta);  // creates folders; aborts on failure
