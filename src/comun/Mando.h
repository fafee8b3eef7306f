#pragma once
#include <cstddef>
#include <string>

#include "comun/Intencion.h"

// One player's pad buttons (raylib GamepadButton codes). Movement is always
// the d-pad and the left stick; the rest can be changed in the options.
struct BotonesMando {
    int saltar = 0;
    int soplar = 0;
    int start = 0;   // starts a game from the title, joins, pauses
    int moneda = 0;  // inserts a coin
};

// raylib's button codes run from 1 (d-pad up) to 17 (right stick press).
inline constexpr int BOTON_MINIMO = 1;
inline constexpr int BOTON_MAXIMO = 17;
// The stick moves a player once it leans this far from the centre.
inline constexpr float ZONA_MUERTA = 0.35f;

// This frame's intentions from pad n (0 or 1) with these buttons; nothing
// when that pad is not plugged in. X also blows while no other action uses it.
Intencion intencionDelMando(int mando, const BotonesMando& botones);

// Both sources at once: a move, jump or blow from either counts.
Intencion unirIntenciones(const Intencion& a, const Intencion& b);

// The button went down this frame (or between two slow frames, see
// EntradaRetenida) / is held on pad n (false when unplugged
// or for a code outside raylib's range).
bool botonPulsado(int mando, int boton);
bool botonAbajo(int mando, int boton);

// The first button pressed this frame on pad n (0 when none): what a waiting
// control of the options takes.
int botonPulsadoEn(int mando);

// Any button of any pad went down this frame.
bool hayBotonPulsado();

// Pads the game reads: pad 0 plays player 1, pad 1 player 2.
inline constexpr int MANDOS = 2;

// Loads controller mappings in SDL's database format, one per line ('#'
// starts a comment). A line that is not a mapping is told on standard error
// with its number and skipped; the others are loaded, up to MAPEOS_MAXIMOS
// (SDL searches the mappings it holds for each new one: more would freeze the
// start-up; the rest are told in one line and skipped). Returns how many
// were loaded.
inline constexpr int MAPEOS_MAXIMOS = 1000;
int cargarMapeosMandos(const std::string& texto, const std::string& origen);
// The same, from a file. A file that is missing, not a regular file or
// larger than TAMANO_MAXIMO_MAPEOS is told and loads nothing.
inline constexpr std::size_t TAMANO_MAXIMO_MAPEOS = 1024 * 1024;
int cargarArchivoMapeos(const std::string& ruta);

// A mapping line is well formed: a 32-digit hexadecimal GUID, a name, then
// "campo:valor" pairs, the last one ending in a comma.
bool lineaMapeoValida(const std::string& linea);
