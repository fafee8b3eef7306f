#pragma once

// Desktop to desktop over UDP: one host waiting for one guest, datagrams
// sent unreliable and unsequenced (each message repeats what may have been
// lost). Not in the browser build, which plays through the relay server.
#ifndef __EMSCRIPTEN__

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "red/Transporte.h"

struct _ENetHost;
struct _ENetPeer;

namespace red {

class TransporteEnet : public Transporte {
public:
    // Waits for a guest on the address (an IP, a name, or empty for every
    // address) and port (0: any free one). Nothing, and the reason in
    // error, when the port cannot be opened.
    static std::unique_ptr<TransporteEnet> anfitrion(const std::string& direccion, std::uint16_t puerto,
                                                     std::string& error);
    // Starts joining the host at that address and port.
    static std::unique_ptr<TransporteEnet> invitado(const std::string& direccion, std::uint16_t puerto,
                                                    std::string& error);
    ~TransporteEnet() override;
    TransporteEnet(const TransporteEnet&) = delete;
    TransporteEnet& operator=(const TransporteEnet&) = delete;

    bool enviar(const std::vector<std::uint8_t>& datagrama) override;
    std::optional<std::vector<std::uint8_t>> recibir() override;

    // True once the other side is there (after a few passes of recibir).
    bool conectado() const { return otro_ != nullptr; }
    // The port this side listens on.
    std::uint16_t puerto() const;

private:
    explicit TransporteEnet(_ENetHost* host) : host_(host) {}
    void atenderRed();

    _ENetHost* host_;
    _ENetPeer* otro_ = nullptr;
    std::deque<std::vector<std::uint8_t>> llegados_;
};

}  // namespace red

#endif
