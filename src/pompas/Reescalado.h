#pragma once
#include "raylib.h"

// Keeps a centre-based sprite proportional to the window: when the height
// changed since the size it last saw, its height becomes H / 14.0625 and its y
// follows the window; the same for the width with W / 25. The pivot stays at
// half the size. Used by bubbles and fruits (32 × 32 at 800 × 450).
void reescalarCentrado(Rectangle& destino, Vector2& pivote, int& ultimoAlto, int& ultimoAncho);
