/*
 * Turns a pad's state into a player's Intencion and loads controller mappings in SDL's format.
 * Each button query checks the pad index, the code range and that the pad is plugged in before it
 * asks raylib. A press also counts when EntradaRetenida kept it from a read between slow frames.
 * Mapping text is split into lines, and each line is checked field by field against SDL's known
 * names and input syntax before raylib is given it. Once MAPEOS_MAXIMOS lines have been accepted,
 * no more are loaded.
 */
#include "comun/Mando.h"

#include "comun/EntradaRetenida.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "comun/ArchivoRegular.h"
#include "comun/Aviso.h"
#include "raylib.h"

namespace {

// Every button query goes through this check, so an unplugged pad or a code outside 1..17 reads as
// not pressed instead of reaching raylib.
bool enRango(int mando, int boton) {
    return mando >= 0 && mando < MANDOS && boton >= BOTON_MINIMO && boton <= BOTON_MAXIMO &&
           IsGamepadAvailable(mando);
}

// sentido is -1 for left and 1 for right, so the product passes the dead zone only when the stick
// leans that way. Example: an axis of -0.5 times -1 gives 0.5, above 0.35, so the player moves
// left.
bool inclinado(int mando, float sentido) {
    return GetGamepadAxisMovement(mando, GAMEPAD_AXIS_LEFT_X) * sentido > ZONA_MUERTA;
}

// The fields a mapping may set, as SDL's database names them.
constexpr const char* CAMPOS_MAPEO[] = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "misc1", "paddle1", "paddle2", "paddle3", "paddle4", "touchpad",
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger", "platform", "crc", "hint",
};

bool campoConocido(const std::string& campo) {
    for (const char* c : CAMPOS_MAPEO)
        if (campo == c) return true;
    return false;
}

bool soloDigitos(const std::string& s, std::size_t desde, std::size_t hasta) {
    if (desde >= hasta) return false;
    for (std::size_t i = desde; i < hasta; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// A physical input: b<n>, a<n> with an optional +/- before and ~ after, or
// h<hat>.<mask>.
bool entradaFisica(const std::string& v) {
    std::size_t i = 0, fin = v.size();
    // The sign is stripped at the front and the inversion mark at the end, so "+a2~" leaves "a2"
    // between i and fin to be checked.
    if (i < fin && (v[i] == '+' || v[i] == '-')) ++i;
    if (fin > i && v[fin - 1] == '~') --fin;
    if (i >= fin) return false;
    const char tipo = v[i++];
    if (tipo == 'b' || tipo == 'a') return soloDigitos(v, i, fin);
    if (tipo != 'h') return false;
    // A hat needs digits on both sides of a dot that lies inside the checked range: "h0.4" passes,
    // while "h0." and "h.4" fail.
    const std::size_t punto = v.find('.', i);
    return punto != std::string::npos && punto < fin && soloDigitos(v, i, punto) && soloDigitos(v, punto + 1, fin);
}

bool parValido(const std::string& par) {
    const std::size_t dos = par.find(':');
    if (dos == std::string::npos) return false;
    std::string campo = par.substr(0, dos);
    const std::string valor = par.substr(dos + 1);
    // A field may carry a sign of its own, as in "+leftx"; it is stripped before the name lookup.
    if (!campo.empty() && (campo[0] == '+' || campo[0] == '-')) campo.erase(0, 1);
    if (!campoConocido(campo) || valor.empty()) return false;
    // These three fields take free text, so their value only has to be non-empty.
    if (campo == "platform" || campo == "crc" || campo == "hint") return true;
    return entradaFisica(valor);
}

std::string sinEspaciosFinales(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

}  // namespace

Intencion intencionDelMando(int mando, const BotonesMando& b) {
    Intencion i;
    // For an out-of-range or unplugged pad, every field stays false.
    if (mando < 0 || mando >= MANDOS || !IsGamepadAvailable(mando)) return i;
    i.izquierda = botonAbajo(mando, GAMEPAD_BUTTON_LEFT_FACE_LEFT) || inclinado(mando, -1.0f);
    i.derecha = botonAbajo(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT) || inclinado(mando, 1.0f);
    i.saltar = botonPulsado(mando, b.saltar);
    // The held state of the jump button, taken separately from the press that starts the jump.
    i.saltoMantenido = botonAbajo(mando, b.saltar);
    // X also blows only when the jump, start and coin buttons are all bound elsewhere, so one
    // press never triggers two actions.
    const int x = GAMEPAD_BUTTON_RIGHT_FACE_LEFT;
    const bool xLibre = b.saltar != x && b.start != x && b.moneda != x;
    i.soplar = botonPulsado(mando, b.soplar) || (xLibre && botonPulsado(mando, x));
    return i;
}

Intencion unirIntenciones(const Intencion& a, const Intencion& b) {
    Intencion i;
    i.izquierda = a.izquierda || b.izquierda;
    i.derecha = a.derecha || b.derecha;
    i.saltar = a.saltar || b.saltar;
    i.soplar = a.soplar || b.soplar;
    i.saltoMantenido = a.saltoMantenido || b.saltoMantenido;
    return i;
}

bool botonPulsado(int mando, int boton) {
    return enRango(mando, boton) &&
           (IsGamepadButtonPressed(mando, boton) || EntradaRetenida::botonRetenido(mando, boton));
}

bool botonAbajo(int mando, int boton) { return enRango(mando, boton) && IsGamepadButtonDown(mando, boton); }

int botonPulsadoEn(int mando) {
    // The lowest code is checked first, so two buttons pressed in the same frame give the smaller
    // code.
    for (int boton = BOTON_MINIMO; boton <= BOTON_MAXIMO; ++boton)
        if (botonPulsado(mando, boton)) return boton;
    return 0;
}

bool hayBotonPulsado() {
    for (int mando = 0; mando < MANDOS; ++mando)
        if (botonPulsadoEn(mando) != 0) return true;
    return false;
}

bool lineaMapeoValida(const std::string& linea) {
    std::vector<std::string> partes;
    std::stringstream flujo(linea);
    // A trailing comma adds no empty piece, because getline finds nothing after it, while an empty
    // piece inside the line fails parValido for lack of a colon.
    for (std::string parte; std::getline(flujo, parte, ',');) partes.push_back(parte);
    // A mapping needs at least a GUID, a name and one pair.
    if (partes.size() < 3) return false;
    const std::string& guid = partes[0];
    if (guid.size() != 32) return false;
    for (char c : guid)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    if (partes[1].empty()) return false;
    for (std::size_t i = 2; i < partes.size(); ++i)
        if (!parValido(partes[i])) return false;
    return true;
}

int cargarMapeosMandos(const std::string& texto, const std::string& origen) {
    std::stringstream flujo(texto);
    int cargados = 0, numero = 0, sobrantes = 0;
    for (std::string linea; std::getline(flujo, linea);) {
        // Counted before blank and comment lines are skipped, so warnings give the file's real
        // line number.
        ++numero;
        linea = sinEspaciosFinales(linea);
        if (linea.empty() || linea[0] == '#') continue;
        // Each mapping SDL takes costs a search through the ones it holds.
        if (cargados == MAPEOS_MAXIMOS && lineaMapeoValida(linea)) {
            ++sobrantes;
            continue;
        }
        // Only a non-zero result from raylib's call counts as loaded; zero is warned about like a
        // malformed line.
        if (lineaMapeoValida(linea) && SetGamepadMappings(linea.c_str()) != 0) {
            ++cargados;
            continue;
        }
        avisar("%s, line %d: not a pad mapping; skipped", origen.c_str(), numero);
    }
    if (sobrantes > 0)
        avisar("%s: %d pad mappings past the first %d skipped", origen.c_str(), sobrantes, MAPEOS_MAXIMOS);
    return cargados;
}

int cargarArchivoMapeos(const std::string& ruta) {
    std::string texto;
    // The read is bounded, so a file larger than TAMANO_MAXIMO_MAPEOS, or one that is not a
    // regular file, is refused before any parsing.
    if (!leerArchivoRegular(ruta, TAMANO_MAXIMO_MAPEOS, texto)) {
        avisar("cannot read %s (a regular file of at most %zu bytes); only the pads already known are used",
               ruta.c_str(), TAMANO_MAXIMO_MAPEOS);
        return 0;
    }
    return cargarMapeosMandos(texto, ruta);
}
