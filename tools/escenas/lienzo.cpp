/*
 * Drawing primitives for the scenery tool over raylib Images, with every colour named by a palette
 * character. col ends the process on an unknown character. punto clips to the image, so every
 * shape built on it may run past the edges. Text uses the 5×7 glyphs from pixelFuente on a 6-pixel
 * advance per character, and estampar scales one image into another. guardar exits on a failed
 * write.
 */
#include "lienzo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "paleta.h"

// An unknown character prints to stderr and exits with status 1, so a mistake in a picture's
// source stops the tool instead of drawing a wrong colour.
Color col(char simbolo) {
    Color c;
    if (!colorDeSimbolo(simbolo, c)) {
        std::fprintf(stderr, "escenas: '%c' is not a palette character\n", simbolo);
        std::exit(1);
    }
    return c;
}

Image lienzoNuevo(int ancho, int alto, char fondo) { return GenImageColor(ancho, alto, col(fondo)); }

void punto(Image& img, int x, int y, char c) {
    // Clipping happens here, so every primitive may take coordinates outside the image.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    ImageDrawPixel(&img, x, y, col(c));
}

void rect(Image& img, int x, int y, int w, int h, char c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) punto(img, i, j, c);
}

void marco(Image& img, int x, int y, int w, int h, char c) {
    rect(img, x, y, w, 1, c);
    rect(img, x, y + h - 1, w, 1, c);
    rect(img, x, y, 1, h, c);
    rect(img, x + w - 1, y, 1, h, c);
}

// 4 × 4 ordered-dither thresholds (0..15).
static const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// nivel runs from 0 on the first row to 16 on the last, and every threshold is below 16, so the
// last row is all b. With h = 5, the rows get 0, 4, 8, 12 and 16.
void degradado(Image& img, int x, int y, int w, int h, char a, char b) {
    for (int j = 0; j < h; j++) {
        int nivel = h > 1 ? (j * 16) / (h - 1) : 0;  // 0..16: share of b
        for (int i = 0; i < w; i++) {
            int px = x + i, py = y + j;
            // Adding 4 before the second % keeps the table index in 0..3 for negative coordinates.
            punto(img, px, py, BAYER[((py % 4) + 4) % 4][((px % 4) + 4) % 4] < nivel ? b : a);
        }
    }
}

// Only cells with an even i + j are drawn, a checkerboard that leaves the rest showing through.
void trama(Image& img, int x, int y, int w, int h, char c) {
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (((i + j) & 1) == 0) punto(img, i, j, c);
}

void circulo(Image& img, int cx, int cy, int r, char c) {
    for (int j = -r; j <= r; j++)
        for (int i = -r; i <= r; i++)
            if (i * i + j * j <= r * r + r) punto(img, cx + i, cy + j, c);
}

void aro(Image& img, int cx, int cy, int r, char c) {
    for (int j = -r; j <= r; j++)
        for (int i = -r; i <= r; i++) {
            int d = i * i + j * j;
            // Keeps the pixels inside radius r's rounded disc but outside radius r - 1's, a ring
            // one pixel thick.
            if (d <= r * r + r && d > (r - 1) * (r - 1) + (r - 1)) punto(img, cx + i, cy + j, c);
        }
}

void burbuja(Image& img, int cx, int cy, int r, char borde, char brillo) {
    // A sparse inside so the night sky still shows through.
    for (int j = -r + 1; j < r; j++)
        for (int i = -r + 1; i < r; i++)
            if (i * i + j * j < (r - 1) * (r - 1) && ((cx + i + 2 * (cy + j)) % 5) == 0) punto(img, cx + i, cy + j, borde);
    aro(img, cx, cy, r, borde);
    int h = r / 2;
    for (int k = 0; k <= h / 2 + 1; k++) {
        punto(img, cx - h + k, cy - h - 1 + (k > 1 ? 0 : 1) - (r > 5 ? 1 : 0), brillo);
    }
    punto(img, cx - h - (r > 5 ? 1 : 0), cy - h / 2 + 1, brillo);
    // Only bubbles of radius 8 or more get the extra round highlight.
    if (r >= 8) circulo(img, cx - h, cy - h, 1, brillo);
}

void panel(Image& img, int x, int y, int w, int h, char relleno, char borde, char luz) {
    rect(img, x + 1, y + 1, w - 2, h - 2, relleno);
    // The border sits one pixel in from each corner, and the four punto calls below fill the inner
    // corners, which gives a rounded outline.
    rect(img, x + 2, y, w - 4, 1, borde);
    rect(img, x + 2, y + h - 1, w - 4, 1, borde);
    rect(img, x, y + 2, 1, h - 4, borde);
    rect(img, x + w - 1, y + 2, 1, h - 4, borde);
    punto(img, x + 1, y + 1, borde);
    punto(img, x + w - 2, y + 1, borde);
    punto(img, x + 1, y + h - 2, borde);
    punto(img, x + w - 2, y + h - 2, borde);
    rect(img, x + 2, y + 1, w - 4, 1, luz);
    rect(img, x + 1, y + 2, 1, h - 4, luz);
}

int anchoTexto(const std::string& t, int escala) {
    // Each character advances 6 × escala, minus one trailing gap: "AB" at scale 2 is 2 × 12 - 2 =
    // 22.
    return t.empty() ? 0 : (int)t.size() * 6 * escala - escala;
}

void texto(Image& img, const std::string& t, int x, int y, int escala, char c) {
    for (size_t n = 0; n < t.size(); n++)
        for (int fy = 0; fy < 7; fy++)
            for (int fx = 0; fx < 5; fx++)
                if (pixelFuente(t[n], fx, fy))
                    rect(img, x + (int)n * 6 * escala + fx * escala, y + fy * escala, escala, escala, c);
}

void textoContorno(Image& img, const std::string& t, int x, int y, int escala, char c, char contorno) {
    // The shadow goes 1 right and 2 down, the outline goes at all eight one-pixel offsets, and the
    // fill comes last so it stays on top.
    texto(img, t, x + 1, y + 2, escala, contorno);  // drop shadow
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (dx || dy) texto(img, t, x + dx, y + dy, escala, contorno);
    texto(img, t, x, y, escala, c);
}

void textoCentrado(Image& img, const std::string& t, int cx, int y, int escala, char c, char contorno) {
    // The width is halved with integer division, so odd widths sit one pixel to the left of
    // centre.
    textoContorno(img, t, cx - anchoTexto(t, escala) / 2, y, escala, c, contorno);
}

// Nearest-neighbour scaling: each destination pixel centre maps to u and v in [0, 1) of the
// source, and fully transparent source pixels are skipped.
void estampar(Image& dst, const Image& src, float dx, float dy, float dw, float dh) {
    Color* pixeles = LoadImageColors(src);
    int x0 = (int)std::floor(dx), y0 = (int)std::floor(dy);
    int x1 = (int)std::ceil(dx + dw), y1 = (int)std::ceil(dy + dh);
    for (int y = y0; y < y1; y++) {
        if (y < 0 || y >= dst.height) continue;
        float v = (y + 0.5f - dy) / dh;
        if (v < 0 || v >= 1) continue;
        for (int x = x0; x < x1; x++) {
            if (x < 0 || x >= dst.width) continue;
            float u = (x + 0.5f - dx) / dw;
            if (u < 0 || u >= 1) continue;
            Color c = pixeles[(int)(v * src.height) * src.width + (int)(u * src.width)];
            if (c.a == 0) continue;
            ImageDrawPixel(&dst, x, y, c);
        }
    }
    // The colour array from LoadImageColors must be freed here.
    UnloadImageColors(pixeles);
}

void guardar(const Image& img, const std::string& ruta) {
    // The parent folders are created first; if the export still fails, the tool exits with status
    // 1.
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    if (!ExportImage(img, ruta.c_str())) {
        std::fprintf(stderr, "escenas: could not write %s\n", ruta.c_str());
        std::exit(1);
    }
}
