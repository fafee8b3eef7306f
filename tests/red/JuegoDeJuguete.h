#pragma once
// A tiny deterministic game for the network tests and benchmarks: a few whole
// numbers moved by both players' intentions, mixed so that any difference in
// one intention shows in the hash from then on.
#include <cstdint>
#include <memory>

#include "red/JuegoSincronizado.h"

namespace juguete {

struct Estado {
    std::int32_t x1 = 0, x2 = 0, frame = 0;
    std::uint32_t mezcla = 0x12345678u;
};

struct Copia : red::Instantanea {
    Estado estado;
};

class Juego : public red::JuegoSincronizado {
public:
    // desdeFrame >= 0 puts in a fault: from that frame on this copy of the
    // game counts differently, as a game that depends on something unsaved.
    explicit Juego(std::int32_t fallaDesde = -1) : fallaDesde_(fallaDesde) {}

    std::unique_ptr<red::Instantanea> nuevaInstantanea() const override { return std::make_unique<Copia>(); }
    void guardar(red::Instantanea& c) const override { static_cast<Copia&>(c).estado = e_; }
    void restaurar(const red::Instantanea& c) override { e_ = static_cast<const Copia&>(c).estado; }

    void avanzar(std::uint8_t j1, std::uint8_t j2, bool repeticion) override {
        e_.x1 += (j1 & 1) - ((j1 >> 1) & 1);
        e_.x2 += (j2 & 1) - ((j2 >> 1) & 1);
        e_.mezcla = (e_.mezcla ^ (j1 * 0x9E37u + j2 * 0x79B9u + static_cast<std::uint32_t>(e_.frame))) * 0x01000193u;
        if (fallaDesde_ >= 0 && e_.frame >= fallaDesde_) e_.mezcla += 1;
        ++e_.frame;
        if (!repeticion) ++framesNuevos;
        else ++framesRepetidos;
    }

    std::uint64_t hash() const override {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t v : {static_cast<std::uint32_t>(e_.x1), static_cast<std::uint32_t>(e_.x2),
                                static_cast<std::uint32_t>(e_.frame), e_.mezcla})
            h = (h ^ v) * 1099511628211ull;
        return h;
    }

    const Estado& estado() const { return e_; }
    // Outside the state, like the game's sounds: frames played for the first
    // time, and frames played again.
    std::int64_t framesNuevos = 0;
    std::int64_t framesRepetidos = 0;

private:
    Estado e_;
    std::int32_t fallaDesde_;
};

}  // namespace juguete
