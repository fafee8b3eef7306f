// A small pixel canvas holding palette characters ('.' = transparent), with
// the transforms the sprite sheets are composed from.
#pragma once
#include <string>
#include <vector>

struct Lienzo {
    int ancho = 0;
    int alto = 0;
    std::vector<char> px;

    Lienzo() = default;
    Lienzo(int w, int h, char relleno = '.');

    char en(int x, int y) const;              // '.' outside the canvas
    void poner(int x, int y, char c);          // ignores points outside
    bool opaco(int x, int y) const { return en(x, y) != '.'; }
};

// Copies the opaque pixels of `src` onto `dst` with its top-left at (x, y).
void pegar(Lienzo& dst, const Lienzo& src, int x, int y);
// Same, centred on the centre of `dst` plus an offset.
void pegarCentrado(Lienzo& dst, const Lienzo& src, int dx = 0, int dy = 0);

Lienzo espejo(const Lienzo& src);                 // left <-> right
Lienzo volteo(const Lienzo& src);                 // top <-> bottom
Lienzo rotar90(const Lienzo& src, int cuartos);   // clockwise quarter turns
Lienzo mover(const Lienzo& src, int dx, int dy);  // same size, content shifted
Lienzo escalar(const Lienzo& src, int factor);
// Replaces characters pairwise: "ab cd" turns every a into b and c into d.
Lienzo recolorear(const Lienzo& src, const std::string& pares);
// Adds a one-pixel outline of `c` around every opaque pixel (4-neighbours),
// and with `esquinas` also on the diagonals.
Lienzo contorno(const Lienzo& src, char c = 'k', bool esquinas = false);
// Keeps only the pixels where a 4x4 ordered-dither threshold is below `nivel`
// (0 = nothing, 16 = everything): fades a sprite in or out.
Lienzo tramar(const Lienzo& src, int nivel);
// Cuts a rectangle out of a canvas.
Lienzo recorte(const Lienzo& src, int x, int y, int w, int h);

// Drawing helpers for shapes composed by code.
void elipse(Lienzo& l, float cx, float cy, float rx, float ry, char c);
void anillo(Lienzo& l, float cx, float cy, float rx, float ry, float grosor, char c);
void rectangulo(Lienzo& l, int x, int y, int w, int h, char c);
void linea(Lienzo& l, int x0, int y0, int x1, int y1, char c);
