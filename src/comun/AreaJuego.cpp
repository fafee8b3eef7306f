/*
 * Stores the fixed play size; each side reads the window while unfixed.
 */
#include "comun/AreaJuego.h"

#include "raylib.h"

namespace {
AreaJuego fijada;
}

int anchoJuego() { return fijada.ancho > 0 ? fijada.ancho : GetScreenWidth(); }
int altoJuego() { return fijada.alto > 0 ? fijada.alto : GetScreenHeight(); }
AreaJuego areaJuego() { return {anchoJuego(), altoJuego()}; }
// Either side non-positive clears both back to zero.
void fijarAreaJuego(AreaJuego area) { fijada = area.ancho > 0 && area.alto > 0 ? area : AreaJuego{}; }
