/*
 * Implements the ghost's ball. Each update rescales it and, while it flies, moves it sideways by
 * pasoX times a width-based unit. Any contact with a block or wall calls reventar, which zeroes
 * its step and switches to the burst image. Once the burst reaches its last column, the ball asks
 * for removal.
 */
#include "enemigos/Bola.h"

#include "nivel/MarcoNivel.h"

namespace {
// In the order of Bola::Animacion.
const Tira TIRAS[] = {{"resources/enemyBola/bolas.png", 4}, {"resources/enemyBola/bolasMuerte.png", 4}};
constexpr int COLUMNA_FINAL = 3;  // the burst ends on this column
}  // namespace

Bola::Bola(float escala_, float alturaSalto_, float pasoY_, float pasoX_, float fotogramasPorSegundo_,
           Rectangle destino_, bool haciaDerecha_, int ultimoAncho_, int ultimoAlto_, Vector2 pivote_) {
    cargarTiras(TIRAS);
    iniciar(escala_, alturaSalto_, pasoY_, pasoX_);
    tipo = TIPO_INVENCIBLE;
    destino = destino_;
    pivote = pivote_;
    haciaDerecha = haciaDerecha_ ? 1 : 0;
    ultimoAncho = ultimoAncho_;
    ultimoAlto = ultimoAlto_;
    fotogramasPorSegundo = static_cast<int>(fotogramasPorSegundo_);
    divisorTick = 2;
    enAire = true;
    quitar = false;
}

void Bola::actualizar(const Rectangle&, const Rectangle&) {
    reescalar();
    rectAnterior = destino;
    // The unit tracks window size: at 64 pixels wide it is 2, so a pasoX of 2 moves the ball 4
    // pixels a frame.
    unidad = destino.width / 32.0;
    if (animacion == VOLAR) {
        const int lado = haciaDerecha == 1 ? 1 : -1;
        destino.x = static_cast<float>(destino.x + lado * pasoX * unidad);
        mirarHacia(lado);
    }
    if (animar() && animacion == REVENTAR && columna == COLUMNA_FINAL) quitar = true;
}

void Bola::reventar() {
    pasoX = 0;
    animacion = REVENTAR;
}

// The probes reach a sixth of its width beyond each side, so it bursts just
// before it would enter a block.
void Bola::colisionBloque(Bloque& b, int) {
    const float x = destino.x;
    const float y = destino.y;
    const float w = destino.width;
    const float h = destino.height;
    const float delante = x + w / 2 + w / 6;
    const float detras = x - w / 2 - w / 6;
    const float arriba = y - h / 2;
    // The lower probes sit just above its base (0.49 rather than 0.5 of the height), so the floor
    // it flies along, whose top meets that base, does not burst it.
    const double abajo = y + 0.49 * h;
    if (b.contiene(delante, arriba) || b.contiene(delante, abajo) || b.contiene(detras, arriba) ||
        b.contiene(detras, abajo))
        reventar();
}

void Bola::colisionMarco(const MarcoNivel& marco) {
    const float mitad = destino.width / 2;
    // anchoPared is taken as the left wall's inner edge; crossing either wall by half its width
    // bursts it.
    if (destino.x + mitad > marco.paredDerecha || marco.anchoPared > destino.x - mitad) reventar();
}
