/*
 * Draws the current cell, wrapping the column into the current strip's column count.
 */
#include "enemigos/DibujoCelda.h"

#include "enemigos/Enemigo.h"

void dibujarCeldaEnRango(const Enemigo& e) {
    if (e.animacion < 0 || e.animacion >= Enemigo::MAX_ANIMACIONES) return;
    const int columnas = e.fotogramas[e.animacion];
    e.dibujarCelda(columnas > 0 ? e.columna % columnas : e.columna);
}
