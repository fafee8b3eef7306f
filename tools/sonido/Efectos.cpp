#include "Efectos.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Onda CUA = Onda::Cuadrado, TRI = Onda::Triangulo, SIE = Onda::Sierra, SEN = Onda::Seno, RUI = Onda::Ruido;
}

//   start   length  wave  from Hz  to Hz   vol    vol  duty   vibrato
const std::vector<Efecto>& efectos() {
    static const std::vector<Efecto> TABLA = {
        // Coin: a bright two-step chime with a body an octave down.
        {"sonido_insertar_credito", {
            {0.00, 0.06, CUA, 1175, 1175, 0.8, 0.7, 0.25},
            {0.06, 0.40, CUA, 1760, 1760, 0.8, 0.0, 0.25},
            {0.06, 0.40, TRI, 880, 880, 0.5, 0.0},
            {0.09, 0.30, CUA, 2349, 2349, 0.25, 0.0, 0.125}}},
        // Menu click: a tiny falling tick.
        {"clic", {
            {0.00, 0.035, CUA, 1900, 1100, 0.8, 0.0, 0.5},
            {0.00, 0.012, RUI, 20000, 20000, 0.4, 0.0}}},
        // Rollover: a soft rising blip.
        {"rollover", {
            {0.00, 0.05, TRI, 1500, 2600, 0.7, 0.0},
            {0.00, 0.05, CUA, 3000, 5200, 0.12, 0.0, 0.25}}},
        // Blowing a bubble: a round "bloop" that wobbles upwards, with a puff of air.
        {"sonido_escupir", {
            {0.00, 0.04, RUI, 9000, 4000, 0.35, 0.0},
            {0.00, 0.16, SEN, 260, 820, 0.9, 0.2, 0.5, 1.5, 28},
            {0.00, 0.16, TRI, 520, 1640, 0.3, 0.0, 0.5, 1.5, 28}}},
        // Jump: a quick square sweep up.
        {"sonido_salto", {
            {0.00, 0.16, CUA, 240, 760, 0.7, 0.1, 0.5},
            {0.00, 0.16, CUA, 242, 770, 0.25, 0.0, 0.25}}},
        // Fruit: a sparkling arpeggio up to the top note.
        {"sonido_comer_fruta", {
            {0.00, 0.045, CUA, 1047, 1047, 0.7, 0.6, 0.25},
            {0.045, 0.045, CUA, 1319, 1319, 0.7, 0.6, 0.25},
            {0.09, 0.045, CUA, 1568, 1568, 0.7, 0.6, 0.25},
            {0.135, 0.25, CUA, 2093, 2093, 0.7, 0.0, 0.25, 0.3, 12},
            {0.00, 0.38, TRI, 523, 1047, 0.4, 0.0}}},
        // Enemy killed: a pop, then a spinning fall.
        {"sonido_muerte_enemigo", {
            {0.00, 0.07, RUI, 12000, 3000, 0.7, 0.0},
            {0.02, 0.45, CUA, 1400, 160, 0.6, 0.0, 0.5, 2.0, 18},
            {0.02, 0.45, TRI, 700, 80, 0.5, 0.0}}},
        // Lightning: zaps over a crackle and a low rumble.
        {"sonido_rayo", {
            {0.00, 0.09, SIE, 2600, 120, 0.6, 0.1},
            {0.07, 0.09, SIE, 2200, 110, 0.5, 0.1},
            {0.14, 0.10, SIE, 1800, 100, 0.45, 0.0},
            {0.00, 0.70, RUI, 6000, 1500, 0.7, 0.0},
            {0.00, 0.80, SEN, 90, 40, 0.8, 0.0}}},
        // Hurry-up: an eerie wail, twice, over a pulsing alarm.
        {"sonido_fantasma_inmortal", {
            {0.00, 0.70, TRI, 1400, 500, 0.8, 0.5, 0.5, 1.2, 7},
            {0.70, 0.90, TRI, 1500, 420, 0.8, 0.0, 0.5, 1.2, 7},
            {0.00, 0.12, CUA, 660, 660, 0.3, 0.3, 0.25},
            {0.20, 0.12, CUA, 880, 880, 0.3, 0.3, 0.25},
            {0.40, 0.12, CUA, 660, 660, 0.3, 0.3, 0.25},
            {0.60, 0.12, CUA, 880, 880, 0.3, 0.3, 0.25},
            {0.80, 0.12, CUA, 660, 660, 0.25, 0.25, 0.25},
            {1.00, 0.12, CUA, 880, 880, 0.2, 0.2, 0.25},
            {1.20, 0.12, CUA, 660, 660, 0.15, 0.15, 0.25},
            {1.40, 0.12, CUA, 880, 880, 0.1, 0.1, 0.25}}},
    };
    return TABLA;
}

std::vector<float> renderizarEfecto(const Efecto& efecto) {
    constexpr double PI = 3.14159265358979323846;
    constexpr double DT = 1.0 / FRECUENCIA_MUESTREO;
    double fin = 0.0;
    for (const Capa& c : efecto.capas) fin = std::max(fin, c.inicio + c.duracion);
    std::vector<float> s(static_cast<size_t>(fin * FRECUENCIA_MUESTREO) + 1, 0.0f);
    for (const Capa& c : efecto.capas) {
        double fase = 0.0;
        Ruido ruido;
        float retenido = 0.0f;
        size_t n = static_cast<size_t>(c.duracion * FRECUENCIA_MUESTREO);
        size_t desde = static_cast<size_t>(c.inicio * FRECUENCIA_MUESTREO);
        for (size_t i = 0; i < n && desde + i < s.size(); ++i) {
            double x = static_cast<double>(i) / n;
            double t = i * DT;
            double f = c.f0 * std::pow(c.f1 / c.f0, x);
            if (c.vibrato > 0.0) f *= std::pow(2.0, c.vibrato * std::sin(2 * PI * c.vibratoVel * t) / 12.0);
            double v = c.v0 + (c.v1 - c.v0) * x;
            // 2 ms edges so no layer starts or stops with a click
            double borde = std::min({1.0, t / 0.002, (n - i) * DT / 0.002});
            double y = 0.0;
            switch (c.onda) {
            case Onda::Cuadrado: y = (fase < c.ancho ? 1.0 : -1.0) - (2.0 * c.ancho - 1.0); break;
            case Onda::Triangulo: y = 4.0 * std::fabs(fase - 0.5) - 1.0; break;
            case Onda::Sierra: y = 2.0 * fase - 1.0; break;
            case Onda::Seno: y = std::sin(2 * PI * fase); break;
            default: y = retenido; break;
            }
            fase += f * DT;
            while (fase >= 1.0) {
                fase -= 1.0;
                retenido = ruido.siguiente();
            }
            s[desde + i] += static_cast<float>(0.5 * y * v * borde);
        }
    }
    return s;
}
