// The chip voices: pulse, triangle, saw, sine and noise oscillators with an
// ADSR envelope, vibrato, pulse-width sweep, arpeggio, chorus and drive, plus
// a kit of drums built from noise and falling sines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int FRECUENCIA_MUESTREO = 44100;

enum class Onda { Cuadrado, Triangulo, Sierra, Seno, Ruido, Bateria };

struct Instrumento {
    std::string nombre;
    Onda onda = Onda::Cuadrado;
    double volumen = 0.3;
    double ancho = 0.5;          // pulse duty cycle
    double pwmProfundidad = 0.0; // how far the duty cycle swings
    double pwmVelocidad = 0.0;   // Hz
    double ataque = 0.003, decaimiento = 0.08, sostenido = 0.7, relajacion = 0.04; // seconds / level
    double vibratoProfundidad = 0.0; // semitones
    double vibratoVelocidad = 5.5;   // Hz
    double vibratoRetardo = 0.12;    // seconds before the vibrato starts
    double arpegioVelocidad = 40.0;  // arpeggio steps per second
    double coro = 0.0;               // detune of a second oscillator, cents
    double intervalo = 0.0;          // a parallel voice this many semitones up (7 = power chord); 0 = none
    double distorsion = 0.0;         // drive; 0 = clean
    double ecoTiempo = 0.0;          // seconds; 0 = no echo
    double ecoNivel = 0.0;
    double deslizar = 0.0;           // seconds of glide from the previous note
    double filtro = 0.0;             // low-pass cut-off in Hz; 0 = open
    int octava = 0;                  // shifts every note of the channel
};

// One note (or drum hit) placed in time, in samples.
struct Nota {
    int64_t inicio = 0;
    int64_t duracion = 0;       // gate length
    int64_t corte = -1;         // where the next note of the channel cuts it; -1 = never
    std::vector<double> semitonos; // arpeggio: MIDI note numbers cycled; one entry = plain note
    double semitonoAnterior = -1;  // for glides
    char golpe = 0;             // drum letter, for the drum kit
    double fuerza = 1.0;
};

// Adds one note of the instrument into the buffer (which grows if needed).
void renderizarNota(const Instrumento& ins, const Nota& nota, double factorTono,
                    std::vector<float>& destino);

// Applies the instrument's feedback echo to a channel's buffer.
void aplicarEco(const Instrumento& ins, std::vector<float>& canal);

double frecuenciaDe(double semitonoMidi);

// A deterministic noise source: a 15-bit shift register, as arcade sound chips use.
struct Ruido {
    uint32_t registro = 0x4321;
    float siguiente();
};
