/*
 * Holds what the level frame and the map share: each texture paired with its flat partner, margins
 * stored as divisors of the play height, the frame count of a level-change scroll, and tiling
 * clipped to the play area. During a change, pasoCambio is called once per drawn frame and
 * finCambio after it; finCambio resets the scroll once FRAMES_CAMBIO frames have passed.
 */
#include "nivel/Escenario.h"

#include <algorithm>
#include <cmath>

#include "comun/AreaJuego.h"
#include "comun/Recursos.h"

namespace escenario {

std::string rutaPlana(const std::string& ruta) {
    if (ruta.size() < 4) return ruta + "_old.png";
    // The last four characters are dropped whatever they are, so a path must end in its
    // four-character extension.
    return ruta.substr(0, ruta.size() - 4) + "_old.png";
}

ParTexturas cargarPar(const std::string& ruta) {
    return {Recursos::textura(ruta), Recursos::textura(rutaPlana(ruta))};
}

Rectangle origenDe(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
}

// A zero margin stores divisor 0, which margenActual turns back into 0. Otherwise a margin of 45
// on a height of 450 stores 10, and on a height of 900 becomes 90.
float divisorDeMargen(float margen, float alto) { return margen != 0 ? alto / margen : 0; }

float margenActual(float divisor) {
    return divisor != 0 ? static_cast<float>(altoJuego()) / divisor : 0;
}

Baldosa elegir(bool plano, const Texture2D& normal, const Texture2D& plana, const Rectangle& origen,
               const Rectangle& origenPlano) {
    return plano ? Baldosa{plana, origenPlano} : Baldosa{normal, origen};
}

void pasoCambio(bool cambiando, int& frames, float& desplazamiento, float recorrido) {
    if (!cambiando) return;
    ++frames;
    desplazamiento = avanceCambio(frames, recorrido);
}

bool finCambio(bool& cambiando, int& frames, float& desplazamiento) {
    if (!cambiando || frames < FRAMES_CAMBIO) return false;
    cambiando = false;
    desplazamiento = 0;
    frames = 0;
    return true;
}

float avanceCambio(int frames, float recorrido) {
    // Sixty frames of a 400 px change give 400 × 60 / 120 = 200 px.
    return recorrido * static_cast<float>(frames) / FRAMES_CAMBIO;
}

void rangoVisible(double inicio, double paso, double tamano, double limite, long long cuenta,
                  long long& desde, long long& hasta) {
    desde = hasta = 0;
    if (cuenta <= 0 || !(paso > 0)) return;
    const double n = static_cast<double>(cuenta);
    // Item i spans inicio + i × paso over `tamano`; the bounds may take one item
    // too many at either end, never one too few.
    double primero = std::floor((-tamano - inicio) / paso);
    double ultimo = std::ceil((limite - inicio) / paso);
    primero = std::clamp(primero, 0.0, n);
    ultimo = std::clamp(ultimo, 0.0, n);
    // A NaN bound passes through std::clamp unchanged, so it is rejected here; an empty range
    // leaves both outputs at 0.
    if (std::isnan(primero) || std::isnan(ultimo) || ultimo <= primero) return;
    desde = static_cast<long long>(primero);
    hasta = static_cast<long long>(ultimo);
}

Rectangle dibujarMosaico(const Baldosa& b, double x, double y, long long columnas, long long filas,
                         Vector2 paso, Vector2 tamano) {
    Rectangle destino{};
    long long i0, i1, j0, j1;
    rangoVisible(x, paso.x, tamano.x, anchoJuego(), columnas, i0, i1);
    rangoVisible(y, paso.y, tamano.y, altoJuego(), filas, j0, j1);
    for (long long i = i0; i < i1; ++i) {
        for (long long j = j0; j < j1; ++j) {
            // Each position is computed from its index in double rather than summed step by step,
            // so a large index adds no drift.
            destino = {static_cast<float>(x + i * static_cast<double>(paso.x)),
                       static_cast<float>(y + j * static_cast<double>(paso.y)), tamano.x, tamano.y};
            DrawTexturePro(b.textura, b.origen, destino, {0, 0}, 0, WHITE);
        }
    }
    return destino;
}

}  // namespace escenario
