/*
 * Tests for the end screen. It counts frames in two phases of 300: a first phase, then one with
 * mostrarGameOver set, and the end of the second phase ends the screen and resets the counter.
 * Further tests cover the text size derived from the margins, where the player panels are placed
 * for the level reached and the player count, and whether the boss label stays inside its slot at
 * several window sizes. dibujarUnaVez wraps dibujar in a full frame, because the panel and
 * background rectangles are checked after a draw.
 */
#include "menus/PantallaFinal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness/Ventana.h"
#include "nivel/TablaNiveles.h"

namespace {

void dibujarUnaVez(PantallaFinal& p) {
    BeginDrawing();
    ClearBackground(BLACK);
    p.dibujar();
    EndDrawing();
}

}  // namespace

TEST(PantallaFinal, DosFasesDeTrescientosFrames) {
    PantallaFinal p(300, 40, 0);
    p.muteMusic = true;
    for (int frame = 1; frame <= 1200; ++frame) {
        const bool termina = p.actualizar();
        // This maps each frame to its place in a 600-frame cycle. Frame 600 gives 600 and ends the
        // screen, and frame 601 gives 1, a fresh cycle.
        const int enPantalla = (frame - 1) % 600 + 1;
        ASSERT_EQ(termina, enPantalla == 600) << frame;
        // The game-over flag is set for positions 300 to 599 and is cleared again on the ending
        // frame.
        ASSERT_EQ(p.mostrarGameOver, enPantalla >= 300 && enPantalla < 600) << frame;
    }
    // Two full cycles leave the counter at 0.
    EXPECT_EQ(p.contadorFrames, 0u);
}

TEST(PantallaFinal, TamanoDelTexto) {
    struct Caso {
        int superior, inferior;
        int tamano;
    };
    // Margins that leave no divisor, or a negative one, must give size 0 rather than a bogus size.
    const Caso casos[] = {
        {40, 0, 40},    // the game's own values at 800 × 450
        {440, 0, 0},    // no room left for a divisor
        {400, 100, 0},  // negative divisor
    };
    for (const Caso& caso : casos) {
        PantallaFinal p(300, caso.superior, caso.inferior);
        EXPECT_EQ(p.tamanoTexto(450), caso.tamano) << caso.superior << "," << caso.inferior;
        p.mostrarGameOver = true;
        dibujarUnaVez(p);  // draws without fault whatever the divisor
    }
}

TEST(PantallaFinal, PanelEnLaFilaDelNivelAlcanzado) {
    PantallaFinal p(300, 40, 0);
    // A top margin of 40 at height 450 gives a divisor of 11, so the margin is m = 450/11 ≈ 40.9
    // px.
    EXPECT_EQ(p.divisorMargenSup, 11.0f);
    const float m = 450.0f / 11;
    // A is the height below the top margin, 450 − 40.9 ≈ 409.1.
    const double A = 450.0f - m;
    struct Caso {
        int nivel;
        bool dos, completado;
        int fila;
        float x;
    };
    const Caso casos[] = {
        {1, false, false, 0, 800 * 0.024f}, {5, false, false, 4, 800 * 0.024f},
        {10, false, false, 9, 800 * 0.024f}, {11, false, true, 9, 800 * 0.024f},
        {3, true, false, 2, 800 * 0.532f},  {11, true, true, 9, 800 * 0.532f},
    };
    for (const Caso& caso : casos) {
        p.nivelAlcanzado = caso.nivel;
        p.dosJugadores = caso.dos;
        p.juegoCompletado = caso.completado;
        dibujarUnaVez(p);
        // Each row adds 7.7% of A after a 9% offset and the margin. For example, level 5 is row 4:
        // 4·409.1·0.077 ≈ 126.0, plus 36.8, plus 40.9, which gives about 203.7.
        const float y = static_cast<float>(caso.fila * A * 0.077) + static_cast<float>(A * 0.09) + m;
        EXPECT_FLOAT_EQ(p.destinoPanel.y, y) << caso.nivel;
        // One player puts the checked panel at 0.024 of the width, and two players at 0.532.
        EXPECT_FLOAT_EQ(p.destinoPanel.x, caso.x) << caso.nivel;
        EXPECT_FLOAT_EQ(p.destinoFondo.y, m);
    }
}

// The level reached is written in black inside the light slot of each
// player's panel; the boss's label, the widest, stays in it at every window
// shape (its size follows the height, the slot the width).
TEST(PantallaFinal, LaEtiquetaDelJefeCabeEnSuHueco) {
    PantallaFinal p(300, 40, 0);
    p.nivelAlcanzado = NIVEL_JEFE;
    p.dosJugadores = p.juegoCompletado = true;
    // The shapes vary both height, which sets the text size, and width, which sets the slot width,
    // so their ratio changes.
    const int tamanos[][2] = {{800, 450}, {800, 600}, {1024, 768}, {1920, 1080}};
    for (const auto& t : tamanos) {
        SetWindowSize(t[0], t[1]);
        ventana::frameVacio();
        const int W = GetScreenWidth(), H = GetScreenHeight();
        SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
        dibujarUnaVez(p);
        Image pantalla = LoadImageFromScreen();
        // the slots: 5..61 and 117..173 of the 177 pixels of a panel
        const float huecos[2][2] = {{0.024f + 0.443f * 5 / 177, 0.024f + 0.443f * 61 / 177},
                                    {0.532f + 0.443f * 117 / 177, 0.532f + 0.443f * 173 / 177}};
        int dentro = 0, fuera = 0;
        // Only the rows of the panel are scanned, clipped to the screen height.
        const int y0 = static_cast<int>(p.destinoPanel.y), y1 = static_cast<int>(p.destinoPanel.y + p.destinoPanel.height);
        for (int y = y0; y < std::min(y1, H); ++y)
            for (int x = 0; x < W; ++x) {
                const Color c = GetImageColor(pantalla, x, y);
                // Only pure black pixels count as label text.
                if (c.r != 0 || c.g != 0 || c.b != 0) continue;
                bool enHueco = false;
                // Slot bounds are fractions of the width, so they scale with W.
                for (const auto& h : huecos) enHueco = enHueco || (x >= h[0] * W && x < h[1] * W);
                ++(enHueco ? dentro : fuera);
            }
        EXPECT_GT(dentro, 0) << "the label is written";
        EXPECT_EQ(fuera, 0);
        UnloadImage(pantalla);
    }
    // The window size is put back so later tests see the default shape.
    ventana::restaurarTamano();
}
