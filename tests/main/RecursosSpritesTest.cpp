// The character and item pictures: the game cuts them at fixed pixel
// positions, so each must have exactly the size the drawing code assumes and
// hold a picture in every cell the game shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raylib.h"

namespace {
// One picture file with the width and height in pixels that LoadImage must report for it; the
// drawing code cuts cells from these exact sizes.
struct Tamano {
    const char* ruta;
    int ancho;
    int alto;
};

// 16-px cells everywhere: a wider strip would show only part of each cell,
// a narrower one would bleed into the next.
const Tamano TAMANOS[] = {
    {"resources/Players/Gloppin/animation_set.png", 576, 64},
    {"resources/Players/Gloppin/animation_set2.png", 576, 64},
    {"resources/Players/Gloppin/animation_set4.png", 576, 64},
    {"resources/Players/Gloppin/animation_set5.png", 576, 64},
    {"resources/Players/Gloppin/pompa.png", 368, 80},
    {"resources/Players/Gloppin/pompa2.png", 368, 80},
    {"resources/Players/Gloppin/pompa4.png", 368, 80},
    {"resources/Players/Gloppin/pompa5.png", 368, 80},
    // every life icon is cut with the first one's size
    {"resources/Players/Gloppin/ContadorVida.png", 16, 10},
    {"resources/Players/Gloppin/ContadorVida2.png", 16, 10},
    {"resources/Players/Gloppin/ContadorVida4.png", 16, 10},
    {"resources/Players/Gloppin/ContadorVida5.png", 16, 10},
    {"resources/enemyRobot/robotWalk.png", 64, 16},
    {"resources/enemyRobot/robotDead.png", 64, 16},
    {"resources/enemyRobot/robotWater.png", 64, 16},
    {"resources/enemyRobot/robotAngry.png", 64, 16},
    {"resources/enemyMorado/moradoWalk.png", 32, 16},
    {"resources/enemyMorado/moradoDead.png", 64, 16},
    {"resources/enemyMorado/moradoWater.png", 32, 16},
    {"resources/enemyMorado/moradoAngry.png", 32, 16},
    {"resources/enemyRosa/rosaWalk.png", 32, 16},
    {"resources/enemyRosa/rosaDead.png", 64, 16},
    {"resources/enemyRosa/rosaWater.png", 32, 16},
    {"resources/enemyRosa/rosaAngry.png", 32, 16},
    {"resources/enemyFantasma/fantasmaWalk.png", 32, 16},
    {"resources/enemyFantasma/fantasmaMuerte.png", 32, 16},
    {"resources/enemyFantasma/fantasmaBola.png", 64, 16},
    {"resources/enemyFantasma/fantasmaAngryWalk.png", 32, 16},
    {"resources/enemyFantasma/fantasmaAngryBola.png", 64, 16},
    {"resources/enemyBola/bolas.png", 64, 16},
    {"resources/enemyBola/bolasMuerte.png", 64, 16},
    {"resources/enemyBlanco/blancoWalk.png", 32, 16},
    {"resources/enemyBlanco/blancoDead.png", 48, 16},
    {"resources/enemyBotella/walk.png", 64, 16},
    {"resources/boss/walkUp.png", 256, 128},
    {"resources/boss/walkDown.png", 256, 128},
    {"resources/boss/dead.png", 512, 128},
    {"resources/boss/angry.png", 256, 128},
    {"resources/boss/trapped.png", 256, 128},
    {"resources/frutas/frutas.png", 144, 16},
    {"resources/puntos/puntosVex.png", 610, 25},
    {"resources/puntos/puntosTam.png", 610, 25},
    {"resources/rayo/rayo.png", 96, 32},
    {"resources/agua.png", 80, 8},
};

// Scans the w × h rectangle whose top-left is (x, y) row by row and stops at the first pixel with
// nonzero alpha, so a single visible pixel is enough for a cell to count as drawn; a zero-size or
// fully transparent rectangle gives false.
bool hayDibujo(const Image& img, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (GetImageColor(img, i, j).a > 0) return true;
    return false;
}

// A loaded picture released at the end of the test.
struct Imagen {
    // The wrapper owns the pixel data, and copying is deleted, so one load is unloaded exactly
    // once.
    Image img;
    // A file that fails to load leaves img.data null, which is why every user asserts on it before
    // reading pixels.
    explicit Imagen(const std::string& ruta) : img(LoadImage(ruta.c_str())) {}
    ~Imagen() { UnloadImage(img); }
    Imagen(const Imagen&) = delete;
    Imagen& operator=(const Imagen&) = delete;
};

// A run of cells in one row, columns desde through hasta: {1, 4, 34} checks 31 cells of row 1.
struct Celdas {
    int fila;
    int desde;
    int hasta;  // inclusive
};

// Cell (fila, col) is the lado × lado square at x = col * lado, y = fila * lado: with lado 16, {2,
// 21, 22} checks x 336 to 367, y 32 to 47. An ASSERT failing here returns only from this helper,
// so the caller goes on to its next sheet.
void esperarCeldasDibujadas(const std::string& ruta, const std::vector<Celdas>& celdas, int lado = 16) {
    Imagen i(ruta);
    ASSERT_NE(i.img.data, nullptr) << ruta;
    for (const Celdas& c : celdas)
        for (int col = c.desde; col <= c.hasta; ++col)
            EXPECT_TRUE(hayDibujo(i.img, col * lado, c.fila * lado, lado, lado))
                << ruta << " row " << c.fila << " column " << col << " is empty";
}
}  // namespace

TEST(RecursosSprites, CadaHojaTieneElTamanoQueCortaElJuegoYFondoTransparente) {
    for (const Tamano& t : TAMANOS) {
        Imagen i(t.ruta);
        ASSERT_NE(i.img.data, nullptr) << t.ruta << " is missing";
        EXPECT_EQ(i.img.width, t.ancho) << t.ruta;
        EXPECT_EQ(i.img.height, t.alto) << t.ruta;
        // Pixel (0, 0) is the top-left corner, and alpha 0 there is taken as a transparent
        // background for the whole sheet.
        EXPECT_EQ(GetImageColor(i.img, 0, 0).a, 0) << t.ruta << " needs a transparent background";
    }
}

TEST(RecursosSprites, LasHojasDeJugadorTienenCadaFotogramaQueSeMuestra) {
    for (const char* ruta : {"animation_set.png", "animation_set2.png", "animation_set4.png", "animation_set5.png"}) {
        std::string r = std::string("resources/Players/Gloppin/") + ruta;
        // idle, walk, jump, fall; blowing; hit, stun and the whole death run
        esperarCeldasDibujadas(r, {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {3, 0, 3}, {0, 6, 10}, {1, 4, 34}});
        // the ten 32-px arrival frames start at x = 96 in rows 2-3
        Imagen i(r);
        // Frame c spans x = 96 + 32c to 127 + 32c, so frame 9 ends at x 415, inside the 576-px
        // sheet; y 32 to 63 covers rows 2 and 3 of the 16-px grid.
        for (int c = 0; c < 10; ++c)
            EXPECT_TRUE(hayDibujo(i.img, 96 + 32 * c, 32, 32, 32)) << r << " arrival frame " << c;
    }
}

TEST(RecursosSprites, LasPompasMuestranCadaEstadoYContenido) {
    // an empty bubble's wobble at every age in columns 21-22
    for (const char* nombre : {"pompa.png", "pompa2.png", "pompa4.png", "pompa5.png"})
        esperarCeldasDibujadas(std::string("resources/Players/Gloppin/") + nombre,
                               {{0, 0, 6}, {0, 18, 18}, {1, 0, 22}, {2, 0, 5}, {2, 9, 17}, {2, 21, 22}, {3, 0, 5},
                                {3, 9, 17}, {3, 21, 22}, {4, 0, 8}});
}

TEST(RecursosSprites, CadaCeldaDeLasTirasYFrutasTieneDibujo) {
    for (const Tamano& t : TAMANOS) {
        std::string r = t.ruta;
        // Only single-row strips of square cells are picked by path: enemies, boss and fruits.
        bool tira = r.find("/enemy") != std::string::npos || r.find("/boss/") != std::string::npos ||
                    r.find("/frutas/") != std::string::npos;
        if (!tira) continue;
        // Cells are as wide as the strip is high, so their count is ancho / alto: robotWalk 64 ×
        // 16 gives columns 0 to 3, boss dead 512 × 128 gives four 128-px cells, blancoDead 48 × 16
        // gives three.
        esperarCeldasDibujadas(r, {{0, 0, t.ancho / t.alto - 1}}, t.alto);
    }
    // rayo.png is 96 × 32 with 16-px cells, six columns per row: row 0 is checked in its first
    // three, row 1 in its first five.
    esperarCeldasDibujadas("resources/rayo/rayo.png", {{0, 0, 2}, {1, 0, 4}});
    // agua.png is 80 × 8, so 8-px cells give ten in a single row.
    esperarCeldasDibujadas("resources/agua.png", {{0, 0, 9}}, 8);
}

TEST(RecursosSprites, LosPuntosTienenCadaNumeroEnSuRectangulo) {
    // Fruit boxes are 16 × 16 and start 17 px apart, leaving a 1-px gap; the bonus boxes span y 10
    // to 24, the bottom 15 of the sheet's 25 rows.
    const Rectangle cajas[] = {
        // taken fruits, 500 ... 8000
        {0, 0, 16, 16}, {17, 0, 16, 16}, {34, 0, 16, 16}, {51, 0, 16, 16}, {68, 0, 16, 16},
        {85, 0, 16, 16}, {102, 0, 16, 16}, {119, 0, 16, 16}, {136, 0, 16, 16},
        // chain bonuses for 2 ... 7 pops
        {254, 10, 31, 15}, {289, 10, 31, 15}, {324, 10, 31, 15}, {359, 10, 47, 15}, {410, 10, 47, 15},
        {461, 10, 47, 15}};
    for (const char* ruta : {"resources/puntos/puntosVex.png", "resources/puntos/puntosTam.png"}) {
        Imagen i(ruta);
        ASSERT_NE(i.img.data, nullptr) << ruta;
        for (const Rectangle& c : cajas)
            EXPECT_TRUE(hayDibujo(i.img, (int)c.x, (int)c.y, (int)c.width, (int)c.height))
                << ruta << " has nothing at x " << c.x << ", y " << c.y;
    }
}
