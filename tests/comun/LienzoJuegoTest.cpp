#include <gtest/gtest.h>

#include "comun/LienzoJuego.h"

// The play area fitted to a window: the whole picture shown, its shape kept,
// centred between equal bars (the odd pixel below or right), whole pixels.
TEST(LienzoJuego, ElAreaCabeCentradaEnLaVentana) {
    struct Caso {
        AreaJuego area;
        int ancho, alto;
        Rectangle esperado;
    };
    const Caso casos[] = {
        {{800, 450}, 1920, 1080, {0, 0, 1920, 1080}},      // same shape, enlarged
        {{800, 450}, 1024, 768, {0, 96, 1024, 576}},       // bars above and below
        {{1024, 768}, 1920, 1080, {240, 0, 1440, 1080}},   // bars at the sides
        {{1920, 1080}, 800, 450, {0, 0, 800, 450}},        // reduced
        {{1920, 1080}, 1001, 1000, {0, 218, 1001, 563}},   // 563.06 high, the odd bar pixel below
        {{800, 450}, 0, 0, {0, 0, 0, 0}},                  // a minimised window shows nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.area.ancho) + "x" + std::to_string(c.area.alto) + " in " +
                     std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        const Rectangle r = encajarArea(c.area, c.ancho, c.alto);
        EXPECT_FLOAT_EQ(r.x, c.esperado.x);
        EXPECT_FLOAT_EQ(r.y, c.esperado.y);
        EXPECT_FLOAT_EQ(r.width, c.esperado.width);
        EXPECT_FLOAT_EQ(r.height, c.esperado.height);
    }
}
