#pragma once

#include <cstdio>
#include <string>

#include "repeticion/Repeticion.h"

// What `spumora --verify FILE` and `spumora --replay FILE` do before the
// game's own loop. Both are called in the data folder, with the file's path
// already absolute.

// Plays the replay without drawing, as fast as the machine can, and prints
// one line on `salida`: the final score and whether every hash matched. The
// exit status: 0 they all matched, 1 they did not, 2 the file cannot be read
// (its line then goes to `errores`). No window is shown and nothing the
// player keeps is read or written.
int verificarRepeticion(const std::string& ruta, std::FILE* salida, std::FILE* errores);

// Reads the replay to watch; false, with the reader's line on `errores`.
bool leerRepeticionPedida(const std::string& ruta, Repeticion& repeticion, std::FILE* errores);
