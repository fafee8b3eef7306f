#include "comun/Reloj.h"

#include <chrono>

namespace {

using Reloj = std::chrono::steady_clock;

// The clock's time in milliseconds: real time since the start, less every pause.
struct EstadoReloj {
    Reloj::time_point inicio = Reloj::now();
    long long pausado = 0;  // milliseconds spent in finished pauses
    bool enPausa = false;
    long long alPausar = 0;  // the clock's time when the current pause began
};

EstadoReloj& estado() {
    static EstadoReloj e;
    return e;
}

long long real(const EstadoReloj& e) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - e.inicio).count();
}

}  // namespace

long long milisegundos() {
    const EstadoReloj& e = estado();
    return e.enPausa ? e.alPausar : real(e) - e.pausado;
}

void pausarReloj(bool pausa) {
    EstadoReloj& e = estado();
    if (pausa == e.enPausa) return;
    if (pausa)
        e.alPausar = real(e) - e.pausado;
    else
        e.pausado = real(e) - e.alPausar;
    e.enPausa = pausa;
}
