#pragma once

// The play size: the W × H the simulation plays in. In ordinary play it is the
// window's size when a game starts; a replay or an online game fixes it for the
// whole game, so the same inputs play out the same whatever the window does.
// Until a size is fixed it follows the window.
struct AreaJuego {
    int ancho = 0;
    int alto = 0;
};

int anchoJuego();
int altoJuego();
AreaJuego areaJuego();
// Fixes the play size; a size of 0 × 0 lets it follow the window again.
void fijarAreaJuego(AreaJuego area);
