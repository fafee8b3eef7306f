/*
 * Implements the canvas as a row-major vector of palette characters, where '.' means transparent.
 * Every transform and shape helper reads through en and writes through poner. Reads outside the
 * canvas return '.' and writes outside are dropped, so callers can paste, shift or draw past the
 * edges without clipping anything themselves. Transforms return a new canvas, while the drawing
 * helpers paint into the one they are given.
 */
#include "Lienzo.h"

#include <algorithm>
#include <cmath>

Lienzo::Lienzo(int w, int h, char relleno) : ancho(w), alto(h), px(static_cast<size_t>(w * h), relleno) {}

char Lienzo::en(int x, int y) const {
    if (x < 0 || y < 0 || x >= ancho || y >= alto) return '.';
    return px[static_cast<size_t>(y * ancho + x)];
}

void Lienzo::poner(int x, int y, char c) {
    if (x < 0 || y < 0 || x >= ancho || y >= alto) return;
    px[static_cast<size_t>(y * ancho + x)] = c;
}

void pegar(Lienzo& dst, const Lienzo& src, int x, int y) {
    for (int j = 0; j < src.alto; ++j)
        for (int i = 0; i < src.ancho; ++i)
            if (src.opaco(i, j)) dst.poner(x + i, y + j, src.en(i, j));
}

void pegarCentrado(Lienzo& dst, const Lienzo& src, int dx, int dy) {
    // Integer division rounds down, so an odd leftover goes right or down: a 16-wide dst and an
    // 11-wide src put the copy at x = 2.
    pegar(dst, src, (dst.ancho - src.ancho) / 2 + dx, (dst.alto - src.alto) / 2 + dy);
}

Lienzo espejo(const Lienzo& src) {
    Lienzo r(src.ancho, src.alto);
    for (int j = 0; j < src.alto; ++j)
        for (int i = 0; i < src.ancho; ++i) r.poner(src.ancho - 1 - i, j, src.en(i, j));
    return r;
}

Lienzo volteo(const Lienzo& src) {
    Lienzo r(src.ancho, src.alto);
    for (int j = 0; j < src.alto; ++j)
        for (int i = 0; i < src.ancho; ++i) r.poner(i, src.alto - 1 - j, src.en(i, j));
    return r;
}

Lienzo rotar90(const Lienzo& src, int cuartos) {
    // Normalises any count to 0..3: -1 gives ((-1 % 4) + 4) % 4 = 3 clockwise turns.
    cuartos = ((cuartos % 4) + 4) % 4;
    Lienzo r = src;
    for (int n = 0; n < cuartos; ++n) {
        Lienzo t(r.alto, r.ancho);
        for (int j = 0; j < r.alto; ++j)
            for (int i = 0; i < r.ancho; ++i) t.poner(r.alto - 1 - j, i, r.en(i, j));
        r = t;
    }
    return r;
}

Lienzo mover(const Lienzo& src, int dx, int dy) {
    Lienzo r(src.ancho, src.alto);
    pegar(r, src, dx, dy);
    return r;
}

Lienzo escalar(const Lienzo& src, int factor) {
    Lienzo r(src.ancho * factor, src.alto * factor);
    for (int j = 0; j < r.alto; ++j)
        for (int i = 0; i < r.ancho; ++i) r.poner(i, j, src.en(i / factor, j / factor));
    return r;
}

Lienzo recolorear(const Lienzo& src, const std::string& pares) {
    Lienzo r = src;
    for (char& c : r.px) {
        // Pairs are read with a stride of 3, so "ab cd" uses indices 0,1 and 3,4. The first match
        // wins, so "ab ba" swaps a and b instead of chaining.
        for (size_t k = 0; k + 1 < pares.size(); k += 3)
            if (c == pares[k]) { c = pares[k + 1]; break; }
    }
    return r;
}

Lienzo contorno(const Lienzo& src, char c, bool esquinas) {
    Lienzo r = src;
    for (int j = 0; j < src.alto; ++j)
        for (int i = 0; i < src.ancho; ++i) {
            // Tests src rather than r, so freshly painted outline pixels never grow the outline
            // further.
            if (src.opaco(i, j)) continue;
            bool junto = src.opaco(i - 1, j) || src.opaco(i + 1, j) || src.opaco(i, j - 1) || src.opaco(i, j + 1);
            if (esquinas)
                junto = junto || src.opaco(i - 1, j - 1) || src.opaco(i + 1, j - 1) || src.opaco(i - 1, j + 1) ||
                        src.opaco(i + 1, j + 1);
            if (junto) r.poner(i, j, c);
        }
    return r;
}

Lienzo tramar(const Lienzo& src, int nivel) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Lienzo r = src;
    for (int j = 0; j < r.alto; ++j)
        for (int i = 0; i < r.ancho; ++i)
            if (bayer[j % 4][i % 4] >= nivel) r.poner(i, j, '.');
    return r;
}

Lienzo recorte(const Lienzo& src, int x, int y, int w, int h) {
    Lienzo r(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) r.poner(i, j, src.en(x + i, y + j));
    return r;
}

void elipse(Lienzo& l, float cx, float cy, float rx, float ry, char c) {
    for (int j = 0; j < l.alto; ++j)
        for (int i = 0; i < l.ancho; ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) l.poner(i, j, c);
        }
}

void anillo(Lienzo& l, float cx, float cy, float rx, float ry, float grosor, char c) {
    for (int j = 0; j < l.alto; ++j)
        for (int i = 0; i < l.ancho; ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // Thickness is measured against the smaller radius: rx = ry = 7 with grosor 1 keeps d
            // in (0.857, 1].
            float dentro = 1.0f - grosor / std::min(rx, ry);
            if (d <= 1.0f && d > dentro) l.poner(i, j, c);
        }
}

void rectangulo(Lienzo& l, int x, int y, int w, int h, char c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) l.poner(i, j, c);
}

void linea(Lienzo& l, int x0, int y0, int x1, int y1, char c) {
    // Integer line stepping for all directions. dy is negative so that err tracks both axes, and
    // the end point itself is painted before the loop stops.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        l.poner(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}
