/*
 * Works out which button family a plugged pad belongs to, so prompts can draw the matching glyphs.
 * familiaEnUso asks familiaDelMando about the first available raylib slot. On desktop,
 * familiaDelMando looks for an SDL game controller with the same name and maps that controller's
 * type through a table. When nothing matches, or on the web, familiaDeNombre searches the
 * lowercased name for a vendor id. A name or type found in neither table gives FAMILIA_LETRAS, and
 * only an empty slot gives FAMILIA_NINGUNA.
 */
#include "comun/FamiliaMando.h"

#include <cctype>
#include <cstring>
#include <string>

#include "comun/Mando.h"
#include "raylib.h"

#if !defined(__EMSCRIPTEN__)
#include <SDL.h>
#endif

namespace {

// USB vendor ids whose pads are not lettered the default way.
struct Vendedor {
    const char* id;
    FamiliaMando familia;
};
// Searched in order, and the first id found anywhere in the name wins, so a name holding both ids
// gets FAMILIA_FORMAS.
constexpr Vendedor VENDEDORES[] = {
    {"054c", FAMILIA_FORMAS},
    {"057e", FAMILIA_LETRAS_CAMBIADAS},
};

#if !defined(__EMSCRIPTEN__)

struct TipoSdl {
    SDL_GameControllerType tipo;
    FamiliaMando familia;
};
constexpr TipoSdl TIPOS[] = {
    {SDL_CONTROLLER_TYPE_PS3, FAMILIA_FORMAS},
    {SDL_CONTROLLER_TYPE_PS4, FAMILIA_FORMAS},
    {SDL_CONTROLLER_TYPE_PS5, FAMILIA_FORMAS},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, FAMILIA_LETRAS_CAMBIADAS},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT, FAMILIA_LETRAS_CAMBIADAS},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT, FAMILIA_LETRAS_CAMBIADAS},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, FAMILIA_LETRAS_CAMBIADAS},
};

// A type missing from the table, generic or unknown ones included, falls back to lettered buttons.
FamiliaMando familiaDeTipo(SDL_GameControllerType tipo) {
    for (const TipoSdl& t : TIPOS)
        if (t.tipo == tipo) return t.familia;
    return FAMILIA_LETRAS;
}

// A null name on either side never matches, so a slot whose name raylib cannot give is not paired
// with an SDL device that has none either.
bool mismoNombre(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

#endif

}  // namespace

FamiliaMando familiaDeNombre(const std::string& nombre) {
    std::string minusculas;
    // Lowercased first because the table's ids are written in lowercase, so "054C" in a name
    // matches as well as "054c".
    for (char c : nombre) minusculas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Vendedor& v : VENDEDORES)
        if (minusculas.find(v.id) != std::string::npos) return v.familia;
    return FAMILIA_LETRAS;
}

FamiliaMando familiaDelMando(int mando) {
    if (!IsGamepadAvailable(mando)) return FAMILIA_NINGUNA;
    const char* nombre = GetGamepadName(mando);
#if !defined(__EMSCRIPTEN__)
    // raylib keeps the pad's name, not its SDL device: the device whose
    // controller name matches is the one in that slot (pads of one name are
    // of one family anyway).
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Both SDL's controller name and its joystick name are tried, so the device is found
        // whichever of the two equals raylib's name.
        if (mismoNombre(SDL_GameControllerNameForIndex(i), nombre) || mismoNombre(SDL_JoystickNameForIndex(i), nombre))
            return familiaDeTipo(SDL_GameControllerTypeForIndex(i));
    }
#endif
    // Reached when no SDL controller matched, or on the web; a null name is searched as empty
    // text, which gives FAMILIA_LETRAS.
    return familiaDeNombre(nombre != nullptr ? nombre : "");
}

FamiliaMando familiaEnUso() {
    for (int mando = 0; mando < MANDOS; ++mando)
        if (IsGamepadAvailable(mando)) return familiaDelMando(mando);
    return FAMILIA_NINGUNA;
}
