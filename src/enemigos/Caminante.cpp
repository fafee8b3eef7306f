/*
 * Helpers for a walking enemy. sondear sets three sensors from each block it is given, and the
 * sensors stay set until limpiarSensores clears them. Every jump runs through vuelo, one frame per
 * call: it rises until alturaSubida passes alturaSalto, then falls until it lands. A direction
 * flag left set makes the next call resume the same jump.
 */
#include "enemigos/Caminante.h"

namespace {
constexpr float MARGEN_SONDA_ARRIBA = 8;   // the centre must be this far inside the platform above
}  // namespace

// True when the target's y lies within this rectangle's vertical span: with y 100 and height 32 it
// accepts 100 to 132.
bool Caminante::nivelado(const Rectangle& t) const {
    return destino.y <= t.y && t.y <= destino.y + destino.height;
}

void Caminante::iniciarSalto() {
    saltando = true;
    bajando = false;
    enAire = true;
}

void Caminante::limpiarSaltos() {
    saltoArribaDerecha = saltoHuecoDerecha = saltoArribaIzquierda = saltoHuecoIzquierda = false;
    preparandoSalto = eligeArribaIzquierda = eligeArribaDerecha = false;
}

// A jump that ends high up (not landed, not back at its take-off height) keeps
// its flags, and the kept flag starts the same jump again.
void Caminante::terminarSalto(float objetivoX) {
    saltando = false;
    bajando = true;
    contadorPreparacion = 0;
    // Below 5 it has landed or is back near its take-off height; only then are the jump flags
    // cleared.
    if (alturaSubida < 5) limpiarSaltos();
    // It turns toward the target; a target exactly level in x leaves it facing left.
    haciaDerecha = objetivoX > destino.x ? 1 : 0;
}

bool Caminante::intentarSaltoHueco(const Rectangle& t, float avance, float subida) {
    if (preparandoSalto) return false;
    const float x = destino.x;
    // Jumps right over a gap when resuming, or when the target is level, no floor lies ahead on
    // the right, and the target is more than toleranciaX away.
    if (saltoHuecoDerecha || (nivelado(t) && !sensorSueloDerecha && t.x - toleranciaX > x)) {
        saltoHueco(+1, avance, subida, t.x);
        return true;
    }
    if (saltoHuecoIzquierda || (nivelado(t) && !sensorSueloIzquierda && x > t.x + toleranciaX)) {
        saltoHueco(-1, avance, subida, t.x);
        return true;
    }
    return false;
}

void Caminante::saltoHueco(int lado, float avance, float subida, float objetivoX) {
    // The first call only lifts off; sideways travel starts on the next call.
    if (!saltando) {
        iniciarSalto();
        return;
    }
    vuelo(SALTO_HUECO, lado, lado * avance * pasoY, subida, subida, objetivoX);
}

void Caminante::saltoVertical(float bajada, float objetivoX) {
    if (prepararSalto()) return;
    vuelo(SALTO_VERTICAL, 0, 0, 1, bajada, objetivoX);
}

bool Caminante::prepararSalto() {
    // This is the wind-up: it looks left for PREPARACION_IZQUIERDA frames, then right, and jumps
    // once the counter reaches PREPARACION.
    if (contadorPreparacion >= PREPARACION) return false;
    mirarHacia(contadorPreparacion < PREPARACION_IZQUIERDA ? -1 : +1);
    contadorPreparacion += 1;
    preparandoSalto = true;
    return true;
}

void Caminante::vuelo(FormaSalto forma, int lado, float dx, float subida, float bajada, float objetivoX) {
    const float s = pasoY;
    float& a = alturaSubida;
    auto marcar = [&] {
        if (forma == SALTO_VERTICAL) return;
        haciaDerecha = lado > 0 ? 1 : 0;
        if (forma == SALTO_HUECO)
            (lado > 0 ? saltoHuecoDerecha : saltoHuecoIzquierda) = true;
        else
            (lado > 0 ? saltoArribaDerecha : saltoArribaIzquierda) = true;
        mirarHacia(lado);
    };
    if (alturaSalto >= a && !bajando) {
        destino.x += dx;
        destino.y -= s;
        // subida scales how fast the count grows per pixel climbed. With pasoY 2, subida 1 and
        // alturaSalto 40, it rises 21 frames and the count ends at 42.
        a += subida * s;
        if (forma == SALTO_VERTICAL) preparandoSalto = true;
        marcar();
    } else if (a >= alturaSalto) {
        bajando = true;
        destino.y += s;
        a -= s;
    } else if (a > 0 && bajando && enAire) {
        destino.x += dx;
        destino.y += s;
        a -= bajada * s;
        marcar();
    } else {
        terminarSalto(objetivoX);
    }
}

void Caminante::patrullar() {
    const int lado = haciaDerecha == 1 ? 1 : -1;
    destino.x += lado * pasoX;
    mirarHacia(lado);
}

// Side blocks stop the walker and turn it; one below is landed on; one above
// is jumped through.
void Caminante::reaccionarBloque(int lado, const Bloque& b) {
    switch (lado) {
        case LADO_DERECHA:
            haciaDerecha = 0;
            // The x position is its centre, so half its width sets it flush against the block.
            destino.x = b.izquierda - destino.width / 2;
            break;
        case LADO_IZQUIERDA:
            haciaDerecha = 1;
            destino.x = b.derecha + destino.width / 2;
            break;
        case LADO_ABAJO:
            enAire = false;
            alturaSubida = 0;
            destino.y = b.arriba - destino.height / 2;
            plataformaActual = b;
            break;
        default: break;
    }
}

void Caminante::sondear(const Bloque& b) {
    const float x = destino.x;
    const float y = destino.y;
    const float w = destino.width;
    const float h = destino.height;
    // It senses a platform above when this reach point lies inside a block and its centre is more
    // than 8 pixels inside that block's sides.
    const float alcance = y - alturaSalto + h;
    if (b.arriba < alcance && alcance < b.abajo && b.izquierda + MARGEN_SONDA_ARRIBA < x &&
        x < b.derecha - MARGEN_SONDA_ARRIBA)
        sensorArriba = true;
    // The floor probes sit three quarters of its width to each side and a quarter of its height
    // below its base; finding no block there means a gap.
    if (b.contiene(x - 0.75f * w, y + 0.75f * h)) sensorSueloIzquierda = true;
    if (b.contiene(x + 0.75f * w, y + 0.75f * h)) sensorSueloDerecha = true;
}

void Caminante::limpiarSensores() { sensorArriba = sensorSueloDerecha = sensorSueloIzquierda = false; }
