#include "red/DireccionRed.h"

#include <cctype>

namespace red {

namespace {

// Refusing the empty string and any non-digit means std::stoi below only ever sees plain digits.
bool soloDigitos(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Letters, digits, '-', '.', and ':' only inside brackets: what a host name
// or an IP address is made of.
bool anfitrionValido(const std::string& s, bool ipv6) {
    if (s.empty() || s.size() > 253) return false;
    for (char c : s) {
        // Only single characters are checked, so forms such as "a..b" or "-x" still pass.
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || (ipv6 && c == ':');
        if (!ok) return false;
    }
    return true;
}

std::string recortar(const std::string& s) {
    // All-space text trims to the empty string, which then fails the host check.
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

}  // namespace

std::optional<Direccion> leerDireccion(const std::string& textoCrudo, std::uint16_t puertoPorDefecto,
                                       std::string& error) {
    const std::string texto = recortar(textoCrudo);
    Direccion d;
    std::string puerto;
    bool ipv6 = false;
    // Example: "[::1]:7000" gives cierre 4, host "::1" and rest ":7000", so port "7000"; "[::1]"
    // alone keeps the default port.
    if (!texto.empty() && texto[0] == '[') {
        const std::size_t cierre = texto.find(']');
        // The comma expression stores the message in error and then returns nullopt; every refusal
        // here uses that form.
        if (cierre == std::string::npos) return error = "the address \"" + texto + "\" has no closing ']'", std::nullopt;
        d.anfitrion = texto.substr(1, cierre - 1);
        ipv6 = true;
        const std::string resto = texto.substr(cierre + 1);
        if (!resto.empty()) {
            if (resto[0] != ':') return error = "after \"]\" only \":PORT\" may follow in \"" + texto + "\"", std::nullopt;
            puerto = resto.substr(1);
            if (puerto.empty()) return error = "the port is missing after ':' in \"" + texto + "\"", std::nullopt;
        }
    } else {
        const std::size_t dosPuntos = texto.find(':');
        // Two colons outside brackets can only be a bare IPv6 address, refused with the bracket
        // hint; one colon splits "host:7000".
        if (dosPuntos != std::string::npos && texto.find(':', dosPuntos + 1) != std::string::npos)
            return error = "an IPv6 address goes in brackets, as in [::1]:7000", std::nullopt;
        // With no ':' dosPuntos is npos and substr takes the whole text as the host.
        d.anfitrion = texto.substr(0, dosPuntos);
        if (dosPuntos != std::string::npos) {
            puerto = texto.substr(dosPuntos + 1);
            if (puerto.empty()) return error = "the port is missing after ':' in \"" + texto + "\"", std::nullopt;
        }
    }
    // Catches an empty host as well, as in ":7000" or "[]".
    if (!anfitrionValido(d.anfitrion, ipv6))
        return error = "\"" + texto + "\" is not an address (expected ADDRESS or ADDRESS:PORT)", std::nullopt;
    d.puerto = puertoPorDefecto;
    if (!puerto.empty()) {
        // Capping at five digits before std::stoi keeps the conversion from going out of range;
        // "70000" passes the length but fails the 65535 test, and "0" fails the lower bound.
        if (!soloDigitos(puerto) || puerto.size() > 5 || std::stoi(puerto) < 1 || std::stoi(puerto) > 65535)
            return error = "the port \"" + puerto + "\" is not a number from 1 to 65535", std::nullopt;
        d.puerto = static_cast<std::uint16_t>(std::stoi(puerto));
    }
    return d;
}

std::optional<UrlSala> leerUrlSala(const std::string& textoCrudo, std::string& error) {
    const std::string texto = recortar(textoCrudo);
    struct Esquema {
        const char* prefijo;
        bool segura;
        std::uint16_t puerto;
    };
    static const Esquema kEsquemas[] = {{"ws://", false, 80}, {"wss://", true, 443}};
    for (const Esquema& e : kEsquemas) {
        const std::string prefijo = e.prefijo;
        // On text shorter than the prefix, compare sees fewer characters and reports a mismatch
        // instead of throwing.
        if (texto.compare(0, prefijo.size(), prefijo) != 0) continue;
        const std::string resto = texto.substr(prefijo.size());
        const std::size_t barra = resto.find('/');
        UrlSala u;
        u.segura = e.segura;
        u.ruta = barra == std::string::npos ? "/" : resto.substr(barra);
        // Only printable ASCII without spaces may appear in the path.
        for (char c : u.ruta)
            if (c <= ' ' || c > '~') return error = "the server's URL \"" + texto + "\" has a space or an odd character", std::nullopt;
        // With no '/', barra is npos and the whole rest is the address; the inner error is
        // prefixed so the player knows it was in the URL.
        auto d = leerDireccion(resto.substr(0, barra), e.puerto, error);
        if (!d) return error = "in the server's URL: " + error, std::nullopt;
        u.direccion = *d;
        return u;
    }
    return error = "the server's URL \"" + texto + "\" must start with ws:// or wss://", std::nullopt;
}

bool codigoSalaValido(const std::string& codigo) {
    if (codigo.size() != kLetrasCodigoSala) return false;
    for (char c : codigo)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

std::optional<std::string> leerCodigoSala(const std::string& texto, std::string& error) {
    std::string codigo = recortar(texto);
    // Only ASCII lower-case letters are raised; anything else is left for the validity check to
    // refuse.
    for (char& c : codigo)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!codigoSalaValido(codigo))
        return error = "a room's code is six letters, as in QWERTY, not \"" + recortar(texto) + "\"", std::nullopt;
    return codigo;
}

}  // namespace red
