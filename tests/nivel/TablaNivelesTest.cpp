/*
 * Checks the fixed per-level table. Each level's enemy quota must match its roster size, and the
 * hurry-up limit is 1800 frames except on the boss level. Level numbers outside the table fall
 * back to level 1's folder.
 */
#include "nivel/TablaNiveles.h"

#include <gtest/gtest.h>

TEST(TablaNiveles, CuotasYRostersDeCadaNivel) {
    const int cuotas[] = {4, 4, 4, 6, 4, 4, 4, 7, 7, 4, 1};
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        SCOPED_TRACE(n);
        const DatosNivel& d = datosNivel(n);
        EXPECT_EQ(d.enemigosADerrotar, cuotas[n - 1]);
        // Every roster holds exactly the enemies the level asks for.
        EXPECT_EQ(static_cast<int>(d.roster.size()), d.enemigosADerrotar);
        EXPECT_EQ(d.limitePrisa, n == NIVEL_JEFE ? 180000000 : 1800);
    }
    EXPECT_EQ(datosNivel(1).roster[3].aparicion.width, 36);
    EXPECT_EQ(datosNivel(NIVEL_JEFE).roster[0].tipo, TIPO_JEFE);
    EXPECT_STREQ(datosNivel(0).carpeta, "resources/mapa_nivel_1");
    EXPECT_STREQ(datosNivel(12).carpeta, "resources/mapa_nivel_1");
}
