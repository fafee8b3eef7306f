#include "enemigos/DibujoCelda.h"

#include "enemigos/Enemigo.h"

void dibujarCeldaEnRango(Enemigo& e) {
    if (e.animacion < 0 || e.animacion >= Enemigo::MAX_ANIMACIONES) return;
    const int columnas = e.fotogramas[e.animacion];
    const int columna = e.columna;
    if (columnas > 0) e.columna %= columnas;
    e.dibujarSprite();
    e.columna = columna;
}
