#include "comun/Letras.h"

#include <gtest/gtest.h>

namespace {

// Widths in the game's font: each character as wide as its inked columns,
// one font pixel between characters, the whole text scaled by a whole number.
// raylib's own font gives other widths ("i" is one pixel wide there), so these
// also fail when the game's font is not the one in use.
TEST(Letras, AnchosEnPixelesDeLaFuenteDelJuego) {
    struct Caso {
        const char* texto;
        int tamano;
        int ancho;
    };
    const Caso casos[] = {
        {"W", 10, 5},   {"i", 10, 3},   {"WW", 10, 11}, {"W i", 10, 13},
        {"W", 20, 10},  {"WW", 20, 22}, {"W", 14, 5},   {"W", 15, 10},
        {"W", 4, 5},    {"ñá", 10, 11}, {"¿?", 10, 11},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Letras::medir(c.texto, c.tamano), c.ancho) << '"' << c.texto << "\" at " << c.tamano;
}

TEST(Letras, SiempreUnMultiploEnteroDelTamanoDeLaFuente) {
    const int casos[][2] = {{1, 1}, {10, 1}, {14, 1}, {15, 2}, {20, 2}, {34, 3}, {35, 4}, {40, 4}};
    for (const auto& c : casos) EXPECT_EQ(Letras::escala(c[0]), c[1]) << c[0];
}

// Letters keep square pixels: asked for at 28 they are drawn at three times
// the font (never 2.8 times), and every inked
// pixel belongs to a 3 × 3 block of ink, never a blurred edge.
TEST(Letras, PixelesCuadradosSinSuavizado) {
    RenderTexture2D lienzo = LoadRenderTexture(64, 40);
    BeginTextureMode(lienzo);
    ClearBackground(BLACK);
    Letras::dibujar("Ág", 3, 3, 28, WHITE);
    EndTextureMode();
    Image img = LoadImageFromTexture(lienzo.texture);
    ImageFlipVertical(&img);  // a render texture is stored bottom row first
    int tinta = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Color c = GetImageColor(img, x, y);
            ASSERT_TRUE(c.r == 0 || c.r == 255) << "a blurred pixel at " << x << "," << y;
            if (c.r == 0) continue;
            ++tinta;
            // The font pixel it belongs to starts on the text's 3-pixel grid.
            const int x0 = 3 + (x - 3) / 3 * 3, y0 = 3 + (y - 3) / 3 * 3;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(GetImageColor(img, x0 + dx, y0 + dy).r, 255);
        }
    EXPECT_GT(tinta, 9 * 20);
    UnloadImage(img);
    UnloadRenderTexture(lienzo);
}

}  // namespace
