#pragma once

// How the online game's messages travel: whole datagrams, maybe lost, maybe
// late, maybe out of order. The loopback pair, the impairment wrapper and the
// UDP transport all look like this to the rollback session.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace red {

using Milisegundos = std::int64_t;

// Where the network code reads the time: the steady clock in the game, a
// clock the test moves by hand in the tests.
class Tiempo {
public:
    virtual ~Tiempo() = default;
    virtual Milisegundos ahora() const = 0;
};

class TiempoVirtual : public Tiempo {
public:
    Milisegundos ahora() const override { return ahora_; }
    void poner(Milisegundos t) { ahora_ = t; }
    void avanzar(Milisegundos ms) { ahora_ += ms; }

private:
    Milisegundos ahora_ = 0;
};

class TiempoReal : public Tiempo {
public:
    Milisegundos ahora() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio_).count();
    }

private:
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
};

class Transporte {
public:
    virtual ~Transporte() = default;
    // Sends one datagram; false when it could not even be handed on.
    virtual bool enviar(const std::vector<std::uint8_t>& datagrama) = 0;
    // The next datagram that has arrived, or nothing.
    virtual std::optional<std::vector<std::uint8_t>> recibir() = 0;
};

}  // namespace red
