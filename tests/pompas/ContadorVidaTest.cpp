/*
 * Drives the lives counter one whole frame at a time. dibujarUnaVez advances the prompt timer and
 * then draws inside a raylib drawing pass, so each call is one frame. The tests read back the last
 * icon rectangle, the hidden flag and the prompt picture index. They cover icon rows for both
 * players, the pause after esconderAviso followed by a 45-frame blink, and no prompt at all with
 * two players.
 */
#include "pompas/ContadorVida.h"

#include <gtest/gtest.h>

namespace {

ContadorVida nuevoContador() { return ContadorVida(40.0f, 0.0f); }

void dibujarUnaVez(ContadorVida& c) {
    c.avanzarAviso();
    BeginDrawing();
    ClearBackground(BLACK);
    c.dibujar();
    EndDrawing();
}

}  // namespace

TEST(ContadorVida, IconosEnLaFilaDeAbajo) {
    ContadorVida c = nuevoContador();
    // Each icon row is 410/26 ≈ 15.77 high and sits one row height above y 450.
    const float fila = 410.0f / 26;
    c.vidasJ1 = 2;
    dibujarUnaVez(c);
    EXPECT_FLOAT_EQ(c.destino.x, 50);  // after two icons of one column each
    EXPECT_FLOAT_EQ(c.destino.y, 450 - fila);
    EXPECT_FLOAT_EQ(c.destino.width, 25);
    EXPECT_FLOAT_EQ(c.destino.height, fila);

    // Player 2's row grows leftwards from the right edge.
    c.dosJugadores = true;
    c.vidasJ2 = 3;
    dibujarUnaVez(c);
    // Three icons 25 wide counted back from x 775 leave the last one at x 700.
    EXPECT_FLOAT_EQ(c.destino.x, 775 - 3 * 25);
}

TEST(ContadorVida, AvisoEscondidoTrasCambioDeNivelYLuegoParpadea) {
    ContadorVida c = nuevoContador();
    c.mostrarAviso = true;
    c.contadorAviso = 30;
    c.esconderAviso();
    for (int i = 0; i < ContadorVida::pausaAviso; ++i) {
        ASSERT_TRUE(c.ocultarAviso) << i;
        dibujarUnaVez(c);
    }
    EXPECT_FALSE(c.ocultarAviso);
    // The pause also drops the earlier count of 30, so the blink restarts from zero.
    EXPECT_EQ(c.contadorAviso, 0);

    // The two prompt pictures take turns every 45 frames.
    for (int frame = 1; frame <= 135; ++frame) {
        dibujarUnaVez(c);
        // Frames 1–44 give picture 0, 45–89 picture 1, 90–134 picture 0, and 135 picture 1 again.
        ASSERT_EQ(c.indiceAviso, (frame / 45) % 2) << frame;
    }
}

TEST(ContadorVida, SinAvisoConDosJugadores) {
    ContadorVida c = nuevoContador();
    c.mostrarAviso = true;
    c.dosJugadores = true;
    for (int i = 0; i < 100; ++i) dibujarUnaVez(c);
    // With two players the prompt timer never moves, even after 100 drawn frames.
    EXPECT_EQ(c.contadorAviso, 0);
    EXPECT_EQ(c.indiceAviso, 0);
}
