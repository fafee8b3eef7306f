#pragma once
#include "raylib.h"

// What a skin changes for one player: its sheet, its bubbles, its spare-life
// icon and the colour of its label on the score line.
struct AspectoJugador {
    const char* hoja;
    const char* pompa;
    const char* iconoVida;
    Color etiqueta;
};

// The row of the ordinary skin (alternativo false) or the alternative one,
// for player 1 or player 2.
const AspectoJugador& aspectoJugador(bool alternativo, bool jugador1);
