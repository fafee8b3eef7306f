// The bubble sheet of a player's skin, and the bubble drawing it shares with
// the players' arrival.
#include "Pompas.h"

#include <algorithm>
#include <cmath>

#include "Hojas.h"

Lienzo burbuja(int lado, float rx, float ry, const Tinta& t, float cx, float cy) {
    if (cx < 0) cx = lado / 2.0f;
    if (cy < 0) cy = lado / 2.0f;
    Lienzo l(lado, lado);
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            float grosor = 1.0f / std::min(rx, ry);
            if (d > 1.0f) continue;
            if (d > 1.0f - grosor) l.poner(i, j, t.borde);
            else if (d > 1.0f - 2.0f * grosor && dx + dy > 0.5f) l.poner(i, j, t.sombra);
            else if (d > 1.0f - 2.2f * grosor && dx + dy < -0.75f && dx > -0.85f && dy > -0.85f) l.poner(i, j, t.brillo);
        }
    // a second glint
    l.poner(static_cast<int>(cx - rx * 0.35f), static_cast<int>(cy - ry * 0.35f), t.brillo);
    return contorno(l);
}

Lienzo burbujaRota(int lado, float r, float abierto, const Tinta& t, float cx, float cy) {
    if (cx < 0) cx = lado / 2.0f;
    if (cy < 0) cy = lado / 2.0f;
    Lienzo l(lado, lado);
    const int trozos = 8;
    for (int n = 0; n < trozos; ++n) {
        float a0 = (n + 0.5f) * 6.2831853f / trozos;
        float largo = (1.0f - abierto) * 0.55f + 0.12f;  // arc length in radians shrinks as it opens
        for (float a = a0 - largo; a <= a0 + largo; a += 0.05f) {
            int x = static_cast<int>(std::floor(cx + std::cos(a) * r));
            int y = static_cast<int>(std::floor(cy + std::sin(a) * r));
            l.poner(x, y, n % 3 == 0 ? t.brillo : t.borde);
        }
    }
    return contorno(l);
}

namespace {
const float R = 7.0f;  // radius of a full-grown bubble in its 16-px cell

// Water sloshing in the lower part of a bubble; `fase` moves the wave.
Lienzo aguaDentro(int fase) {
    Lienzo l(16, 16);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            float dx = i + 0.5f - 8.0f, dy = j + 0.5f - 8.0f;
            if (dx * dx + dy * dy > 5.6f * 5.6f) continue;
            int ola = 7 + ((i + fase) % 4 < 2 ? 0 : 1) - (fase == 1 ? 1 : 0);
            if (j > ola) l.poner(i, j, j == ola + 1 ? 's' : (i + j + fase) % 7 == 0 ? 'C' : 'B');
            else if (j >= 3 && (i + fase * 3) % 9 == 0 && j % 3 == fase % 3) l.poner(i, j, 'C');  // drops
        }
    return l;
}

// A zig-zag bolt across the inside of a bubble.
Lienzo rayoDentro(int fase) {
    static const int puntos[3][5][2] = {{{9, 2}, {6, 7}, {9, 8}, {6, 13}, {6, 13}},
                                        {{10, 3}, {6, 8}, {10, 8}, {7, 13}, {7, 13}},
                                        {{8, 2}, {5, 6}, {10, 9}, {7, 13}, {7, 13}}};
    Lienzo l(16, 16);
    for (int n = 0; n < 4; ++n) {
        const int* a = puntos[fase][n];
        const int* b = puntos[fase][n + 1];
        linea(l, a[0], a[1], b[0], b[1], 'Y');
        linea(l, a[0] + 1, a[1], b[0] + 1, b[1], 'y');
    }
    l.poner(puntos[fase][0][0], puntos[fase][0][1], 'w');
    return contorno(l, 'o');
}

// One floating bubble with its content, wobbling with `fase`.
// The wobble of a floating bubble: round, squashed wide and sitting one
// pixel lower, then drawn in tall and narrow.
const float OLA_X[3] = {R, R + 0.4f, R - 0.8f}, OLA_Y[3] = {R, R - 1.0f, R + 0.4f};
const int OLA_BAJA[3] = {0, 1, 0};

Lienzo flotante(const Lienzo& contenido, int fase, const Tinta& t) {
    Lienzo c(16, 16);
    pegarCentrado(c, contenido, 0, OLA_BAJA[fase]);
    pegar(c, burbuja(16, OLA_X[fase], OLA_Y[fase], t), 0, OLA_BAJA[fase]);
    return c;
}

// A trapped enemy: it wriggles, turning round in the last frame.
Lienzo atrapado(const Lienzo& mini, int fase) {
    Lienzo c = contorno(fase == 2 ? espejo(mini) : mini);
    return mover(c, 0, fase == 1 ? -1 : 0);
}

void filaFlotante(Lienzo& hoja, int fila, const Tinta& t, const Arte& arte) {
    ponerCelda(hoja, burbuja(16, R, R, t), 0, fila);
    Lienzo botada(16, 16);
    pegar(botada, burbuja(16, R + 0.6f, R - 1.2f, t), 0, 1);
    ponerCelda(hoja, botada, 1, fila);
    ponerCelda(hoja, burbuja(16, R - 1.0f, R + 0.5f, t), 2, fila);
    // an empty bubble's gentle wobble, barely wide then barely tall
    ponerCelda(hoja, burbuja(16, R + 0.5f, R - 0.5f, t), 21, fila);
    ponerCelda(hoja, burbuja(16, R - 0.5f, R + 0.5f, t), 22, fila);
    for (int f = 0; f < 3; ++f) {
        ponerCelda(hoja, flotante(atrapado(arte["mini_robot"], f), f, t), 3 + f, fila);
        ponerCelda(hoja, flotante(aguaDentro(f), f, t), 6 + f, fila);
        ponerCelda(hoja, flotante(atrapado(arte["mini_fantasma"], f), f, t), 9 + f, fila);
        ponerCelda(hoja, flotante(atrapado(arte["mini_morado"], f), f, t), 12 + f, fila);
        ponerCelda(hoja, flotante(atrapado(arte["mini_rosa"], f), f, t), 15 + f, fila);
        ponerCelda(hoja, flotante(rayoDentro(f), f, t), 18 + f, fila);
    }
}

// Sparks flying out of a burst bubble, `paso` 0..5.
Lienzo chispas(int paso, const Tinta& t) {
    Lienzo l(16, 16);
    static const char fundido[6] = {'w', 'w', 'Y', 'y', 'o', 'r'};
    char c = paso < 2 ? t.brillo : fundido[paso];
    float d = 5.0f + paso * 0.9f;
    for (int n = 0; n < 8; ++n) {
        float a = n * 0.785398f + (paso % 2) * 0.2f;
        int x = static_cast<int>(std::floor(8.0f + std::cos(a) * d));
        int y = static_cast<int>(std::floor(8.0f + std::sin(a) * d));
        l.poner(x, y, c);
        if (paso < 4 && n % 2 == 0) {
            l.poner(x - 1, y, t.borde);
            l.poner(x + 1, y, t.borde);
            l.poner(x, y - 1, t.borde);
            l.poner(x, y + 1, t.borde);
        }
    }
    return l;
}

}  // namespace

Lienzo hojaPompas(const Tinta& joven, const Arte& arte) {
    const Tinta media{'y', 'o', 'w'}, vieja{'R', 'r', 'Y'};
    Lienzo hoja(368, 80);
    // row 0: a blown bubble growing as it travels
    const float crece[7] = {2.5f, 3.5f, 4.5f, 5.5f, 6.5f, R, R};
    for (int c = 0; c < 7; ++c)
        ponerCelda(hoja, c == 6 ? mover(burbuja(16, OLA_X[1], OLA_Y[1], joven), 0, OLA_BAJA[1])
                                : burbuja(16, crece[c], crece[c], joven),
                   c, 0);
    for (int c = 18; c < 21; ++c) {
        Lienzo l(16, 16);
        pegarCentrado(l, rayoDentro(c - 18));
        pegar(l, burbuja(16, 6.0f + 0.5f * (c - 18), 6.0f + 0.5f * (c - 18), joven), 0, 0);
        ponerCelda(hoja, l, c, 0);
    }
    filaFlotante(hoja, 1, joven, arte);
    filaFlotante(hoja, 2, media, arte);
    filaFlotante(hoja, 3, vieja, arte);
    // row 4: bursting
    ponerCelda(hoja, burbuja(16, R + 0.5f, R + 0.5f, {joven.brillo, joven.borde, 'w'}), 0, 4);
    for (int c = 1; c < 4; ++c) ponerCelda(hoja, burbujaRota(16, R - 0.5f + c, 0.25f * c, joven), c, 4);
    for (int c = 4; c < 10; ++c) ponerCelda(hoja, chispas(c - 4, joven), c, 4);
    return hoja;
}
