#include "frutas/Frutas.h"

#include <cstdlib>

#include "main/Recursos.h"

Frutas::Frutas(int puntos_, Rectangle destino_, Vector2 pivote_, int ultimoAlto_, int ultimoAncho_) {
    texturas[0] = Recursos::textura("resources/frutas/frutas.png");
    texturas[1] = Recursos::textura("resources/puntos/puntosVex.png");
    texturas[2] = Recursos::textura("resources/puntos/puntosTam.png");
    puntos = puntos_;
    // The fruit sheet holds one 16 × 16 cell per thousand points; 500 is the first.
    indiceFruta = puntos == 500 ? 0 : puntos / 1000;
    origen = {16.0f * indiceFruta, 0, 16, 16};
    escala = 2.0f;
    destino = destino_;
    pivote = pivote_;
    animacion = 0;
    pasoSubida = 1;
    contadorSubida = 0;
    framesSubida = std::rand() % 51 + 50;
    ultimoAlto = ultimoAlto_;
    ultimoAncho = ultimoAncho_;
}
