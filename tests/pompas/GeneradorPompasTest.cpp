/*
 * Sets a level on the world's bubble generator, steps whole frames, and checks the bubbles it
 * releases. It checks when they come (every 300 frames), where (a fraction of the window height
 * and one of two width fractions), how long they live and what they may hold. The shared random
 * source is seeded once, so all the rounds draw from one repeatable sequence. prepararNivel resets
 * the world before each round. Further tests cover no releases once no enemies remain, bubbles
 * scaled to a larger window, and the cap on the level's own bubbles, which leaves players' bubbles
 * out of the count.
 */
#include "pompas/GeneradorPompas.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "comun/Azar.h"
#include "pompas/MundoPrueba.h"

namespace {

using GeneradorPompasTest = MundoPrueba;

}  // namespace

TEST_F(GeneradorPompasTest, CadaNivelSueltaSusPompasCada300Frames) {
    struct Caso {
        int nivel;
        bool suelta;
        float y;              // fraction of the height: below or above the window
        float x1, x2;         // the two places it may come from
        int vida;
        bool agua, rayo;      // may be water / lightning
        bool siempreRayo;
    };
    const Caso casos[] = {
        {0, false, 0, 0, 0, 0, false, false, false},
        {1, false, 0, 0, 0, 0, false, false, false},
        {2, true, 1.0711f, 0.3125f, 0.6875f, 3600, false, false, false},
        {3, true, 1.0711f, 0.3125f, 0.6875f, 7200, false, false, false},
        {4, true, -0.0711f, 0.3125f, 0.6875f, 7200, true, false, false},
        {5, true, -0.0711f, 0.3125f, 0.6875f, 7200, true, false, false},
        {6, true, -0.0711f, 0.35f, 0.65f, 7200, false, false, false},
        {7, true, -0.0711f, 0.35f, 0.65f, 7200, true, false, false},
        {8, true, -0.0711f, 0.35f, 0.65f, 7200, false, true, false},
        {9, true, 1.0711f, 0.35f, 0.65f, 7200, false, true, true},
        {10, false, 0, 0, 0, 0, false, false, false},  // the boss level has no interval
        {255, false, 0, 0, 0, 0, false, false, false},
    };
    // The seed is set once before every case and round, so which place and content each round gets
    // depends on this value and on the case order.
    azar().sembrar(7);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        // Several rounds, so that both places and both kinds show up.
        for (int ronda = 0; ronda < 8; ++ronda) {
            // Four enemies to defeat and a hurry-up limit far away, so neither the level end nor
            // the hurry-up interferes with the 300-frame rounds.
            mundo->prepararNivel(4, 1000000);
            mundo->generador.establecerNivel(c.nivel);
            // The release timer restarts with each prepararNivel: 299 steps give nothing and the
            // 300th gives the bubble.
            pasos(299);
            ASSERT_TRUE(mundo->pompas.empty());
            pasos(1);
            ASSERT_EQ(mundo->pompas.size(), c.suelta ? 1u : 0u);
            if (!c.suelta) continue;
            const Pompa& p = *mundo->pompas[0];
            EXPECT_EQ(p.movimiento, POMPA_FLOTANDO);
            EXPECT_EQ(p.estadoAnimacion, POMPA_FLOTANTE);
            EXPECT_EQ(p.vidaInicial, c.vida);
            // For example, 1.0711 × 450 ≈ 482 starts the bubble below the bottom edge, and −0.0711
            // × 450 ≈ −32 starts it above the top.
            EXPECT_FLOAT_EQ(p.destino.y, c.y * 450);
            // 0.3125 and 0.6875 of 800 give x 250 or 550; 0.35 and 0.65 give 280 or 520.
            EXPECT_TRUE(p.destino.x == c.x1 * 800 || p.destino.x == c.x2 * 800) << p.destino.x;
            EXPECT_FLOAT_EQ(p.destino.width, 32);
            const Texture2D& t = p.textura;
            EXPECT_TRUE(t.id == mundo->generador.texturaA.id || t.id == mundo->generador.texturaB.id);
            // Water and lightning bubbles keep the level's vidaInicial but never age, and show
            // frames 6 and 18 respectively.
            if (p.contenido == POMPA_AGUA) {
                EXPECT_TRUE(c.agua);
                EXPECT_EQ(p.vida, VIDA_ETERNA);
                EXPECT_EQ(p.fotograma, 6);
            } else if (p.contenido == POMPA_RAYO) {
                EXPECT_TRUE(c.rayo);
                EXPECT_EQ(p.vida, VIDA_ETERNA);
                EXPECT_EQ(p.fotograma, 18);
            } else {
                EXPECT_EQ(p.contenido, POMPA_VACIA);
                // On the level with siempreRayo, reaching this branch would mean a bubble that is
                // not lightning.
                EXPECT_FALSE(c.siempreRayo);
                EXPECT_EQ(p.vida, c.vida);
            }
        }
    }
}

TEST_F(GeneradorPompasTest, SinEnemigosQueMatarNoSaleNinguna) {
    mundo->prepararNivel(0, 1000000);
    mundo->generador.establecerNivel(3);
    testing::internal::CaptureStdout();
    pasos(900);
    // With no enemies to defeat the map ends, printed once, and 900 frames pass without a single
    // bubble.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FIN DE MAPA\n");
    EXPECT_TRUE(mundo->pompas.empty());
}

TEST_F(GeneradorPompasTest, EnOtraVentanaLasPompasTomanSuTamano) {
    // The window is twice 800×450, so width 64, pivot 32 and y = −0.0711 × 900 ≈ −64 are double
    // the usual values.
    SetWindowSize(1600, 900);
    ventana::frameVacio();
    ASSERT_EQ(GetScreenWidth(), 1600);
    mundo->generador.establecerNivel(6);
    pasos(300);
    ASSERT_EQ(mundo->pompas.size(), 1u);
    const Pompa& p = *mundo->pompas[0];
    EXPECT_FLOAT_EQ(p.destino.width, 64);
    EXPECT_FLOAT_EQ(p.destino.height, 64);
    EXPECT_FLOAT_EQ(p.pivote.x, 32);
    EXPECT_FLOAT_EQ(p.destino.y, -0.0711f * 900);
}

// The players' own bubbles never hold the level's back: with the world full
// of blown bubbles the level still releases its own. The level's are bounded
// alone: at the bound, a new one makes the oldest of them leave.
TEST_F(GeneradorPompasTest, LasPompasDeLosJugadoresNoFrenanLasDelNivel) {
    mundo->generador.establecerNivel(4);
    const auto soplada = [] {
        return std::make_shared<Pompa>(Texture2D{}, Rectangle{400, 200, 32, 32}, 0.0f, 0.0f, VIDA_ETERNA, false);
    };
    // The world is filled with MAX_POMPAS_NIVEL blown bubbles, which are not marked delNivel.
    for (std::size_t i = 0; i < GestorPompas::MAX_POMPAS_NIVEL; ++i) mundo->pompas.push_back(soplada());
    // Setting the counter one short of the interval makes the next update the releasing frame,
    // without stepping 300 frames.
    mundo->generador.contador = mundo->generador.nivel().generador.intervalo - 1;
    mundo->actualizar();
    // The cap counts only level bubbles, so the new one is added on top of the full set of blown
    // ones.
    ASSERT_EQ(mundo->pompas.size(), GestorPompas::MAX_POMPAS_NIVEL + 1);
    EXPECT_TRUE(mundo->pompas.back()->delNivel);

    mundo->pompas.clear();
    for (std::size_t i = 0; i < GestorPompas::MAX_POMPAS_NIVEL; ++i) {
        auto p = soplada();
        p->delNivel = true;
        // vidaInicial is reused as an age tag from 0 to MAX_POMPAS_NIVEL − 1; these bubbles never
        // age, so the tag stays put.
        p->vidaInicial = static_cast<int>(i);  // marks its age
        mundo->pompas.push_back(p);
    }
    mundo->generador.contador = mundo->generador.nivel().generador.intervalo - 1;
    mundo->actualizar();
    ASSERT_EQ(mundo->pompas.size(), GestorPompas::MAX_POMPAS_NIVEL);
    // The bubble tagged 0 was removed, so the list now starts at tag 1 and the new level bubble
    // sits at the back, keeping the size at the cap.
    EXPECT_EQ(mundo->pompas.front()->vidaInicial, 1);  // the oldest left
    EXPECT_NE(mundo->pompas.back()->vidaInicial, 0);
    EXPECT_TRUE(mundo->pompas.back()->delNivel);
}
