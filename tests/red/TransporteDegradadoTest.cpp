// The in-memory link and the wrapper that makes it worse on purpose.
#include "red/TransporteDegradado.h"

#include <gtest/gtest.h>

#include "red/BucleLocal.h"

namespace {

using namespace red;

// Packs i into two bytes, low byte first, and leido joins them back: 2100 becomes {52, 8} and
// reads back as 52 | 8 << 8 = 2100. This only holds for 0..65535, and the tests use at most 1999.
std::vector<std::uint8_t> numero(int i) { return {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)}; }
int leido(const std::vector<std::uint8_t>& d) { return d[0] | (d[1] << 8); }

TEST(RedTransporte, ElBucleEntregaEnOrdenEnAmbosSentidos) {
    auto [a, b] = BucleLocal::par();
    for (int i = 0; i < 3; ++i) a->enviar(numero(i));
    b->enviar(numero(7));
    // Each end has its own queue: b gets 0, 1, 2 in the order a sent them, and then nothing. The 7
    // that b sent waits only on a's side.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(leido(*b->recibir()), i);
    EXPECT_FALSE(b->recibir());
    EXPECT_EQ(leido(*a->recibir()), 7);
    EXPECT_FALSE(a->recibir());
}

// 2000 datagrams, one a millisecond, through each setting: the share lost,
// the shortest and longest delay, whether any overtook another, and the same
// seed giving the same fate to every datagram.
TEST(RedTransporte, LaDegradacionPierdeYRetrasaSegunSuSemilla) {
    struct Caso {
        Degradacion d;
        int perdidosMin, perdidosMax;
    };
    // The expectations read the braces as delay, spread and loss per hundred. For example, {40,
    // 10, 5} expects about 5% of 2000 = 100 lost, with 60..140 allowed, and {5, 0, 100} expects
    // all 2000 lost.
    const Caso casos[] = {{{0, 0, 0}, 0, 0}, {{40, 10, 5}, 60, 140}, {{100, 30, 15}, 240, 360}, {{5, 0, 100}, 2000, 2000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.d.perdidaPorCien);
        std::vector<std::vector<std::pair<int, Milisegundos>>> corridas;
        for (int vez = 0; vez < 2; ++vez) {
            TiempoVirtual tiempo;
            auto [a, b] = BucleLocal::par();
            TransporteDegradado enlace(std::move(b), tiempo, c.d, 99);
            std::vector<Milisegundos> salida;
            std::vector<std::pair<int, Milisegundos>> llegadas;
            // In each tick the test sends, then drains, then advances 1 ms. With zero delay, a
            // datagram arrives in the tick it was sent. The last 200 ticks send nothing, so the
            // slowest case, 100 + 30 = 130 ms, still arrives.
            for (int t = 0; t < 2000 + 200; ++t, tiempo.avanzar(1)) {
                if (t < 2000) {
                    a->enviar(numero(t));
                    salida.push_back(t);
                }
                while (auto d = enlace.recibir()) llegadas.push_back({leido(*d), t});
            }
            const int perdidos = 2000 - static_cast<int>(llegadas.size());
            EXPECT_GE(perdidos, c.perdidosMin);
            EXPECT_LE(perdidos, c.perdidosMax);
            bool adelanto = false;
            for (std::size_t i = 0; i < llegadas.size(); ++i) {
                const Milisegundos retardo = llegadas[i].second - salida[llegadas[i].first];
                EXPECT_GE(retardo, c.d.retardo - c.d.variacion);
                EXPECT_LE(retardo, c.d.retardo + c.d.variacion);
                // A lower number arriving after a higher one means it was overtaken. This must
                // happen only when the delay has spread, and with no spread the order must hold.
                if (i > 0 && llegadas[i].first < llegadas[i - 1].first) adelanto = true;
            }
            EXPECT_EQ(adelanto, c.d.variacion > 0);
            corridas.push_back(llegadas);
        }
        // Both runs use seed 99, so each datagram must have the same fate and the same arrival
        // tick.
        EXPECT_EQ(corridas[0], corridas[1]);
    }
}

TEST(RedTransporte, UnEnlaceCortadoNoDejaPasarNada) {
    TiempoVirtual tiempo;
    auto [a, b] = BucleLocal::par();
    auto* otro = b.get();
    // This is a 20 ms delay with no spread or loss, wrapping a. The test keeps otro, the raw end
    // of b, to send and check from the far side.
    TransporteDegradado enlace(std::move(a), tiempo, {20, 0, 0}, 1);
    otro->enviar(numero(1));
    EXPECT_FALSE(enlace.recibir());  // on its way when the link is cut
    // Datagram 1 is still in flight here because of the 20 ms delay. After cortar, neither it nor
    // the later 2 arrives even after 50 ms, and 3 from enlace never reaches otro.
    enlace.cortar();
    otro->enviar(numero(2));
    enlace.enviar(numero(3));
    tiempo.avanzar(50);
    EXPECT_FALSE(enlace.recibir());
    EXPECT_FALSE(otro->recibir());
}

}  // namespace
