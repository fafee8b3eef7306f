/*
 * Stores a steady-clock reading at static initialisation and returns the milliseconds elapsed
 * since then.
 */
#include "enemigos/Reloj.h"

#include <chrono>

namespace {
const std::chrono::steady_clock::time_point inicioPrograma = std::chrono::steady_clock::now();
}

long long relojMilisegundos() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - inicioPrograma).count();
}
