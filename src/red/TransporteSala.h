#pragma once

// The game's datagrams through a room of the rooms server (server/): over a
// WebSocket, binary messages relayed to the other player of the room. Works
// in the desktop game and in the browser, so the two can play together.
//
// One side makes a room and gets its code to share; the other joins by that
// code. What the server says is checked strictly; a control message that is
// malformed or comes out of turn, and a binary one too large or before the
// room is shared, are dropped and counted.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "red/CanalWeb.h"
#include "red/MensajeSala.h"
#include "red/Transporte.h"

namespace red {

enum class EstadoSala {
    Conectando,          // opening the connection, then waiting for the answer to our request
    EsperandoCompanero,  // the room is ours (codigo() to share); nobody else in it yet
    Juntos,              // both players in the room: datagrams go through
    CompaneroFuera,      // the other player left the room
    Cerrada,             // for good: error() says why
};

struct CuentasSala {
    std::uint64_t controlesMalos = 0;      // text that is not one of the server's messages
    std::uint64_t fueraDeTurno = 0;        // a valid message that makes no sense now
    std::uint64_t datagramasDescartados = 0;  // binary ones too large, early, or over the queue
    std::uint64_t rechazados() const { return controlesMalos + fueraDeTurno + datagramasDescartados; }
};

class TransporteSala : public Transporte {
public:
    // How long the server has to open the connection and answer the request.
    static constexpr Milisegundos kEsperaServidor = 5000;

    // Makes a new room on the server at url (ws://HOST[:PORT][/PATH]).
    static std::unique_ptr<TransporteSala> crearSala(const std::string& url, const Tiempo& tiempo, std::string& error);
    // Joins the room with that code (case and spaces forgiven).
    static std::unique_ptr<TransporteSala> unirseASala(const std::string& url, const std::string& codigo,
                                                       const Tiempo& tiempo, std::string& error);
    // Over a connection already opening; codigo empty makes a room.
    TransporteSala(std::unique_ptr<CanalWeb> canal, std::string codigo, const Tiempo& tiempo);

    bool enviar(const std::vector<std::uint8_t>& datagrama) override;
    std::optional<std::vector<std::uint8_t>> recibir() override;

    // Reads the connection; recibir() does it too. Once a frame.
    void atender();
    EstadoSala estado() const { return estado_; }
    // The room's code (once known).
    const std::string& codigo() const { return codigo_; }
    // 1 for the room's maker, 2 for who joined; 0 before.
    int jugador() const { return jugador_; }
    // Why the room is closed or was refused, for the player.
    const std::string& error() const { return error_; }
    const CuentasSala& cuentas() const { return cuentas_; }

private:
    void atender(const ControlSala& c);
    void cerrar(const std::string& motivo);

    std::unique_ptr<CanalWeb> canal_;
    const Tiempo& tiempo_;
    Milisegundos inicio_;
    bool pedido_ = false;
    std::string codigoPedido_;
    std::string codigo_;
    int jugador_ = 0;
    EstadoSala estado_ = EstadoSala::Conectando;
    std::string error_;
    CuentasSala cuentas_;
    std::deque<std::vector<std::uint8_t>> llegados_;
};

}  // namespace red
