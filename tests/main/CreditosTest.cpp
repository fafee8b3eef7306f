/*
 * Checks the credit counter: a held coin key counts once per press, and only the configured key
 * counts. It also checks the start and join rules, each table row giving credits and keys before
 * the call and the result and credits left after it.
 */
#include "main/Creditos.h"

#include <gtest/gtest.h>

#include "harness/Entrada.h"
#include "harness/Ventana.h"

namespace {

// One frame of the coin test: the test, then raylib's input poll.
void frameDeMoneda(Creditos& c) {
    c.actualizar();
    ventana::frameVacio();
}

}  // namespace

TEST(Creditos, UnaMonedaPorPulsacionAunqueSeMantenga) {
    Creditos c;
    entrada::pulsar(c.teclaMoneda);
    // Thirty frames with the key held still make one credit, because a coin is counted only when
    // the key goes down.
    for (int i = 0; i < 30; ++i) frameDeMoneda(c);
    EXPECT_EQ(c.creditos, 1u);
    EXPECT_TRUE(c.teclaPulsada);

    entrada::soltar(c.teclaMoneda);
    frameDeMoneda(c);
    EXPECT_FALSE(c.teclaPulsada);
    // Each press, hold and release cycle adds exactly one credit, so the count ends at 4.
    for (int n = 2; n <= 4; ++n) {
        entrada::pulsar(c.teclaMoneda);
        frameDeMoneda(c);
        frameDeMoneda(c);
        entrada::soltar(c.teclaMoneda);
        frameDeMoneda(c);
        EXPECT_EQ(c.creditos, static_cast<unsigned>(n));
    }
}

TEST(Creditos, SoloCuentaLaTeclaDeMonedaConfigurada) {
    Creditos c;
    c.teclaMoneda = KEY_FIVE;
    c.silenciarEfectos = true;  // silent, but still counted
    entrada::pulsar(KEY_SIX);
    frameDeMoneda(c);
    EXPECT_EQ(c.creditos, 0u);
    // KEY_SIX is still held here, so a different key held down does not block the coin key.
    entrada::pulsar(KEY_FIVE);
    frameDeMoneda(c);
    EXPECT_EQ(c.creditos, 1u);
    // Releases every key and polls once, so no key stays down for the next test.
    entrada::soltarTodo();
    ventana::frameVacio();
}

TEST(Creditos, ReglasDeInicio) {
    struct Caso {
        unsigned int creditos;
        bool p1, p2;
        int jugadores;
        unsigned int quedan;
    };
    // For example, {2, true, true, 1, 1}: with both keys and two credits, the one-player start
    // wins and one credit stays. A two-player start needs two credits.
    const Caso casos[] = {
        {0, true, false, 0, 0},  {0, false, true, 0, 0}, {1, false, true, 0, 1},
        {1, true, false, 1, 0},  {1, true, true, 1, 0},  {2, true, false, 1, 1},
        {2, false, true, 2, 0},  {2, true, true, 1, 1},  {5, false, true, 2, 3},
        {3, false, false, 0, 3},
    };
    for (const Caso& caso : casos) {
        Creditos c;
        c.creditos = caso.creditos;
        EXPECT_EQ(c.intentarInicio(caso.p1, caso.p2), caso.jugadores)
            << caso.creditos << " credits, 1P " << caso.p1 << ", 2P " << caso.p2;
        EXPECT_EQ(c.creditos, caso.quedan);
    }
}

TEST(Creditos, ReglasDeUnion) {
    struct Caso {
        unsigned int creditos;
        bool pulsado, j1, j2;
        bool une;
    };
    const Caso casos[] = {
        {1, true, true, false, true},   // one credit lets player 2 in
        {0, true, true, false, false},  // no credit
        {3, true, true, true, false},   // player 2 already in (or was): never twice a game
        {3, true, false, false, false}, // nobody plays
        {3, false, true, false, false}, // key not pressed
    };
    for (const Caso& caso : casos) {
        Creditos c;
        c.creditos = caso.creditos;
        EXPECT_EQ(c.intentarUnion(caso.pulsado, caso.j1, caso.j2), caso.une) << caso.creditos;
        // Credits drop by one exactly when the join succeeds, and never otherwise.
        EXPECT_EQ(c.creditos, caso.creditos - (caso.une ? 1 : 0));
    }
}
