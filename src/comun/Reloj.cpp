/*
 * Points milliseconds() at one game's clock, which is held by pointer and not owned; with none set
 * it gives 0.
 */
#include "comun/Reloj.h"

namespace {

const RelojPartida*& activo() {
    static const RelojPartida* r = nullptr;
    return r;
}

}  // namespace

long long milisegundos() { return activo() ? activo()->milisegundos() : 0; }

void usarReloj(const RelojPartida* propio) { activo() = propio; }
