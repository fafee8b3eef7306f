/*
 * A point-in-rectangle test that counts both edges as inside.
 */
#include "menus/ZonaRaton.h"

bool dentroConBordes(Vector2 punto, Rectangle zona) {
    return punto.x >= zona.x && punto.x <= zona.x + zona.width && punto.y >= zona.y &&
           punto.y <= zona.y + zona.height;
}
