#pragma once

// The rooms server's control messages: small JSON objects in text frames.
// What the server sends is read strictly (size, keys, each value's form, the
// room code's letters) and anything else is no message at all.
#include <cstddef>
#include <optional>
#include <string>

namespace red {

enum class TipoControl {
    Sala,       // a room was made for us: codigo, jugador 1
    Dentro,     // we are in the room we asked for: codigo, jugador 2
    Companero,  // the second player came into our room
    Solo,       // the other player left the room
    Error,      // a request was refused: motivo
    Fin,        // the room was closed: motivo
};

struct ControlSala {
    TipoControl tipo = TipoControl::Error;
    std::string codigo;
    int jugador = 0;
    std::string motivo;  // lower-case letters and '_', at most 32
};

constexpr std::size_t kMaxTamanoControl = 256;

std::optional<ControlSala> leerControl(const std::string& texto);

// What we ask of the server.
std::string pedirCrearSala();
std::string pedirUnirseASala(const std::string& codigo);

// A player's sentence for a refusal or a closing reason from the server.
std::string explicarMotivo(const std::string& motivo);

}  // namespace red
