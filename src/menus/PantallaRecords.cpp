#include "menus/PantallaRecords.h"

#include <algorithm>
#include <string>

#include "raylib.h"
#include "comun/Letras.h"

namespace {

constexpr const char* PUESTOS[TablaRecords::PUESTOS] = {"1ST", "2ND", "3RD", "4TH", "5TH",
                                                        "6TH", "7TH", "8TH", "9TH", "10TH"};
// The best three stand out, as medals would.
const Color COLORES[3] = {{255, 203, 0, 255}, {200, 200, 210, 255}, {220, 140, 60, 255}};

// The row picked to watch: a pointer on its left and a frame round it, so
// that it shows even while another row blinks.
void dibujarEleccion(int x, int y, int xFin, int s) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fs = static_cast<float>(s);
    DrawTriangle({fx - fs, fy}, {fx - fs, fy + fs}, {fx - fs / 4, fy + fs / 2}, SKYBLUE);
    DrawRectangleLinesEx({fx - fs / 8, fy - fs / 4, static_cast<float>(xFin) - fx, fs * 3 / 2}, 2, SKYBLUE);
}

}  // namespace

void dibujarTablaRecords(const TablaRecords& tabla, int resaltado, int elegido) {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // Title and ten rows between the score line and the bottom.
    const int fila = H * 2 / 29;
    const int s = std::max(10, fila * 3 / 4);
    const int yTitulo = H / 10;
    const char* titulo = "HIGH SCORES";
    Letras::dibujar(titulo, (W - Letras::medir(titulo, s * 3 / 2)) / 2, yTitulo, s * 3 / 2, YELLOW);
    const int anchoPuesto = Letras::medir("10TH", s), anchoIniciales = Letras::medir("WWW", s);
    const int anchoPuntos = Letras::medir("4294967295", s);
    const int hueco = 2 * s;
    const int x0 = (W - (anchoPuesto + anchoIniciales + anchoPuntos + 2 * hueco)) / 2;
    const bool parpadeo = static_cast<int>(GetTime() * 4.0) % 2 == 0;
    for (int i = 0; i < TablaRecords::PUESTOS && i < static_cast<int>(tabla.entradas.size()); ++i) {
        const EntradaRecord& e = tabla.entradas[static_cast<std::size_t>(i)];
        const int y = yTitulo + 2 * s + i * fila;
        Color color = i < 3 ? COLORES[i] : RAYWHITE;
        if (i == elegido) dibujarEleccion(x0 - s, y, x0 + anchoPuesto + anchoIniciales + anchoPuntos + 3 * hueco, s);
        if (i == resaltado) {
            if (!parpadeo) continue;
            color = RED;
        }
        Letras::dibujar(PUESTOS[i], x0 + anchoPuesto - Letras::medir(PUESTOS[i], s), y, s, color);
        Letras::dibujar(e.iniciales.c_str(), x0 + anchoPuesto + hueco, y, s, color);
        const std::string puntos = std::to_string(e.puntos);
        const int xFin = x0 + anchoPuesto + anchoIniciales + 2 * hueco + anchoPuntos;
        Letras::dibujar(puntos.c_str(), xFin - Letras::medir(puntos.c_str(), s), y, s, color);
        // A game played slower says at which speed, beside its score.
        if (e.velocidad < 100) {
            const std::string marca = std::to_string(e.velocidad) + "%";
            Letras::dibujar(marca.c_str(), xFin + s / 2, y + s / 4, s * 2 / 3, LIGHTGRAY);
        }
    }
}
