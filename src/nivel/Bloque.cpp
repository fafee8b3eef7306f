/*
 * Range-checks the list position before touching ladoEnemigo, so indices outside the array are
 * never used.
 */
#include "nivel/Bloque.h"

int Bloque::leerLadoEnemigo(int posicion) const {
    if (posicion < 0 || posicion >= MAX_ENEMIGOS) return 0;
    return ladoEnemigo[posicion];
}

void Bloque::escribirLadoEnemigo(int posicion, int lado) {
    if (posicion < 0 || posicion >= MAX_ENEMIGOS) return;
    ladoEnemigo[posicion] = lado;
}
