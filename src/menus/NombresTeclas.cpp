/*
 * Turns raylib key and pad button codes into the names shown on screen. Keys are looked up first
 * in a table of single codes, then in runs of consecutive codes named by their character or by a
 * prefix and a counter. Pad buttons index a table in raylib's order, and the family overload
 * checks a table of family-specific labels before falling back to that table. Names starting with
 * "tecla." or "boton." are text keys resolved through Textos for the current language; any other
 * name is shown as written. Codes found nowhere read the "tecla.indefinida" text.
 */
#include "menus/NombresTeclas.h"

#include <cstring>
#include <string>

#include "config/Textos.h"
#include "raylib.h"

namespace {

// Names that are words come from the text tables; signs and letters read
// the same in every language.
std::string traducido(const char* nombre) {
    // Only the first six characters are compared, so "tecla.keypad" is resolved as a key while
    // "Keypad ." and "F" stay literal.
    const bool clave = std::strncmp(nombre, "tecla.", 6) == 0 || std::strncmp(nombre, "boton.", 6) == 0;
    return clave ? Textos::texto(nombre) : nombre;
}

struct NombreTecla {
    int codigo;
    const char* nombre;
};

// Keys whose names are not a run of digits, letters or numbered keys.
constexpr NombreTecla NOMBRES[] = {
    {32, "tecla.space"},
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
    {256, "tecla.esc"},
    {257, "tecla.enter"},
    {258, "tecla.tab"},
    {259, "tecla.backspace"},
    {260, "tecla.ins"},
    {261, "tecla.del"},
    {262, "tecla.cursor_right"},
    {263, "tecla.cursor_left"},
    {264, "tecla.cursor_down"},
    {265, "tecla.cursor_up"},
    {266, "tecla.page_up"},
    {267, "tecla.page_down"},
    {268, "tecla.home"},
    {269, "tecla.end"},
    {280, "tecla.caps_lock"},
    {281, "tecla.scroll_lock"},
    {282, "tecla.num_lock"},
    {283, "tecla.print_screen"},
    {284, "tecla.pause"},
    {330, "Keypad ."},
    {331, "Keypad /"},
    {332, "Keypad *"},
    {333, "Keypad -"},
    {334, "Keypad +"},
    {335, "Keypad Enter"},
    {336, "Keypad ="},
    {340, "tecla.shift_left"},
    {341, "tecla.control_left"},
    {342, "tecla.alt_left"},
    {343, "tecla.super_left"},
    {344, "tecla.shift_right"},
    {345, "tecla.control_right"},
    {346, "tecla.alt_right"},
    {347, "tecla.super_right"},
    {348, "tecla.kb_menu"},
};

// Runs of consecutive codes named by a prefix and a counter.
struct SerieTeclas {
    // Both ends are inclusive.
    int primero;
    int ultimo;
    const char* prefijo;
    int primerNumero;  // -1: the key's own character (digits and letters)
};

// The runs do not overlap, and they are only reached for codes missing from NOMBRES.
constexpr SerieTeclas SERIES[] = {
    {48, 57, "", -1},          // "0" … "9"
    {65, 90, "", -1},          // "A" … "Z"
    {290, 301, "F", 1},        // "F1" … "F12"
    {320, 329, "tecla.keypad", 0},  // "Keypad 0" … "Keypad 9"
};

}  // namespace

std::string nombreTecla(int codigo) {
    // A linear scan; the single-code table wins over the runs.
    for (const NombreTecla& tecla : NOMBRES)
        if (tecla.codigo == codigo) return traducido(tecla.nombre);
    for (const SerieTeclas& serie : SERIES) {
        if (codigo < serie.primero || codigo > serie.ultimo) continue;
        // Digits and letters use their ASCII code as the character: 65 gives "A".
        if (serie.primerNumero < 0) return std::string(1, static_cast<char>(codigo));
        const std::string prefijo = traducido(serie.prefijo);
        // A space goes between prefix and number only when the prefix was translated. The literal
        // "F" comes back unchanged, so 290 gives "F1" with no space, while 325 gives the keypad
        // text, a space and 5.
        const char* separador = prefijo == serie.prefijo ? "" : " ";
        // The counter starts at primerNumero: 301 gives 1 + 301 - 290 = 12, "F12".
        return prefijo + separador + std::to_string(serie.primerNumero + codigo - serie.primero);
    }
    // Reached by 0, negative codes and any code in no table or run.
    return Textos::texto("tecla.indefinida");
}

namespace {

// In raylib's order, from code 1.
constexpr const char* NOMBRES_BOTONES[] = {
    "boton.dpad_up", "boton.dpad_right", "boton.dpad_down", "boton.dpad_left", "Y",     "B",       "A",       "X",      "LB",
    "LT",       "RB",          "RT",         "boton.back",       "boton.guide", "boton.start",   "boton.l_stick", "boton.r_stick",
};

}  // namespace

std::string nombreBoton(int codigo) {
    // Counted from the table itself: 17 entries.
    constexpr int cantidad = static_cast<int>(sizeof(NOMBRES_BOTONES) / sizeof(NOMBRES_BOTONES[0]));
    // Code 1 maps to index 0, so code 15 gives "boton.start"; 0, negatives and codes above the
    // count read as undefined.
    return codigo >= 1 && codigo <= cantidad ? traducido(NOMBRES_BOTONES[codigo - 1]) : Textos::texto("tecla.indefinida");
}

namespace {

// Buttons a family marks otherwise than the first one does (the third
// family's face buttons are read by their labels, so their letters match).
struct NombreEnFamilia {
    FamiliaMando familia;
    int codigo;
    const char* nombre;
};
constexpr NombreEnFamilia NOMBRES_EN_FAMILIA[] = {
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_RIGHT_FACE_UP, "boton.triangulo"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, "boton.circulo"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, "boton.cruz"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_RIGHT_FACE_LEFT, "boton.cuadrado"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_LEFT_TRIGGER_1, "L1"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_LEFT_TRIGGER_2, "L2"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_RIGHT_TRIGGER_1, "R1"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_RIGHT_TRIGGER_2, "R2"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_MIDDLE_LEFT, "Share"},
    {FAMILIA_FORMAS, GAMEPAD_BUTTON_MIDDLE_RIGHT, "Options"},
    {FAMILIA_LETRAS_CAMBIADAS, GAMEPAD_BUTTON_LEFT_TRIGGER_1, "L"},
    {FAMILIA_LETRAS_CAMBIADAS, GAMEPAD_BUTTON_LEFT_TRIGGER_2, "ZL"},
    {FAMILIA_LETRAS_CAMBIADAS, GAMEPAD_BUTTON_RIGHT_TRIGGER_1, "R"},
    {FAMILIA_LETRAS_CAMBIADAS, GAMEPAD_BUTTON_RIGHT_TRIGGER_2, "ZR"},
    {FAMILIA_LETRAS_CAMBIADAS, GAMEPAD_BUTTON_MIDDLE_LEFT, "-"},
    {FAMILIA_LETRAS_CAMBIADAS, GAMEPAD_BUTTON_MIDDLE_RIGHT, "+"},
};

}  // namespace

std::string nombreBoton(int codigo, FamiliaMando familia) {
    for (const NombreEnFamilia& n : NOMBRES_EN_FAMILIA)
        if (n.familia == familia && n.codigo == codigo) return traducido(n.nombre);
    return nombreBoton(codigo);
}
