#include "config/ArchivoIni.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "comun/ArchivoRegular.h"
#include "comun/Aviso.h"
#include "config/Almacen.h"
#include "config/Carpetas.h"
#include "config/Texto.h"

namespace {

const char* const kFinLinea = "\r\n";
const char kMarcaBom[] = "\xEF\xBB\xBF";
// Seconds after which a temporary file of a save is surely abandoned.
constexpr std::time_t kEdadTemporal = 60;

// A save's temporary file is the file's name, this marker, six characters
// mkstemps picks and this ending: a name no person gives a file, so the
// clean-up at start never takes one of the player's own.
const char kMarcaTemporal[] = ".spumora-guardando-";
const char kFinTemporal[] = ".tmp";
constexpr std::size_t kLargoFinTemporal = sizeof kFinTemporal - 1;
#ifndef __EMSCRIPTEN__
// The lock file beside the settings file (a page has no second copy to lock out).
const char kMarcaCerrojo[] = ".spumora-lock";
#endif

// Whether a name is prefijo, six letters or digits and kFinTemporal.
bool esTemporal(const std::string& nombre, const std::string& prefijo) {
    const std::size_t largo = prefijo.size() + 6 + kLargoFinTemporal;
    if (nombre.size() != largo || nombre.compare(0, prefijo.size(), prefijo) != 0 ||
        nombre.compare(prefijo.size() + 6, kLargoFinTemporal, kFinTemporal) != 0)
        return false;
    for (std::size_t i = prefijo.size(); i < prefijo.size() + 6; ++i) {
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

// A line of the text a save writes: a span of the file's own text or, from
// its end on, of the text the save makes. A file of a million short lines
// costs eight bytes a line this way, not a string each.
struct Tramo {
    std::uint32_t inicio;
    std::uint32_t largo;
};

// The lines a save writes, joined only once the line ends are chosen.
class LineasSalida {
public:
    explicit LineasSalida(const std::string& original) : original(original) {
        tramos.reserve(static_cast<std::size_t>(std::count(original.begin(), original.end(), '\n')) + 1);
    }

    void copiar(Tramo linea) { tramos.push_back(linea); }
    void anadir(const std::string& linea) { tramos.push_back(hecha(linea)); }
    void anadirSeccion(const std::string& nombre, const SeccionIni& seccion) {
        anadir("[" + nombre + "]");
        for (const auto& par : seccion) anadir(lineaClave(par.first, par.second));
    }
    // Lines made here, put before line number en.
    void insertar(std::size_t en, const std::vector<std::string>& lineas) {
        std::vector<Tramo> nuevos;
        for (const std::string& linea : lineas) nuevos.push_back(hecha(linea));
        tramos.insert(tramos.begin() + static_cast<std::ptrdiff_t>(en), nuevos.begin(), nuevos.end());
    }
    std::size_t tamano() const { return tramos.size(); }
    // The last line ends with a line break, as text files do.
    void terminarConSalto() {
        if (tramos.empty() || tramos.back().largo != 0) anadir("");
    }

    // The text to store: lines ended by "\r\n", or by "\n" alone when that
    // would pass the size the reader accepts (a file of many short lines nearly
    // doubles), so a save never makes a file the next start refuses. False when
    // even that is too large.
    bool textoGuardable(const std::string& prefijo, std::string& texto) const {
        for (const char* finLinea : {kFinLinea, "\n"}) {
            if (tamanoUnido(prefijo, finLinea) > ArchivoIni::tamanoMaximo) continue;
            unir(prefijo, finLinea, texto);
            return true;
        }
        avisar("the settings would grow past %zu bytes", ArchivoIni::tamanoMaximo);
        return false;
    }

private:
    const std::string& original;
    std::string hechas;
    std::vector<Tramo> tramos;

    Tramo hecha(const std::string& linea) {
        const Tramo tramo{static_cast<std::uint32_t>(original.size() + hechas.size()),
                          static_cast<std::uint32_t>(linea.size())};
        hechas += linea;
        return tramo;
    }

    std::size_t tamanoUnido(const std::string& prefijo, const char* finLinea) const {
        std::size_t total = prefijo.size();
        for (const Tramo& t : tramos) total += t.largo;
        return tramos.empty() ? total : total + std::strlen(finLinea) * (tramos.size() - 1);
    }

    void unir(const std::string& prefijo, const char* finLinea, std::string& texto) const {
        texto.clear();
        texto.reserve(tamanoUnido(prefijo, finLinea));
        texto += prefijo;
        for (std::size_t i = 0; i < tramos.size(); ++i) {
            if (i > 0) texto += finLinea;
            const Tramo& t = tramos[i];
            if (t.inicio < original.size())
                texto.append(original, t.inicio, t.largo);
            else
                texto.append(hechas, t.inicio - original.size(), t.largo);
        }
    }
};

// Whole content of a regular file, refusing anything larger than the limit.
bool leerBytes(const std::string& ruta, std::string& bytes) {
    return leerArchivoRegular(ruta, ArchivoIni::tamanoMaximo, bytes);
}

// A file's text as its lines are read: carriage returns and NUL bytes vanish
// wherever they stand and lines are split at line feeds, so each line is a
// span of what is left. Zero bytes give no lines; a final line feed gives a
// final empty line.
struct TextoIni {
    std::string texto;
    bool conMarcaBom = false;
    bool sinLineas = true;
};

bool leerTexto(const std::string& ruta, TextoIni& archivo) {
    std::string& texto = archivo.texto;
    if (ruta.empty() || !leerBytes(ruta, texto)) return false;
    archivo.sinLineas = texto.empty();
    archivo.conMarcaBom = texto.size() > 2 && texto.compare(0, 3, kMarcaBom) == 0;
    if (archivo.conMarcaBom) texto.erase(0, 3);
    texto.erase(std::remove_if(texto.begin(), texto.end(), [](char c) { return c == '\r' || c == '\0'; }),
                texto.end());
    return true;
}

// Calls visitar(tramo, linea, analizada) for every line a document keeps, in
// order: all but unknown lines and key lines before the first section header.
template <typename Visitar>
void recorrerLineas(const TextoIni& archivo, Visitar visitar) {
    if (archivo.sinLineas) return;
    const std::string& texto = archivo.texto;
    bool dentroDeSeccion = false;
    for (std::size_t inicio = 0;;) {
        const std::size_t salto = texto.find('\n', inicio);
        const std::size_t fin = salto == std::string::npos ? texto.size() : salto;
        const std::string linea = texto.substr(inicio, fin - inicio);
        const LineaIni analizada = analizarLinea(linea);
        if (analizada.tipo == TipoLineaIni::Seccion) dentroDeSeccion = true;
        const bool fuera = analizada.tipo == TipoLineaIni::ClaveValor && !dentroDeSeccion;
        if (analizada.tipo != TipoLineaIni::Desconocida && !fuera)
            visitar(Tramo{static_cast<std::uint32_t>(inicio), static_cast<std::uint32_t>(fin - inicio)}, linea,
                    analizada);
        if (salto == std::string::npos) return;
        inicio = salto + 1;
    }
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
    return lseek(descriptor, 0, SEEK_SET) == 0 && leerHastaElFin(descriptor, ArchivoIni::tamanoMaximo, bytes);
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
// link and its target gets the new content, also when the target does not
// exist yet (the save then creates it). A loop of links is left as it is.
std::string destinoDe(const std::string& ruta) {
    std::string destino = ruta;
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat info {};
        if (lstat(destino.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return destino;
        std::string enlace(PATH_MAX, '\0');
        const ssize_t largo = readlink(destino.c_str(), &enlace[0], enlace.size());
        if (largo <= 0 || static_cast<std::size_t>(largo) >= enlace.size()) return ruta;
        enlace.resize(static_cast<std::size_t>(largo));
        const std::size_t barra = destino.rfind('/');
        // A relative target is relative to the link's own folder.
        destino = enlace[0] == '/' || barra == std::string::npos ? enlace : destino.substr(0, barra + 1) + enlace;
    }
    return ruta;
}

bool escribirEn(int descriptor, std::size_t posicion, const std::string& bytes) {
    std::size_t escrito = 0;
    while (escrito < bytes.size()) {
        const ssize_t n = ::pwrite(descriptor, bytes.data() + escrito, bytes.size() - escrito,
                                   static_cast<off_t>(posicion + escrito));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        escrito += static_cast<std::size_t>(n);
    }
    return true;
}

bool darPaso(int descriptor, const PasoEnSitio& paso) {
    const bool hecho = paso.truncar ? ftruncate(descriptor, static_cast<off_t>(paso.posicion)) == 0
                                    : escribirEn(descriptor, paso.posicion, paso.bytes);
    // Each step is on the disk before the next begins.
    return hecho && asentarArchivo(descriptor);
}

// When no temporary file can be made beside it (a folder the game may not
// write in), the file is rewritten where it stands, step by step (see
// pasosEnSitio); its old bytes are read first and put back if a step fails.
bool escribirEnSitio(const std::string& ruta, const std::string& contenido) {
    const int descriptor = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return false;
    std::string viejo;
    bool correcto = leerDescriptor(descriptor, viejo);
    if (correcto) {
        for (const PasoEnSitio& paso : pasosEnSitio(viejo, contenido)) {
            if (darPaso(descriptor, paso)) continue;
            sustituirContenido(descriptor, viejo);
            correcto = false;
            break;
        }
    }
    return ::close(descriptor) == 0 && correcto;
}

// Creates, readable and writable by its owner only, a temporary file of a
// name no other file has (kMarcaTemporal, six letters or digits, kFinTemporal)
// beside the file; -1 when none can be made.
int crearTemporal(const std::string& destino, std::string& nombre) {
    static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 azar(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letra(0, sizeof kLetras - 2);
    for (int intento = 0; intento < 100; ++intento) {
        std::string marca(6, 'x');
        for (char& c : marca) c = kLetras[letra(azar)];
        nombre = destino + kMarcaTemporal + marca + kFinTemporal;
        const int descriptor = ::open(nombre.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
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
    if (!existe && !crearCarpetasDe(destino)) return false;

    std::string nombre;
    const int descriptor = crearTemporal(destino, nombre);
    if (descriptor < 0) return existe && S_ISREG(previo.st_mode) && escribirEnSitio(destino, contenido);
    bool correcto = fchmod(descriptor, modo) == 0 && escribirTodo(descriptor, contenido) &&
                    asentarArchivo(descriptor);
    correcto = ::close(descriptor) == 0 && correcto;
    correcto = correcto && std::rename(nombre.c_str(), destino.c_str()) == 0;
    if (!correcto) ::unlink(nombre.c_str());
    else conservarAlmacen();
    return correcto;
}

// The lock of a read, change and write of one settings file, held while it
// lives. Two copies of the game saving at once take turns.
class Cerrojo {
public:
    explicit Cerrojo(const std::string& destino) {
#ifndef __EMSCRIPTEN__
        descriptor = ::open((destino + kMarcaCerrojo).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0) return;
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
#else
        (void)destino;
#endif
    }
    ~Cerrojo() {
        // Closing the file releases the lock.
        if (descriptor >= 0) ::close(descriptor);
    }
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;

private:
    int descriptor = -1;
};

// A save that fails says so: the player's settings or score were not stored.
bool informar(bool correcto, const std::string& ruta) {
    if (!correcto) avisar("could not save \"%s\"", ruta.c_str());
    return correcto;
}

// Which of the document's sections and keys the file already holds (a key
// counts under any header of its section), one bit each by entry number.
class Presencia {
public:
    Presencia(const DocumentoIni& documento, const TextoIni& archivo) {
        std::size_t total = documento.tamano();
        primeraClave.reserve(documento.tamano());
        for (const auto& par : documento) {
            primeraClave.push_back(static_cast<std::uint32_t>(total));
            total += par.second.tamano();
        }
        marcas.assign(total, false);
        std::size_t seccion = DocumentoIni::npos;
        recorrerLineas(archivo, [&](Tramo, const std::string&, const LineaIni& analizada) {
            if (analizada.tipo == TipoLineaIni::Seccion) {
                seccion = documento.posicion(analizada.nombre);
                if (seccion != DocumentoIni::npos) marcas[seccion] = true;
            } else if (analizada.tipo == TipoLineaIni::ClaveValor && seccion != DocumentoIni::npos) {
                const std::size_t clave = documento.en(seccion).second.posicion(analizada.nombre);
                if (clave != SeccionIni::npos) marcas[primeraClave[seccion] + clave] = true;
            }
        });
    }

    bool tieneSeccion(std::size_t seccion) const { return marcas[seccion]; }
    bool tieneClave(std::size_t seccion, std::size_t clave) const { return marcas[primeraClave[seccion] + clave]; }

private:
    std::vector<std::uint32_t> primeraClave;
    std::vector<bool> marcas;  // the sections, then the keys of each section
};

// Builds the output lines of a rewrite: the old file's lines with values
// updated in place, keys and sections the document no longer has dropped, new
// keys placed after the last key of their section and new sections appended.
class Fusion {
public:
    Fusion(const DocumentoIni& nuevo, const TextoIni& archivo)
        : nuevo(nuevo), archivo(archivo), presencia(nuevo, archivo), salida(archivo.texto),
          seccionesCompletadas(nuevo.tamano(), false) {}

    bool textoGuardable(std::string& contenido) {
        recorrerLineas(archivo, [this](Tramo tramo, const std::string& linea, const LineaIni& analizada) {
            tratarLinea(tramo, linea, analizada);
        });
        cerrarSeccion();
        for (std::size_t n = 0; n < nuevo.tamano(); ++n)
            if (!presencia.tieneSeccion(n)) salida.anadirSeccion(nuevo.en(n).first, nuevo.en(n).second);
        salida.terminarConSalto();
        return salida.textoGuardable(archivo.conMarcaBom ? kMarcaBom : "", contenido);
    }

private:
    const DocumentoIni& nuevo;
    const TextoIni& archivo;
    const Presencia presencia;
    LineasSalida salida;
    // The section being read, by its number in the new document (npos: not there).
    std::size_t seccionActual = DocumentoIni::npos;
    bool copiando = false;
    bool saltando = false;
    bool quitarSiguienteVacia = false;
    std::size_t puntoInsercion = 0;
    // A section header may appear more than once in a file; its new keys are
    // written once, after the first occurrence, not once per occurrence.
    std::vector<bool> seccionesCompletadas;

    void tratarLinea(Tramo tramo, const std::string& linea, const LineaIni& analizada) {
        switch (analizada.tipo) {
            case TipoLineaIni::Seccion: tratarCabecera(tramo, analizada.nombre); break;
            case TipoLineaIni::ClaveValor: tratarClave(tramo, linea, analizada); break;
            case TipoLineaIni::Vacia:
            case TipoLineaIni::Comentario:
                if (quitarSiguienteVacia && linea.empty()) {
                    quitarSiguienteVacia = false;
                } else {
                    salida.copiar(tramo);
                }
                break;
            case TipoLineaIni::Desconocida: break;
        }
    }

    void tratarCabecera(Tramo tramo, const std::string& nombre) {
        cerrarSeccion();
        seccionActual = nuevo.posicion(nombre);
        if (seccionActual != DocumentoIni::npos) {
            copiando = true;
            saltando = false;
            quitarSiguienteVacia = false;
            salida.copiar(tramo);
            puntoInsercion = salida.tamano();
        } else {
            saltando = true;
            quitarSiguienteVacia = true;
        }
    }

    void tratarClave(Tramo tramo, const std::string& linea, const LineaIni& analizada) {
        if (saltando || seccionActual == DocumentoIni::npos) return;
        const std::string* valor = nuevo.en(seccionActual).second.buscar(analizada.nombre);
        if (valor == nullptr) return;
        if (*valor == analizada.valor) {
            salida.copiar(tramo);
        } else {
            salida.anadir(lineaReescrita(linea, *valor));
        }
        puntoInsercion = salida.tamano();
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
        if (seccionesCompletadas[seccionActual]) return;
        seccionesCompletadas[seccionActual] = true;
        const SeccionIni& seccion = nuevo.en(seccionActual).second;
        std::vector<std::string> nuevas;
        for (std::size_t clave = 0; clave < seccion.tamano(); ++clave) {
            if (presencia.tieneClave(seccionActual, clave)) continue;
            nuevas.push_back(lineaClave(seccion.en(clave).first, seccion.en(clave).second));
        }
        salida.insertar(puntoInsercion, nuevas);
    }
};

// Fills the document (and, when asked, the lines it keeps) from the file.
bool leerDocumento(const std::string& ruta, DocumentoIni& documento, std::vector<std::string>* lineas,
                   bool& conMarcaBom) {
    documento.vaciar();
    if (lineas != nullptr) lineas->clear();
    conMarcaBom = false;
    TextoIni archivo;
    if (!leerTexto(ruta, archivo)) return false;
    conMarcaBom = archivo.conMarcaBom;
    SeccionIni* seccion = nullptr;
    recorrerLineas(archivo, [&](Tramo, const std::string& linea, const LineaIni& analizada) {
        if (analizada.tipo == TipoLineaIni::Seccion)
            seccion = &documento.seccion(analizada.nombre);
        else if (analizada.tipo == TipoLineaIni::ClaveValor)
            seccion->valor(analizada.nombre) = analizada.valor;
        if (lineas != nullptr) lineas->push_back(linea);
    });
    return true;
}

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

std::vector<PasoEnSitio> pasosEnSitio(const std::string& viejo, const std::string& nuevo) {
    // The second copy: the new text past both texts' ends, after a line
    // break (a byte-order mark counts only at the very start of a file).
    const bool conMarca = nuevo.compare(0, 3, kMarcaBom) == 0;
    const std::string copia = conMarca ? nuevo.substr(3) : nuevo;
    const std::size_t lejos = std::max(viejo.size(), nuevo.size());
    // First written with every line begun by ';': comments, so a kill leaves
    // the old settings. (The bytes between the old end and it read as
    // nothing: a file's gap is zero bytes, and the reader drops those.)
    std::string comentada = "\n" + copia;
    for (std::size_t i = 1; i < comentada.size(); ++i)
        if (comentada[i - 1] == '\n' && comentada[i] != '\n') comentada[i] = ';';
    return {
        {lejos, std::move(comentada), false},
        // The true lines over them: each line counts once its first byte is
        // written, from the top, so every key reads old or new.
        {lejos + 1, copia, false},
        // The front: whatever a kill leaves there, the whole copy after it
        // sets every key again.
        {0, nuevo, false},
        {nuevo.size(), std::string(), true},
    };
}

ArchivoIni::ArchivoIni(std::string ruta) : ruta(std::move(ruta)) {}

bool ArchivoIni::leer(DocumentoIni& documento) const {
    bool conMarcaBom = false;
    return leerDocumento(ruta, documento, nullptr, conMarcaBom);
}

bool ArchivoIni::leer(DocumentoIni& documento, std::vector<std::string>& lineas,
                      bool& conMarcaBom) const {
    return leerDocumento(ruta, documento, &lineas, conMarcaBom);
}

bool ArchivoIni::generar(const DocumentoIni& documento) const {
    const std::string sinArchivo;
    LineasSalida lineas(sinArchivo);
    for (const auto& par : documento) lineas.anadirSeccion(par.first, par.second);
    lineas.terminarConSalto();
    std::string contenido;
    return informar(lineas.textoGuardable("", contenido) && reemplazarArchivo(ruta, contenido), ruta);
}

bool ArchivoIni::escribir(const DocumentoIni& documento) const {
    if (ruta.empty()) return false;
    struct stat info {};
    if (stat(ruta.c_str(), &info) != 0 && errno == ENOENT) return generar(documento);

    std::string contenido;
    {
        // The file's text and the merge are gone before the write begins.
        TextoIni archivo;
        if (!leerTexto(ruta, archivo) || !Fusion(documento, archivo).textoGuardable(contenido))
            return informar(false, ruta);
    }
    return informar(reemplazarArchivo(ruta, contenido), ruta);
}

bool ArchivoIni::actualizar(const std::function<void(DocumentoIni&)>& cambiar) const {
    if (ruta.empty()) return false;
    const Cerrojo cerrojo(destinoDe(ruta));
    DocumentoIni documento;
    leer(documento);  // an unreadable or missing file gives an empty document
    cambiar(documento);
    return escribir(documento);
}

void ArchivoIni::limpiarTemporales() const {
    const std::string destino = destinoDe(ruta);
    const std::size_t barra = destino.rfind('/');
    const std::string carpeta = barra == std::string::npos ? "." : destino.substr(0, barra + 1);
    const std::string prefijo = destino.substr(barra == std::string::npos ? 0 : barra + 1) + kMarcaTemporal;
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

bool reemplazarArchivoEntero(const std::string& ruta, const std::string& contenido) {
    return reemplazarArchivo(ruta, contenido);
}

bool esTemporalDe(const std::string& nombre, const std::string& nombreArchivo) {
    return esTemporal(nombre, nombreArchivo + kMarcaTemporal);
}
