/*
 * Synthesizes one note at a time into a channel buffer. renderizarNota is the entry point. Drum
 * notes take a prebuilt hit from golpe. Pitched notes run up to three Oscilador voices per sample,
 * with pitch from semitonoEn and level from envolvente, then pass through optional drive and a
 * one-pole low-pass. sumarEn adds each result into the buffer at the note's start, and aplicarEco
 * runs afterwards over the whole channel. Each Oscilador and RuidoReloj owns a fresh Ruido with
 * the same starting register, so noise is identical every time a note is rendered.
 */
#include "Sintetizador.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DT = 1.0 / FRECUENCIA_MUESTREO;

// Smooths the corner of a stepped waveform so high notes do not alias.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

struct Oscilador {
    double fase = 0.0;
    Ruido ruido;
    float retenido = 0.0f;

    double muestra(Onda onda, double frecuencia, double ancho) {
        // Capping dt at 0.5 keeps the two correction windows from overlapping.
        double dt = std::min(frecuencia * DT, 0.5);
        double t = fase;
        double s = 0.0;
        switch (onda) {
        case Onda::Cuadrado: {
            // The rising edge at phase 0 and the falling edge at ancho each get their own
            // correction.
            s = (t < ancho ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(std::fmod(t + 1.0 - ancho, 1.0), dt);
            // A pulse with duty ancho has mean 2·ancho − 1, e.g. −0.5 at 0.25, so subtracting it
            // centres the wave on zero.
            s -= 2.0 * ancho - 1.0; // keep the narrow pulses centred
            break;
        }
        case Onda::Triangulo: s = 4.0 * std::fabs(t - 0.5) - 1.0; break;
        case Onda::Sierra: s = 2.0 * t - 1.0 - polyBlep(t, dt); break;
        case Onda::Seno: s = std::sin(2.0 * PI * t); break;
        // Noise holds one value per cycle and changes it at each wrap, so the note frequency sets
        // the noise clock.
        case Onda::Ruido: s = retenido; break;
        case Onda::Bateria: break;
        }
        fase += frecuencia * DT;
        if (fase >= 1.0) {
            // floor handles steps of more than one cycle per sample.
            fase -= std::floor(fase);
            retenido = ruido.siguiente();
        }
        return s;
    }
};

// Linear attack to 1, then decay toward sostenido with e^-3 (about 5%) of the gap left after
// decaimiento seconds. After the gate, the level reached falls quadratically to zero over
// relajacion.
double envolvente(const Instrumento& ins, double t, double compuerta) {
    auto nivelEn = [&](double x) {
        // With ataque 0 this branch is never taken, so there is no division by zero.
        if (x < ins.ataque) return x / ins.ataque;
        double d = x - ins.ataque;
        if (ins.decaimiento <= 0.0) return ins.sostenido;
        return ins.sostenido + (1.0 - ins.sostenido) * std::exp(-3.0 * d / ins.decaimiento);
    };
    if (t < compuerta) return nivelEn(t);
    // The 1e-4 floor avoids dividing by zero when relajacion is 0.
    double r = (t - compuerta) / std::max(ins.relajacion, 1e-4);
    if (r >= 1.0) return 0.0;
    return nivelEn(compuerta) * (1.0 - r) * (1.0 - r);
}

double semitonoEn(const Instrumento& ins, const Nota& nota, double t) {
    // The arpeggio index advances arpegioVelocidad times per second, e.g. 40/s switches notes
    // every 25 ms.
    size_t i = nota.semitonos.size() > 1
        ? static_cast<size_t>(t * ins.arpegioVelocidad) % nota.semitonos.size() : 0;
    double s = nota.semitonos[i] + 12.0 * ins.octava;
    // The glide is linear in semitones, so exponential in frequency, and only runs when the note
    // carries a previous pitch (>= 0).
    if (ins.deslizar > 0.0 && nota.semitonoAnterior >= 0.0 && t < ins.deslizar) {
        double desde = nota.semitonoAnterior + 12.0 * ins.octava;
        s = desde + (s - desde) * (t / ins.deslizar);
    }
    if (ins.vibratoProfundidad > 0.0 && t > ins.vibratoRetardo) {
        // Vibrato fades in over 0.15 s once its delay has passed.
        double entrada = std::min(1.0, (t - ins.vibratoRetardo) / 0.15);
        s += entrada * ins.vibratoProfundidad * std::sin(2.0 * PI * ins.vibratoVelocidad * (t - ins.vibratoRetardo));
    }
    return s;
}

// Noise clocked at a given rate: lower clocks give the grainy snares of old chips.
struct RuidoReloj {
    Ruido ruido;
    double fase = 0.0, paso;
    float valor = 0.0f;
    // paso is the fraction of a clock cycle per sample; the while loop lets clocks above the
    // sample rate step more than once per sample.
    explicit RuidoReloj(double reloj) : paso(reloj * DT) {}
    float muestra() {
        fase += paso;
        while (fase >= 1.0) {
            fase -= 1.0;
            valor = ruido.siguiente();
        }
        return valor;
    }
};

// One drum hit, drawn from the kit letter.
std::vector<float> golpe(char letra, double factorTono) {
    auto largo = [](double s) { return static_cast<size_t>(s * FRECUENCIA_MUESTREO); };
    std::vector<float> s;
    double fase = 0.0;
    auto tom = [&](double base) {
        s.resize(largo(0.4));
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i * DT;
            // Tom pitch starts at 1.7 times base and settles with a 40 ms time constant.
            fase += base * factorTono * (1.0 + 0.7 * std::exp(-t / 0.04)) * DT;
            s[i] = static_cast<float>(0.9 * std::sin(2 * PI * fase) * std::exp(-t / 0.13));
        }
    };
    auto ruidoAgudo = [&](double caida, double duracion, double nivel) {
        s.resize(largo(duracion));
        RuidoReloj r(44100.0);
        float previo = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            float x = r.muestra();
            // Differences of successive noise values, with a new value every sample at a 44100
            // clock, act as a crude high-pass that leaves hiss.
            s[i] = static_cast<float>(nivel * 0.5 * (x - previo) * std::exp(-static_cast<double>(i) * DT / caida));
            previo = x;
        }
    };
    switch (letra) {
    case 'k': { // kick: a sine falling fast, with a click on top
        s.resize(largo(0.35));
        RuidoReloj r(20000.0);
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i * DT;
            // The kick sweeps from 168 Hz down toward 48 Hz.
            fase += (48.0 + 120.0 * std::exp(-t / 0.025)) * DT;
            double cuerpo = std::sin(2 * PI * fase) * std::exp(-t / 0.11);
            double clic = r.muestra() * std::exp(-t / 0.002) * 0.4;
            // tanh saturation, divided so an input of 1 still maps to 1.
            s[i] = static_cast<float>(std::tanh(1.6 * (cuerpo + clic)) / std::tanh(1.6));
        }
        break;
    }
    case 's':
    case 'g': { // snare (g: a soft ghost note)
        s.resize(largo(0.25));
        RuidoReloj r(14000.0);
        double nivel = letra == 'g' ? 0.3 : 1.0;
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i * DT;
            fase += 190.0 * factorTono * DT;
            double tono = (4.0 * std::fabs(fase - std::floor(fase) - 0.5) - 1.0) * std::exp(-t / 0.04) * 0.55;
            double chasquido = r.muestra() * std::exp(-t / 0.075) * 0.75;
            s[i] = static_cast<float>(nivel * (tono + chasquido));
        }
        break;
    }
    case 'x': { // clap: three quick bursts and a tail
        s.resize(largo(0.3));
        RuidoReloj r(9000.0);
        for (size_t i = 0; i < s.size(); ++i) {
            double t = i * DT;
            double e = 0.0;
            // Three 4 ms bursts 11 ms apart combine by maximum, then a longer tail starts at the
            // third burst.
            for (double b : {0.0, 0.011, 0.022})
                if (t >= b) e = std::max(e, std::exp(-(t - b) / 0.004));
            if (t >= 0.022) e = std::max(e, 0.6 * std::exp(-(t - 0.022) / 0.07));
            s[i] = static_cast<float>(0.8 * r.muestra() * e);
        }
        break;
    }
    case 'h': ruidoAgudo(0.014, 0.07, 0.55); break;
    case 'o': ruidoAgudo(0.11, 0.35, 0.5); break;
    case 'c': ruidoAgudo(0.45, 1.6, 0.7); break;
    case 't': tom(85.0); break;
    case 'm': tom(125.0); break;
    case 'p': tom(175.0); break;
    default: break;
    }
    return s;
}

void sumarEn(std::vector<float>& destino, int64_t inicio, const std::vector<float>& s, double nivel) {
    // The destination grows with zeros to fit the sound.
    if (destino.size() < static_cast<size_t>(inicio) + s.size()) destino.resize(inicio + s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) destino[inicio + i] += static_cast<float>(nivel * s[i]);
}

} // namespace

float Ruido::siguiente() {
    // Feeds the XOR of the two lowest bits back into bit 14 and outputs the new lowest bit as ±1.
    uint32_t bit = (registro ^ (registro >> 1)) & 1u;
    registro = (registro >> 1) | (bit << 14);
    return (registro & 1u) ? 1.0f : -1.0f;
}

// MIDI 69 is 440 Hz, and each semitone multiplies by 2^(1/12), e.g. 60 → about 261.6 Hz.
double frecuenciaDe(double semitonoMidi) { return 440.0 * std::pow(2.0, (semitonoMidi - 69.0) / 12.0); }

void renderizarNota(const Instrumento& ins, const Nota& nota, double factorTono, std::vector<float>& destino) {
    if (ins.onda == Onda::Bateria) {
        std::vector<float> s = golpe(nota.golpe, factorTono);
        // Only the open hat 'o' is shortened when the next hit of its channel arrives.
        if (nota.corte >= 0 && static_cast<int64_t>(s.size()) > nota.corte - nota.inicio && nota.golpe == 'o')
            s.resize(nota.corte - nota.inicio); // a closed hat chokes the open one
        sumarEn(destino, nota.inicio, s, ins.volumen * nota.fuerza);
        return;
    }
    double compuerta = nota.duracion * DT;
    // Length covers the gate plus the release, plus one sample, and is shortened to the next
    // note's start if that comes first.
    int64_t largo = static_cast<int64_t>((compuerta + ins.relajacion) * FRECUENCIA_MUESTREO) + 1;
    if (nota.corte >= 0) largo = std::min(largo, nota.corte - nota.inicio);
    const int64_t fundido = 96; // a short fade where the next note cuts in, so it never clicks
    std::vector<float> s(static_cast<size_t>(std::max<int64_t>(largo, 0)));
    Oscilador a, b, c;
    // The chorus voice starts a quarter cycle ahead so the two voices do not begin in phase.
    b.fase = 0.25;
    double filtrado = 0.0;
    // One-pole low-pass coefficient, e.g. filtro 1000 Hz gives alfa ≈ 0.133; alfa 1 passes the
    // signal unchanged.
    double alfa = ins.filtro > 0.0 ? 1.0 - std::exp(-2.0 * PI * ins.filtro * DT) : 1.0;
    for (int64_t i = 0; i < largo; ++i) {
        double t = i * DT;
        double f = frecuenciaDe(semitonoEn(ins, nota, t)) * factorTono;
        double ancho = ins.ancho + ins.pwmProfundidad * std::sin(2.0 * PI * ins.pwmVelocidad * t);
        ancho = std::clamp(ancho, 0.05, 0.95);
        double x = a.muestra(ins.onda, f, ancho);
        // coro is in cents, e.g. 10 cents is a ratio of about 1.0058, mixed half and half with the
        // main voice.
        if (ins.coro > 0.0) x = 0.5 * (x + b.muestra(ins.onda, f * std::pow(2.0, ins.coro / 1200.0), ancho));
        // intervalo is in semitones, e.g. 7 is a ratio of about 1.498; scaling the sum by 0.6
        // keeps the peak at 1.2.
        if (ins.intervalo != 0.0) x = 0.6 * (x + c.muestra(ins.onda, f * std::pow(2.0, ins.intervalo / 12.0), ancho));
        if (ins.distorsion > 0.0) x = std::tanh(ins.distorsion * x) / std::tanh(ins.distorsion);
        filtrado += alfa * (x - filtrado);
        double e = envolvente(ins, t, compuerta);
        // Only notes cut by a following note fade over their last 96 samples; the channel's final
        // note ends on its release.
        if (nota.corte >= 0 && largo - i < fundido) e *= static_cast<double>(largo - i) / fundido;
        s[i] = static_cast<float>(filtrado * e);
    }
    sumarEn(destino, nota.inicio, s, ins.volumen * nota.fuerza);
}

// Walking forward means canal[i-d] already holds its own echo, so repeats feed back, each ecoNivel
// quieter (0.5 gives 0.5, 0.25, …). The buffer is not grown, so repeats stop at its end.
void aplicarEco(const Instrumento& ins, std::vector<float>& canal) {
    if (ins.ecoTiempo <= 0.0 || ins.ecoNivel <= 0.0) return;
    size_t d = static_cast<size_t>(ins.ecoTiempo * FRECUENCIA_MUESTREO);
    for (size_t i = d; i < canal.size(); ++i) canal[i] += static_cast<float>(ins.ecoNivel * canal[i - d]);
}
