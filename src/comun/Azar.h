#pragma once
#include <cstdint>

// The game's random numbers: PCG32 (a 64-bit linear congruential state, its
// output permuted by an xorshift and a rotation chosen by the top bits, 32
// bits out). Only integer arithmetic, so every compiler and the web build draw
// the same numbers from the same seed.
class Azar {
public:
    explicit Azar(std::uint64_t semilla_ = 0) { sembrar(semilla_); }

    // Starts the sequence of a game and keeps its seed.
    void sembrar(std::uint64_t semilla_);
    // Starts a new sequence derived from the kept seed and a number (the
    // flyers' reseeding by the game's second); the seed stays.
    void resembrar(std::uint64_t extra);

    std::uint32_t siguiente();
    // A whole number in [0, n); 0 when n is not positive.
    int entero(int n);

    std::uint64_t semilla = 0;
    std::uint64_t estado = 0;

private:
    void arrancar(std::uint64_t inicial);
};

// The generator of the game being played: the game points it at its own
// (usarAzar); with none, a spare one.
Azar& azar();
void usarAzar(Azar* propio);
