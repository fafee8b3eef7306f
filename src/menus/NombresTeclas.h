#pragma once

#include <string>

#include "comun/FamiliaMando.h"

// The name the options screen shows for a raylib key code: 'Cursor left',
// 'Space', 'A', 'F1', 'Keypad 7' … Any code without a name, including 0 and
// negative ones, reads "Undefined".
std::string nombreTecla(int codigo);

// The name the options screen shows for a raylib pad button code, by the
// usual pad's face labels: 'A', 'B', 'Start', 'D-pad up' … Any other code
// reads "Undefined".
std::string nombreBoton(int codigo);

// The same as the pad in hand marks it: the second family's shapes, its
// share and options buttons and numbered shoulders; the third family's minus,
// plus and its shoulders. The first family, and no pad, as nombreBoton.
std::string nombreBoton(int codigo, FamiliaMando familia);
