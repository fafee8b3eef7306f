#pragma once
#include "comun/Geometria.h"

// One platform block of the current map, placed on the 32 × 26 grid.
struct Bloque {
    static constexpr int MAX_ENEMIGOS = 28;

    float columna = 0;  // grid column of the left cell, 1-based, inside the walls
    float fila = 0;     // grid row of the top cell, 1-based
    int ancho = 0;      // in cells
    int alto = 0;       // in cells

    // Window edges, recomputed from the window size every play frame.
    float arriba = 0;
    float abajo = 0;
    float izquierda = 0;
    float derecha = 0;

    // Side from which each player / each enemy (by list position) last met
    // this block (a LadoBloque).
    int ladoContacto[2] = {0, 0};
    int ladoEnemigo[MAX_ENEMIGOS] = {};

    // The side memory holds only the first 28 list positions: an enemy further
    // down the list (bottles pile up in the boss level) has no entry, reads 0
    // and writes nothing.
    // A point strictly inside the block's window edges.
    bool contiene(double x, double y) const {
        return entreAbierto(arriba, y, abajo) && entreAbierto(izquierda, x, derecha);
    }

    int leerLadoEnemigo(int posicion) const;
    void escribirLadoEnemigo(int posicion, int lado);
};
