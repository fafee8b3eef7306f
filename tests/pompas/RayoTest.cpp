/*
 * Tests for Rayo bolts: flying 6 px a frame and being removed off screen, which player states can
 * be hit, the hit holding the bolt still for 42 updates, the removal of an exhausted bolt after
 * its hit, and the flashes setting changing only the frame that is shown. Each test builds its
 * bolts and players locally with empty textures and sounds.
 */
#include "pompas/Rayo.h"

#include <gtest/gtest.h>

namespace {

// A 32 × 32 bolt that flies right unless told otherwise.
Rayo rayoEn(float x, float y, bool haciaIzquierda = false) {
    Rayo r(Texture2D{}, {x, y, 32, 32}, Sound{});
    r.haciaIzquierda = haciaIzquierda;
    return r;
}

EstadoJugador jugadorEn(float x, float y) {
    EstadoJugador e;
    e.rect = {x, y, 32, 32};
    return e;
}

}  // namespace

TEST(Rayo, VuelaSeisPixelesPorFrameYSeQuitaFueraDeLaPantalla) {
    EstadoJugador nadie1, nadie2;
    Rayo r = rayoEn(700, 200);
    r.actualizar(nadie1, nadie2, true);
    EXPECT_FLOAT_EQ(r.destino.x, 706);
    Rayo izq = rayoEn(100, 200, true);
    izq.actualizar(nadie1, nadie2, true);
    EXPECT_FLOAT_EQ(izq.destino.x, 94);
    int frames = 0;
    while (!r.quitar && frames < 100) {
        r.actualizar(nadie1, nadie2, true);
        ++frames;
    }
    EXPECT_TRUE(r.quitar);
    // Removal comes only once destino.x less 16, half the bolt's width, has passed 800.
    EXPECT_GT(r.destino.x - 16, 800);
}

TEST(Rayo, AturdeSoloAJugadoresQuePuedenSerAlcanzados) {
    struct Caso {
        const char* nombre;
        void (*preparar)(EstadoJugador&);
        bool alcanzado;
    };
    const Caso casos[] = {
        {"libre", [](EstadoJugador&) {}, true},
        {"fuera", [](EstadoJugador& e) { e.fuera = true; }, false},
        {"ya aturdido", [](EstadoJugador& e) { e.aturdido = true; }, false},
        {"inmune", [](EstadoJugador& e) { e.inmunidad = 90; }, false},
        {"ronda del jefe", [](EstadoJugador& e) { e.rondaJefe = true; }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Rayo r = rayoEn(300, 200);
        // The player's 32 × 32 box at (330, 210) overlaps the bolt's at (300, 200).
        EstadoJugador j1 = jugadorEn(330, 210), j2;
        c.preparar(j1);
        r.actualizar(j1, j2, true);
        EXPECT_EQ(j1.alcanzado, c.alcanzado);
        EXPECT_EQ(r.impactando, c.alcanzado ? 1 : 0);
    }
}

TEST(Rayo, ElImpactoDuraSeisPasosYLuegoSigueVolando) {
    EstadoJugador j1 = jugadorEn(330, 210), j2;
    Rayo r = rayoEn(300, 200);
    r.actualizar(j1, j2, true);
    ASSERT_EQ(r.impactando, 1);
    const float x = r.destino.x;
    int frames = 1;
    while (r.impactando) {
        r.actualizar(j1, j2, true);
        ++frames;
    }
    // Counting the update that hit, 42 updates pass before impactando returns to 0.
    EXPECT_EQ(frames, 42);
    EXPECT_EQ(r.destino.x, x) << "a bolt stands still while its hit plays";
    EXPECT_FALSE(r.quitar);
}

TEST(Rayo, AgotadoSeQuitaTrasElImpacto) {
    EstadoJugador j1, j2;
    Rayo r = rayoEn(300, 200);
    // The bolt starts mid-hit, and 42 updates take it through the hit to removal.
    r.agotado = true;
    r.impactando = 1;
    for (int i = 0; i < 42; ++i) r.actualizar(j1, j2, true);
    EXPECT_TRUE(r.quitar);
}

// The flashes assist changes the picture only: the bolts fly and hit alike,
// soft shows fewer frame changes and none shows one frame per row.
TEST(Rayo, LosDestellosCambianSoloElFotogramaDibujado) {
    EstadoJugador j1 = jugadorEn(330, 210), j2;
    Rayo rayos[NUM_DESTELLOS];
    int cambios[NUM_DESTELLOS] = {};
    int anterior[NUM_DESTELLOS] = {};
    for (int d = 0; d < NUM_DESTELLOS; ++d) {
        rayos[d] = rayoEn(300, 200);
        rayos[d].destellos = d;
    }
    for (int frame = 0; frame < 120; ++frame) {
        for (int d = 0; d < NUM_DESTELLOS; ++d) {
            // Fresh copies give every bolt the same unhit player each frame; a shared player
            // marked by one bolt would change what the others do.
            EstadoJugador uno = j1, dos = j2;
            rayos[d].actualizar(uno, dos, true);
            const int visible = rayos[d].fotogramaVisible();
            cambios[d] += visible != anterior[d];
            anterior[d] = visible;
        }
        for (int d = 1; d < NUM_DESTELLOS; ++d) {
            EXPECT_EQ(rayos[d].destino.x, rayos[0].destino.x) << "frame " << frame;
            EXPECT_EQ(rayos[d].impactando, rayos[0].impactando) << "frame " << frame;
            EXPECT_EQ(rayos[d].fotograma, rayos[0].fotograma) << "frame " << frame;
        }
    }
    // A visible frame that stays 0 on every update counts no changes.
    EXPECT_GT(cambios[DESTELLOS_COMPLETOS], 0);
    EXPECT_LT(cambios[DESTELLOS_SUAVES], cambios[DESTELLOS_COMPLETOS]);
    EXPECT_EQ(cambios[DESTELLOS_NINGUNO], 0);
}
