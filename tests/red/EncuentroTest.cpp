// The start of an online game: both sides end up with the host's rules, over
// a clean link and over a bad one, and a guest with no host gives up.
#include "red/Encuentro.h"

#include <gtest/gtest.h>

#include "red/BucleLocal.h"
#include "red/TransporteDegradado.h"

namespace {

using namespace red;

TEST(RedEncuentro, ElInvitadoRecibeLasReglasDelAnfitrion) {
    const MensajeSaludo reglas{1, 1024, 768, 0xABCDEF0123ull, {{0, 2}, {5, -3}}};
    for (Degradacion d : {Degradacion{0, 0, 0}, Degradacion{100, 30, 15}, Degradacion{40, 10, 60}}) {
        SCOPED_TRACE(d.perdidaPorCien);
        for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
            TiempoVirtual tiempo;
            auto [a, b] = BucleLocal::par();
            TransporteDegradado enlaceA(std::move(a), tiempo, d, semilla), enlaceB(std::move(b), tiempo, d, semilla + 100);
            auto anfitrion = Encuentro::anfitrion(enlaceA, tiempo, reglas);
            auto invitado = Encuentro::invitado(enlaceB, tiempo);
            // The guest answers once; if that answer is lost, its first
            // intentions tell the host instead.
            bool invitadoJuega = false;
            for (int ms = 0; ms < 10000 && !(anfitrion.listo() && invitado.listo()); ++ms, tiempo.avanzar(1)) {
                anfitrion.paso();
                invitadoJuega = invitadoJuega || invitado.paso();
                if (invitadoJuega && ms % 17 == 0) enlaceB.enviar(codificar(MensajeEntrada{0, 0, {0}, -1}));
            }
            ASSERT_TRUE(anfitrion.listo());
            ASSERT_TRUE(invitado.listo());
            EXPECT_EQ(codificar(invitado.reglas()), codificar(reglas));
        }
    }
}

TEST(RedEncuentro, SinAnfitrionElInvitadoSeRindeAlPlazo) {
    TiempoVirtual tiempo;
    auto [a, b] = BucleLocal::par();
    auto invitado = Encuentro::invitado(*b, tiempo, 5000);
    a->enviar({0xB5, 0x77});  // junk is no offer
    for (int ms = 0; ms < 5000; ms += 10, tiempo.avanzar(10)) EXPECT_FALSE(invitado.paso());
    EXPECT_FALSE(invitado.fallido());
    tiempo.avanzar(1);
    EXPECT_TRUE(invitado.fallido());
    EXPECT_EQ(invitado.cuentas().rechazados(), 1u);
}

}  // namespace
