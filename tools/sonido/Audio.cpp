#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "Sintetizador.h"

double rmsDb(const std::vector<float>& s) {
    double suma = 0.0;
    for (float x : s) suma += static_cast<double>(x) * x;
    return 10.0 * std::log10(suma / std::max<size_t>(s.size(), 1) + 1e-20);
}

double sonoridadDb(const std::vector<float>& s) {
    // Mean square of 100 ms blocks; blocks under -70 dBFS, then those 10 dB
    // under the mean of the rest, are left out (silence and fades do not
    // count), as loudness meters gate.
    const size_t bloque = FRECUENCIA_MUESTREO / 10;
    if (s.size() < bloque) return rmsDb(s);  // a click: shorter than one block
    std::vector<double> medias;
    for (size_t i = 0; i < s.size(); i += bloque) {
        const size_t fin = std::min(s.size(), i + bloque);
        double suma = 0.0;
        for (size_t k = i; k < fin; ++k) suma += static_cast<double>(s[k]) * s[k];
        const double media = suma / static_cast<double>(fin - i);
        if (fin - i >= bloque / 2 && media > 1e-7) medias.push_back(media);
    }
    if (medias.empty()) return -120.0;
    double total = 0.0;
    for (double m : medias) total += m;
    const double umbral = total / static_cast<double>(medias.size()) * 0.1;
    double suma = 0.0;
    int n = 0;
    for (double m : medias)
        if (m >= umbral) {
            suma += m;
            ++n;
        }
    return 10.0 * std::log10(suma / n);
}

double pico(const std::vector<float>& s) {
    double p = 0.0;
    for (float x : s) p = std::max(p, static_cast<double>(std::fabs(x)));
    return p;
}

namespace {

// Gain that keeps |x| under the ceiling: the minimum needed over a short
// window around each sample (so the gain falls before a peak arrives),
// recovering slowly afterwards.
void limitar(std::vector<float>& s, double techo, bool circular) {
    const size_t n = s.size();
    if (n == 0) return;
    const size_t ventana = FRECUENCIA_MUESTREO / 500; // 2 ms look-ahead
    const double recuperacion = std::exp(-1.0 / (0.08 * FRECUENCIA_MUESTREO));
    std::vector<double> necesaria(n);
    for (size_t i = 0; i < n; ++i)
        necesaria[i] = std::min(1.0, techo / std::max(1e-9, static_cast<double>(std::fabs(s[i]))));
    // Sliding minimum over [i - ventana, i + ventana], wrapping round for loops.
    auto en = [&](long i) {
        if (circular) return necesaria[((i % static_cast<long>(n)) + n) % n];
        return (i < 0 || i >= static_cast<long>(n)) ? 1.0 : necesaria[i];
    };
    std::vector<double> minimo(n);
    std::deque<long> cola;
    long inicio = -static_cast<long>(ventana);
    for (long j = inicio; j < static_cast<long>(n + ventana); ++j) {
        while (!cola.empty() && en(cola.back()) >= en(j)) cola.pop_back();
        cola.push_back(j);
        long centro = j - static_cast<long>(ventana);
        while (cola.front() < centro - static_cast<long>(ventana)) cola.pop_front();
        if (centro >= 0) minimo[centro] = en(cola.front());
    }
    // Two passes for a loop so the gain at the start has already settled.
    double g = 1.0;
    int pasadas = circular ? 2 : 1;
    for (int p = 0; p < pasadas; ++p)
        for (size_t i = 0; i < n; ++i) {
            g = std::min(minimo[i], recuperacion * g + (1.0 - recuperacion) * minimo[i]);
            if (p == pasadas - 1) s[i] = static_cast<float>(s[i] * g);
        }
    for (float& x : s) x = static_cast<float>(std::clamp<double>(x, -techo, techo));
}

void escalar(std::vector<float>& s, double factor) {
    for (float& x : s) x = static_cast<float>(x * factor);
}

} // namespace

void masterizar(std::vector<float>& s, double objetivoDb, double techo, bool circular) {
    // Limiting lowers the loudness a little, so aim again after each try.
    for (int intento = 0; intento < 12 && std::fabs(sonoridadDb(s) - objetivoDb) > 0.1; ++intento) {
        escalar(s, std::pow(10.0, (objetivoDb - sonoridadDb(s)) / 20.0));
        limitar(s, techo, circular);
    }
}

bool escribirWav(const std::string& ruta, const std::vector<float>& s) {
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t datos = static_cast<uint32_t>(s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + datos);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(FRECUENCIA_MUESTREO);
    u32(FRECUENCIA_MUESTREO * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(datos);
    for (float x : s) {
        // Rounding with a fixed rule (no dither) keeps the output reproducible.
        long v = std::lround(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return std::fclose(f) == 0;
}

bool codificarMp3(const std::string& wav, const std::string& mp3, int kbps) {
    std::string orden = "lame --quiet --noreplaygain -m m --cbr -b " + std::to_string(kbps) + " -q 2 '" + wav +
                        "' '" + mp3 + "'";
    return std::system(orden.c_str()) == 0;
}
