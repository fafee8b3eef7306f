#include "red/TransporteDegradado.h"

#include <algorithm>

namespace red {

TransporteDegradado::TransporteDegradado(std::unique_ptr<Transporte> interior, const Tiempo& tiempo,
                                         Degradacion degradacion, std::uint64_t semilla)
    : interior_(std::move(interior)), tiempo_(tiempo), degradacion_(degradacion), azar_(semilla) {}

bool TransporteDegradado::enviar(const std::vector<std::uint8_t>& datagrama) {
    return cortado_ || interior_->enviar(datagrama);
}

std::optional<std::vector<std::uint8_t>> TransporteDegradado::recibir() {
    recoger();
    if (cortado_) return std::nullopt;
    const Milisegundos ahora = tiempo_.ahora();
    // The earliest due; among equals, the first to arrive.
    auto debido = enCamino_.end();
    for (auto it = enCamino_.begin(); it != enCamino_.end(); ++it)
        if (it->llegada <= ahora && (debido == enCamino_.end() || it->llegada < debido->llegada ||
                                     (it->llegada == debido->llegada && it->orden < debido->orden)))
            debido = it;
    if (debido == enCamino_.end()) return std::nullopt;
    std::vector<std::uint8_t> datos = std::move(debido->datos);
    enCamino_.erase(debido);
    return datos;
}

void TransporteDegradado::recoger() {
    while (auto d = interior_->recibir()) {
        // Both draws are made for every datagram, so a change of the loss
        // rate does not shift the delays of the datagrams that pass.
        const bool perdido = static_cast<int>(azar_.menorQue(100)) < degradacion_.perdidaPorCien;
        const Milisegundos retardo = std::max<Milisegundos>(
            0, degradacion_.retardo + azar_.entre(-degradacion_.variacion, degradacion_.variacion));
        if (cortado_ || perdido) continue;
        enCamino_.push_back({tiempo_.ahora() + retardo, llegados_++, std::move(*d)});
    }
}

}  // namespace red
