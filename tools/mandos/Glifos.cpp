// Writes resources/mandos/glifos.png: the pad buttons the game's prompts
// show, one row of 10 × 10 cells per pad family (the game's Familia order:
// letters, shapes, letters in the other layout), one column per button in
// the order of COLUMNAS. Face buttons are dark discs with a light rim and
// the family's mark in its colour; Back and Start are small pills.
#include <cstdio>

#include "glifos.h"
#include "paleta.h"
#include "raylib.h"

namespace {

constexpr int LADO = 10;

// The columns: raylib's face buttons (up, right, down, left), then Back and Start.
constexpr int NUM_COLUMNAS = 6;

// A face button's mark: a letter of the game's font or a 7 × 7 shape.
struct Marca {
    const char* letra;       // nullptr for a shape
    const char* forma[7];    // '#' inked
    char color;              // palette symbol
};

constexpr Marca LETRA(const char* letra, char color) { return {letra, {}, color}; }
constexpr Marca FORMA(const char* const (&f)[7], char color) {
    return {nullptr, {f[0], f[1], f[2], f[3], f[4], f[5], f[6]}, color};
}

constexpr const char* TRIANGULO[7] = {"...#...", "..#.#..", "..#.#..", ".#...#.", ".#...#.", "#######", "......."};
constexpr const char* CIRCULO[7] = {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."};
constexpr const char* CRUZ[7] = {"#.....#", ".#...#.", "..#.#..", "...#...", "..#.#..", ".#...#.", "#.....#"};
constexpr const char* CUADRADO[7] = {".......", "#######", "#.....#", "#.....#", "#.....#", "#.....#", "#######"};

// By family, the marks of raylib's up, right, down and left face buttons.
// SDL reads the third family's buttons by their labels, so raylib's "down"
// is the button labelled A, which sits on the right of that pad: the letters
// are the first family's, on the buttons where the player finds them.
const Marca MARCAS[3][4] = {
    {LETRA("Y", 'y'), LETRA("B", 'R'), LETRA("A", 'v'), LETRA("X", 's')},
    {FORMA(TRIANGULO, 'V'), FORMA(CIRCULO, 'R'), FORMA(CRUZ, 's'), FORMA(CUADRADO, 'M')},
    {LETRA("Y", 'w'), LETRA("B", 'w'), LETRA("A", 'w'), LETRA("X", 'w')},
};

// Back and Start: the first family's two small windows and three bars, the
// second's share and options pills, the third's minus and plus.
constexpr const char* PILDORAS[3][2][LADO] = {
    {{"..........", "..........", ".GGGGGGGG.", "GKKKKKKKKG", "GKwwKwwKKG", "GKwwKwwKKG", "GKKKKKKKKG",
      ".GGGGGGGG.", "..........", ".........."},
     {"..........", "..........", ".GGGGGGGG.", "GKwwwwwwKG", "GKKKKKKKKG", "GKwwwwwwKG", "GKKKKKKKKG",
      "GKwwwwwwKG", ".GGGGGGGG.", ".........."}},
    {{"..........", "..........", ".GGGGGGGG.", "GKKKwwKKKG", "GKKwwwwKKG", "GKKKwwKKKG", "GKKKwwKKKG",
      ".GGGGGGGG.", "..........", ".........."},
     {"..........", "..........", ".GGGGGGGG.", "GKwwwwwwKG", "GKKKKKKKKG", "GKwwwwwwKG", "GKKKKKKKKG",
      "GKwwwwwwKG", ".GGGGGGGG.", ".........."}},
    {{"..........", "..........", ".GGGGGGGG.", "GKKKKKKKKG", "GKKwwwwKKG", "GKKwwwwKKG", "GKKKKKKKKG",
      ".GGGGGGGG.", "..........", ".........."},
     {"..........", ".GGGGGGGG.", "GKKKwwKKKG", "GKKKwwKKKG", "GKwwwwwwKG", "GKwwwwwwKG", "GKKKwwKKKG",
      "GKKKwwKKKG", ".GGGGGGGG.", ".........."}},
};

Color color(char simbolo) {
    Color c{};
    colorDeSimbolo(simbolo, c);
    return c;
}

const Glifo* glifoDe(const char* letra) {
    for (const Glifo& g : GLIFOS)
        if (g.ch[0] == letra[0] && g.ch[1] == '\0') return &g;
    return nullptr;
}

// A disc of diameter 10: a light rim round a dark face.
void disco(Image& atlas, int x0, int y0) {
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) {
            const int dx = 2 * x - 9, dy = 2 * y - 9;  // twice the distance to the centre
            const int d2 = dx * dx + dy * dy;
            if (d2 > 100) continue;
            ImageDrawPixel(&atlas, x0 + x, y0 + y, color(d2 > 64 ? 'G' : 'k'));
        }
}

void marca(Image& atlas, int x0, int y0, const Marca& m) {
    const Color tinta = color(m.color);
    if (m.letra != nullptr) {
        const Glifo* g = glifoDe(m.letra);
        if (g == nullptr) return;
        for (int fila = 0; fila < 7; ++fila)
            for (int col = 0; col < 5; ++col)
                if (tintaGlifo(*g, col, fila)) ImageDrawPixel(&atlas, x0 + 3 + col, y0 + 1 + fila, tinta);
        return;
    }
    for (int fila = 0; fila < 7; ++fila)
        for (int col = 0; col < 7; ++col)
            if (m.forma[fila][col] == '#') ImageDrawPixel(&atlas, x0 + 2 + col, y0 + 1 + fila, tinta);
}

void pildora(Image& atlas, int x0, int y0, const char* const (&filas)[LADO]) {
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x)
            if (filas[y][x] != '.') ImageDrawPixel(&atlas, x0 + x, y0 + y, color(filas[y][x]));
}

}  // namespace

bool escribirGlifos() {
    Image atlas = GenImageColor(NUM_COLUMNAS * LADO, 3 * LADO, BLANK);
    for (int familia = 0; familia < 3; ++familia) {
        const int y = familia * LADO;
        for (int boton = 0; boton < 4; ++boton) {
            disco(atlas, boton * LADO, y);
            marca(atlas, boton * LADO, y, MARCAS[familia][boton]);
        }
        for (int i = 0; i < 2; ++i) pildora(atlas, (4 + i) * LADO, y, PILDORAS[familia][i]);
    }
    const bool bien = ExportImage(atlas, "resources/mandos/glifos.png");
    UnloadImage(atlas);
    if (!bien) std::fprintf(stderr, "mandos: resources/mandos/glifos.png cannot be written\n");
    return bien;
}
