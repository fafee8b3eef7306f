/*
 * Tests for the title menu: the three-image animation runs only while there are no credits,
 * credits pin one of two fixed images, the options button is a square in the bottom-left corner,
 * and a click counts only on the frame it is pressed. Input goes through the harness mouse and
 * window helpers. clicEn releases the button and runs an empty frame after each update, so every
 * case starts with the button up and no press still pending.
 */
#include "menus/MenuPrincipal.h"

#include <gtest/gtest.h>

#include "harness/Entrada.h"
#include "harness/Ventana.h"

namespace {

bool muestra(const MenuPrincipal& m, int imagen) {
    return m.imagenActual.id == m.imagenesTitulo[imagen].id;
}

// A left press at (x, y) on the title, answered by one update.
bool clicEn(MenuPrincipal& m, int x, int y) {
    entrada::moverRaton(x, y);
    entrada::pulsarBoton();
    const bool abre = m.actualizar(0);
    entrada::soltarBoton();
    ventana::frameVacio();
    return abre;
}

}  // namespace

TEST(MenuPrincipal, SinCreditosCambiaDeImagenCadaDiezFrames) {
    MenuPrincipal m(10, 70);
    m.muteMusic = true;
    for (int llamada = 1; llamada <= 65; ++llamada) {
        m.actualizar(0);
        // The image changes after every ten updates and wraps over three images. For example, call
        // 25 gives 25/10 = 2 and 2 % 3 = 2, and call 30 gives 3 % 3 = 0, back to the first image.
        const unsigned esperada = (llamada / 10) % 3;
        ASSERT_EQ(m.indiceAnimacion, esperada) << "call " << llamada;
        ASSERT_TRUE(muestra(m, static_cast<int>(esperada)));
    }
}

TEST(MenuPrincipal, ImagenFijaConCreditosYLaAnimacionSigueDondeQuedo) {
    MenuPrincipal m(10, 70);
    // Fifteen idle updates leave animation index 1 with 5 frames already counted toward the next
    // change.
    for (int i = 0; i < 15; ++i) m.actualizar(0);
    m.actualizar(1);
    // One credit shows image 3, and any count of two or more shows image 4.
    EXPECT_TRUE(muestra(m, 3));
    for (int creditos : {2, 3, 100}) {
        m.actualizar(creditos);
        EXPECT_TRUE(muestra(m, 4)) << creditos;
    }
    // The credit updates did not advance the counter, which still holds the 5 from idle frames 11
    // to 15.
    EXPECT_EQ(m.contadorFrames, 5);
    EXPECT_EQ(m.indiceAnimacion, 1u);
    // Five more idle frames reach 10, so the animation resumes at index 2.
    for (int i = 0; i < 5; ++i) m.actualizar(0);
    EXPECT_EQ(m.indiceAnimacion, 2u);
    EXPECT_TRUE(muestra(m, 2));
}

TEST(MenuPrincipal, BotonDeOpcionesConSusBordes) {
    MenuPrincipal m(10, 70);
    m.muteEffects = true;
    const int H = GetScreenHeight();
    struct Caso {
        int x, y;
        bool abre;
    };
    // The button covers x 0..35 and y H−35..H with every edge included, so x 36 or y H−36 misses.
    const Caso casos[] = {
        {0, H - 35, true},  {35, H - 35, true}, {35, H, true},   {17, H - 1, true},
        {36, H - 20, false}, {10, H - 36, false}, {400, 200, false},
    };
    for (const Caso& caso : casos) EXPECT_EQ(clicEn(m, caso.x, caso.y), caso.abre) << caso.x << "," << caso.y;
}

TEST(MenuPrincipal, ElClicSoloCuentaEnElFrameDeLaPulsacion) {
    MenuPrincipal m(10, 70);
    m.muteEffects = true;
    entrada::moverRaton(10, GetScreenHeight() - 10);
    entrada::pulsarBoton();
    EXPECT_TRUE(m.actualizar(2));
    // An empty frame moves the harness input on, so the button is now held but no longer freshly
    // pressed.
    ventana::frameVacio();
    // A held button must not reopen the options on every frame.
    EXPECT_FALSE(m.actualizar(2));
    entrada::soltarBoton();
    ventana::frameVacio();
}

TEST(MenuPrincipal, BotonEnUnaVentanaMasBajaQueElBoton) {
    // The button's y must not wrap round when the window is lower than it.
    const MenuPrincipal m(10, 70);
    // At height 20 the top is 20 − 35 = −15, a negative value rather than a wrapped one.
    EXPECT_EQ(m.boton(20).y, -15.0f);
    EXPECT_EQ(m.boton(450).y, 415.0f);
    EXPECT_EQ(m.boton(450).width, 35.0f);
}
