/*
 * Turns one player's raylib key states into this frame's Intencion.
 */
#include "comun/Teclado.h"

#include "raylib.h"

Intencion intencionDelTeclado(const TeclasJugador& teclas) {
    Intencion i;
    i.izquierda = IsKeyDown(teclas.izquierda);
    i.derecha = IsKeyDown(teclas.derecha);
    // Jump and blow act only on the frame the key goes down.
    i.saltar = IsKeyPressed(teclas.saltar);
    i.soplar = IsKeyPressed(teclas.soplar);
    i.saltoMantenido = IsKeyDown(teclas.saltar);
    return i;
}
