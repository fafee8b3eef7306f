#include "pompas/GestorPompas.h"

#include "main/Recursos.h"

void GeneradorPompas::establecerNivel(int n) {
    tipoNivel = static_cast<unsigned char>(n);
    contador = 0;
}

GestorPompas::GestorPompas() {
    sonidoRayo = Recursos::sonido("resources/music/sonido_rayo.mp3");
    sonidoMuerteEnemigo = Recursos::sonido("resources/music/sonido_muerte_enemigo.mp3");
    texturaPuntosJ1 = Recursos::textura("resources/puntos/puntosVex.png");
    texturaPuntosJ2 = Recursos::textura("resources/puntos/puntosTam.png");
    texturaRayo = Recursos::textura("resources/rayo/rayo.png");
    generador.texturaA = Recursos::textura("resources/Players/Gloppin/pompa.png");
    generador.texturaB = Recursos::textura("resources/Players/Gloppin/pompa2.png");
}

void GestorPompas::prepararNivel(int enemigos_, int limitePrisa_) {
    nivelTerminado = false;
    cuentaFinal = 0;
    enemigosRestantes = static_cast<signed char>(enemigos_);
    limitePrisa = limitePrisa_;
    contadorPrisa = 0;
    prisaActivada = false;
    pompas.clear();
    enemigos.clear();
    frutas.clear();
}
