/*
 * Moves a ten-square water stream over the map, one square per frame, and tests what it catches.
 * Only the head is steered, by moverCabeza: it falls a square per frame until it lands on a block,
 * then walks a square per frame, turns at blocks and at the inner walls, and falls again off the
 * end of its support block. Every other segment copies the state its predecessor had before the
 * frame, so the body traces the head's path, one frame behind per segment. Once the tail drops
 * below the play area, the stream is parked off screen and deactivated until iniciar starts it
 * again.
 */
#include "nivel/Agua.h"

#include "comun/AreaJuego.h"
#include "comun/Diagnostico.h"
#include "comun/Reescalado.h"
#include "nivel/Mapa.h"

namespace {

// A segment is a fixed fraction of the play area, so the stream scales with the window: on an area
// 800 wide a segment is 800 / 61.5 ≈ 13 px wide.
float anchoTramo() { return anchoJuego() / 61.5f; }
float altoTramo() { return altoJuego() / 34.6f; }

// Corners of a centre-based rectangle, in the order the catches test them:
// bottom-right, top-right, top-left, bottom-left.
struct Esquina {
    float x, y;
    bool abajo;
};

// The rectangles handed in here are centre-based, unlike TramoAgua::rect, whose x and y are its
// top-left corner.
void esquinas(const Rectangle& r, Esquina out[4]) {
    const float izq = r.x - r.width / 2, der = r.x + r.width / 2;
    const float arr = r.y - r.height / 2, aba = r.y + r.height / 2;
    out[0] = {der, aba, true};
    out[1] = {der, arr, false};
    out[2] = {izq, arr, false};
    out[3] = {izq, aba, true};
}

// Source x of a segment's frame in the water strip.
float fotogramaTramo(int i, const TramoAgua& t) {
    // Head and tail have end frames of their own; a middle segment that just landed or tipped over
    // uses a corner frame chosen by its direction, and any other uses 64 while flowing or 72 while
    // falling.
    if (i == 0) return t.cayendo ? 8 : (t.haciaDerecha ? 24 : 16);
    if (i == Agua::TRAMOS - 1) return t.cayendo ? 0 : (t.haciaDerecha ? 16 : 24);
    if (t.cambiado) return t.cayendo ? (t.haciaDerecha ? 48 : 56) : (t.haciaDerecha ? 32 : 40);
    return t.cayendo ? 72 : 64;
}

}  // namespace

Agua::Agua(Rectangle inicio, bool haciaDerecha, Texture2D textura, int cantidadBloques) {
    for (TramoAgua& t : tramos) {
        t.rect = inicio;
        t.textura = textura;
        t.cantidadBloques = cantidadBloques;
        t.haciaDerecha = haciaDerecha;
    }
    activa = true;
    anchoRecordado = anchoJuego();
    altoRecordado = altoJuego();
}

void Agua::iniciar(float x, float y, bool haciaDerecha) {
    // A second burst while water flows does nothing: there is a single stream.
    if (activa) return;
    TramoAgua& cabeza = tramos[0];
    cabeza.rect = {x, y, anchoTramo(), altoTramo()};
    cabeza.haciaDerecha = haciaDerecha;
    anchoRecordado = anchoJuego();
    altoRecordado = altoJuego();
    activa = true;
}

void Agua::fijarCantidadBloques(int cantidad) {
    for (TramoAgua& t : tramos) t.cantidadBloques = cantidad;
}

// A stream left flowing by the previous game can meet a new window size: every
// segment keeps its place relative to the window and takes the new size. A
// minimised window (size 0) changes nothing.
void Agua::reescalar(int W, int H) {
    // Only a dimension reported as changed is touched, and its remembered size is updated with it,
    // so the next call measures change from this size.
    const Reescalado r = reescaladoVentana(anchoRecordado, altoRecordado, W, H);
    for (TramoAgua& t : tramos) {
        if (r.ancho) {
            t.rect.x *= r.razonAncho;
            t.rect.width = W / 61.5f;
        }
        if (r.alto) {
            t.rect.y *= r.razonAlto;
            t.rect.height = H / 34.6f;
        }
    }
    if (r.ancho) anchoRecordado = W;
    if (r.alto) altoRecordado = H;
}

void Agua::actualizar(const Mapa& mapa, float paredIzquierda, float paredDerecha) {
    if (!activa) return;
    // Called every frame, so a resize during the flow is followed before the head moves.
    reescalar(anchoJuego(), altoJuego());

    // Segment 1 inherits the head's state from before its move, which is what makes the body lag
    // one frame per segment.
    const TramoAgua cabezaPrevia = tramos[0];
    moverCabeza(mapa);

    // The test is on the tail, so the whole stream has fallen out before it disappears; the
    // squares are parked at -20, away from the play area.
    if (tramos[TRAMOS - 1].rect.y >= 1.1f * altoJuego()) {
        for (TramoAgua& t : tramos) t.rect.x = t.rect.y = -20;
        activa = false;
        return;
    }

    // The body follows: each segment takes the state its predecessor had.
    TramoAgua previo = cabezaPrevia;
    for (int i = 1; i < TRAMOS; ++i) {
        // Each old state is saved before it is overwritten, so the next segment receives this
        // segment's state from before the frame, not the new one.
        const TramoAgua actual = tramos[i];
        // Only position, direction and the two flags travel down the body; texture, block count
        // and indiceApoyo stay with each segment.
        tramos[i].rect = previo.rect;
        tramos[i].cayendo = previo.cayendo;
        tramos[i].haciaDerecha = previo.haciaDerecha;
        tramos[i].cambiado = previo.cambiado;
        previo = actual;
    }

    TramoAgua& cabeza = tramos[0];
    if (cabeza.haciaDerecha && cabeza.rect.x + cabeza.rect.width > paredDerecha) {
        cabeza.rect.x = paredDerecha - cabeza.rect.width;
        cabeza.haciaDerecha = false;
    } else if (!cabeza.haciaDerecha && cabeza.rect.x < paredIzquierda) {
        cabeza.rect.x = paredIzquierda;
        cabeza.haciaDerecha = true;
    }
}

void Agua::moverCabeza(const Mapa& mapa) {
    TramoAgua& c = tramos[0];
    Rectangle& r = c.rect;
    const float w = r.width, h = r.height;
    const int total = static_cast<int>(mapa.bloques.size());
    // Only the first cantidadBloques blocks are tested, capped at the map's size so a larger count
    // cannot index past the vector.
    const int probados = c.cantidadBloques < total ? c.cantidadBloques : total;
    c.cambiado = false;

    // A falling head drops one full square and lands on the first tested block holding any of six
    // probe points: three across the width, at half and at a quarter of the height.
    if (c.cayendo) {
        r.y += h;
        for (int k = 0; k < probados; ++k) {
            const Bloque& b = mapa.bloques[k];
            const float xs[3] = {r.x + w - 1, r.x + w / 2, r.x + 1};
            const float ys[2] = {r.y + h / 2, r.y + h / 4};
            bool aterriza = false;
            for (float py : ys)
                for (float px : xs) aterriza = aterriza || b.contiene(px, py);
            if (aterriza) {
                c.cayendo = false;
                c.cambiado = true;
                // The square is snapped onto the block's top, and the block is remembered as the
                // only support the walk checks.
                r.y = b.arriba - h;
                c.indiceApoyo = k;
                return;
            }
        }
        return;
    }

    // A walking head moves one full square and probes two columns on its leading side at three
    // heights; a hit puts it flush against the block's side and reverses it.
    r.x += c.haciaDerecha ? w : -w;
    const float ys[3] = {r.y + h, r.y + h / 2, r.y};
    for (int k = 0; k < probados; ++k) {
        const Bloque& b = mapa.bloques[k];
        const float xs[2] = {c.haciaDerecha ? r.x + w : r.x, c.haciaDerecha ? r.x + w / 2 : r.x - w / 2};
        bool choca = false;
        for (float px : xs)
            for (float py : ys) choca = choca || b.contiene(px, py);
        if (choca) {
            r.x = c.haciaDerecha ? b.izquierda - w : b.derecha;
            c.haciaDerecha = !c.haciaDerecha;
            return;
        }
    }

    // Support is one pixel below either bottom corner, and only on the remembered block: leaving
    // it starts a fall even when another block lies next to it.
    const bool hayApoyo = c.indiceApoyo >= 0 && c.indiceApoyo < total;
    const bool apoyada = hayApoyo && (mapa.bloques[c.indiceApoyo].contiene(r.x, r.y + h + 1) ||
                                      mapa.bloques[c.indiceApoyo].contiene(r.x + w, r.y + h + 1));
    if (!apoyada) {
        c.cayendo = true;
        c.cambiado = true;
        Diagnostico::aguaEnElAire();
    }
}

void Agua::dibujar() const {
    if (!activa) return;
    for (int i = 0; i < TRAMOS; ++i) {
        const TramoAgua& t = tramos[i];
        DrawTexturePro(t.textura, {fotogramaTramo(i, t), 0, 8, 8}, t.rect, {0, 0}, 0, WHITE);
    }
}

// Any of the player's four corners inside a segment catches, strictly inside in x and edges
// included in y. The first segment found, head first, is stored in indicePortador, and any
// immunity other than 0 prevents the catch.
bool Agua::atraparJugador(const Rectangle& jugador, int inmunidad) {
    if (!activa || inmunidad != 0) return false;
    Esquina e[4];
    esquinas(jugador, e);
    for (int i = 0; i < TRAMOS; ++i) {
        const Rectangle& s = tramos[i].rect;
        for (const Esquina& q : e) {
            if (s.y <= q.y && q.y <= s.y + s.height && s.x < q.x && q.x < s.x + s.width) {
                indicePortador = i;
                return true;
            }
        }
    }
    return false;
}

int Agua::tramoQueAtrapa(const Rectangle& enemigo) const {
    if (!activa) return -1;
    Esquina e[4];
    esquinas(enemigo, e);
    for (int i = 0; i < TRAMOS; ++i) {
        const Rectangle& s = tramos[i].rect;
        for (const Esquina& q : e) {
            // Bottom corners reach 5 px further, so an enemy walking on the
            // stream's own platform is swept up.
            const float margen = q.abajo ? 5.0f : 0.0f;
            if (s.y - margen <= q.y && q.y <= s.y + s.height + margen && s.x < q.x && q.x < s.x + s.width)
                return i;
        }
    }
    return -1;
}
