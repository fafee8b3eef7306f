// Reads a tune written as text (see musica/LEEME.txt for the notation) and
// turns it into the notes of every channel.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Sintetizador.h"

// What one step of one channel says.
struct Paso {
    enum Tipo { Silencio, Mantener, Tocar } tipo = Silencio;
    std::vector<double> semitonos; // MIDI numbers; several = arpeggio
    char golpe = 0;                // drum letter
    double fuerza = 1.0;
    bool ligado = false;           // glide from the previous note
};

struct Partitura {
    std::string archivo;
    double tempo = 120.0;  // beats per minute
    int pasosPorPulso = 4; // steps per beat
    double swing = 0.0;    // delay of every second step, as a fraction of a step
    std::vector<Instrumento> instrumentos;
    std::vector<std::vector<Paso>> canales; // one step list per instrument, the whole tune

    size_t pasos() const { return canales.empty() ? 0 : canales[0].size(); }
};

// Parses the file; on a mistake prints "file:line: why" and returns false.
bool leerPartitura(const std::string& ruta, Partitura& partitura);

// Where the song is rendered: speeds and pitch shifts for the hurry versions.
struct Interpretacion {
    double factorTempo = 1.0;
    double semitonos = 0.0;   // transposes every pitched channel
    bool bucle = true;        // loops: the output is exactly one turn of the tune
};

// Renders the tune to mono samples in [-1, 1]-ish (not yet normalised).
std::vector<float> interpretar(const Partitura& partitura, const Interpretacion& como);
