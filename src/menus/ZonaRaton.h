#pragma once
#include "raylib.h"

// The one hit test of every clickable item of the menus: an item's right and
// bottom edges belong to it, so a press on its last column or row of pixels
// counts (raylib's own test leaves them out).
bool dentroConBordes(Vector2 punto, Rectangle zona);
