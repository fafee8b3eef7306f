/*
 * Turns a Repeticion into the bytes of a replay file and back. codificar writes player 1's
 * intention runs, then player 2's, then each state hash as eight little-endian bytes, and puts the
 * INI header with data_bytes in front. decodificar finds the "[data]" line, checks the header
 * through LectorCabecera and the body against what it announces, and only then rebuilds the replay
 * through the same Repeticion calls a recording uses. leer chains leerArchivo and decodificar and
 * puts the path in front of any fault; escribir hands the encoding to reemplazarArchivoEntero.
 */
#include "repeticion/ArchivoRepeticion.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "comun/IntencionEmpaquetada.h"
#include "config/ArchivoIni.h"
#include "config/DocumentoIni.h"
#include "config/Numeros.h"

namespace {

const char* const kSeccion = "replay";
const char* const kMarcaDatos = "\n[data]\n";
const char* const kNunca = "never";
const char* const kNivel = "level";
// The boss's level is the last.
constexpr int NIVEL_MAXIMO = 11;
// Index 1 means a computer plays the second player, matching j2PorOrdenador.
const char* const kJugador2[] = {"person", "computer"};
// Any run of a recording fits in four bytes of seven bits.
constexpr int kBytesDeTramo = 4;

// ------------------------------------------------------------------ header

// A header number and the range the game accepts for it.
struct CampoEntero {
    const char* clave;
    long long minimo;
    long long maximo;
    int CabeceraRepeticion::*campo;
};

// One table drives both leerCabecera and textoCabecera, so each key here is written and checked
// with the same name and range.
const CampoEntero kCampos[] = {
    {"width", 16, 16384, &CabeceraRepeticion::ancho},
    {"height", 16, 16384, &CabeceraRepeticion::alto},
    {"enemy_mode", 0, 1, &CabeceraRepeticion::modoEnemigos},
    {"speed", 10, 200, &CabeceraRepeticion::velocidad},
    {"partner", 0, 15, &CabeceraRepeticion::companero},
};

// Player index 0 gives names such as "score_1", index 1 "score_2".
std::string nombreJugador(const char* clave, int jugador) { return std::string(clave) + "_" + std::to_string(jugador + 1); }

bool inicialesValidas(const std::string& t) {
    // Empty is accepted; otherwise exactly three letters from A to Z.
    if (t.empty()) return true;
    if (t.size() != 3) return false;
    for (char c : t)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

bool versionValida(const std::string& t) {
    // One to 32 printable ASCII characters, with no blank and no ';'.
    if (t.empty() || t.size() > 32) return false;
    for (char c : t)
        if (c <= ' ' || c > '~' || c == ';') return false;
    return true;
}

// Only decimal digits, no sign, no blanks: the seed is the whole 64 bits.
bool leerNatural64(const std::string& t, std::uint64_t& salida) {
    if (t.empty() || t.size() > 20) return false;
    std::uint64_t valor = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        const auto cifra = static_cast<std::uint64_t>(c - '0');
        // Checked before multiplying: valor*10+cifra fits only if valor <= (UINT64_MAX-cifra)/10.
        // With 1844674407370955161 read so far, a final 5 gives exactly UINT64_MAX and is
        // accepted, while a final 6 is refused.
        if (valor > (UINT64_MAX - cifra) / 10) return false;
        valor = valor * 10 + cifra;
    }
    salida = valor;
    return true;
}

// The header's keys, read one by one; the first missing or wrong one is the fault.
class LectorCabecera {
public:
    explicit LectorCabecera(const SeccionIni& seccion) : seccion(seccion) {}

    std::string fallo;

    bool texto(const char* clave, std::string& salida) {
        const std::string* v = seccion.buscar(clave);
        if (v == nullptr) return falla(std::string("no ") + clave + " in the header");
        salida = *v;
        return true;
    }
    // The text must parse with leerEntero and lie in [minimo, maximo]; salida is left untouched on
    // failure.
    bool entero(const char* clave, long long minimo, long long maximo, long long& salida) {
        std::string t;
        if (!texto(clave, t)) return false;
        long long valor = 0;
        if (!leerEntero(t, valor) || valor < minimo || valor > maximo)
            return falla(std::string(clave) + " is not a number from " + std::to_string(minimo) + " to " +
                         std::to_string(maximo));
        salida = valor;
        return true;
    }
    // Returns false so it can close a chain such as "x || l.falla(...)"; leerCabecera guards each
    // step with bien, so fallo keeps the first fault.
    bool falla(std::string motivo) {
        fallo = std::move(motivo);
        return false;
    }

private:
    const SeccionIni& seccion;
};

// What the header announces: the sizes decodificar checks the body against, and the scores and
// initials applied after the frames.
struct Anuncio {
    CabeceraRepeticion cabecera;
    long long frames = 0;
    long long hashes = 0;
    long long bytesDatos = 0;
    std::array<std::uint32_t, 2> puntos = {0, 0};
    std::array<std::string, 2> iniciales;
};

bool leerCabecera(const SeccionIni& seccion, Anuncio& a, std::string& fallo) {
    LectorCabecera l(seccion);
    long long formato = 0;
    bool bien = l.entero("format", 1, 1000000, formato);
    // format is first bounded to 1 through 1000000 so that a number from a newer game gets its own
    // message.
    if (bien && formato > ArchivoRepeticion::FORMATO)
        bien = l.falla("recorded by a newer game (replay format " + std::to_string(formato) +
                       "; this one reads up to " + std::to_string(ArchivoRepeticion::FORMATO) + ")");
    CabeceraRepeticion& c = a.cabecera;
    bien = bien && l.texto("game", c.versionJuego) && (versionValida(c.versionJuego) || l.falla("game is not a version"));
    std::string t;
    bien = bien && l.texto("seed", t) && (leerNatural64(t, c.semilla) || l.falla("seed is not a 64-bit number"));
    for (const CampoEntero& campo : kCampos) {
        long long v = 0;
        bien = bien && l.entero(campo.clave, campo.minimo, campo.maximo, v);
        if (bien) c.*campo.campo = static_cast<int>(v);
    }
    // A game from level 1 may leave its level out.
    long long nivel = 1;
    // A level key that is present must still be valid; only its absence gives 1.
    if (bien && seccion.buscar(kNivel) != nullptr) bien = l.entero(kNivel, 1, NIVEL_MAXIMO, nivel);
    c.nivel = static_cast<int>(nivel);
    bien = bien && l.texto("player2", t);
    if (bien) {
        // Any text other than the two names is refused, so the flag is never guessed.
        c.j2PorOrdenador = t == kJugador2[1];
        if (t != kJugador2[0] && !c.j2PorOrdenador) bien = l.falla("player2 is neither person nor computer");
    }
    bien = bien && l.entero("frames", 0, Repeticion::FRAMES_MAXIMOS, a.frames) &&
           l.entero("hashes", 0, a.frames / Repeticion::FRAMES_POR_HASH, a.hashes);
    for (int j = 0; j < 2 && bien; ++j) {
        const std::string clave = nombreJugador("joined", j);
        long long frame = CabeceraRepeticion::NUNCA;
        bien = l.texto(clave.c_str(), t) &&
               (t == kNunca || l.entero(clave.c_str(), 0, a.frames, frame));
        c.entrada[j] = static_cast<int>(frame);
        const std::string puntos = nombreJugador("score", j);
        bien = bien && l.texto(puntos.c_str(), t) &&
               (leerNatural32(t, a.puntos[j]) || l.falla(puntos + " is not a 32-bit score"));
        const std::string iniciales = nombreJugador("initials", j);
        bien = bien && l.texto(iniciales.c_str(), a.iniciales[j]) &&
               (inicialesValidas(a.iniciales[j]) || l.falla(iniciales + " is not three capital letters"));
    }
    bien = bien && l.entero("data_bytes", 0, static_cast<long long>(ArchivoRepeticion::tamanoMaximo), a.bytesDatos);
    fallo = l.fallo;
    return bien;
}

// Builds the header as the INI text that decodificar parses, ending in a newline so codificar can
// append the marker without its own leading newline. A key with an empty value, such as absent
// initials, is written as "key =" with no trailing space.
std::string textoCabecera(const Repeticion& r, std::size_t bytesDatos) {
    const CabeceraRepeticion& c = r.cabecera();
    DocumentoIni documento;
    SeccionIni& s = documento.seccion(kSeccion);
    s.valor("format") = std::to_string(ArchivoRepeticion::FORMATO);
    s.valor("game") = c.versionJuego;
    s.valor("seed") = std::to_string(c.semilla);
    for (const CampoEntero& campo : kCampos) s.valor(campo.clave) = std::to_string(c.*campo.campo);
    s.valor(kNivel) = std::to_string(c.nivel);
    s.valor("player2") = kJugador2[c.j2PorOrdenador ? 1 : 0];
    s.valor("frames") = std::to_string(r.frames());
    s.valor("hashes") = std::to_string(r.hashes().size());
    for (int j = 0; j < 2; ++j) {
        const int entrada = c.entrada[j];
        s.valor(nombreJugador("joined", j)) = entrada == CabeceraRepeticion::NUNCA ? kNunca : std::to_string(entrada);
        s.valor(nombreJugador("score", j)) = std::to_string(r.puntos()[j]);
        s.valor(nombreJugador("initials", j)) = r.iniciales()[j];
    }
    s.valor("data_bytes") = std::to_string(bytesDatos);

    std::string texto = "; Spumora replay: INI header, then the players' intentions and the state hashes\n";
    for (const auto& [nombre, seccion] : documento) {
        texto += "[" + nombre + "]\n";
        for (const auto& [clave, valor] : seccion) texto += clave + (valor.empty() ? " =\n" : " = " + valor + "\n");
    }
    return texto;
}

// ------------------------------------------------------------------ body

void anadirVariable(std::string& salida, std::uint32_t valor) {
    // Seven bits at a time, least significant first, with 0x80 set on every byte but the last: 300
    // becomes 0xAC 0x02, and 0 the single byte 0x00.
    do {
        const auto siete = static_cast<std::uint8_t>(valor & 0x7Fu);
        valor >>= 7;
        salida.push_back(static_cast<char>(valor != 0 ? siete | 0x80u : siete));
    } while (valor != 0);
}

// One player's bytes as runs: the byte, then the run's length less one.
void anadirTramos(std::string& salida, const Repeticion& r, int jugador) {
    // Player bytes 5,5,5,7 over four frames become 0x05 0x02 0x07 0x00.
    for (int n = 0; n < r.frames();) {
        const std::uint8_t byte = r.intencionesDelFrame(n)[jugador];
        int fin = n + 1;
        while (fin < r.frames() && r.intencionesDelFrame(fin)[jugador] == byte) ++fin;
        salida.push_back(static_cast<char>(byte));
        anadirVariable(salida, static_cast<std::uint32_t>(fin - n - 1));
        n = fin;
    }
}

class LectorDatos {
public:
    LectorDatos(const std::string& bytes, std::size_t inicio) : bytes(bytes), pos(inicio) {}

    // The subtraction does not wrap as long as callers test quedan before byte() and palabra(), as
    // every caller here does.
    bool quedan(std::size_t n) const { return bytes.size() - pos >= n; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes[pos++]); }
    // Reads at most kBytesDeTramo bytes, undoing anadirVariable; false when the data end first or
    // the fourth byte still has 0x80 set.
    bool variable(std::uint32_t& valor) {
        valor = 0;
        for (int i = 0; i < kBytesDeTramo; ++i) {
            if (!quedan(1)) return false;
            const std::uint8_t b = byte();
            valor |= static_cast<std::uint32_t>(b & 0x7Fu) << (7 * i);
            if ((b & 0x80u) == 0) return true;
        }
        return false;
    }
    std::uint64_t palabra() {
        std::uint64_t v = 0;
        // Little-endian, the order codificar writes hashes in; it does no bounds check of its own.
        for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(byte()) << (8 * i);
        return v;
    }

private:
    const std::string& bytes;
    std::size_t pos;
};

// Each player's runs, which must cover the frames exactly.
bool leerTramos(LectorDatos& datos, int frames, std::vector<std::uint8_t>& salida, std::string& fallo) {
    salida.clear();
    salida.reserve(static_cast<std::size_t>(frames));
    while (static_cast<int>(salida.size()) < frames) {
        std::uint32_t resto = 0;
        if (!datos.quedan(1)) return (fallo = "cut short"), false;
        const std::uint8_t byte = datos.byte();
        if (!datos.variable(resto)) return (fallo = "cut short"), false;
        // resto must be less than the frames still missing. With frames 4 and three already
        // filled, only resto 0 fits, so a run never goes past the frame count.
        if (!intencion_empaquetada::valido(byte) || resto >= static_cast<std::uint32_t>(frames) - salida.size())
            return (fallo = "damaged intentions"), false;
        salida.insert(salida.end(), resto + 1, byte);
    }
    return true;
}

std::string mensajeError(const std::string& ruta, const std::string& fallo) {
    return "Spumora: cannot read the replay \"" + ruta + "\": " + fallo;
}

// The bytes of a regular file of at most tamanoMaximo bytes.
bool leerArchivo(const std::string& ruta, std::string& bytes, std::string& fallo) {
    // Non-blocking: opening a FIFO with no writer must not wait for one.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return (fallo = std::strerror(errno)), false;
    struct stat info {};
    // The checks run on the open descriptor, so the file tested is the file read; a fault set here
    // skips the read loop.
    if (fstat(fd, &info) != 0) fallo = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) fallo = "not a regular file";
    else if (static_cast<unsigned long long>(info.st_size) > ArchivoRepeticion::tamanoMaximo)
        fallo = "larger than " + std::to_string(ArchivoRepeticion::tamanoMaximo / (1024 * 1024)) +
                " MB, which no replay is";
    char bloque[64 * 1024];
    while (fallo.empty()) {
        const ssize_t n = ::read(fd, bloque, sizeof bloque);
        // An interrupted read is retried; 0 means end of file.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fallo = std::strerror(errno);
        if (n <= 0) break;
        bytes.append(bloque, static_cast<std::size_t>(n));
        // The file may grow after fstat; the limit holds for what is read.
        if (bytes.size() > ArchivoRepeticion::tamanoMaximo) fallo = "grew past the size limit while read";
    }
    ::close(fd);
    return fallo.empty();
}

}  // namespace

ArchivoRepeticion::ArchivoRepeticion(std::string ruta) : ruta(std::move(ruta)) {}

std::string ArchivoRepeticion::codificar(const Repeticion& r) {
    std::string datos;
    for (int j = 0; j < 2; ++j) anadirTramos(datos, r, j);
    for (std::uint64_t hash : r.hashes())
        for (int i = 0; i < 8; ++i) datos.push_back(static_cast<char>((hash >> (8 * i)) & 0xFFu));
    std::string texto = textoCabecera(r, datos.size());
    texto += kMarcaDatos + 1;  // the header already ends its last line
    return texto + datos;
}

bool ArchivoRepeticion::decodificar(const std::string& bytes, Repeticion& r, std::string& fallo) {
    r = Repeticion();
    // The whole marker must lie within the first cabeceraMaxima bytes. A shorter file that
    // contains "[replay]" but no marker counts as cut short; anything else counts as not a replay.
    const std::size_t marca = bytes.substr(0, cabeceraMaxima).find(kMarcaDatos);
    if (marca == std::string::npos) {
        fallo = bytes.size() < cabeceraMaxima && bytes.find("[replay]") != std::string::npos ? "cut short"
                                                                                            : "not a replay";
        return false;
    }
    DocumentoIni documento;
    SeccionIni* seccion = nullptr;
    // Parses each header line up to the marker; key lines before any section line are ignored, and
    // only the [replay] section is used.
    for (std::size_t inicio = 0; inicio <= marca;) {
        const std::size_t fin = std::min(bytes.find('\n', inicio), marca);
        const LineaIni linea = analizarLinea(bytes.substr(inicio, fin - inicio));
        if (linea.tipo == TipoLineaIni::Seccion) seccion = &documento.seccion(linea.nombre);
        if (linea.tipo == TipoLineaIni::ClaveValor && seccion != nullptr) seccion->valor(linea.nombre) = linea.valor;
        inicio = fin + 1;
    }
    const SeccionIni* cabecera = documento.buscar(kSeccion);
    if (cabecera == nullptr) return (fallo = "not a replay"), false;
    Anuncio a;
    if (!leerCabecera(*cabecera, a, fallo)) return false;

    const std::size_t inicioDatos = marca + std::strlen(kMarcaDatos);
    const std::size_t presentes = bytes.size() - inicioDatos;
    // The body must be exactly data_bytes long.
    if (presentes < static_cast<std::size_t>(a.bytesDatos)) return (fallo = "cut short"), false;
    if (presentes > static_cast<std::size_t>(a.bytesDatos)) return (fallo = "bytes after its end"), false;

    const int frames = static_cast<int>(a.frames);
    LectorDatos datos(bytes, inicioDatos);
    std::vector<std::uint8_t> tramos[2];
    for (auto& t : tramos)
        if (!leerTramos(datos, frames, t, fallo)) return false;
    const int cuantosHashes = static_cast<int>(a.hashes);
    if (!datos.quedan(static_cast<std::size_t>(cuantosHashes) * 8)) return (fallo = "cut short"), false;
    // After both players' runs exactly hashes*8 bytes must remain: enough for quedan(n) and not
    // for quedan(n+1).
    if (datos.quedan(static_cast<std::size_t>(cuantosHashes) * 8 + 1)) return (fallo = "bytes after its end"), false;

    // The header's bounds keep every anotarFrame and anotarHash call within what they accept;
    // hashes land at frames FRAMES_POR_HASH, 2*FRAMES_POR_HASH and so on.
    r.empezar(a.cabecera);
    for (int n = 0; n < frames; ++n) r.anotarFrame(tramos[0][static_cast<std::size_t>(n)], tramos[1][static_cast<std::size_t>(n)]);
    for (int h = 1; h <= cuantosHashes; ++h) r.anotarHash(h * Repeticion::FRAMES_POR_HASH, datos.palabra());
    r.terminar(a.puntos);
    for (int j = 0; j < 2; ++j) r.anotarIniciales(j, a.iniciales[j]);
    return true;
}

bool ArchivoRepeticion::leer(Repeticion& repeticion, std::string& error) const {
    // Cleared first and again on failure, so a failed read never leaves part of a replay.
    repeticion = Repeticion();
    std::string bytes, fallo;
    if (ruta.empty()) fallo = "no file named";
    const bool bien = !ruta.empty() && leerArchivo(ruta, bytes, fallo) && decodificar(bytes, repeticion, fallo);
    if (!bien) {
        repeticion = Repeticion();
        error = mensajeError(ruta, fallo);
    }
    return bien;
}

bool ArchivoRepeticion::escribir(const Repeticion& repeticion) const {
    const bool bien = reemplazarArchivoEntero(ruta, codificar(repeticion));
    if (!bien) std::fprintf(stderr, "Spumora: could not save the replay \"%s\"\n", ruta.c_str());
    return bien;
}
