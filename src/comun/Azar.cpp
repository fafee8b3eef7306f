#include "comun/Azar.h"

namespace {

// PCG32's multiplier and its fixed odd increment (one stream for the game).
constexpr std::uint64_t MULTIPLICADOR = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENTO = 1442695040888963407ULL;

// SplitMix64's finaliser: nearby numbers (a seed and the next second) give
// unrelated starting states.
std::uint64_t mezclar(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

Azar*& activo() {
    static Azar* a = nullptr;
    return a;
}

}  // namespace

void Azar::arrancar(std::uint64_t inicial) {
    estado = 0;
    siguiente();
    estado += inicial;
    siguiente();
}

void Azar::sembrar(std::uint64_t semilla_) {
    semilla = semilla_;
    arrancar(semilla_);
}

void Azar::resembrar(std::uint64_t extra) { arrancar(mezclar(semilla ^ mezclar(extra))); }

std::uint32_t Azar::siguiente() {
    const std::uint64_t viejo = estado;
    estado = viejo * MULTIPLICADOR + INCREMENTO;
    const auto mezcla = static_cast<std::uint32_t>(((viejo >> 18u) ^ viejo) >> 27u);
    const auto giro = static_cast<std::uint32_t>(viejo >> 59u);
    return (mezcla >> giro) | (mezcla << ((32u - giro) & 31u));
}

int Azar::entero(int n) { return n > 0 ? static_cast<int>(siguiente() % static_cast<std::uint32_t>(n)) : 0; }

Azar& azar() {
    static Azar repuesto;
    return activo() ? *activo() : repuesto;
}

void usarAzar(Azar* propio) { activo() = propio; }
