#include "comun/Ritmo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "comun/Asistencias.h"

namespace {

// Steps taken over ten seconds of a display refreshing at `hz`, each refresh
// `jitter` ms early or late in turn.
int pasosEnDiezSegundos(double hz, double jitter) {
    Ritmo ritmo;
    const double periodo = 1000.0 / hz;
    int pasos = 0;
    const int llamadas = static_cast<int>(std::lround(10 * hz));
    for (int i = 0; i < llamadas; ++i) {
        const double desvio = (i % 2 == 0 ? jitter : -jitter);
        if (ritmo.toca(i * periodo + desvio)) ++pasos;
    }
    return pasos;
}

TEST(RitmoTest, SesentaPasosPorSegundoSeaCualSeaLaPantalla) {
    struct Caso {
        double hz;
        double jitter;
    };
    const Caso casos[] = {{60, 0}, {60, 2.0}, {59.94, 1.0}, {75, 0}, {120, 0.5}, {144, 0.5}, {240, 0}};
    for (const Caso& c : casos) {
        const int pasos = pasosEnDiezSegundos(c.hz, c.jitter);
        const double esperados = 10 * std::min(c.hz, 60.0);
        EXPECT_NEAR(pasos, esperados, 2) << c.hz << " Hz, jitter " << c.jitter << " ms";
    }
}

TEST(RitmoTest, UnaPantallaDeSesentaNoSaltaNingunFotograma) {
    Ritmo ritmo;
    double t = 0;
    for (int i = 0; i < 600; ++i) {
        t += (i % 3 == 0) ? 13.5 : 18.3;  // late and early frames around 16.7 ms
        EXPECT_TRUE(ritmo.toca(t)) << "refresh " << i;
    }
}

TEST(RitmoTest, TrasUnaPestanaOcultaSigueSinRecuperarElTiempo) {
    Ritmo ritmo;
    ritmo.toca(0);
    ritmo.toca(1000.0 / 60);
    // Five seconds hidden, then 60 Hz again: about one extra step, not 300.
    int pasos = 0;
    for (int i = 0; i < 60; ++i)
        if (ritmo.toca(5000 + i * 1000.0 / 60)) ++pasos;
    EXPECT_LE(pasos, 61);
    EXPECT_GE(pasos, 59);
}

}  // namespace

// The game speed assist: at 50 % and 75 % the same display gives half and
// three quarters of the steps, and back at full speed sixty again.
TEST(RitmoTest, LaVelocidadDelJuegoEspaciaLosPasos) {
    struct Caso {
        int velocidad;
        int pasos;  // in ten seconds of a 60 Hz display
    };
    for (const Caso c : {Caso{2, 300}, Caso{1, 450}, Caso{0, 600}}) {
        Ritmo ritmo;
        ritmo.fijarPeriodo(1000.0 / framesPorSegundo(c.velocidad));
        int pasos = 0;
        for (int i = 0; i < 600; ++i) pasos += ritmo.toca(i * 1000.0 / 60.0);
        EXPECT_NEAR(pasos, c.pasos, 1) << "speed " << VELOCIDADES[c.velocidad] << " %";
    }
}
