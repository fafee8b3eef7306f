#pragma once
#include <string>

#include "raylib.h"

// The one cache of every texture, sound and music stream of the game.
// Each path is loaded once, the first time it is asked for, and everything is
// released once by liberarTodo() before the window closes. Objects keep the
// handles they get here and never release them, so copies of objects are safe.
// A missing file gives an empty resource that draws or plays nothing.
namespace Recursos {

Texture2D textura(const std::string& ruta);
Sound sonido(const std::string& ruta);
// Music streams are handed out by pointer: raylib keeps the playing position in
// the stream, so every user of a path must share the same one.
Music* musica(const std::string& ruta);

// Gives the open window the picture of a PNG file as its icon; a file that
// is missing or not a regular file is told on standard error and left out.
void iconoVentana(const std::string& ruta);

// Whether raylib's audio device opened (there may be no sound card).
bool hayAudio();

// Releases everything; later requests load again.
void liberarTodo();

// How many resources are held (for tests and leak checks).
int cantidadCargada();

}  // namespace Recursos
