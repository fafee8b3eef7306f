#pragma once

// The desktop's WebSocket client: the opening handshake and the framing over
// a non-blocking TCP socket, polled, no threads. Frames from the server are
// checked (unmasked, whole, no reserved bits, at most kMaxMensajeWeb bytes);
// a bad one closes the connection with the reason.
#ifndef __EMSCRIPTEN__

#include <deque>

#include "red/Azar.h"
#include "red/CanalWeb.h"

namespace red {

class CanalWebSocket : public CanalWeb {
public:
    static std::unique_ptr<CanalWebSocket> abrir(const UrlSala& url, std::string& error);
    ~CanalWebSocket() override;
    CanalWebSocket(const CanalWebSocket&) = delete;
    CanalWebSocket& operator=(const CanalWebSocket&) = delete;

    void atender() override;
    EstadoCanal estado() const override { return estado_; }
    const std::string& motivoCierre() const override { return motivo_; }
    bool enviar(const MensajeWeb& m) override;
    std::optional<MensajeWeb> recibir() override;

private:
    enum class Fase { Conectando, Saludando, Abierto, Cerrado };

    CanalWebSocket(int socket, std::string peticion, std::uint64_t semilla);
    void cerrar(const std::string& motivo);
    void escribir();
    std::string leer();
    void leerRespuesta();
    void leerMarcos();
    void encolarMarco(std::uint8_t opcode, const std::uint8_t* datos, std::size_t n);

    int socket_;
    Fase fase_ = Fase::Conectando;
    EstadoCanal estado_ = EstadoCanal::Abriendo;
    std::string motivo_;
    std::string aceptacion_;  // the Sec-WebSocket-Accept the server must answer
    std::vector<std::uint8_t> salida_;
    std::vector<std::uint8_t> entrada_;
    std::deque<MensajeWeb> llegados_;
    Azar azar_;
};

}  // namespace red

#endif
