#pragma once
// The whole way over a real link: the greeting, then two rollback sessions of
// the toy game, on the real clock, for 120 frames each (about 2 s). Host and
// guest ends of any transport; each side's intentions a pattern of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "red/Encuentro.h"
#include "red/JuegoDeJuguete.h"
#include "red/SesionRollback.h"

namespace partida_real {

struct Resultado {
    juguete::Juego juegos[2];
    std::unique_ptr<red::SesionRollback> sesiones[2];
    std::uint64_t semillaRecibida = 0;  // the seed the guest read in the greeting
};

// `divisor` and `desfase` shape the intentions: (round / divisor + desfase ×
// side) mod 32, a key held for a few rounds as a person holds one.
inline void jugar(red::Transporte& anfitrion, red::Transporte& invitado, const red::Tiempo& tiempo,
                  std::uint64_t semilla, int divisor, int desfase, Resultado& r) {
    using namespace red;
    auto encuentroA = Encuentro::anfitrion(anfitrion, tiempo, MensajeSaludo{1, 800, 450, semilla, {}}, 3000);
    auto encuentroB = Encuentro::invitado(invitado, tiempo, 3000);
    Transporte* extremos[2] = {&anfitrion, &invitado};
    Encuentro* encuentros[2] = {&encuentroA, &encuentroB};
    AjustesSesion ajustes;
    ajustes.intervaloHash = 30;
    auto& sesiones = r.sesiones;
    Milisegundos siguiente[2] = {0, 0};
    // At most 1000 rounds of 5 ms; each side steps every 16 ms once it holds the rules.
    for (int i = 0; i < 1000 && !(sesiones[0] && sesiones[1] && sesiones[0]->frame() >= 120 && sesiones[1]->frame() >= 120); ++i) {
        for (int lado = 0; lado < 2; ++lado) {
            if (!sesiones[lado]) {
                if (encuentros[lado]->paso()) {
                    ajustes.jugadorLocal = lado;
                    sesiones[lado] = std::make_unique<SesionRollback>(r.juegos[lado], *extremos[lado], tiempo, ajustes);
                    siguiente[lado] = tiempo.ahora();
                }
            } else if (tiempo.ahora() >= siguiente[lado] && sesiones[lado]->frame() < 120) {
                sesiones[lado]->paso(static_cast<std::uint8_t>((i / divisor + desfase * lado) % 32));
                siguiente[lado] += 16;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    r.semillaRecibida = encuentroB.reglas().semilla;
}

// Both sessions playing, 120 frames or more each, hashes compared and equal.
inline void comprobarQueCoinciden(const Resultado& r) {
    ASSERT_TRUE(r.sesiones[0] && r.sesiones[1]);
    for (const auto& s : r.sesiones) {
        EXPECT_EQ(s->estado(), red::EstadoSesion::Jugando);
        EXPECT_GE(s->frame(), 120);
        EXPECT_GE(s->estadisticas().hashesComparados, 3u);
    }
    const auto& a = r.sesiones[0]->hashesConfirmados();
    const auto& b = r.sesiones[1]->hashesConfirmados();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) EXPECT_EQ(a[i].hash, b[i].hash);
}

}  // namespace partida_real
