// The UDP transport between two ends in one process, on 127.0.0.1 only.
#include "red/TransporteEnet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "red/Encuentro.h"
#include "red/JuegoDeJuguete.h"
#include "red/PartidaRealDeDos.h"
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
    partida_real::Resultado r;
    partida_real::jugar(*host, *guest, tiempo, 5, 7, 1, r);
    EXPECT_EQ(r.semillaRecibida, 5u);
    partida_real::comprobarQueCoinciden(r);
}

}  // namespace
