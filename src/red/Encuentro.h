#pragma once

// The start of an online game: the host offers its rules (play size, seed,
// options) until the guest accepts them by sending them back, or by sending
// its first intentions; the guest takes the first rules that arrive and
// answers. Then both start their rollback session from frame 0.
#include "red/Paquete.h"
#include "red/Transporte.h"

namespace red {

class Encuentro {
public:
    static Encuentro anfitrion(Transporte& transporte, const Tiempo& tiempo, MensajeSaludo reglas,
                               Milisegundos plazo = 30000);
    static Encuentro invitado(Transporte& transporte, const Tiempo& tiempo, Milisegundos plazo = 30000);

    // One pass of the loop; true once both sides hold the same rules.
    bool paso();
    bool listo() const { return listo_; }
    // No answer within the time allowed.
    bool fallido() const { return !listo_ && tiempo_.ahora() - inicio_ > plazo_; }
    const MensajeSaludo& reglas() const { return reglas_; }
    const Cuentas& cuentas() const { return cuentas_; }

private:
    Encuentro(Transporte& transporte, const Tiempo& tiempo, bool anfitrion, MensajeSaludo reglas, Milisegundos plazo);

    Transporte& transporte_;
    const Tiempo& tiempo_;
    bool anfitrion_;
    MensajeSaludo reglas_;
    Milisegundos plazo_;
    Milisegundos inicio_;
    Milisegundos ultimoEnvio_;
    bool listo_ = false;
    Cuentas cuentas_;
};

}  // namespace red
