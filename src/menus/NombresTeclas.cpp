#include "menus/NombresTeclas.h"

#include <string>

namespace {

struct NombreTecla {
    int codigo;
    const char* nombre;
};

// Keys whose names are not a run of digits, letters or numbered keys.
constexpr NombreTecla NOMBRES[] = {
    {32, "Space"},
    {39, "'"},
    {44, ","},
    {45, "-"},
    {46, "."},
    {47, "/"},
    {59, ";"},
    {61, "="},
    {91, "["},
    {92, "''"},
    {93, "]"},
    {96, "`"},
    {256, "Esc"},
    {257, "Enter"},
    {258, "Tab"},
    {259, "Backspace"},
    {260, "Ins"},
    {261, "Del"},
    {262, "Cursor right"},
    {263, "Cursor left"},
    {264, "Cursor down"},
    {265, "Cursor up"},
    {266, "Page up"},
    {267, "Page down"},
    {268, "Home"},
    {269, "End"},
    {280, "Caps lock"},
    {281, "Scroll down"},
    {282, "Num lock"},
    {283, "Print screen"},
    {284, "Pause"},
    {330, "Keypad ."},
    {331, "Keypad /"},
    {332, "Keypad *"},
    {333, "Keypad -"},
    {334, "Keypad +"},
    {335, "Keypad Enter"},
    {336, "Keypad ="},
    {340, "Shift left"},
    {341, "Control left"},
    {342, "Alt left"},
    {343, "Super left"},
    {344, "Shift right"},
    {345, "Control right"},
    {346, "Alt right"},
    {347, "Super right"},
    {348, "KB menu"},
};

// Runs of consecutive codes named by a prefix and a counter.
struct SerieTeclas {
    int primero;
    int ultimo;
    const char* prefijo;
    int primerNumero;  // -1: the key's own character (digits and letters)
};

constexpr SerieTeclas SERIES[] = {
    {48, 57, "", -1},          // "0" … "9"
    {65, 90, "", -1},          // "A" … "Z"
    {290, 301, "F", 1},        // "F1" … "F12"
    {320, 329, "Keypad ", 0},  // "Keypad 0" … "Keypad 9"
};

}  // namespace

std::string nombreTecla(int codigo) {
    for (const NombreTecla& tecla : NOMBRES)
        if (tecla.codigo == codigo) return tecla.nombre;
    for (const SerieTeclas& serie : SERIES) {
        if (codigo < serie.primero || codigo > serie.ultimo) continue;
        if (serie.primerNumero < 0) return std::string(1, static_cast<char>(codigo));
        return serie.prefijo + std::to_string(serie.primerNumero + codigo - serie.primero);
    }
    return "Undefined";
}

namespace {

// In raylib's order, from code 1.
constexpr const char* NOMBRES_BOTONES[] = {
    "D-pad up", "D-pad right", "D-pad down", "D-pad left", "Y",     "B",       "A",       "X",      "LB",
    "LT",       "RB",          "RT",         "Back",       "Guide", "Start",   "L stick", "R stick",
};

}  // namespace

std::string nombreBoton(int codigo) {
    constexpr int cantidad = static_cast<int>(sizeof(NOMBRES_BOTONES) / sizeof(NOMBRES_BOTONES[0]));
    return codigo >= 1 && codigo <= cantidad ? NOMBRES_BOTONES[codigo - 1] : "Undefined";
}
