/*
 * Turns the program's arguments into one Ordenes value and answers the orders that need no game.
 * leer walks argv once, offering each argument first to a LectorEnLinea, which fills the online
 * fields of the same Ordenes it holds by reference. It then offers the argument to the kOpciones
 * table for help, version, replay and verify. Only after the loop does terminar settle the online
 * mode and action, which is why the replay-versus-online checks run both inside and after the
 * loop. responder then prints help, version or a usage error, or returns -1 so the caller starts
 * the game.
 */
#include "config/LineaOrdenes.h"

#include "comun/Version.h"

namespace {

// conArchivo marks the options that take a replay file after them.
struct Opcion {
    const char* nombre;
    Ordenes::Accion accion;
    bool conArchivo;
};

// buscar compares exact text, so '--HELP' or any abbreviation is an unknown option.
const Opcion kOpciones[] = {
    {"--help", Ordenes::Accion::Ayuda, false},
    {"-h", Ordenes::Accion::Ayuda, false},
    {"--version", Ordenes::Accion::Version, false},
    {"--replay", Ordenes::Accion::Repetir, true},
    {"--verify", Ordenes::Accion::Verificar, true},
};

Ordenes errorDeUso(const std::string& error) {
    Ordenes o;
    o.accion = Ordenes::Accion::ErrorDeUso;
    o.error = error;
    return o;
}

// A whole number in [minimo, maximo] written in digits only.
bool leerNumero(const std::string& texto, int minimo, int maximo, int& n) {
    // The five-digit cap keeps std::stoi from throwing on a huge number; '65536' passes the cap
    // and fails the range, and '007' reads as 7.
    if (texto.empty() || texto.size() > 5 || texto.find_first_not_of("0123456789") != std::string::npos) return false;
    n = std::stoi(texto);
    return n >= minimo && n <= maximo;
}

// The online options, which may come together (--server with --room, any
// of them with --input-delay), filled into the orders as they come.
struct LectorEnLinea {
    Ordenes& o;
    bool visto = false;  // one of --host, --join, --server already
    bool conSala = false;

    // How many arguments it took (0: not an online option); error set when wrong.
    int leer(const std::string& nombre, const std::string* valor, bool valorEnLinea, std::string& error) {
        // Returning 0 for every other name hands it on to the kOpciones table.
        const bool esDeRed = nombre == "--host" || nombre == "--join" || nombre == "--server";
        if (!esDeRed && nombre != "--room" && nombre != "--input-delay") return 0;
        if (nombre == "--host") {
            // The port is optional: the next argument is taken when it is digits.
            const bool digitos = valor != nullptr && !valor->empty() &&
                                 valor->find_first_not_of("0123456789") == std::string::npos;
            int puerto = 0, tomados = 1;
            // An inline value must be a port even when it is not digits, so '--host=abc' is an
            // error, while '--host abc' hosts on port 0 and leaves 'abc' to be read as the next
            // argument.
            if (valorEnLinea || digitos) {
                if (!leerNumero(*valor, 1, 65535, puerto))
                    return error = "the port of '--host' must be a number from 1 to 65535", 1;
                // Two when the port was the separate next argument, so the caller skips it.
                tomados = valorEnLinea ? 1 : 2;
            }
            if (visto) return error = "only one of --host, --join and --server", 1;
            visto = true;
            o.enLinea = Ordenes::EnLinea::Anfitrion;
            o.puerto = puerto;
            return tomados;
        }
        // A separate next argument is taken as the value whatever it holds, so '--room --host'
        // gives the room the code '--host'.
        if (valor == nullptr || valor->empty()) {
            const char* que = nombre == "--join" ? "an ADDRESS[:PORT]" : nombre == "--server" ? "a URL"
                              : nombre == "--room" ? "a room code" : "a number of frames (0 to 4)";
            return error = "option '" + nombre + "' needs " + que, 1;
        }
        const int tomados = valorEnLinea ? 1 : 2;
        if (nombre == "--input-delay") {
            // --input-delay may repeat; the last value read wins.
            if (!leerNumero(*valor, 0, 4, o.retardo)) return error = "the input delay must be 0 to 4 frames", 1;
            return tomados;
        }
        if (nombre == "--room") {
            if (conSala) return error = "only one --room", 1;
            conSala = true;
            o.sala = *valor;
            return tomados;
        }
        // The duplicate check comes after the value check, so a bare '--join' at the end reports
        // the missing address first.
        if (visto) return error = "only one of --host, --join and --server", 1;
        visto = true;
        if (nombre == "--join") {
            o.enLinea = Ordenes::EnLinea::Invitado;
            o.direccion = *valor;
        } else {
            o.enLinea = Ordenes::EnLinea::CrearSala;
            o.servidor = *valor;
        }
        return tomados;
    }

    // Once every argument is read: what the online options add up to.
    std::string terminar() {
        // A room needs --server as the network option; '--join A --room R' fails here, not while
        // reading.
        if (conSala && !(visto && o.enLinea == Ordenes::EnLinea::CrearSala))
            return "'--room' needs '--server URL'";
        // A server given with a room joins that room instead of making one.
        if (conSala) o.enLinea = Ordenes::EnLinea::UnirseASala;
        // Only here does the action become EnLinea; during the loop it still reads Jugar.
        if (visto) o.accion = Ordenes::Accion::EnLinea;
        return "";
    }
};

const Opcion* buscar(const std::string& nombre) {
    for (const Opcion& o : kOpciones)
        if (nombre == o.nombre) return &o;
    return nullptr;
}

}  // namespace

Ordenes LineaOrdenes::leer(int argc, const char* const* argv) {
    Ordenes ordenes;
    LectorEnLinea enLinea{ordenes};
    bool delay = false;
    // Starts at 1 to skip the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string argumento = argv[i];
        // Only '--' options split at the first '=': '--replay=a=b.spr' names the file 'a=b.spr',
        // while '-h=x' stays one whole name and is unknown.
        const std::size_t igual = argumento.rfind("--", 0) == 0 ? argumento.find('=') : std::string::npos;
        const std::string nombre = argumento.substr(0, igual);
        {
            std::string valor;
            const std::string* v = nullptr;
            // valor outlives the call because v points into it; the next argument is offered even
            // when it will not be consumed.
            if (igual != std::string::npos) v = &(valor = argumento.substr(igual + 1));
            else if (i + 1 < argc) v = &(valor = argv[i + 1]);
            std::string error;
            const int tomados = enLinea.leer(nombre, v, igual != std::string::npos, error);
            if (!error.empty()) return errorDeUso(error);
            if (tomados > 0) {
                // Remembered apart so that the check after the loop can reject a delay without
                // online play.
                delay = delay || nombre == "--input-delay";
                // tomados counts the option itself, so 2 skips one following argument.
                i += tomados - 1;
                continue;
            }
        }
        const Opcion* opcion = buscar(nombre);
        // A leading '-' picks between the two messages; an empty argument counts as unexpected.
        if (opcion == nullptr)
            return errorDeUso(argumento.empty() || argumento[0] != '-' ? "unexpected argument '" + argumento + "'"
                                                                       : "unknown option '" + nombre + "'");
        // Help and version return a fresh Ordenes at once: earlier valid options are dropped and
        // later arguments are never read, so '--help --bogus' prints the help.
        if (!opcion->conArchivo) {
            if (igual != std::string::npos) return errorDeUso("option '" + nombre + "' takes no value");
            Ordenes respuesta;
            respuesta.accion = opcion->accion;
            return respuesta;
        }
        // accion is still Jugar unless a replay was already taken, since online play sets EnLinea
        // only after the loop.
        if (ordenes.accion != Ordenes::Accion::Jugar)
            return errorDeUso("only one of --replay and --verify, once");
        // Catches online options given before the replay; the check after the loop catches those
        // given after it.
        if (enLinea.visto) return errorDeUso("a replay is watched alone, not online");
        std::string archivo;
        if (igual != std::string::npos) archivo = argumento.substr(igual + 1);
        else if (i + 1 < argc) archivo = argv[++i];
        if (archivo.empty()) return errorDeUso("option '" + nombre + "' needs a replay file");
        ordenes.accion = opcion->accion;
        ordenes.archivo = archivo;
    }
    if (ordenes.accion != Ordenes::Accion::Jugar && enLinea.visto) return errorDeUso("a replay is watched alone, not online");
    const std::string error = enLinea.terminar();
    if (!error.empty()) return errorDeUso(error);
    if (delay && ordenes.accion != Ordenes::Accion::EnLinea)
        return errorDeUso("'--input-delay' is for online play (--host, --join or --server)");
    return ordenes;
}

std::string LineaOrdenes::rutaDesde(const std::string& archivo, const std::string& trabajo) {
    // 'partida.spr' from 'juegos' becomes 'juegos/partida.spr'; a trailing '/' on trabajo is not
    // doubled, and an empty name or empty folder returns the name unchanged.
    if (archivo.empty() || archivo[0] == '/' || trabajo.empty()) return archivo;
    return trabajo + (trabajo.back() == '/' ? "" : "/") + archivo;
}

std::string LineaOrdenes::textoAyuda() {
    return "Usage: spumora [--replay FILE | --verify FILE]\n"
           "       spumora --host [PORT] | --join ADDRESS[:PORT] | --server URL [--room CODE]\n"
           "One-screen arcade platform game for one or two players.\n"
           "\n"
           "  --replay FILE   watch a recorded game (a .spr file) in the window\n"
           "  --verify FILE   play a recorded game without drawing, as fast as possible, and\n"
           "                  print its final score and whether every state hash matched\n"
           "  --host [PORT]   host an online game: wait for a guest on UDP PORT (7788)\n"
           "  --join ADDRESS[:PORT]  join the online game hosted at that address\n"
           "  --server URL    play online through a rooms server (ws://HOST:PORT): make a\n"
           "                  room and show its code, or with --room CODE join that room\n"
           "  --input-delay N  frames (0 to 4, default 2) the local keys wait online\n"
           "  -h, --help      print this help and exit\n"
           "      --version   print the version and exit\n"
           "\n"
           "With no option the game starts on its title screen. Every game is recorded\n"
           "in the folder \"replays\" beside config.ini.\n"
           "\n"
           "Exit status of --verify: 0 when every hash and the score matched, 1 when\n"
           "they did not, 2 when the file cannot be read. A wrong command line exits\n"
           "with 2.\n";
}

std::string LineaOrdenes::textoVersion() { return std::string("spumora ") + VERSION_JUEGO + "\n"; }

int LineaOrdenes::responder(const Ordenes& ordenes, std::FILE* salida, std::FILE* errores) {
    switch (ordenes.accion) {
        case Ordenes::Accion::Ayuda: std::fputs(textoAyuda().c_str(), salida); return 0;
        case Ordenes::Accion::Version: std::fputs(textoVersion().c_str(), salida); return 0;
        case Ordenes::Accion::ErrorDeUso:
            std::fprintf(errores, "spumora: %s\nTry 'spumora --help' for more information.\n", ordenes.error.c_str());
            return ESTADO_USO;
        // Jugar, Repetir, Verificar and EnLinea land here: the game itself must run.
        default: return -1;
    }
}
