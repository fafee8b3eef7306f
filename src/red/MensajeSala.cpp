/*
 * Reads the rooms server's control messages and builds the two requests sent to it. A small reader
 * accepts one flat JSON object of at most eight pairs: each key a quoted string and each value
 * either a quoted run of letters, digits and '_' or a number of up to three digits, with no
 * duplicate keys and nothing after the closing brace. leerControl then finds the kind named by
 * "tipo" in a table and demands exactly the keys that kind carries, each in its form.
 * explicarMotivo turns a server code into a sentence for the player.
 */
#include "red/MensajeSala.h"

#include <cctype>
#include <map>

#include "red/DireccionRed.h"

namespace red {

namespace {

// A value the server sends: a short string of letters, digits and '_' (no
// escapes), or a small whole number.
struct Valor {
    // esNumero tells which of texto or numero holds the value.
    bool esNumero = false;
    std::string texto;
    int numero = 0;
};

using Objeto = std::map<std::string, Valor>;

class Lector {
public:
    // Keeps a reference, so the text must outlive the reader; leerControl uses it within one
    // expression.
    explicit Lector(const std::string& t) : t_(t) {}

    // One flat object and nothing after it but spaces.
    std::optional<Objeto> objeto() {
        Objeto o;
        espacios();
        if (!tomar('{')) return std::nullopt;
        espacios();
        if (tomar('}')) return fin() ? std::optional<Objeto>(o) : std::nullopt;
        // A ninth pair ends the loop and the whole object is refused.
        for (int i = 0; i < 8; ++i) {
            std::string clave;
            Valor v;
            espacios();
            if (!cadena(clave)) return std::nullopt;
            espacios();
            if (!tomar(':')) return std::nullopt;
            espacios();
            if (!valor(v)) return std::nullopt;
            // emplace reports false when the key already exists, so a repeated key refuses the
            // object.
            if (!o.emplace(clave, v).second) return std::nullopt;  // a key twice
            espacios();
            if (tomar('}')) return fin() ? std::optional<Objeto>(o) : std::nullopt;
            if (!tomar(',')) return std::nullopt;
        }
        return std::nullopt;
    }

private:
    bool fin() {
        espacios();
        return i_ == t_.size();
    }
    void espacios() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool tomar(char c) {
        if (i_ < t_.size() && t_[i_] == c) return ++i_, true;
        return false;
    }
    bool cadena(std::string& s) {
        if (!tomar('"')) return false;
        while (i_ < t_.size() && t_[i_] != '"') {
            const char c = t_[i_++];
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
            // The length is checked before each append, so the 33rd character fails; an empty
            // string "" is accepted.
            if (s.size() >= 32) return false;
            s += c;
        }
        return tomar('"');
    }
    bool valor(Valor& v) {
        if (i_ < t_.size() && t_[i_] == '"') return cadena(v.texto);
        v.esNumero = true;
        std::size_t cifras = 0;
        // At most three digits are taken, and the test below fails on a fourth, so numbers run
        // 0–999; "007" reads as 7, and a sign or no digit fails.
        while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_])) && cifras < 3) {
            v.numero = v.numero * 10 + (t_[i_++] - '0');
            ++cifras;
        }
        return cifras > 0 && !(i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_])));
    }

    const std::string& t_;
    std::size_t i_ = 0;
};

// Motive length is already capped at 32 by cadena; here only its letters are checked.
bool esMotivo(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
    return true;
}

// Each kind: its name, the keys it carries besides "tipo", and the player it
// names (0: none).
struct Forma {
    const char* nombre;
    TipoControl tipo;
    bool codigo;
    int jugador;
    bool motivo;
};

// jugador is the exact number that kind must carry: "sala" always names player 1 and "dentro"
// player 2.
constexpr Forma kFormas[] = {
    {"sala", TipoControl::Sala, true, 1, false},     {"dentro", TipoControl::Dentro, true, 2, false},
    {"companero", TipoControl::Companero, false, 0, false}, {"solo", TipoControl::Solo, false, 0, false},
    {"error", TipoControl::Error, false, 0, true},   {"fin", TipoControl::Fin, false, 0, true},
};

// A missing or numeric value comes back empty, which then fails codigoSalaValido, esMotivo or
// every kind name.
std::string texto(const Objeto& o, const char* clave) {
    auto it = o.find(clave);
    return it == o.end() || it->second.esNumero ? std::string() : it->second.texto;
}

}  // namespace

std::optional<ControlSala> leerControl(const std::string& t) {
    // Oversized text is refused before any parsing.
    if (t.size() > kMaxTamanoControl) return std::nullopt;
    auto o = Lector(t).objeto();
    if (!o) return std::nullopt;
    const std::string tipo = texto(*o, "tipo");
    for (const Forma& f : kFormas) {
        if (tipo != f.nombre) continue;
        // Example: "sala" needs 1+1+1+0 = 3 keys. With the count equal and each required key found
        // below, no extra key can be present.
        const std::size_t claves = 1 + (f.codigo ? 1 : 0) + (f.jugador != 0 ? 1 : 0) + (f.motivo ? 1 : 0);
        if (o->size() != claves) return std::nullopt;
        ControlSala c;
        c.tipo = f.tipo;
        if (f.codigo) {
            c.codigo = texto(*o, "codigo");
            if (!codigoSalaValido(c.codigo)) return std::nullopt;
        }
        if (f.jugador != 0) {
            auto j = o->find("jugador");
            // The player must be a number, not a quoted string, and must match the table exactly.
            if (j == o->end() || !j->second.esNumero || j->second.numero != f.jugador) return std::nullopt;
            c.jugador = f.jugador;
        }
        if (f.motivo) {
            c.motivo = texto(*o, "motivo");
            if (!esMotivo(c.motivo)) return std::nullopt;
        }
        return c;
    }
    return std::nullopt;
}

std::string pedirCrearSala() { return "{\"tipo\":\"crear\"}"; }

std::string pedirUnirseASala(const std::string& codigo) {
    // The code goes between quotes without escaping; a code from leerCodigoSala holds only A–Z.
    return "{\"tipo\":\"unirse\",\"codigo\":\"" + codigo + "\"}";
}

std::string explicarMotivo(const std::string& motivo) {
    static const std::map<std::string, std::string> kFrases = {
        {"sala_llena", "the room is full"},
        {"sin_sala", "no room has that code (it may have closed)"},
        {"codigo_invalido", "a room's code is six letters"},
        {"ya_en_sala", "already in a room"},
        {"demasiadas_salas", "too many rooms made from this connection"},
        {"servidor_lleno", "the rooms server is full"},
        {"json_invalido", "the server did not understand us"},
        {"tipo_desconocido", "the server did not understand us"},
        {"vida", "the room has lived its time"},
        {"cierre", "the rooms server is shutting down"},
    };
    auto it = kFrases.find(motivo);
    // An unknown code is shown raw: "x" becomes "the rooms server refused (x)".
    return it != kFrases.end() ? it->second : "the rooms server refused (" + motivo + ")";
}

}  // namespace red
