#include "config/Carpetas.h"

#include "comun/Aviso.h"
#include "config/Almacen.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where an install puts the data, from the executable's folder (bin/ or games/).
const char* const DATOS_INSTALADOS = "../share/games/spumora";
const char* const SUBCARPETA_AJUSTES = "spumora";

std::string variable(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor ? valor : "";
}

bool tieneRecursos(const fs::path& carpeta) {
    std::error_code error;
    return fs::is_directory(carpeta / "resources", error);
}

bool tieneDatos(const fs::path& carpeta) {
    std::error_code error;
    return tieneRecursos(carpeta) && fs::is_regular_file(carpeta / "config_default.ini", error);
}

// The configuration base folder. An empty or relative $XDG_CONFIG_HOME is
// ignored: it must never turn into the root or the working folder.
std::string baseDeAjustes(const EntornoCarpetas& entorno) {
    if (!entorno.xdgConfig.empty() && entorno.xdgConfig[0] == '/') return entorno.xdgConfig;
    if (entorno.home.empty()) return "";
    return (fs::path(entorno.home) / ".config").string();
}

}  // namespace

EntornoCarpetas entornoDelProceso() {
    EntornoCarpetas entorno;
    std::error_code error;
    entorno.trabajo = fs::current_path(error).string();
    const fs::path programa = fs::read_symlink("/proc/self/exe", error);
    if (!error) entorno.ejecutable = programa.parent_path().string();
    entorno.xdgConfig = variable("XDG_CONFIG_HOME");
    entorno.home = variable("HOME");
    if (entorno.home.empty()) {
        const passwd* cuenta = getpwuid(getuid());
        if (cuenta && cuenta->pw_dir) entorno.home = cuenta->pw_dir;
    }
    return entorno;
}

namespace {

// The folders holding the data by the given test: the working folder first,
// then the installed one.
Carpetas buscarCon(const EntornoCarpetas& entorno, bool (*valeComoDatos)(const fs::path&)) {
    Carpetas carpetas;
    carpetas.probadas.push_back(entorno.trabajo);
    if (valeComoDatos(entorno.trabajo)) {
        carpetas.encontradas = carpetas.deFuente = true;
        carpetas.datos = entorno.trabajo;
        // In a browser the player's files live in the page's storage folder.
        carpetas.ajustes = CARPETA_GUARDADO "config.ini";
        return carpetas;
    }
    if (!entorno.ejecutable.empty()) {
        const fs::path instalada = (fs::path(entorno.ejecutable) / DATOS_INSTALADOS).lexically_normal();
        carpetas.probadas.push_back(instalada.string());
        if (valeComoDatos(instalada)) {
            carpetas.encontradas = true;
            carpetas.datos = instalada.string();
        }
    }
    const std::string base = baseDeAjustes(entorno);
    if (carpetas.encontradas && !base.empty())
        carpetas.ajustes = (fs::path(base) / SUBCARPETA_AJUSTES / "config.ini").string();
    return carpetas;
}

}  // namespace

Carpetas buscarCarpetas(const EntornoCarpetas& entorno) {
    const Carpetas completas = buscarCon(entorno, tieneDatos);
    if (completas.encontradas) return completas;
    // Where no folder holds both, the pictures and sounds alone will do: the
    // game then starts with its built-in factory settings.
    Carpetas soloRecursos = buscarCon(entorno, tieneRecursos);
    soloRecursos.sinFabrica = soloRecursos.encontradas;
    return soloRecursos;
}

std::string mensajeSinDatos(const Carpetas& carpetas) {
    std::string lista;
    for (const std::string& carpeta : carpetas.probadas) lista += (lista.empty() ? "" : ", ") + carpeta;
    return "Spumora: cannot find the folder resources/; looked in: " + lista;
}

bool entrarEnCarpetaDeDatos(const Carpetas& carpetas) {
    std::error_code error;
    if (carpetas.encontradas) fs::current_path(carpetas.datos, error);
    if (!carpetas.encontradas || error) {
        std::fprintf(stderr, "%s\n", mensajeSinDatos(carpetas).c_str());
        return false;
    }
    if (carpetas.sinFabrica)
        avisar("no config_default.ini in %s: starting with the built-in factory settings", carpetas.datos.c_str());
    if (carpetas.ajustes.empty())
        avisar("neither HOME nor XDG_CONFIG_HOME is set: settings will not be saved");
    return true;
}

bool crearCarpetasDe(const std::string& rutaArchivo) {
    const fs::path carpeta = fs::path(rutaArchivo).parent_path();
    if (carpeta.empty()) return true;
    fs::path parcial;
    for (const fs::path& parte : carpeta) {
        parcial /= parte;
        // A folder that is there is left alone (a browser's file system
        // refuses mkdir on its root with another error than EEXIST).
        struct stat info {};
        if (::stat(parcial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        if (::mkdir(parcial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}
