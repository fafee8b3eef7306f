/*
 * A horizontal bolt moves each frame by velocidad times unidad and marks every player whose box it
 * reaches as alcanzado, which starts the impact animation. actualizar rescales to the window
 * first, then moves, tests both players and checks whether the bolt left the screen, and finally
 * calls animar. Nothing moves while impactando is set; dibujar draws the impact row from that
 * flag. animar clears it after the last impact frame, so the bolt flies on, or marks it quitar if
 * agotado.
 */
#include "pompas/Rayo.h"

#include "comun/AreaJuego.h"
#include "comun/Reescalado.h"
#include "comun/Sonido.h"

#include <initializer_list>

namespace {
bool entre(float v, float a, float b) { return a <= v && v <= b; }
}  // namespace

Rayo::Rayo(Texture2D textura_, Rectangle destino_, Sound sonido_)
    : textura(textura_),
      destino(destino_),
      pivote{destino_.width / 2, destino_.height / 2},
      ultimoAlto(altoJuego()),
      ultimoAncho(anchoJuego()),
      sonido(sonido_) {}

void Rayo::reescalar() {
    reescalarCentrado(destino, pivote, ultimoAlto, ultimoAncho);
    // The width is W / 25, so at 800 the bolt is 32 px and unidad is 1; velocidad 6 is then 6 px a
    // frame, and 12 at 1600.
    unidad = destino.width * 0.03125;
}

bool Rayo::alcanzaHorizontal(float izquierda, float derecha) const {
    const float w = destino.width;
    const float a = destino.x - w / 2 + w / 8, b = destino.x + w / 2 - w / 8;
    // Only the edges are tested: a rectangle whose two sides both lie outside the narrowed span is
    // missed. With w 32 the span is x - 12 to x + 12.
    return entre(izquierda, a, b) || entre(derecha, a, b);
}

bool Rayo::alcanzaBordes(float arriba, float abajo, float izquierda, float derecha) const {
    const float a = destino.y - destino.height / 2, b = destino.y + destino.height / 2;
    return (entre(arriba, a, b) || entre(abajo, a, b)) && alcanzaHorizontal(izquierda, derecha);
}

void Rayo::actualizar(EstadoJugador& jugador1, EstadoJugador& jugador2, bool silencio) {
    reescalar();
    if (impactando == 0) {
        const float paso = static_cast<float>(velocidad * unidad);
        destino.x += haciaIzquierda ? -paso : paso;
        for (EstadoJugador* p : {&jugador1, &jugador2}) {
            if (p->fuera || p->aturdido || p->inmunidad > 0 || p->rondaJefe || agotado) continue;
            const Rectangle& r = p->rect;
            if (!alcanzaBordes(r.y - r.height / 2, r.y + r.height / 2, r.x - r.width / 2, r.x + r.width / 2))
                continue;
            p->alcanzado = true;
            // The sound and the animation reset happen once, even when both players are hit on the
            // same frame.
            if (impactando == 0) {
                impactando = 1;
                fotograma = 0;
                if (!silencio) sonar(sonido);
            }
        }
        const float W = static_cast<float>(anchoJuego());
        // A minimised window (size 0) is no reason to drop a bolt.
        if (W > 0 && (destino.x + destino.width / 2 < 0 || destino.x - destino.width / 2 > W)) quitar = true;
    }
    animar();
}

void Rayo::animar() {
    // Integer division: with divisorTick 8 the frame advances every 7 ticks.
    if (++contadorTick < 60 / divisorTick) return;
    contadorTick = 0;
    ++fotograma;
    if (impactando) {
        if (fotograma >= fotogramasImpacto) {
            impactando = 0;
            fotograma = 0;
            if (agotado) quitar = true;
        }
    } else if (fotograma >= fotogramasVuelo) {
        fotograma = 0;
    }
}

int Rayo::fotogramaVisible() const {
    if (destellos == DESTELLOS_NINGUNO) return 0;
    // Soft flashes show frames 0, 0, 2, 2, 4, 4 while fotograma counts on.
    return destellos == DESTELLOS_SUAVES ? fotograma - fotograma % 2 : fotograma;
}

void Rayo::dibujar() const {
    const Rectangle fuente{static_cast<float>(fotogramaVisible() * anchoFotograma),
                           static_cast<float>(impactando * altoFotograma), static_cast<float>(anchoFotograma),
                           static_cast<float>(altoFotograma)};
    DrawTexturePro(textura, fuente, destino, pivote, 0, WHITE);
}
