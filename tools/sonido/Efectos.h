// The one-shot sound effects, each a small stack of swept tones and noise.
#pragma once
#include <string>
#include <vector>

#include "Sintetizador.h"

// One layer of an effect: a tone sliding exponentially from f0 to f1 while its
// loudness moves linearly from v0 to v1. For noise, f is the clock of the noise.
struct Capa {
    double inicio, duracion;
    Onda onda;
    double f0, f1;
    double v0, v1;
    double ancho = 0.5;
    double vibrato = 0.0;    // semitones
    double vibratoVel = 0.0; // Hz
};

struct Efecto {
    std::string archivo; // name in resources/music/, without ".mp3"
    std::vector<Capa> capas;
};

const std::vector<Efecto>& efectos();
std::vector<float> renderizarEfecto(const Efecto& efecto);
