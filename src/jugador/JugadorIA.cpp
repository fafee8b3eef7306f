// The computer-played player 2: each playing frame it picks one enemy to go
// after and sets its four virtual keys. It sees the level only through the
// three probes the block collision leaves behind, and the enemies' positions.
#include <cmath>
#include <cstddef>
#include <memory>

#include "enemigos/Enemigo.h"
#include "jugador/Jugador.h"
#include "pompas/GestorPompas.h"

namespace {

// Trapped, dying or flying its death arc: not worth going after.
bool valido(const std::shared_ptr<Enemigo>& e) { return e && !e->quitar && !e->muriendo && !e->saltoMuerte; }

// Only compared, so squared: exact on every machine, where hypot is not.
double distancia(const Rectangle& r, float x, float y) {
    const double dx = r.x - x, dy = r.y - y;
    return dx * dx + dy * dy;
}

}  // namespace

// An enemy level with the player or just below it is preferred by height
// alone; the others by plain distance. An invalid best is replaced by the
// next valid enemy whatever the comparison said.
ObjetivoIA Jugador::elegirObjetivoIA() const {
    if (mundo == nullptr || mundo->enemigos.empty()) return {};
    const auto& lista = mundo->enemigos;
    const float x = destino.x, y = destino.y, h = destino.height;
    std::size_t mejor = 0;
    for (std::size_t i = 1; i < lista.size(); ++i) {
        if (!valido(lista[i])) continue;
        const Rectangle& e = lista[i]->rectAnterior;
        // Against an empty slot any valid enemy wins below.
        if (lista[mejor]) {
            const Rectangle& b = lista[mejor]->rectAnterior;
            const bool aSuAltura = y <= e.y && e.y <= y + h;
            if (aSuAltura ? std::fabs(b.y - y) > std::fabs(e.y - y) : distancia(e, x, y) < distancia(b, x, y))
                mejor = i;
        }
        if (!valido(lista[mejor])) mejor = i;
    }
    const std::shared_ptr<Enemigo>& e = lista[mejor];
    if (!e) return {};
    return {valido(e) ? e->rectAnterior : Rectangle{}, e->tipo};
}

void Jugador::girarIA(bool haciaDerecha) {
    origen.width = haciaDerecha ? -std::fabs(origen.width) : std::fabs(origen.width);
    orientacion = haciaDerecha ? DIR_DERECHA : DIR_IZQUIERDA;
    rumboIA = haciaDerecha ? 1 : 0;
    (haciaDerecha ? intencion.derecha : intencion.izquierda) = true;
}

// Walks on in the current heading.
void Jugador::seguirRumboIA() { (rumboIA == 0 ? intencion.izquierda : intencion.derecha) = true; }

void Jugador::decidirIA(const Rectangle& objetivo, int tipo) {
    intencion.derecha = intencion.izquierda = intencion.saltar = intencion.soplar = false;
    if (!(objetivo.x == 0 && objetivo.y == 0)) decidirHaciaIA(objetivo.x, objetivo.y, tipo);
    // The block collision sets them again for the next decision.
    sensorArriba = sensorSueloDerecha = sensorSueloIzquierda = false;
}

void Jugador::decidirHaciaIA(float tx, float ty, int tipo) {
    const float x = destino.x, y = destino.y, w = destino.width, h = destino.height;
    // The chaser, balls and bottles cannot be trapped: run from them, jumping
    // where the ground ahead ends.
    if (tipo < 0) {
        const bool haciaDerecha = x > tx;
        girarIA(haciaDerecha);
        if (!(haciaDerecha ? sensorSueloDerecha : sensorSueloIzquierda)) intencion.saltar = true;
        return;
    }
    if (ty > y + 3 * h) {
        // Below: walk off a ledge; after a long wait on the ground, try a jump.
        seguirRumboIA();
        if (contadorAtascoIA < ESPERA_ATASCO_IA) {
            if (!enAire) ++contadorAtascoIA;
        } else {
            intencion.saltar = true;
            contadorAtascoIA = 0;
        }
        return;
    }
    if (ty < y - 3 * h) {
        const bool lejos = ty < y - 3 * alturaSalto || std::fabs(x - tx) > 5 * w;
        if (sensorArriba && !enAire && lejos) {
            intencion.saltar = true;
            saltoIA = 1;
        } else if (saltoIA == 0) {
            seguirRumboIA();
        }
    } else if (std::trunc(std::fabs(tx - x)) > 7 * w) {
        girarIA(tx > x);
    } else if ((tx > x && rumboIA == 0) || (tx < x && rumboIA == 1)) {
        girarIA(tx > x);
    } else if (y - h <= ty && ty <= y + h) {
        intencion.soplar = true;
    }
    // No block ahead and below: jump the gap.
    if (!(rumboIA == 0 ? sensorSueloIzquierda : sensorSueloDerecha)) intencion.saltar = true;
}
