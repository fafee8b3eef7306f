#pragma once
#include <string>

// Which family a pad belongs to decides how a prompt draws its buttons
// (resources/mandos/glifos.png has one row per family).
enum FamiliaMando : int {
    FAMILIA_NINGUNA = -1,     // no pad in that slot: prompts name keys
    FAMILIA_LETRAS = 0,       // lettered buttons, A below (the default)
    FAMILIA_FORMAS,           // buttons marked with shapes
    FAMILIA_LETRAS_CAMBIADAS, // lettered buttons, A on the right
    NUM_FAMILIAS
};

// The family of raylib's pad n, from SDL's controller type of the matching
// open controller (on the web, from the name the browser gives); lettered
// when the type says nothing more.
FamiliaMando familiaDelMando(int mando);

// The family a pad's name tells by its USB vendor id ("054c-09cc-…",
// "Vendor: 057e Product: 2009"); lettered for any other name.
FamiliaMando familiaDeNombre(const std::string& nombre);

// The family of the first pad plugged in, or FAMILIA_NINGUNA.
FamiliaMando familiaEnUso();
