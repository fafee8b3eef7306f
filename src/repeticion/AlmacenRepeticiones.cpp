/*
 * Keeps the replays folder. It lists the replay files it can read, newest first, stores each
 * finished game under a name made from its end time in UTC, and prunes the folder. podar works
 * from listar's order, so the first ULTIMAS entries are the newest; only then does each
 * records-table place get its newest matching game. Files that listar skips are never unlinked by
 * that pass, and a second pass removes old temporary files.
 */
#include "repeticion/AlmacenRepeticiones.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/Almacen.h"
#include "config/ArchivoIni.h"
#include "repeticion/ArchivoRepeticion.h"

namespace {

// Seconds after which a temporary file of a write is surely abandoned.
constexpr std::time_t kEdadTemporal = 60;

bool terminaEn(const std::string& texto, const std::string& final) {
    return texto.size() >= final.size() && texto.compare(texto.size() - final.size(), final.size(), final) == 0;
}

bool esReplay(const std::string& nombre) {
    const std::string extension = ArchivoRepeticion::EXTENSION;
    // The name must be longer than the extension, so a file called only ".spr" is not a replay.
    return nombre.size() > extension.size() && terminaEn(nombre, extension);
}

// A write of "x.spr" killed midway leaves "x.spr." and six letters or digits.
bool esTemporalDeReplay(const std::string& nombre) {
    // A dot plus six characters: for "20261215-031500.spr.a1B2c3" the remaining 19 characters,
    // "20261215-031500.spr", must pass esReplay, and the whole name must pass esTemporalDe against
    // them.
    const std::size_t sufijo = 7;
    return nombre.size() > sufijo && esReplay(nombre.substr(0, nombre.size() - sufijo)) &&
           esTemporalDe(nombre, nombre.substr(0, nombre.size() - sufijo));
}

struct Entrada {
    std::string nombre;
    struct stat info;
};

// The folder's entries other than "." and "..", with what lstat says of them.
std::vector<Entrada> entradas(const std::string& carpeta) {
    std::vector<Entrada> lista;
    DIR* dir = opendir(carpeta.c_str());
    if (dir == nullptr) return lista;
    while (const dirent* e = readdir(dir)) {
        Entrada entrada{e->d_name, {}};
        if (entrada.nombre == "." || entrada.nombre == "..") continue;
        // An entry that lstat fails on is dropped; lstat does not follow a symbolic link, and
        // S_ISREG later refuses it.
        if (lstat((carpeta + "/" + entrada.nombre).c_str(), &entrada.info) == 0) lista.push_back(entrada);
    }
    closedir(dir);
    return lista;
}

bool guardaPuesto(const RepeticionGuardada& r, const PuestoTabla& puesto) {
    for (int j = 0; j < 2; ++j)
        if (r.puntos[j] == puesto.puntos && !r.iniciales[j].empty() && r.iniciales[j] == puesto.iniciales) return true;
    return false;
}

std::string nombrePorFecha(std::time_t cuando) {
    std::tm fecha {};
    // UTC, so the name does not depend on the local zone; the format gives 15 characters, well
    // inside the buffer.
    gmtime_r(&cuando, &fecha);
    char texto[32];
    std::strftime(texto, sizeof texto, "%Y%m%d-%H%M%S", &fecha);
    return texto;
}

}  // namespace

AlmacenRepeticiones::AlmacenRepeticiones(std::string carpeta) : carpeta(std::move(carpeta)) {}

std::vector<RepeticionGuardada> AlmacenRepeticiones::listar() const {
    std::vector<RepeticionGuardada> lista;
    if (carpeta.empty()) return lista;
    for (const Entrada& e : entradas(carpeta)) {
        if (!esReplay(e.nombre) || !S_ISREG(e.info.st_mode)) continue;
        RepeticionGuardada guardada;
        guardada.ruta = carpeta + "/" + e.nombre;
        Repeticion r;
        std::string error;
        if (!ArchivoRepeticion(guardada.ruta).leer(r, error)) continue;
        // Nanoseconds since the epoch: tv_sec 2 and tv_nsec 5 give 2000000005.
        guardada.momento = static_cast<long long>(e.info.st_mtim.tv_sec) * 1000000000LL + e.info.st_mtim.tv_nsec;
        guardada.puntos = r.puntos();
        guardada.iniciales = r.iniciales();
        lista.push_back(std::move(guardada));
    }
    // Newest first; equal times fall back to the path, descending, so the order, and with it what
    // podar keeps, does not depend on readdir's order.
    std::sort(lista.begin(), lista.end(), [](const RepeticionGuardada& a, const RepeticionGuardada& b) {
        return a.momento != b.momento ? a.momento > b.momento : a.ruta > b.ruta;
    });
    return lista;
}

std::string AlmacenRepeticiones::guardar(const Repeticion& repeticion, std::time_t cuando) const {
    if (carpeta.empty()) return "";
    const std::string base = carpeta + "/" + nombrePorFecha(cuando);
    std::string ruta = base + ArchivoRepeticion::EXTENSION;
    // Two games ending in the same second keep both.
    for (int otra = 2; access(ruta.c_str(), F_OK) == 0 && otra < 100; ++otra)
        ruta = base + "-" + std::to_string(otra) + ArchivoRepeticion::EXTENSION;
    return ArchivoRepeticion(ruta).escribir(repeticion) ? ruta : "";
}

void AlmacenRepeticiones::podar(const std::vector<PuestoTabla>& tabla) const {
    if (carpeta.empty()) return;
    const std::vector<RepeticionGuardada> lista = listar();
    std::vector<bool> conservar(lista.size(), false);
    // listar is newest first, so these are the ULTIMAS newest.
    for (std::size_t i = 0; i < lista.size() && i < static_cast<std::size_t>(ULTIMAS); ++i) conservar[i] = true;
    // Each place keeps its own game: the newest one behind it not kept for another place.
    std::vector<bool> tomada(lista.size(), false);
    // Places are served in the table's order, so two places with the same score and initials claim
    // two different games, the newer one going to the earlier place. A game already among the
    // newest can still be claimed.
    for (const PuestoTabla& puesto : tabla)
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (!tomada[i] && guardaPuesto(lista[i], puesto)) {
                tomada[i] = conservar[i] = true;
                break;
            }
    bool cambio = false;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (!conservar[i]) cambio = ::unlink(lista[i].ruta.c_str()) == 0 || cambio;

    const std::time_t ahora = std::time(nullptr);
    for (const Entrada& e : entradas(carpeta))
        if (esTemporalDeReplay(e.nombre) && S_ISREG(e.info.st_mode) && ahora - e.info.st_mtime > kEdadTemporal)
            cambio = ::unlink((carpeta + "/" + e.nombre).c_str()) == 0 || cambio;
    if (cambio) conservarAlmacen();
}

std::string carpetaRepeticiones(const Carpetas& carpetas, const std::string& xdgData, const std::string& home) {
    if (carpetas.deFuente) return CARPETA_GUARDADO "replays";
    if (!xdgData.empty() && xdgData[0] == '/') return xdgData + "/spumora/replays";
    if (!home.empty()) return home + "/.local/share/spumora/replays";
    return "";
}

std::string carpetaRepeticionesDelProceso(const Carpetas& carpetas) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    return carpetaRepeticiones(carpetas, xdg ? xdg : "", entornoDelProceso().home);
}
