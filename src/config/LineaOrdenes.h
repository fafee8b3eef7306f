#pragma once

#include <cstdio>
#include <string>

// What the command line asks of the game: `spumora` alone plays; --help,
// --version, --replay FILE and --verify FILE (also written --replay=FILE);
// online play with --host [PORT], --join ADDRESS[:PORT] or --server URL
// [--room CODE], and --input-delay N beside any of them.
struct Ordenes {
    enum class Accion { Jugar, Ayuda, Version, Repetir, Verificar, EnLinea, ErrorDeUso };
    enum class EnLinea { Anfitrion, Invitado, CrearSala, UnirseASala };

    Accion accion = Accion::Jugar;
    // The replay of Repetir and Verificar, as given: relative to the folder
    // the game was started in, so it is made absolute before the game enters
    // its data folder.
    std::string archivo;
    std::string error;    // what is wrong, for ErrorDeUso

    // Online play (Accion::EnLinea): the host's port (0: the game's own), the
    // address to join as typed, the rooms server and the room's code as typed
    // (checked when the game reaches for them), the local input delay.
    EnLinea enLinea = EnLinea::Anfitrion;
    int puerto = 0;
    std::string direccion;
    std::string servidor;
    std::string sala;
    int retardo = 2;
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
