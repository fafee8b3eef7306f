/*
 * Draws a sound into a PNG with raylib. The samples are split into 1400 equal column shares. Each
 * column first draws the min-to-max range of its share as a vertical line in the top 120 rows. It
 * then takes a 2048-point Hann-windowed FFT centred on the column and paints 300 rows of
 * log-spaced frequency below. The image is created, drawn pixel by pixel, exported and unloaded
 * within one call.
 */
#include "Imagen.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Sintetizador.h"
#include "raylib.h"

namespace {

// In-place iterative radix-2 transform; it assumes the size is a power of two, as 2048 is.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Bit-reversal permutation: j is kept as the bit-reverse of i by a reversed-carry increment,
    // and swapping only when i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Butterflies over spans that double each pass; w is the root e^(-2πi/largo), and wk steps
    // through its powers by repeated multiplication.
    for (size_t largo = 2; largo <= n; largo <<= 1) {
        double angulo = -2.0 * 3.14159265358979323846 / largo;
        std::complex<double> w(std::cos(angulo), std::sin(angulo));
        for (size_t i = 0; i < n; i += largo) {
            std::complex<double> wk(1.0);
            for (size_t k = 0; k < largo / 2; ++k) {
                auto u = a[i + k], v = a[i + k + largo / 2] * wk;
                a[i + k] = u + v;
                a[i + k + largo / 2] = u - v;
                wk *= w;
            }
        }
    }
}

} // namespace

bool dibujarSonido(const std::vector<float>& s, const std::string& rutaPng) {
    const int ancho = 1400, altoOnda = 120, altoEspectro = 300, N = 2048;
    Image img = GenImageColor(ancho, altoOnda + altoEspectro, BLACK);
    // Fractional samples per column, e.g. 44100 samples give 31.5 per column.
    const double porColumna = static_cast<double>(s.size()) / ancho;
    for (int x = 0; x < ancho; ++x) {
        size_t desde = static_cast<size_t>(x * porColumna), hasta = static_cast<size_t>((x + 1) * porColumna);
        // Starting both at 0 makes every line cross the centre row, and a column with no samples
        // draws one centre pixel.
        float mn = 0, mx = 0;
        for (size_t i = desde; i < hasta && i < s.size(); ++i) mn = std::min(mn, s[i]), mx = std::max(mx, s[i]);
        // Rows are flipped so +1 maps to row 0 and 0 to row 60.
        int y0 = altoOnda / 2 - static_cast<int>(mx * altoOnda / 2), y1 = altoOnda / 2 - static_cast<int>(mn * altoOnda / 2);
        // Red marks a column whose peak passes 0.99, a sign of clipping.
        for (int y = y0; y <= y1; ++y) ImageDrawPixel(&img, x, y, std::fabs(mx) > 0.99f || std::fabs(mn) > 0.99f ? RED : GREEN);
        std::vector<std::complex<double>> v(N);
        size_t centro = static_cast<size_t>((x + 0.5) * porColumna);
        for (int i = 0; i < N; ++i) {
            // The window is centred on the column's middle sample; positions before the start or
            // past the end are zero.
            long k = static_cast<long>(centro) - N / 2 + i;
            double hann = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / (N - 1));
            v[i] = (k >= 0 && k < static_cast<long>(s.size())) ? s[k] * hann : 0.0;
        }
        fft(v);
        for (int y = 0; y < altoEspectro; ++y) {
            // 40 Hz at the bottom to 16 kHz at the top
            double f = 40.0 * std::pow(400.0, 1.0 - static_cast<double>(y) / altoEspectro);
            // Bin index is f·N/44100, e.g. 16 kHz → 743, clamped to the last bin below Nyquist.
            size_t bin = std::min<size_t>(N / 2 - 1, static_cast<size_t>(f * N / FRECUENCIA_MUESTREO));
            // A full-scale sine gives |X| ≈ N/4 under a Hann window, so this maps it to about 0
            // dB; 1e-9 keeps log10 away from zero.
            double db = 20.0 * std::log10(std::abs(v[bin]) / (N / 4) + 1e-9);
            // Maps -80 dB to 0 and 0 dB to 1.
            double nivel = std::clamp((db + 80.0) / 80.0, 0.0, 1.0);
            // Level 0 is dark blue, mid levels are red, and level 1 is yellow (255, 255, 0).
            Color c = {static_cast<unsigned char>(255 * std::min(1.0, nivel * 1.6)),
                       static_cast<unsigned char>(255 * std::clamp(nivel * 1.6 - 0.6, 0.0, 1.0)),
                       static_cast<unsigned char>(255 * std::clamp(0.6 - nivel, 0.0, 0.6)), 255};
            ImageDrawPixel(&img, x, altoOnda + y, c);
        }
    }
    bool bien = ExportImage(img, rutaPng.c_str());
    UnloadImage(img);
    return bien;
}
