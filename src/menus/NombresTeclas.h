#pragma once

#include <string>

// The name the options screen shows for a raylib key code: 'Cursor left',
// 'Space', 'A', 'F1', 'Keypad 7' … Any code without a name, including 0 and
// negative ones, reads "Undefined".
std::string nombreTecla(int codigo);

// The name the options screen shows for a raylib pad button code, by the
// usual pad's face labels: 'A', 'B', 'Start', 'D-pad up' … Any other code
// reads "Undefined".
std::string nombreBoton(int codigo);
