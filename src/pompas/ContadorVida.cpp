/*
 * Draws each player's spare-life icons on the playfield's last map row and, in one-player games, a
 * two-picture join prompt just above the bottom-right icons. Every position is worked out when
 * drawing, from the current window size on a 32-by-26 grid between the margins. The constructor
 * loads all four icons so that a change of skin needs no loading, and keeps the margins as
 * divisors of the height. avanzarAviso runs once per drawn frame, before dibujar, and decides
 * whether the prompt shows in that frame. It steps either the pause started by esconderAviso or
 * the blink.
 */
#include "pompas/ContadorVida.h"

#include "comun/AreaJuego.h"
#include "comun/Recursos.h"
#include "pompas/AspectoJugador.h"

namespace {

// Margins are kept as divisors of the window height so they follow resizes.
float divisorDe(float margen) { return margen != 0 ? altoJuego() / margen : 0; }
// A divisor of 0 means no margin. A 45-pixel margin at height 450 gives a divisor of 10, which
// becomes 90 pixels at height 900.
float margenDe(float divisor, float alto) { return divisor != 0 ? alto / divisor : 0; }

Rectangle origenDe(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
}

// The map has 32 columns and 26 rows between the margins.
constexpr float COLUMNAS = 32;
constexpr float FILAS = 26;

}  // namespace

ContadorVida::ContadorVida(float margenSuperior, float margenInferior) {
    for (int piel = 0; piel < 2; ++piel)
        for (int j = 0; j < 2; ++j) iconos[piel][j] = Recursos::textura(aspectoJugador(piel == 1, j == 0).iconoVida);
    texturaAviso1 = Recursos::textura("resources/Push2P/Push2P_1.png");
    texturaAviso2 = Recursos::textura("resources/Push2P/Push2P_2.png");
    // The other three icons are drawn with this same source rectangle.
    origenIcono = origenDe(iconos[0][0]);
    origenAviso = origenDe(texturaAviso1);
    divisorSuperior = divisorDe(margenSuperior);
    divisorInferior = divisorDe(margenInferior);
}

void ContadorVida::esconderAviso() {
    ocultarAviso = true;
    contadorAviso = 0;
}

void ContadorVida::avanzarAviso() {
    avisoVisible = false;
    if (dosJugadores) return;
    if (ocultarAviso) {
        // The post-increment ends the pause on the 120th step, when the counter held 119. The
        // blink then goes on from the picture it showed before.
        if (contadorAviso++ == pausaAviso - 1) {
            contadorAviso = 0;
            ocultarAviso = false;
        }
    } else if (mostrarAviso) {
        // The picture flips every periodoAviso steps, 45 by default. With mostrarAviso false the
        // prompt stays hidden and its count stays where it is.
        if (++contadorAviso == periodoAviso) {
            contadorAviso = 0;
            indiceAviso = 1 - indiceAviso;
        }
        avisoVisible = true;
    }
}

void ContadorVida::dibujar() const {
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const float arriba = margenDe(divisorSuperior, H);
    const float abajo = margenDe(divisorInferior, H);
    // For example, H 450 with margins 50 and 30 gives rows of 370 / 26 ≈ 14.2 pixels, and W 800
    // gives 25-pixel columns.
    const float fila = (H - arriba - abajo) / FILAS;
    const float columna = W / COLUMNAS;

    const Texture2D(&icono)[2] = iconos[aspectoAlternativo ? 1 : 0];
    destino = {0, H - abajo - fila, columna, fila};
    // A count of zero or less draws nothing.
    for (int i = 0; i < vidasJ1; ++i) {
        DrawTexturePro(icono[0], origenIcono, destino, {0, 0}, 0, WHITE);
        destino.x += columna;
    }

    if (dosJugadores) {
        destino = {W - columna, H - abajo - fila, columna, fila};
        for (int i = 0; i < vidasJ2; ++i) {
            DrawTexturePro(icono[1], origenIcono, destino, {0, 0}, 0, WHITE);
            destino.x -= columna;
        }
    } else if (avisoVisible) {
        dibujarAviso(columna, fila, abajo);
    }
}

void ContadorVida::dibujarAviso(float columna, float fila, float abajo) const {
    const Texture2D& textura = indiceAviso == 0 ? texturaAviso1 : texturaAviso2;
    // The prompt is 4 columns by 4 rows. Its right edge lies 3 columns in from the window's edge
    // and its bottom meets the top of the icon row.
    const Rectangle zona = {anchoJuego() - 7 * columna, altoJuego() - abajo - 5 * fila,
                            4 * columna, 4 * fila};
    DrawTexturePro(textura, origenAviso, zona, {0, 0}, 0, WHITE);
}
