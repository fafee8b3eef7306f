#pragma once

// One WebSocket connection to the rooms server, whole messages in and out,
// never blocking: atender() is called once a frame and does what is ready.
// The desktop speaks the protocol itself over a TCP socket (plain ws:// only:
// a wss:// server needs a TLS front the desktop game reaches over ws://);
// the browser hands it to the page's WebSocket.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "red/DireccionRed.h"

namespace red {

enum class EstadoCanal { Abriendo, Abierto, Cerrado };

struct MensajeWeb {
    bool binario = false;
    std::vector<std::uint8_t> datos;
};

class CanalWeb {
public:
    virtual ~CanalWeb() = default;
    virtual void atender() = 0;
    virtual EstadoCanal estado() const = 0;
    // Why it closed, for the player ("connection refused", …).
    virtual const std::string& motivoCierre() const = 0;
    // False when the message cannot go (not open, or too much waiting to go).
    virtual bool enviar(const MensajeWeb& m) = 0;
    virtual std::optional<MensajeWeb> recibir() = 0;
};

// The largest message either way; the server's own limit is above it.
constexpr std::size_t kMaxMensajeWeb = 1024;

// Starts opening a connection to the URL; nothing, and why in error, when it
// cannot even start.
std::unique_ptr<CanalWeb> abrirCanalWeb(const UrlSala& url, std::string& error);

}  // namespace red
