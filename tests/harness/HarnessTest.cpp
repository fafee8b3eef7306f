// The harness's own checks: injected events reach raylib's input state the
// way real keys and mouse do.
#include <gtest/gtest.h>

#include "harness/Entrada.h"
#include "harness/Ventana.h"

// A press counts as pressed only until the next input poll, but the key stays down until it is
// released.
TEST(Harness, TeclaPulsadaSoloEnSuFrameYMantenidaHastaSoltarla) {
    entrada::pulsar(KEY_SPACE);
    EXPECT_TRUE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsKeyDown(KEY_SPACE));
    // The empty frame moves the current key state to the previous one, which ends the press
    // without releasing the key.
    ventana::frameVacio();
    EXPECT_FALSE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsKeyDown(KEY_SPACE));
    entrada::soltar(KEY_SPACE);
    ventana::frameVacio();
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
}

// The position event takes effect at once. Press and release of the button are also seen at once,
// before any frame runs.
TEST(Harness, RatonSeMueveYPulsa) {
    entrada::moverRaton(17, 431);
    EXPECT_EQ(GetMousePosition().x, 17);
    EXPECT_EQ(GetMousePosition().y, 431);
    entrada::pulsarBoton(MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    ventana::frameVacio();
    EXPECT_TRUE(IsMouseButtonDown(MOUSE_BUTTON_LEFT));
    entrada::soltarBoton(MOUSE_BUTTON_LEFT);
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));
    // A final poll clears the release, so later tests start with the button idle.
    ventana::frameVacio();
}

// The window opened by the harness's main must have the game's 800×450 size.
TEST(Harness, VentanaDeLaPartida) {
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 450);
}
