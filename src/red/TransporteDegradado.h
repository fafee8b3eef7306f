#pragma once

// A link made worse on purpose, for testing play over a bad network on a
// machine that cannot shape its own traffic: each datagram that arrives is
// lost with some chance, or held back for a delay with some jitter (so some
// overtake others), all drawn from the wrapper's own seed. The harm is done
// on the receiving end, so each end of a link wraps its own side and the
// delays run on the receiver's loop. cortar() cuts the link both ways.
#include <memory>
#include <vector>

#include "red/Azar.h"
#include "red/Transporte.h"

namespace red {

struct Degradacion {
    Milisegundos retardo = 0;   // one way
    Milisegundos variacion = 0; // the delay is retardo ± variacion, evenly
    int perdidaPorCien = 0;     // 0..100
};

class TransporteDegradado : public Transporte {
public:
    TransporteDegradado(std::unique_ptr<Transporte> interior, const Tiempo& tiempo, Degradacion degradacion,
                        std::uint64_t semilla);

    bool enviar(const std::vector<std::uint8_t>& datagrama) override;
    // Takes in what the link underneath holds, then hands on the oldest
    // datagram whose delay is over.
    std::optional<std::vector<std::uint8_t>> recibir() override;

    // From now on nothing passes either way.
    void cortar() { cortado_ = true; }

private:
    struct EnCamino {
        Milisegundos llegada;
        std::uint64_t orden;
        std::vector<std::uint8_t> datos;
    };
    void recoger();

    std::unique_ptr<Transporte> interior_;
    const Tiempo& tiempo_;
    Degradacion degradacion_;
    Azar azar_;
    std::vector<EnCamino> enCamino_;
    std::uint64_t llegados_ = 0;
    bool cortado_ = false;
};

}  // namespace red
