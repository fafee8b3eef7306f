/*
 * Runs the purple flyer. The constructor picks its picture strips, sets a leftward heading,
 * reseeds the shared random generator from the clock's whole seconds and rolls the death jump.
 * Each frame, when pasoComun() returns false, `actualizar` picks a target among the two players,
 * moves diagonally through `volar` and wraps vertically, then animates in every case. When it
 * touches a block, `colisionBloque` bounces it using the side recorded earlier for that block
 * index; otherwise it records that side for a later frame. `rebotar` reverses the heading, and
 * outside the "Original" mode a high roll aims it at the target.
 */
#include "enemigos/Morado.h"

#include "comun/Azar.h"
#include "comun/Reloj.h"

namespace {
// One strip for each picture set, in the order walk, dead, water, angry.
const Tira TIRAS[] = {
    {"resources/enemyMorado/moradoWalk.png", 2},
    {"resources/enemyMorado/moradoDead.png", 4},
    {"resources/enemyMorado/moradoWater.png", 2},
    {"resources/enemyMorado/moradoAngry.png", 2},
};
}  // namespace

Morado::Morado(const Nacimiento& n) {
    construirFamilia(TIRAS, TIPO_MORADO, n);
    objetivo = n.aparicion;
    haciaDerecha = 0;
    // Flyers built in the same second of a game share their random numbers.
    azar().resembrar(static_cast<std::uint64_t>(milisegundos() / 1000));
    sortearSaltoMuerte();
}

void Morado::actualizar(const Rectangle& jugador1, const Rectangle& jugador2) {
    if (!pasoComun()) {
        objetivo = elegirObjetivo(jugador1, jugador2);
        volar();
        envolverVertical();
    }
    animar();
}

void Morado::volar() {
    // The step is a sixteenth of the width. For a 32-pixel width that is 2 pixels, or 3 when
    // angry.
    pasoX = destino.width * 0.0625f;
    if (enfadado) {
        animacion = ANIMACION_ENFADADO;
        pasoX = destino.width * 1.5f * 0.0625f;
    }
    pasoY = destino.height / 10;
    // A dying flyer only sinks at half the vertical step and keeps no heading.
    if (muriendo) {
        animacion = ANIMACION_MUERTO;
        destino.y += pasoY * 0.5f;
        return;
    }
    // Any heading value other than 0 or 1 leaves that axis unmoved.
    if (haciaDerecha == 0) {
        destino.x -= pasoX;
        mirarHacia(-1);
    } else if (haciaDerecha == 1) {
        destino.x += pasoX;
        mirarHacia(+1);
    }
    if (haciaArriba == 0)
        destino.y += pasoY;
    else if (haciaArriba == 1)
        destino.y -= pasoY;
}

void Morado::colisionBloque(Bloque& bloque, int indice) {
    if (ignoraBloques()) return;
    if (tocaBloque(bloque))
        rebotar(bloque.leerLadoEnemigo(indice), bloque);
    else
        bloque.escribirLadoEnemigo(indice, clasificarBloque(bloque));
}

// Only the heading changes: while it still overlaps the block the same bounce
// (with a new roll) comes again every frame.
void Morado::rebotar(int lado, const Bloque& bloque) {
    // Side codes outside the LADO_DERECHA..LADO_ARRIBA range, such as no contact, cause no bounce.
    if (lado < LADO_DERECHA || lado > LADO_ARRIBA) return;
    tirada = azar().entero(100) + 1;
    // With the threshold at 90, rolls 91 to 100 re-aim the flyer, which is one bounce in ten on
    // average.
    const bool reapuntar = !modoOriginal && tirada > umbralPersecucion;
    // 1 turns it right, toward a target whose x is larger.
    const int haciaObjetivoX = objetivo.x > destino.x ? 1 : 0;
    // At a side bounce it turns upward when the target is lower down.
    const int verticalObjetivo = objetivo.y > destino.y ? 1 : 0;
    switch (lado) {
        case LADO_DERECHA:
            haciaDerecha = 0;
            if (reapuntar) haciaArriba = verticalObjetivo;
            break;
        case LADO_IZQUIERDA:
            haciaDerecha = 1;
            if (reapuntar) haciaArriba = verticalObjetivo;
            break;
        case LADO_ABAJO:
            // Bouncing off a block's bottom side records that block as its current platform.
            plataformaActual = bloque;
            haciaArriba = 1;
            if (reapuntar) haciaDerecha = haciaObjetivoX;
            break;
        case LADO_ARRIBA:
            haciaArriba = 0;
            if (reapuntar) haciaDerecha = haciaObjetivoX;
            break;
    }
}

