#pragma once
#include "raylib.h"

// The few shapes every folder measures with. Sprites keep their rectangle
// centre-based (x and y are the centre), so their edges are half a size away.

inline float bordeIzquierdo(const Rectangle& c) { return c.x - c.width / 2; }
inline float bordeDerecho(const Rectangle& c) { return c.x + c.width / 2; }
inline float bordeSuperior(const Rectangle& c) { return c.y - c.height / 2; }
inline float bordeInferior(const Rectangle& c) { return c.y + c.height / 2; }

// v strictly between a and b: touching an edge is not inside.
inline bool entreAbierto(double a, double v, double b) { return a < v && v < b; }

// v between a and b, both edges included.
inline bool entreCerrado(double a, double v, double b) { return a <= v && v <= b; }

// A point inside a corner-based rectangle, edges included: the one hit test
// of every clickable item of the menus, so a press on an item's last column
// or row of pixels counts (raylib's own test leaves them out).
inline bool dentroConBordes(Vector2 p, Rectangle r) {
    return entreCerrado(r.x, p.x, r.x + r.width) && entreCerrado(r.y, p.y, r.y + r.height);
}
