#pragma once
#include <cstddef>
#include <string>

// Files the game reads whole (settings, pad mappings, the window icon) are
// read only when they are regular files: a folder reads as nothing useful, a
// pipe would block the start-up for ever and a device such as /dev/zero never
// ends.
bool esArchivoRegular(const std::string& ruta);

// The whole content of a regular file of at most maximo bytes. False, with
// bytes left empty, for anything else (missing, not a regular file, larger).
// A pipe put in the file's place is never waited on.
bool leerArchivoRegular(const std::string& ruta, std::size_t maximo, std::string& bytes);

// Appends what a descriptor holds from where it stands to its end; false on
// a read error or once more than maximo bytes came (the file may grow after
// it was measured: the bound holds for what is read).
bool leerHastaElFin(int descriptor, std::size_t maximo, std::string& bytes);
