// The UDP transport between two ends in one process, on 127.0.0.1 only.
#include "red/TransporteEnet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "red/Encuentro.h"
#include "red/JuegoDeJuguete.h"
#include "red/SesionRollback.h"

namespace {

using namespace red;

using Recibidos = std::vector<std::vector<std::uint8_t>>;

// Turns both ends' wheels, keeping what each receives, until cond holds: at
// most 400 rounds of 5 ms.
template <typename Cond>
bool hasta(TransporteEnet& a, Recibidos& enA, TransporteEnet* b, Recibidos& enB, Cond cond) {
    for (int i = 0; i < 400; ++i) {
        while (auto d = a.recibir()) enA.push_back(*d);
        if (b != nullptr)
            while (auto d = b->recibir()) enB.push_back(*d);
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(RedEnet, UnInvitadoSeUneYLosDatagramasPasanEnAmbosSentidos) {
    std::string error;
    auto host = TransporteEnet::anfitrion("127.0.0.1", 0, error);
    ASSERT_TRUE(host) << error;
    ASSERT_NE(host->puerto(), 0);
    auto guest = TransporteEnet::invitado("127.0.0.1", host->puerto(), error);
    ASSERT_TRUE(guest) << error;
    Recibidos enHost, enGuest;
    ASSERT_TRUE(hasta(*host, enHost, guest.get(), enGuest, [&] { return host->conectado() && guest->conectado(); }));

    for (std::uint8_t i = 0; i < 20; ++i) guest->enviar({0xB5, i});
    host->enviar({1, 2, 3});
    // Unreliable datagrams on the loopback interface: all of them arrive.
    ASSERT_TRUE(hasta(*host, enHost, guest.get(), enGuest, [&] { return enHost.size() == 20 && enGuest.size() == 1; }));
    for (std::uint8_t i = 0; i < 20; ++i) EXPECT_EQ(enHost[i], (std::vector<std::uint8_t>{0xB5, i}));
    EXPECT_EQ(enGuest[0], (std::vector<std::uint8_t>{1, 2, 3}));
    // Nothing larger than a message goes out.
    EXPECT_FALSE(guest->enviar(std::vector<std::uint8_t>(1000, 0)));

    // A guest that leaves is seen leaving.
    guest.reset();
    ASSERT_TRUE(hasta(*host, enHost, nullptr, enGuest, [&] { return !host->conectado(); }));
}

TEST(RedEnet, LasDireccionesMalasDanUnMotivo) {
    std::string error;
    auto host = TransporteEnet::anfitrion("127.0.0.1", 0, error);
    ASSERT_TRUE(host);
    EXPECT_FALSE(TransporteEnet::anfitrion("127.0.0.1", host->puerto(), error));
    EXPECT_NE(error.find("port"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(TransporteEnet::invitado("", 7000, error));
    EXPECT_FALSE(error.empty());
}

// The whole way: greeting and two rollback sessions of the toy game over UDP
// on 127.0.0.1, on the real clock, for 120 frames each (about 2 s).
TEST(RedEnet, DosSesionesJueganSobreUdp) {
    std::string error;
    auto host = TransporteEnet::anfitrion("127.0.0.1", 0, error);
    ASSERT_TRUE(host) << error;
    auto guest = TransporteEnet::invitado("127.0.0.1", host->puerto(), error);
    ASSERT_TRUE(guest) << error;
    TiempoReal tiempo;
    auto encuentroA = Encuentro::anfitrion(*host, tiempo, MensajeSaludo{1, 800, 450, 5, {}}, 3000);
    auto encuentroB = Encuentro::invitado(*guest, tiempo, 3000);
    juguete::Juego juegos[2];
    std::unique_ptr<SesionRollback> sesiones[2];
    Transporte* extremos[2] = {host.get(), guest.get()};
    AjustesSesion ajustes;
    ajustes.intervaloHash = 30;
    // At most 1000 rounds of 5 ms; each side steps every 16 ms once it holds the rules.
    Milisegundos siguiente[2] = {0, 0};
    for (int i = 0; i < 1000 && !(sesiones[0] && sesiones[1] && sesiones[0]->frame() >= 120 && sesiones[1]->frame() >= 120); ++i) {
        Encuentro* encuentros[2] = {&encuentroA, &encuentroB};
        for (int lado = 0; lado < 2; ++lado) {
            if (!sesiones[lado]) {
                if (encuentros[lado]->paso()) {
                    ajustes.jugadorLocal = lado;
                    sesiones[lado] = std::make_unique<SesionRollback>(juegos[lado], *extremos[lado], tiempo, ajustes);
                    siguiente[lado] = tiempo.ahora();
                }
            } else if (tiempo.ahora() >= siguiente[lado] && sesiones[lado]->frame() < 120) {
                sesiones[lado]->paso(static_cast<std::uint8_t>((i / 7 + lado) % 32));
                siguiente[lado] += 16;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(sesiones[0] && sesiones[1]);
    EXPECT_EQ(encuentroB.reglas().semilla, 5u);
    for (const auto& s : sesiones) {
        EXPECT_EQ(s->estado(), EstadoSesion::Jugando);
        EXPECT_GE(s->frame(), 120);
        EXPECT_GE(s->estadisticas().hashesComparados, 3u);
    }
    const auto& a = sesiones[0]->hashesConfirmados();
    const auto& b = sesiones[1]->hashesConfirmados();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) EXPECT_EQ(a[i].hash, b[i].hash);
}

}  // namespace
