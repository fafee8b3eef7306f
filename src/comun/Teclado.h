#pragma once
#include "comun/Intencion.h"

// One player's four keys (raylib key codes).
struct TeclasJugador {
    int izquierda = 0;
    int derecha = 0;
    int saltar = 0;
    int soplar = 0;
};

// This frame's intentions as the keyboard gives them with these keys.
Intencion intencionDelTeclado(const TeclasJugador& teclas);
