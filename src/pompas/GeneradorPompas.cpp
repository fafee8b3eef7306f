/*
 * Turns the level row's generator settings into a timed supply of level bubbles. generar counts
 * its calls and makes one bubble when the count reaches the interval. crear places the bubble just
 * off the top or bottom edge at one of two width fractions, picks one of two textures at random
 * and may turn it into water or lightning. establecerNivel selects the row and restarts the count.
 */
#include "pompas/GeneradorPompas.h"

#include "comun/AreaJuego.h"
#include "comun/Azar.h"
#include "comun/Reescalado.h"

void GeneradorPompas::establecerNivel(int n) {
    tipoNivel = static_cast<unsigned char>(n);
    contador = 0;
}

std::shared_ptr<Pompa> GeneradorPompas::generar() {
    const int intervalo = nivel().generador.intervalo;
    // An interval of 0 or less makes no bubbles. With 300, the 300th call after a reset returns
    // one and the count starts over.
    if (intervalo <= 0) return nullptr;
    if (++contador < intervalo) return nullptr;
    contador = 0;
    return crear();
}

std::shared_ptr<Pompa> GeneradorPompas::crear() const {
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const GeneradorNivel& g = nivel().generador;
    // At H 450, 0.0711 of the height is about 32 pixels, one bubble's height, so the bubble starts
    // just out of view.
    const float fy = g.desdeAbajo ? 1.0711f : -0.0711f;

    const int r1 = azar().entero(100);
    const int r2 = azar().entero(2);
    const Texture2D textura = r1 > 49 ? texturaB : texturaA;
    const float fx = r2 == 0 ? g.x1 : g.x2;
    auto p = std::make_shared<Pompa>(textura, Rectangle{fx * W, fy * H, 32, 32}, 0.0f, 0.0f, g.vida, false);
    p->delNivel = true;

    // A sure content draws no number.
    if (g.especial != ESPECIAL_NINGUNO && (g.probabilidad >= 100 || azar().entero(100) < g.probabilidad)) {
        if (g.especial == ESPECIAL_AGUA)
            p->hacerAgua();
        else
            p->hacerRayo();
    }

    // The size changes only when the window differs from the design size, and the pivot stays at
    // the sprite's centre.
    if (H != altoBase) {
        p->destino.height = altoSprite(H);
        p->pivote.y = p->destino.height / 2;
    }
    if (W != anchoBase) {
        p->destino.width = anchoSprite(W);
        p->pivote.x = p->destino.width / 2;
    }
    return p;
}
