#include "comun/Diagnostico.h"

#include <cstdio>

namespace Diagnostico {

void enemigosRestantes(int cuantos) {
    std::printf("Quedan %d enemigos por matar.\n", cuantos);
    std::fflush(stdout);
}

void fotogramaJugador(int ancho, int alto) {
    std::printf("Anchura y altura de un fotograma\n%d\n%d\n", ancho, alto);
    std::fflush(stdout);
}

void aguaEnElAire() { std::printf("Aire\n"); }

void fantasmaAndando() { std::printf("gil\n"); }

void fantasmaContraBloqueIzquierdo() { std::printf("e\n"); }

}  // namespace Diagnostico
