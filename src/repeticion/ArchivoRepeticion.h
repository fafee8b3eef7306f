#pragma once

#include <cstddef>
#include <string>

#include "repeticion/Repeticion.h"

// A replay on disk (docs/replays.md): a short INI header, a line "[data]",
// then the intentions run-length coded and the state hashes in binary.
//
// Reading takes nothing on trust: only a regular file no larger than
// tamanoMaximo is read (a FIFO or a folder is refused at once, without
// waiting), every header number is bounded, and the body must hold exactly
// the frames and hashes the header announces. Whatever is wrong comes back as
// one line saying what. Writing replaces the file in one step, so a game
// killed while it writes leaves the old file or none, never half of one.
class ArchivoRepeticion {
public:
    static constexpr const char* EXTENSION = ".spr";
    static constexpr int FORMATO = 1;
    // A six-hour game of a restless player stays below this.
    static constexpr std::size_t tamanoMaximo = 4u * 1024u * 1024u;
    // The header, up to its "[data]" line.
    static constexpr std::size_t cabeceraMaxima = 4096;

    std::string ruta;

    explicit ArchivoRepeticion(std::string ruta = std::string());

    // Replaces the replay by the file's. False, with `error` set to one line
    // naming the file and the fault and the replay left empty, when it cannot.
    bool leer(Repeticion& repeticion, std::string& error) const;
    // False (and one line on standard error) when it cannot be stored.
    bool escribir(const Repeticion& repeticion) const;

    // The file's bytes for a replay, and back. decodificar says what is wrong
    // without naming a file.
    static std::string codificar(const Repeticion& repeticion);
    static bool decodificar(const std::string& bytes, Repeticion& repeticion, std::string& fallo);
};
