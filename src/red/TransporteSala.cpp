/*
 * Carries the session's datagrams through a rooms server over a web channel: text messages are
 * room control, binary ones are datagrams. Once the channel opens, the creating side asks for a
 * room and the joining side sends its code. The server's control replies move the state from
 * Conectando to waiting or together, and datagrams pass only while together. The channel is served
 * from recibir when its queue is empty; a closed channel, a server error or a timeout closes the
 * transport and keeps the reason.
 */
#include "red/TransporteSala.h"

#include "red/DireccionRed.h"
#include "red/Paquete.h"

namespace red {

namespace {

// Datagrams held between two reads; a flood beyond is dropped.
constexpr std::size_t kMaxEnCola = 256;

std::unique_ptr<CanalWeb> abrirUrl(const std::string& url, std::string& error) {
    auto u = leerUrlSala(url, error);
    // Null when the address cannot be read or opened, with the reason left in error.
    return u ? abrirCanalWeb(*u, error) : nullptr;
}

// Control messages travel as text frames.
MensajeWeb texto(const std::string& s) { return MensajeWeb{false, std::vector<std::uint8_t>(s.begin(), s.end())}; }

}  // namespace

std::unique_ptr<TransporteSala> TransporteSala::crearSala(const std::string& url, const Tiempo& tiempo,
                                                          std::string& error) {
    auto canal = abrirUrl(url, error);
    // An empty code marks the side that creates the room.
    return canal ? std::make_unique<TransporteSala>(std::move(canal), std::string(), tiempo) : nullptr;
}

std::unique_ptr<TransporteSala> TransporteSala::unirseASala(const std::string& url, const std::string& codigo,
                                                            const Tiempo& tiempo, std::string& error) {
    // The code is checked before any channel is opened.
    auto leido = leerCodigoSala(codigo, error);
    if (!leido) return nullptr;
    auto canal = abrirUrl(url, error);
    return canal ? std::make_unique<TransporteSala>(std::move(canal), *leido, tiempo) : nullptr;
}

TransporteSala::TransporteSala(std::unique_ptr<CanalWeb> canal, std::string codigo, const Tiempo& tiempo)
    : canal_(std::move(canal)), tiempo_(tiempo), inicio_(tiempo.ahora()), codigoPedido_(std::move(codigo)) {}

void TransporteSala::cerrar(const std::string& motivo) {
    if (estado_ == EstadoSala::Cerrada) return;
    // Only the first reason is kept; the channel is released, and every later call checks the
    // state before touching it.
    estado_ = EstadoSala::Cerrada;
    error_ = motivo;
    canal_.reset();
}

void TransporteSala::atender() {
    if (estado_ == EstadoSala::Cerrada) return;
    canal_->atender();
    // The request goes once, as soon as the channel is open.
    if (!pedido_ && canal_->estado() == EstadoCanal::Abierto) {
        pedido_ = true;
        canal_->enviar(texto(codigoPedido_.empty() ? pedirCrearSala() : pedirUnirseASala(codigoPedido_)));
    }
    // A bounded number a call, so a flood cannot hold the frame.
    for (int i = 0; i < 512 && estado_ != EstadoSala::Cerrada; ++i) {
        auto m = canal_->recibir();
        if (!m) break;
        if (!m->binario) {
            auto c = leerControl(std::string(m->datos.begin(), m->datos.end()));
            if (c) atender(*c);
            else ++cuentas_.controlesMalos;
        } else if (estado_ != EstadoSala::Juntos || m->datos.size() > kMaxTamanoPaquete ||
                   llegados_.size() >= kMaxEnCola) {
            ++cuentas_.datagramasDescartados;
        } else {
            llegados_.push_back(std::move(m->datos));
        }
    }
    // A control message may have closed the transport.
    if (estado_ == EstadoSala::Cerrada) return;
    if (canal_->estado() == EstadoCanal::Cerrado) return cerrar(canal_->motivoCierre());
    // The server gets kEsperaServidor to answer, and only while still connecting.
    if (estado_ == EstadoSala::Conectando && tiempo_.ahora() - inicio_ > kEsperaServidor)
        cerrar(pedido_ ? "the rooms server did not answer" : "the rooms server did not answer (is it running?)");
}

void TransporteSala::atender(const ControlSala& c) {
    const bool creando = codigoPedido_.empty();
    switch (c.tipo) {
        case TipoControl::Sala:
            // A room code is taken only by the creator, after it asked.
            if (estado_ != EstadoSala::Conectando || !pedido_ || !creando) break;
            codigo_ = c.codigo;
            jugador_ = 1;
            estado_ = EstadoSala::EsperandoCompanero;
            return;
        case TipoControl::Dentro:
            // Joining succeeds only with the very code asked for; the joiner is player 2.
            if (estado_ != EstadoSala::Conectando || !pedido_ || creando || c.codigo != codigoPedido_) break;
            codigo_ = c.codigo;
            jugador_ = 2;
            estado_ = EstadoSala::Juntos;
            return;
        case TipoControl::Companero:
            // A new second player may come in after the first one left.
            if (estado_ != EstadoSala::EsperandoCompanero && estado_ != EstadoSala::CompaneroFuera) break;
            estado_ = EstadoSala::Juntos;
            return;
        case TipoControl::Solo:
            if (estado_ != EstadoSala::Juntos) break;
            estado_ = EstadoSala::CompaneroFuera;
            return;
        case TipoControl::Error:
            if (estado_ != EstadoSala::Conectando || !pedido_) break;
            return cerrar(explicarMotivo(c.motivo));
        case TipoControl::Fin:
            return cerrar(explicarMotivo(c.motivo));
    }
    // Any control message that does not fit the current state ends here.
    ++cuentas_.fueraDeTurno;
}

bool TransporteSala::enviar(const std::vector<std::uint8_t>& datagrama) {
    // Nothing is sent before the second player is in.
    if (estado_ != EstadoSala::Juntos || datagrama.size() > kMaxTamanoPaquete) return false;
    return canal_->enviar(MensajeWeb{true, datagrama});
}

std::optional<std::vector<std::uint8_t>> TransporteSala::recibir() {
    // The channel is served only when no datagram is waiting.
    if (llegados_.empty()) atender();
    if (llegados_.empty()) return std::nullopt;
    std::vector<std::uint8_t> d = std::move(llegados_.front());
    llegados_.pop_front();
    return d;
}

}  // namespace red
