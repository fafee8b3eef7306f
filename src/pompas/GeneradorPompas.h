#pragma once
#include <memory>

#include "pompas/Pompa.h"
#include "raylib.h"

// The level's own bubble source: from the third level on, a bubble every five
// seconds from above or below the window, some of them water or lightning.
class GeneradorPompas {
public:
    static constexpr int TIPOS = 10;  // level types with an interval of their own

    unsigned char tipoNivel = 0;  // the level index; also selects the air currents
    int contador = 0;
    int intervalo[TIPOS] = {0, 300, 300, 300, 300, 300, 300, 300, 300, 300};
    Texture2D texturaA{};
    Texture2D texturaB{};
    int altoBase = 450;  // the size generated bubbles are designed for
    int anchoBase = 800;

    void establecerNivel(int n);
    // One frame: the bubble made now, or empty.
    std::shared_ptr<Pompa> generar();

private:
    std::shared_ptr<Pompa> crear() const;
};
