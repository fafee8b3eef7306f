// The scenery's lettering: the game's one pixel font (comun/glifos.h), rows
// 0–6 of each character.
#include "glifos.h"
#include "lienzo.h"

bool pixelFuente(char ch, int fx, int fy) {
    for (const Glifo& g : GLIFOS)
        if (g.ch[0] == ch && g.ch[1] == '\0') return tintaGlifo(g, fx, fy);
    return false;  // space and anything unknown are blank
}
