#include "enemigos/Botellas.h"

#include "comun/AreaJuego.h"
#include "nivel/MarcoNivel.h"

namespace {
// The bottle's probes reach its very bottom, so it lands as its base touches.
constexpr double SONDA_INFERIOR = 0.5;
const Tira TIRAS[] = {{"resources/enemyBotella/walk.png", 4}};
// Beyond this many of its own sizes outside the window a bottle is lost: out
// of reach of a player wrapping round the bottom edge.
constexpr float MARGEN_FUERA = 2;
}  // namespace

Botellas::Botellas(float escala_, float pasoY_, float pasoX_, float fotogramasPorSegundo_, Rectangle rect,
                   int /*numero*/, int haciaDerecha_) {
    cargarTiras(TIRAS);
    iniciar(escala_, 2.0f, pasoY_, pasoX_);
    anchoOrigen = ANCHO_ORIGEN;
    tipo = TIPO_BOTELLA;
    destino = rect;
    // Drawn about its centre, whatever the window size it was thrown at.
    pivote = {rect.width / 2, rect.height / 2};
    fotogramasPorSegundo = static_cast<int>(fotogramasPorSegundo_);
    divisorTick = 2;
    haciaDerecha = haciaDerecha_;
    quitar = false;
}

void Botellas::actualizar(const Rectangle&, const Rectangle&) {
    reescalar();
    unidadX = unidadY = destino.width * 0.03125;
    const int lado = haciaDerecha == 1 ? 1 : -1;
    destino.x = static_cast<float>(destino.x + lado * pasoX * unidadX);
    mirarHacia(lado);
    destino.y = static_cast<float>(destino.y + pasoY * unidadY);
    if (perdida()) quitar = true;
    animar();
}

// A bottle never turns back, so once it is well outside the window it can
// touch nothing any more. One that missed both platforms would otherwise stay
// in the list for the rest of the boss fight: when the list shifts under it,
// its place may hold the side code another enemy left there, which lets it
// through the floor, and past the 28th place it has no side memory at all.
bool Botellas::perdida() const {
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const float w = destino.width;
    const float h = destino.height;
    return destino.y - h / 2 > H + MARGEN_FUERA * h || destino.x - w / 2 > W + MARGEN_FUERA * w ||
           destino.x + w / 2 < -MARGEN_FUERA * w;
}

// Its platform is set only by a landing, which already removes it.
void Botellas::comprobarSuelo() {
    if (estaDePie()) {
        enAire = false;
        quitar = true;
    } else {
        enAire = true;
    }
}

void Botellas::colisionBloque(Bloque& b, int indice) {
    if (!tocaBloque(b, SONDA_INFERIOR)) {
        b.escribirLadoEnemigo(indice, clasificarBloque(b, 0.5f, SONDA_INFERIOR));
        return;
    }
    const float mitadAncho = destino.width / 2;
    switch (b.leerLadoEnemigo(indice)) {
        case LADO_DERECHA:
            destino.x = b.izquierda - mitadAncho;
            quitar = true;
            break;
        case LADO_IZQUIERDA:
            destino.x = b.derecha + mitadAncho;
            quitar = true;
            break;
        case LADO_ABAJO:
            destino.y = b.arriba - destino.height / 2;
            alturaSubida = 0;
            plataformaActual = b;
            quitar = true;
            break;
        default:
            break;  // coming from below, it flies through
    }
}

void Botellas::colisionMarco(const MarcoNivel& marco) { chocarParedes(marco.anchoPared, marco.paredDerecha); }

void Botellas::chocarParedes(float izquierda, float derecha) {
    const float mitad = destino.width / 2;
    if (destino.x + mitad > derecha || izquierda > destino.x - mitad) {
        pasoX = 0;
        quitar = true;
    }
}
