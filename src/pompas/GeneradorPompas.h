#pragma once
#include <memory>

#include "nivel/TablaNiveles.h"
#include "pompas/Pompa.h"
#include "raylib.h"

// The level's own bubble source, as its row of the level table says: from the
// third level on, a bubble every five seconds from above or below the window,
// some of them water or lightning.
class GeneradorPompas {
public:
    unsigned char tipoNivel = 0;  // the level index (level number - 1)
    int contador = 0;
    Texture2D texturaA{};
    Texture2D texturaB{};
    int altoBase = 450;  // the size generated bubbles are designed for
    int anchoBase = 800;

    void establecerNivel(int n);
    // The row of the level being played.
    const DatosNivel& nivel() const { return datosNivel(tipoNivel + 1); }
    // One frame: the bubble made now, or empty.
    std::shared_ptr<Pompa> generar();

private:
    std::shared_ptr<Pompa> crear() const;
};
