#include "comun/Diagnostico.h"

#include <cstdarg>
#include <cstdio>

#include "comun/Sonido.h"

namespace Diagnostico {

namespace {

// One line as the game writes it, unless the frame is being played again (an
// online game correcting a guess): the terminal shows each event once.
void decir(const char* formato, ...) __attribute__((format(printf, 1, 2)));
void decir(const char* formato, ...) {
    if (sonidoCallado()) return;
    va_list args;
    va_start(args, formato);
    std::vprintf(formato, args);
    va_end(args);
    std::fflush(stdout);
}

}  // namespace

void enemigosRestantes(int cuantos) { decir("Quedan %d enemigos por matar.\n", cuantos); }

void fotogramaJugador(int ancho, int alto) { decir("Anchura y altura de un fotograma\n%d\n%d\n", ancho, alto); }

void aguaEnElAire() { decir("Aire\n"); }

void fantasmaAndando() { decir("gil\n"); }

void fantasmaContraBloqueIzquierdo() { decir("e\n"); }

void pompaContraPared(const char* aviso) { decir("%s\n", aviso); }

void finDeMapa() { decir("FIN DE MAPA\n"); }

}  // namespace Diagnostico
