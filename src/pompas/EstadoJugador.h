#pragma once
#include "comun/Vocabulario.h"
#include "raylib.h"

// What a player publishes into the world each frame; bubbles, enemies and
// bolts read it.
struct EstadoJugador {
    Rectangle rect{-1, -1, -1, -1};  // the player's destino; x = y = -1: absent
    bool cayendo = false;
    int orientacion = DIR_IZQUIERDA;  // DIR_IZQUIERDA or DIR_DERECHA
    bool fuera = false;   // touched an enemy, out of play until respawn
    int peticionRebote = 0;
    int pasoEmpuje = 0;
    bool alcanzado = false;
    bool aturdido = false;
    int inmunidad = 0;
    bool rondaJefe = false;
    bool saltoMantenido = false;  // a bubble underfoot is bounced on, not popped
};
