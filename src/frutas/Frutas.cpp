/*
 * Implements a fruit worth points. It rescales with the window each frame and reappears at the top
 * when it drops below the screen. Once a player takes it, it shows that player's points picture
 * rising for `framesSubida` frames. It then starts a two-second timer, and when the timer runs out
 * it is marked terminada.
 */
#include "frutas/Frutas.h"

#include <algorithm>

#include "comun/AreaJuego.h"
#include "comun/Azar.h"
#include "comun/Recursos.h"
#include "comun/Reescalado.h"
#include "comun/Reloj.h"

namespace {

// Points pictures by fruit cell, squares like the fruit they replace; cells
// beyond the sheet use the last.
constexpr Rectangle ORIGENES_PUNTOS[Frutas::CELDAS] = {
    {0, 0, 16, 16},  {17, 0, 16, 16}, {34, 0, 16, 16},  {51, 0, 16, 16},  {68, 0, 16, 16},
    {85, 0, 16, 16}, {102, 0, 16, 16}, {119, 0, 16, 16}, {136, 0, 16, 16},
};

// 500 gives cell 0, and other values use the thousands clamped to 0..8. For example, 700 gives 0,
// 6000 gives 6 and 9000 gives 8.
int celdaDe(int puntos) {
    if (puntos == 500) return 0;
    return std::clamp(puntos / 1000, 0, Frutas::CELDAS - 1);
}

}  // namespace

Frutas::Frutas(int puntos_, Rectangle destino_, Vector2 pivote_, int ultimoAlto_, int ultimoAncho_)
    : indiceFruta(celdaDe(puntos_)),
      puntos(puntos_),
      ultimoAlto(ultimoAlto_),
      ultimoAncho(ultimoAncho_),
      framesSubida(azar().entero(51) + 50) {
    texturas[0] = Recursos::textura("resources/frutas/frutas.png");
    texturas[1] = Recursos::textura("resources/puntos/puntosVex.png");
    texturas[2] = Recursos::textura("resources/puntos/puntosTam.png");
    // Fruit cells are packed 16 pixels apart, unlike the 17-pixel spacing of the points pictures.
    origen = {16.0f * indiceFruta, 0, 16, 16};
    escala = 2.0f;
    destino = destino_;
    pivote = pivote_;
}

Rectangle Frutas::origenPuntos(int indice) { return ORIGENES_PUNTOS[std::clamp(indice, 0, CELDAS - 1)]; }

void Frutas::actualizar() {
    reescalarCentrado(destino, pivote, ultimoAlto, ultimoAncho);
    const int H = altoJuego();
    // A minimised window (size 0) has no bottom to wrap from.
    if (H > 0 && destino.y > H + 10) destino.y = -50;
    // The timer is checked before the pick-up flags, so it ends the fruit even on frames it does
    // not rise.
    if (temporizando && milisegundos() - inicioTemporizador > ESPERA_MS) terminada = true;
    if (!cogidaJ1 && !cogidaJ2) return;
    origen = origenPuntos(indiceFruta);
    // With both flags set, player 2's picture is drawn and `subir` runs twice, doubling the rise.
    if (cogidaJ1) {
        animacion = 1;
        pasoSubida = 2;
        subir();
    }
    if (cogidaJ2) {
        animacion = 2;
        pasoSubida = 2;
        subir();
    }
}

void Frutas::subir() {
    if (contadorSubida < framesSubida) {
        ++contadorSubida;
        // Integer halving: a step of 2 rises 1 pixel a frame, so 50 to 100 pixels in total.
        destino.y -= pasoSubida / 2;
    } else if (!temporizando) {
        temporizando = true;
        inicioTemporizador = milisegundos();
    }
}

void Frutas::dibujar() const {
    // Out-of-range `animacion` values are clamped into the three textures.
    DrawTexturePro(texturas[std::clamp(animacion, 0, 2)], origen, destino, pivote, 0, WHITE);
}
