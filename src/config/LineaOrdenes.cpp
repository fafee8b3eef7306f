#include "config/LineaOrdenes.h"


#include "comun/Version.h"

namespace {

struct Opcion {
    const char* nombre;
    Ordenes::Accion accion;
    bool conArchivo;
};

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

const Opcion* buscar(const std::string& nombre) {
    for (const Opcion& o : kOpciones)
        if (nombre == o.nombre) return &o;
    return nullptr;
}

}  // namespace

Ordenes LineaOrdenes::leer(int argc, const char* const* argv) {
    Ordenes ordenes;
    for (int i = 1; i < argc; ++i) {
        const std::string argumento = argv[i];
        const std::size_t igual = argumento.rfind("--", 0) == 0 ? argumento.find('=') : std::string::npos;
        const std::string nombre = argumento.substr(0, igual);
        const Opcion* opcion = buscar(nombre);
        if (opcion == nullptr)
            return errorDeUso(argumento.empty() || argumento[0] != '-' ? "unexpected argument '" + argumento + "'"
                                                                       : "unknown option '" + nombre + "'");
        if (!opcion->conArchivo) {
            if (igual != std::string::npos) return errorDeUso("option '" + nombre + "' takes no value");
            Ordenes respuesta;
            respuesta.accion = opcion->accion;
            return respuesta;
        }
        if (ordenes.accion != Ordenes::Accion::Jugar)
            return errorDeUso("only one of --replay and --verify, once");
        std::string archivo;
        if (igual != std::string::npos) archivo = argumento.substr(igual + 1);
        else if (i + 1 < argc) archivo = argv[++i];
        if (archivo.empty()) return errorDeUso("option '" + nombre + "' needs a replay file");
        ordenes.accion = opcion->accion;
        ordenes.archivo = archivo;
    }
    return ordenes;
}

std::string LineaOrdenes::rutaDesde(const std::string& archivo, const std::string& trabajo) {
    if (archivo.empty() || archivo[0] == '/' || trabajo.empty()) return archivo;
    return trabajo + (trabajo.back() == '/' ? "" : "/") + archivo;
}

std::string LineaOrdenes::textoAyuda() {
    return "Usage: spumora [--replay FILE | --verify FILE]\n"
           "One-screen arcade platform game for one or two players.\n"
           "\n"
           "  --replay FILE   watch a recorded game (a .spr file) in the window\n"
           "  --verify FILE   play a recorded game without drawing, as fast as possible, and\n"
           "                  print its final score and whether every state hash matched\n"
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
        default: return -1;
    }
}
