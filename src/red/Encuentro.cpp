#include "red/Encuentro.h"

namespace red {

namespace {
// The host repeats its offer this often until it is taken.
constexpr Milisegundos kReintento = 100;
}  // namespace

Encuentro::Encuentro(Transporte& transporte, const Tiempo& tiempo, bool anfitrion, MensajeSaludo reglas,
                     Milisegundos plazo)
    : transporte_(transporte),
      tiempo_(tiempo),
      anfitrion_(anfitrion),
      reglas_(std::move(reglas)),
      plazo_(plazo),
      inicio_(tiempo.ahora()),
      ultimoEnvio_(tiempo.ahora() - kReintento) {}

Encuentro Encuentro::anfitrion(Transporte& transporte, const Tiempo& tiempo, MensajeSaludo reglas,
                               Milisegundos plazo) {
    return Encuentro(transporte, tiempo, true, std::move(reglas), plazo);
}

Encuentro Encuentro::invitado(Transporte& transporte, const Tiempo& tiempo, Milisegundos plazo) {
    return Encuentro(transporte, tiempo, false, MensajeSaludo{}, plazo);
}

bool Encuentro::paso() {
    if (listo_ || fallido()) return listo_;
    while (auto datagrama = transporte_.recibir()) {
        const auto m = decodificar(*datagrama, &cuentas_);
        if (!m) continue;
        if (anfitrion_) {
            // The guest's copy of the rules, or its first intentions (it
            // only plays once it holds the rules): the guest has them. A
            // copy of other rules is not an answer.
            const auto* copia = std::get_if<MensajeSaludo>(&*m);
            if (std::holds_alternative<MensajeEntrada>(*m) || (copia != nullptr && codificar(*copia) == codificar(reglas_)))
                listo_ = true;
        } else if (const auto* ofrecidas = std::get_if<MensajeSaludo>(&*m)) {
            reglas_ = *ofrecidas;
            transporte_.enviar(codificar(reglas_));
            listo_ = true;
        }
        if (listo_) return true;
    }
    if (anfitrion_ && tiempo_.ahora() - ultimoEnvio_ >= kReintento) {
        ultimoEnvio_ = tiempo_.ahora();
        transporte_.enviar(codificar(reglas_));
    }
    return false;
}

}  // namespace red
