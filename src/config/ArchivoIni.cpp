#include "config/ArchivoIni.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unordered_set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/Almacen.h"
#include "config/Carpetas.h"
#include "config/Texto.h"

namespace {

const char* const kFinLinea = "\r\n";
const char kMarcaBom[] = "\xEF\xBB\xBF";
// Seconds after which a temporary file of a save is surely abandoned.
constexpr std::time_t kEdadTemporal = 60;

// Whether a name is prefijo followed by the six characters mkstemp adds.
bool esTemporal(const std::string& nombre, const std::string& prefijo) {
    if (nombre.size() != prefijo.size() + 6 || nombre.compare(0, prefijo.size(), prefijo) != 0) return false;
    for (std::size_t i = prefijo.size(); i < nombre.size(); ++i) {
        const char c = nombre[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Position of the first '=' that is not written as "\=", or npos.
std::size_t posicionIgual(const std::string& linea) {
    return sustituir(linea, "\\=", "  ").find('=');
}

// A key line as this game writes it: escaped key, '=', trimmed value.
std::string lineaClave(const std::string& clave, const std::string& valor) {
    return sustituir(clave, "=", "\\=") + "=" + recortar(valor);
}

void anadirSeccionGenerada(std::vector<std::string>& lineas, const std::string& nombre,
                           const SeccionIni& seccion) {
    lineas.push_back("[" + nombre + "]");
    for (const auto& par : seccion) lineas.push_back(lineaClave(par.first, par.second));
}

std::string unirLineas(const std::vector<std::string>& lineas, const char* finLinea = kFinLinea) {
    std::size_t total = 0;
    for (const std::string& linea : lineas) total += linea.size() + 2;
    std::string texto;
    texto.reserve(total);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0) texto += finLinea;
        texto += lineas[i];
    }
    return texto;
}

// The text to store: lines ended by "\r\n", or by "\n" alone when that would
// pass the size the reader accepts (a file of many short lines nearly doubles),
// so a save never makes a file the next start refuses. False when even that is
// too large.
bool textoGuardable(const std::string& prefijo, const std::vector<std::string>& lineas, std::string& texto) {
    texto = prefijo + unirLineas(lineas);
    if (texto.size() <= ArchivoIni::tamanoMaximo) return true;
    texto = prefijo + unirLineas(lineas, "\n");
    if (texto.size() <= ArchivoIni::tamanoMaximo) return true;
    std::fprintf(stderr, "Spumora: the settings would grow past %zu bytes\n", ArchivoIni::tamanoMaximo);
    return false;
}

// Whole content of a regular file, refusing anything larger than the limit.
bool leerBytes(const std::string& ruta, std::string& bytes) {
    struct stat info {};
    if (stat(ruta.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (static_cast<unsigned long long>(info.st_size) > ArchivoIni::tamanoMaximo) return false;

    std::ifstream entrada(ruta, std::ios::binary);
    if (!entrada) return false;
    bytes.clear();
    char bloque[64 * 1024];
    // The file may grow after stat; the limit holds for what is actually read.
    while (entrada.read(bloque, sizeof bloque) || entrada.gcount() > 0) {
        bytes.append(bloque, static_cast<std::size_t>(entrada.gcount()));
        if (bytes.size() > ArchivoIni::tamanoMaximo) return false;
    }
    return !entrada.bad();
}

// Splits at line feeds; carriage returns and NUL bytes vanish wherever they
// stand. Zero bytes give no lines; a final line feed gives a final empty line.
std::vector<std::string> partirLineas(const std::string& bytes, bool& conMarcaBom) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    conMarcaBom = bytes.size() > 2 && bytes.compare(0, 3, kMarcaBom) == 0;
    if (conMarcaBom) inicio = 3;
    if (bytes.empty()) return lineas;

    std::string actual;
    for (std::size_t i = inicio; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            lineas.push_back(std::move(actual));
            actual.clear();
        } else if (c != '\r' && c != '\0') {
            actual += c;
        }
    }
    lineas.push_back(std::move(actual));
    return lineas;
}

bool escribirTodo(int descriptor, const std::string& contenido) {
    std::size_t escrito = 0;
    while (escrito < contenido.size()) {
        const ssize_t n = ::write(descriptor, contenido.data() + escrito, contenido.size() - escrito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        escrito += static_cast<std::size_t>(n);
    }
    return true;
}

// The whole file behind a descriptor, from its start.
bool leerDescriptor(int descriptor, std::string& bytes) {
    if (lseek(descriptor, 0, SEEK_SET) != 0) return false;
    char bloque[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(descriptor, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(bloque, static_cast<std::size_t>(n));
        if (bytes.size() > ArchivoIni::tamanoMaximo) return false;
    }
}

// Puts content at the start of the file and cuts it there.
bool sustituirContenido(int descriptor, const std::string& contenido) {
    return lseek(descriptor, 0, SEEK_SET) == 0 && escribirTodo(descriptor, contenido) &&
           ftruncate(descriptor, static_cast<off_t>(contenido.size())) == 0 && asentarArchivo(descriptor);
}

mode_t modoNuevoArchivo() {
    const mode_t mascara = umask(0);
    umask(mascara);
    return 0666 & ~mascara;
}

// The file a save changes: a symbolic link is followed, so the link stays a
// link and its target gets the new content.
std::string destinoDe(const std::string& ruta) {
    struct stat info {};
    if (lstat(ruta.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return ruta;
    char* real = realpath(ruta.c_str(), nullptr);
    if (real == nullptr) return ruta;
    std::string destino(real);
    std::free(real);
    return destino;
}

// When no temporary file can be made beside it (a folder the game may not
// write in), the file is rewritten where it stands; its old bytes are read
// first and put back if any write fails.
bool escribirEnSitio(const std::string& ruta, const std::string& contenido) {
    const int descriptor = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return false;
    std::string viejo;
    bool correcto = leerDescriptor(descriptor, viejo);
    if (correcto && !sustituirContenido(descriptor, contenido)) {
        sustituirContenido(descriptor, viejo);
        correcto = false;
    }
    return ::close(descriptor) == 0 && correcto;
}

// Writes the content to a temporary file beside the target and renames it
// over the target, so a failure at any step leaves the old file as it was.
bool reemplazarArchivo(const std::string& ruta, const std::string& contenido) {
    if (ruta.empty()) return false;
    // Past a file-size limit the write fails instead of killing the game, and
    // the temporary file is removed as after any other failure.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string destino = destinoDe(ruta);
    struct stat previo {};
    const bool existe = stat(destino.c_str(), &previo) == 0;
    // A file its owner has made read-only stays as it is.
    if (existe && access(destino.c_str(), W_OK) != 0) return false;
    const mode_t modo = existe ? (previo.st_mode & 07777) : modoNuevoArchivo();
    // The player's configuration folder is made by the first save.
    if (!existe && !crearCarpetasDe(ruta)) return false;

    std::string nombre = destino + ".XXXXXX";
    const int descriptor = mkstemp(&nombre[0]);
    if (descriptor < 0) return existe && S_ISREG(previo.st_mode) && escribirEnSitio(destino, contenido);
    bool correcto = fchmod(descriptor, modo) == 0 && escribirTodo(descriptor, contenido) &&
                    asentarArchivo(descriptor);
    correcto = ::close(descriptor) == 0 && correcto;
    correcto = correcto && std::rename(nombre.c_str(), destino.c_str()) == 0;
    if (!correcto) ::unlink(nombre.c_str());
    else conservarAlmacen();
    return correcto;
}

// A save that fails says so: the player's settings or score were not stored.
bool informar(bool correcto, const std::string& ruta) {
    if (!correcto) std::fprintf(stderr, "Spumora: could not save \"%s\"\n", ruta.c_str());
    return correcto;
}

// Builds the output lines of a rewrite: the old file's lines with values
// updated in place, keys and sections the document no longer has dropped, new
// keys placed after the last key of their section and new sections appended.
class Fusion {
public:
    Fusion(const DocumentoIni& nuevo, const DocumentoIni& previo) : nuevo(nuevo), previo(previo) {}

    std::vector<std::string> fusionar(const std::vector<std::string>& lineas) {
        for (const std::string& linea : lineas) tratarLinea(linea);
        cerrarSeccion();
        for (const auto& par : nuevo) {
            if (!previo.contiene(par.first)) anadirSeccionGenerada(salida, par.first, par.second);
        }
        return std::move(salida);
    }

private:
    const DocumentoIni& nuevo;
    const DocumentoIni& previo;
    std::vector<std::string> salida;
    std::string seccionActual;
    bool copiando = false;
    bool saltando = false;
    bool quitarSiguienteVacia = false;
    std::size_t puntoInsercion = 0;
    // A section header may appear more than once in a file; its new keys are
    // written once, after the first occurrence, not once per occurrence.
    std::unordered_set<std::string> seccionesCompletadas;

    void tratarLinea(const std::string& linea) {
        const LineaIni analizada = analizarLinea(linea);
        switch (analizada.tipo) {
            case TipoLineaIni::Seccion: tratarCabecera(linea, analizada.nombre); break;
            case TipoLineaIni::ClaveValor: tratarClave(linea, analizada); break;
            case TipoLineaIni::Vacia:
            case TipoLineaIni::Comentario:
                if (quitarSiguienteVacia && linea.empty()) {
                    quitarSiguienteVacia = false;
                } else {
                    salida.push_back(linea);
                }
                break;
            case TipoLineaIni::Desconocida: break;
        }
    }

    void tratarCabecera(const std::string& linea, const std::string& nombre) {
        cerrarSeccion();
        seccionActual = normalizarNombreIni(nombre);
        if (nuevo.contiene(seccionActual)) {
            copiando = true;
            saltando = false;
            quitarSiguienteVacia = false;
            salida.push_back(linea);
            puntoInsercion = salida.size();
        } else {
            saltando = true;
            quitarSiguienteVacia = true;
        }
    }

    void tratarClave(const std::string& linea, const LineaIni& analizada) {
        if (saltando) return;
        const SeccionIni* seccion = nuevo.buscar(seccionActual);
        const std::string* valor = seccion ? seccion->buscar(analizada.nombre) : nullptr;
        if (valor == nullptr) return;
        if (*valor == analizada.valor) {
            salida.push_back(linea);
        } else {
            salida.push_back(lineaReescrita(linea, *valor));
        }
        puntoInsercion = salida.size();
    }

    // Keeps the key as written and the spacing around '=', swaps the value.
    static std::string lineaReescrita(const std::string& linea, const std::string& valor) {
        const std::size_t igual = posicionIgual(linea);
        const std::size_t inicioValor = linea.find_first_not_of(kEspaciosIni, igual + 1);
        return linea.substr(0, inicioValor) + recortar(valor);
    }

    // Ends the section being copied by inserting the keys it gained.
    void cerrarSeccion() {
        if (!copiando) return;
        copiando = false;
        if (!seccionesCompletadas.insert(seccionActual).second) return;
        const SeccionIni* seccionNueva = nuevo.buscar(seccionActual);
        const SeccionIni* seccionPrevia = previo.buscar(seccionActual);
        if (seccionNueva == nullptr || seccionPrevia == nullptr) return;

        std::vector<std::string> nuevas;
        for (const auto& par : *seccionNueva) {
            if (!seccionPrevia->contiene(par.first)) nuevas.push_back(lineaClave(par.first, par.second));
        }
        salida.insert(salida.begin() + static_cast<std::ptrdiff_t>(puntoInsercion), nuevas.begin(),
                      nuevas.end());
    }
};

}  // namespace

LineaIni analizarLinea(const std::string& linea) {
    LineaIni resultado;
    std::string texto = recortar(linea);
    if (texto.empty()) return resultado;
    if (texto[0] == ';') {
        resultado.tipo = TipoLineaIni::Comentario;
        return resultado;
    }
    if (texto[0] == '[') {
        texto = texto.substr(0, texto.find(';'));
        const std::size_t cierre = texto.rfind(']');
        if (cierre != std::string::npos) {
            resultado.tipo = TipoLineaIni::Seccion;
            resultado.nombre = recortar(texto.substr(1, cierre - 1));
            return resultado;
        }
    }
    const std::size_t igual = posicionIgual(texto);
    if (igual == std::string::npos) {
        resultado.tipo = TipoLineaIni::Desconocida;
        return resultado;
    }
    resultado.tipo = TipoLineaIni::ClaveValor;
    resultado.nombre = sustituir(recortar(texto.substr(0, igual)), "\\=", "=");
    resultado.valor = recortar(texto.substr(igual + 1));
    return resultado;
}

ArchivoIni::ArchivoIni(std::string ruta) : ruta(std::move(ruta)) {}

bool ArchivoIni::leer(DocumentoIni& documento) const {
    std::vector<std::string> lineas;
    bool conMarcaBom = false;
    return leer(documento, lineas, conMarcaBom);
}

bool ArchivoIni::leer(DocumentoIni& documento, std::vector<std::string>& lineas,
                      bool& conMarcaBom) const {
    documento.vaciar();
    lineas.clear();
    conMarcaBom = false;
    std::string bytes;
    if (ruta.empty() || !leerBytes(ruta, bytes)) return false;

    std::string seccionActual;
    bool dentroDeSeccion = false;
    for (std::string& linea : partirLineas(bytes, conMarcaBom)) {
        const LineaIni analizada = analizarLinea(linea);
        if (analizada.tipo == TipoLineaIni::Seccion) {
            dentroDeSeccion = true;
            seccionActual = analizada.nombre;
            documento.seccion(seccionActual);
        } else if (analizada.tipo == TipoLineaIni::ClaveValor) {
            // Key lines before the first header belong to no section.
            if (!dentroDeSeccion) continue;
            documento.seccion(seccionActual).valor(analizada.nombre) = analizada.valor;
        } else if (analizada.tipo == TipoLineaIni::Desconocida) {
            continue;
        }
        lineas.push_back(std::move(linea));
    }
    return true;
}

bool ArchivoIni::generar(const DocumentoIni& documento) const {
    std::vector<std::string> lineas;
    for (const auto& par : documento) anadirSeccionGenerada(lineas, par.first, par.second);
    std::string contenido;
    return informar(textoGuardable("", lineas, contenido) && reemplazarArchivo(ruta, contenido), ruta);
}

bool ArchivoIni::escribir(const DocumentoIni& documento) const {
    if (ruta.empty()) return false;
    struct stat info {};
    if (stat(ruta.c_str(), &info) != 0 && errno == ENOENT) return generar(documento);

    DocumentoIni previo;
    std::vector<std::string> lineas;
    bool conMarcaBom = false;
    if (!leer(previo, lineas, conMarcaBom)) return informar(false, ruta);

    std::string contenido;
    const bool correcto = textoGuardable(conMarcaBom ? kMarcaBom : "", Fusion(documento, previo).fusionar(lineas),
                                         contenido) &&
                          reemplazarArchivo(ruta, contenido);
    return informar(correcto, ruta);
}

void ArchivoIni::limpiarTemporales() const {
    const std::string destino = destinoDe(ruta);
    const std::size_t barra = destino.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "." : destino.substr(0, barra + 1);
    const std::string prefijo = destino.substr(barra == std::string::npos ? 0 : barra + 1) + ".";
    DIR* dir = opendir(carpeta.c_str());
    if (dir == nullptr) return;
    const std::time_t ahora = std::time(nullptr);
    while (const dirent* entrada = readdir(dir)) {
        const std::string nombre = entrada->d_name;
        if (!esTemporal(nombre, prefijo)) continue;
        const std::string ruta = (barra == std::string::npos ? "" : carpeta) + nombre;
        struct stat info {};
        // A fresh one may belong to another copy of the game saving right now.
        if (lstat(ruta.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ahora - info.st_mtime > kEdadTemporal)
            ::unlink(ruta.c_str());
    }
    closedir(dir);
}
