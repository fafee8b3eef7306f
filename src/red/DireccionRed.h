#pragma once

// What a player types to reach the other machine: an address with an
// optional port for a direct game, or a rooms server's URL and a room's code.
// Every mistake gives a message that says what was expected.
#include <cstdint>
#include <optional>
#include <string>

namespace red {

struct Direccion {
    std::string anfitrion;  // a name, an IPv4 address or an IPv6 one (without brackets)
    std::uint16_t puerto = 0;
};

// "ADDRESS", "ADDRESS:PORT", "[IPv6]" or "[IPv6]:PORT"; the port 1–65535,
// puertoPorDefecto when missing.
std::optional<Direccion> leerDireccion(const std::string& texto, std::uint16_t puertoPorDefecto, std::string& error);

struct UrlSala {
    bool segura = false;  // wss://
    Direccion direccion;  // the port 80 (ws) or 443 (wss) when missing
    std::string ruta;     // from the first '/', "/" when missing
};

// "ws://HOST[:PORT][/PATH]" or "wss://…".
std::optional<UrlSala> leerUrlSala(const std::string& texto, std::string& error);

constexpr std::size_t kLetrasCodigoSala = 6;

// Six letters A–Z.
bool codigoSalaValido(const std::string& codigo);

// A room's code as a player types it: spaces around it and lower case are
// forgiven; the result is the code in capitals.
std::optional<std::string> leerCodigoSala(const std::string& texto, std::string& error);

}  // namespace red
