#pragma once

#include <cstdio>
#include <string>

// What the command line asks of the game: `spumora` alone plays; --help,
// --version, --replay FILE and --verify FILE (also written --replay=FILE).
struct Ordenes {
    enum class Accion { Jugar, Ayuda, Version, Repetir, Verificar, ErrorDeUso };

    Accion accion = Accion::Jugar;
    // The replay of Repetir and Verificar, as given: relative to the folder
    // the game was started in, so it is made absolute before the game enters
    // its data folder.
    std::string archivo;
    std::string error;    // what is wrong, for ErrorDeUso
};

class LineaOrdenes {
public:
    // The exit status of a command line the game does not understand.
    static constexpr int ESTADO_USO = 2;

    // Reads the arguments after the program's name, left to right; --help
    // and --version answer at once, the first fault stops the reading.
    static Ordenes leer(int argc, const char* const* argv);

    // The replay's path as named from `trabajo` (the folder the game was
    // started in): an absolute path stays as it is.
    static std::string rutaDesde(const std::string& archivo, const std::string& trabajo);

    static std::string textoAyuda();
    static std::string textoVersion();

    // Answers what needs no game: the help or the version on `salida` (exit
    // status 0), a usage fault on `errores` with a hint to --help (status 2).
    // -1 when the game must go on and play or replay.
    static int responder(const Ordenes& ordenes, std::FILE* salida, std::FILE* errores);
};
