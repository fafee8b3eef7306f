#include "enemigos/Blanco.h"

#include <cmath>

#include "enemigos/DibujoCelda.h"
#include "pompas/GestorPompas.h"  // up a floor: the world an enemy acts in and adds to

namespace {
// In the order of Blanco::Animacion.
const Tira TIRAS[] = {{"resources/enemyBlanco/blancoWalk.png", 2}, {"resources/enemyBlanco/blancoDead.png", 3}};
// Dead bands around the target: it stops this close on each axis.
constexpr float CERCA_X = 10;
constexpr float CERCA_Y = 5;
}  // namespace

Blanco::Blanco(float escala_, float alturaSalto_, float pasoY_, float pasoX_, float fotogramasPorSegundo_,
               Rectangle rect, const EstadoJugador* estadoJ1_, const EstadoJugador* estadoJ2_)
    : estadoJ1(estadoJ1_), estadoJ2(estadoJ2_) {
    cargarTiras(TIRAS);
    iniciar(escala_, alturaSalto_, pasoY_, pasoX_);
    tipo = TIPO_INVENCIBLE;
    destino = rect;
    fotogramasPorSegundo = static_cast<int>(fotogramasPorSegundo_);
    divisorTick = 4;
}

std::shared_ptr<Blanco> crearBlanco(GestorPompas& mundo) {
    return std::make_shared<Blanco>(2.0f, 40.0f, 1.0f, 2.0f, 60.0f, Rectangle{400, 70, 32, 32}, &mundo.estadoJ1,
                                    &mundo.estadoJ2);
}

bool Blanco::jugadorFuera() const {
    return (estadoJ1 != nullptr && estadoJ1->fuera) || (estadoJ2 != nullptr && estadoJ2->fuera);
}

void Blanco::actualizar(const Rectangle& jugador1, const Rectangle& jugador2) {
    if (jugadorFuera() && !muriendo) {
        // A player is out: the chaser starts vanishing, harmless from now on.
        muriendo = true;
        animacion = APARECER;
        return;
    }
    if (recienCreado) {
        animacion = APARECER;
        recienCreado = false;
    }
    reescalar();
    rectAnterior = destino;
    pasoX = destino.width * 0.0625f;
    const Rectangle objetivo = elegirObjetivo(jugador1, jugador2);
    if (contadorFase < DURACION_FASE) {
        contadorFase += 1;
    } else {
        contadorFase = 0;
        cambiarFase(objetivo);
    }
    acercarse(objetivo);
    animarBlanco();
}

// A leg of movement runs along the axis on which the target is farther away.
void Blanco::cambiarFase(const Rectangle& t) {
    if (moviendo) {
        ejeX = ejeY = 0;
        moviendo = false;
        return;
    }
    const float dx = destino.x - t.x;
    const float dy = destino.y - t.y;
    if (std::fabs(dx) >= std::fabs(dy)) {
        ejeX = dx > 0 ? -1 : 1;
        ejeY = 0;
    } else {
        ejeX = 0;
        ejeY = dy > 0 ? 1 : -1;
    }
    moviendo = true;
}

// Follows the target along the leg's axis only; the vertical leg moves by the
// horizontal step too, and keeps the facing of the last horizontal step.
void Blanco::acercarse(const Rectangle& t) {
    if (ejeX != 0) {
        if (destino.x > t.x + CERCA_X) {
            destino.x -= pasoX;
            mirarHacia(-1);
        } else if (destino.x < t.x - CERCA_X) {
            destino.x += pasoX;
            mirarHacia(1);
        }
    } else if (ejeY != 0) {
        if (destino.y > t.y + CERCA_Y)
            destino.y -= pasoX;
        else if (destino.y < t.y - CERCA_Y)
            destino.y += pasoX;
    }
}

// The appearing image runs to its third column, then hands over to walking;
// vanishing runs the same image and the chaser is gone there.
void Blanco::animarBlanco() {
    if (!animar() || animacion != APARECER || columna != COLUMNA_FINAL) return;
    if (muriendo)
        quitar = true;
    else
        animacion = CAMINAR;
}

void Blanco::dibujar() const { dibujarCeldaEnRango(*this); }
