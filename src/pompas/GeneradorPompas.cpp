#include "pompas/GeneradorPompas.h"

#include <cstdlib>

#include "comun/Reescalado.h"

void GeneradorPompas::establecerNivel(int n) {
    tipoNivel = static_cast<unsigned char>(n);
    contador = 0;
}

std::shared_ptr<Pompa> GeneradorPompas::generar() {
    ++contador;
    // The boss level (index 10) and anything beyond have no interval and make
    // no bubbles.
    if (tipoNivel >= TIPOS) return nullptr;
    if (contador < intervalo[tipoNivel]) return nullptr;
    contador = 0;
    if (tipoNivel < 2) return nullptr;
    return crear();
}

std::shared_ptr<Pompa> GeneradorPompas::crear() const {
    const float W = static_cast<float>(GetScreenWidth());
    const float H = static_cast<float>(GetScreenHeight());
    const int t = tipoNivel;
    // Types 2, 3 and 9 rise from below the window, the others fall from above.
    const float fy = (t == 2 || t == 3 || t == 9) ? 1.0711f : -0.0711f;
    const float fx1 = t <= 5 ? 0.3125f : 0.35f;
    const float fx2 = t <= 5 ? 0.6875f : 0.65f;

    const int r1 = std::rand();
    const int r2 = std::rand();
    const Texture2D textura = r1 % 100 > 49 ? texturaB : texturaA;
    const float fx = r2 % 2 == 0 ? fx1 : fx2;
    const int vida = t == 2 ? 3600 : 7200;
    auto p = std::make_shared<Pompa>(textura, Rectangle{fx * W, fy * H, 32, 32}, 0.0f, 0.0f, vida, false);
    p->delNivel = true;

    if ((t == 4 || t == 5 || t == 7) && std::rand() % 100 < 50) p->hacerAgua();
    if (t == 8 && std::rand() % 100 < 50) p->hacerRayo();
    if (t == 9) p->hacerRayo();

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
