// Items: fruits, the points pictures of both players, the lightning bolt and
// the water stream.
#include <cmath>
#include <cstdlib>
#include <string>

#include "Hojas.h"

namespace {
void frutas(const Arte& arte) {
    // by value: 500, 1000 ... 6000, 7000 (water), 8000 (lightning)
    const char* nombres[9] = {"cerezas", "manzana", "platano", "naranja", "uvas",
                              "pera",    "pina",    "sandia",  "estrella"};
    Lienzo hoja(144, 16);
    for (int c = 0; c < 9; ++c) ponerCelda(hoja, contorno(arte[std::string("fruta_") + nombres[c]]), c, 0);
    emitir("frutas/frutas.png", hoja);
}

// 3 x 5 digits, one string of 15 cells per digit.
const char* const DIGITOS[10] = {"###" "#.#" "#.#" "#.#" "###", ".#." "##." ".#." ".#." "###",
                                 "###" "..#" "###" "#.." "###", "###" "..#" ".##" "..#" "###",
                                 "#.#" "#.#" "###" "..#" "..#", "###" "#.." "###" "..#" "###",
                                 "###" "#.." "###" "#.#" "###", "###" "..#" ".#." ".#." ".#.",
                                 "###" "#.#" "###" "#.#" "###", "###" "#.#" "###" "..#" "###"};

// A number drawn into a w x h picture, centred, each digit's 3 x 5 pixels
// repeated as `filas` says (row j of the picture shows digit row filas[j]),
// in two tones, with a dark outline `grueso` rows thick above and below and
// one column at the sides, where the picture leaves room.
Lienzo numero(const std::string& texto, int w, int h, const int* filas, int altoDigito, int grueso, char arriba,
              char abajo) {
    int anchoTexto = static_cast<int>(texto.size()) * 4 - 1;
    int x0 = (w - anchoTexto) / 2, y0 = (h - altoDigito) / 2;
    Lienzo tinta(w, h);
    for (size_t n = 0; n < texto.size(); ++n) {
        const char* g = DIGITOS[texto[n] - '0'];
        for (int j = 0; j < altoDigito; ++j)
            for (int i = 0; i < 3; ++i)
                if (g[filas[j] * 3 + i] == '#')
                    tinta.poner(x0 + static_cast<int>(n) * 4 + i, y0 + j, filas[j] < 2 ? arriba : abajo);
    }
    Lienzo l(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -grueso; dy <= grueso && !l.opaco(x, y); ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx == 0 || std::abs(dy) < grueso) && tinta.opaco(x + dx, y + dy)) l.poner(x, y, 'k');
    pegar(l, tinta, 0, 0);
    return l;
}

// The points pictures. The game draws a taken fruit's points into the fruit's
// square, so those frames are square; the chain bonuses are drawn four times
// wider than tall per pixel (4 x 2.25 at 800 x 450), so their digits give each
// pixel row two picture rows. Either way a digit shows with square pixels.
void puntos(const std::string& ruta, char arriba, char abajo) {
    static const int alto5[5] = {0, 1, 2, 3, 4};
    static const int alto9[9] = {0, 0, 1, 1, 2, 3, 3, 4, 4};
    struct Caja {
        const char* texto;
        int x, y, w, h;
    };
    // picked-up fruits: 500, 1000 ... 8000 in 16-px squares
    const char* const fruta[9] = {"500", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000"};
    // chain bonuses for 2..7 pops
    const Caja cadena[6] = {{"2000", 254, 10, 31, 15},  {"4000", 289, 10, 31, 15},  {"8000", 324, 10, 31, 15},
                            {"16000", 359, 10, 47, 15}, {"32000", 410, 10, 47, 15}, {"64000", 461, 10, 47, 15}};
    Lienzo hoja(610, 25);
    for (int k = 0; k < 9; ++k) pegar(hoja, numero(fruta[k], 16, 16, alto5, 5, 1, arriba, abajo), 17 * k, 0);
    for (const Caja& c : cadena) pegar(hoja, numero(c.texto, c.w, c.h, alto9, 9, 2, arriba, abajo), c.x, c.y);
    emitir(ruta, hoja);
}

// Jagged sparks from the centre of a 16-px cell, mirrored so the picture is
// the same facing either way.
Lienzo chispazo(int fase, float largo, char c) {
    Lienzo mitad(16, 16);
    for (int n = 0; n < 3; ++n) {
        float a = 3.14159f * (0.62f + 0.25f * n) + fase * 0.35f;
        float x = 8.0f, y = 8.0f;
        for (int paso = 0; paso < 3; ++paso) {
            float quiebro = ((paso + n + fase) % 2 ? 0.6f : -0.6f);
            float nx = x + std::cos(a + quiebro) * largo / 3.0f, ny = y + std::sin(a + quiebro) * largo / 3.0f;
            linea(mitad, (int)x, (int)y, (int)nx, (int)ny, c);
            x = nx;
            y = ny;
        }
    }
    Lienzo l = mitad;
    pegar(l, espejo(mitad), 1, 0);  // the canvas is even-sized: shift to share the centre column
    return l;
}

Lienzo nucleo(float r) {
    Lienzo l(16, 16);
    elipse(l, 8.5f, 8.5f, r + 1.0f, r + 1.0f, 'y');
    elipse(l, 8.5f, 8.5f, r, r, 'Y');
    elipse(l, 8.5f, 8.5f, r - 1.2f, r - 1.2f, 'w');
    return l;
}

void rayo() {
    Lienzo hoja(96, 32);
    for (int f = 0; f < 3; ++f) {
        Lienzo l = chispazo(f, 7.0f, 'Y');
        pegar(l, nucleo(2.5f + 0.5f * (f % 2)), 0, 0);
        ponerCelda(hoja, contorno(l, 'o'), f, 0);
    }
    // the hit: a white flash, a burst of sparks, then embers dying out
    const float radio[6] = {5.0f, 4.0f, 3.0f, 2.0f, 1.2f, 0.0f};
    const char color[6] = {'Y', 'Y', 'y', 'y', 'o', 'r'};
    for (int f = 0; f < 6; ++f) {
        Lienzo l = f == 0 ? Lienzo(16, 16) : chispazo(f + 1, 4.0f + f * 1.6f, color[f]);
        if (radio[f] > 0) pegar(l, nucleo(radio[f]), 0, 0);
        ponerCelda(hoja, f < 4 ? contorno(l, 'o') : tramar(l, f == 4 ? 10 : 5), f, 1);
    }
    emitir("rayo/rayo.png", hoja);
}

void agua(const Arte& arte) {
    const Lienzo cuadros[10] = {arte["agua0"], arte["agua1"], arte["agua2"], espejo(arte["agua2"]),
                                arte["agua4"], espejo(arte["agua4"]), arte["agua6"], espejo(arte["agua6"]),
                                arte["agua8"], arte["agua9"]};
    Lienzo hoja(80, 8);
    for (int n = 0; n < 10; ++n) pegar(hoja, cuadros[n], 8 * n, 0);
    emitir("agua.png", hoja);
}
}  // namespace

void hojasObjetos(const Arte& arte) {
    frutas(arte);
    puntos("puntos/puntosVex.png", 'Y', 'o');
    puntos("puntos/puntosTam.png", 'C', 's');
    rayo();
    agua(arte);
}
