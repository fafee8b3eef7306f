#ifndef __EMSCRIPTEN__

#include "red/TransporteEnet.h"

#include <enet/enet.h>

#include <cstdlib>

#include "red/Paquete.h"

namespace red {

namespace {

// ENet is set up once for the whole program and let go at its end.
bool iniciarEnet() {
    static const bool listo = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return listo;
}

bool resolver(const std::string& direccion, std::uint16_t puerto, ENetAddress& a, std::string& error) {
    a.host = ENET_HOST_ANY;
    a.port = puerto;
    if (!direccion.empty() && enet_address_set_host(&a, direccion.c_str()) != 0) {
        error = "cannot find the address " + direccion;
        return false;
    }
    return true;
}

// One channel; the game's messages fit in a datagram, so no bandwidth limits.
ENetHost* crearHost(const ENetAddress* direccion) { return enet_host_create(direccion, 1, 1, 0, 0); }

}  // namespace

std::unique_ptr<TransporteEnet> TransporteEnet::anfitrion(const std::string& direccion, std::uint16_t puerto,
                                                           std::string& error) {
    ENetAddress a;
    if (!iniciarEnet()) return error = "the network could not be started", nullptr;
    if (!resolver(direccion, puerto, a, error)) return nullptr;
    ENetHost* host = crearHost(&a);
    if (host == nullptr) return error = "cannot open port " + std::to_string(puerto) + " (is it in use?)", nullptr;
    return std::unique_ptr<TransporteEnet>(new TransporteEnet(host));
}

std::unique_ptr<TransporteEnet> TransporteEnet::invitado(const std::string& direccion, std::uint16_t puerto,
                                                          std::string& error) {
    ENetAddress a;
    if (!iniciarEnet()) return error = "the network could not be started", nullptr;
    if (direccion.empty()) return error = "no address to join", nullptr;
    if (!resolver(direccion, puerto, a, error)) return nullptr;
    ENetHost* host = crearHost(nullptr);
    if (host == nullptr) return error = "cannot open a network socket", nullptr;
    if (enet_host_connect(host, &a, 1, 0) == nullptr) {
        enet_host_destroy(host);
        return error = "cannot start joining " + direccion, nullptr;
    }
    return std::unique_ptr<TransporteEnet>(new TransporteEnet(host));
}

TransporteEnet::~TransporteEnet() {
    if (otro_ != nullptr) {
        enet_peer_disconnect_now(otro_, 0);
        enet_host_flush(host_);
    }
    enet_host_destroy(host_);
}

std::uint16_t TransporteEnet::puerto() const { return host_->address.port; }

bool TransporteEnet::enviar(const std::vector<std::uint8_t>& datagrama) {
    if (otro_ == nullptr || datagrama.size() > kMaxTamanoPaquete) return false;
    ENetPacket* p = enet_packet_create(datagrama.data(), datagrama.size(), ENET_PACKET_FLAG_UNSEQUENCED);
    if (p == nullptr) return false;
    if (enet_peer_send(otro_, 0, p) != 0) {
        enet_packet_destroy(p);
        return false;
    }
    enet_host_flush(host_);
    return true;
}

std::optional<std::vector<std::uint8_t>> TransporteEnet::recibir() {
    if (llegados_.empty()) atenderRed();
    if (llegados_.empty()) return std::nullopt;
    std::vector<std::uint8_t> d = std::move(llegados_.front());
    llegados_.pop_front();
    return d;
}

void TransporteEnet::atenderRed() {
    ENetEvent e;
    // Never waits: the game's loop calls again next frame. A bounded number
    // of events a call, so a flood cannot hold the frame.
    for (int i = 0; i < 256 && enet_host_service(host_, &e, 0) > 0; ++i) {
        switch (e.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // One guest only: a second one is turned away.
                if (otro_ == nullptr) {
                    otro_ = e.peer;
                    // ENet would drop unreliable datagrams by itself when the
                    // round trip wavers; the session repeats what matters and
                    // a goodbye is sent once, so nothing is dropped here.
                    enet_peer_throttle_configure(otro_, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
                } else if (e.peer != otro_) {
                    enet_peer_disconnect_now(e.peer, 0);
                }
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                if (e.peer == otro_ && e.packet->dataLength <= kMaxTamanoPaquete)
                    llegados_.emplace_back(e.packet->data, e.packet->data + e.packet->dataLength);
                enet_packet_destroy(e.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (e.peer == otro_) otro_ = nullptr;
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

}  // namespace red

#endif
