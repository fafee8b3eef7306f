/*
 * Draws the game's texts in a pixel font built at first use from an atlas image and a list of its
 * characters. medirAtlas measures each character's inked width once. fuente wraps those tables and
 * the cached texture in a raylib Font. The public functions turn every size into a whole multiple
 * of the ten-pixel line before they measure or draw. The tables live in a function-static value,
 * so the Font's pointers into them last the whole run. dibujar and dibujarSobreMapa report the
 * covered rectangle to alDibujar, when one is set, before they paint.
 */
#include "comun/Letras.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comun/Aviso.h"
#include "comun/Recursos.h"

namespace {

const char* const RUTA_ATLAS = "resources/letras/letras.png";
const char* const RUTA_LISTA = "resources/letras/letras.txt";

// The atlas: one row of cells, each 5 columns of letter and one of space,
// 9 rows of letter and one between lines.
constexpr int ANCHO_CELDA = 6;
constexpr int ALTO_LINEA = 10;
constexpr int ANCHO_ESPACIO = 3;
const Color SOMBRA = {12, 8, 24, 220};

// The font's characters, measured once from the atlas; the texture itself is
// the resource cache's, so it is released with everything else.
struct Tabla {
    bool usable = false;
    std::vector<GlyphInfo> glifos;
    std::vector<Rectangle> recs;
};

Tabla medirAtlas() {
    Tabla t;
    std::ifstream lista(RUTA_LISTA, std::ios::binary);
    // The whole list file is read as UTF-8 text; a missing file gives an empty string, no
    // codepoints and therefore the fallback font.
    const std::string caracteres((std::istreambuf_iterator<char>(lista)), std::istreambuf_iterator<char>());
    Image atlas = LoadImage(RUTA_ATLAS);
    int cantidad = 0;
    int* codigos = LoadCodepoints(caracteres.c_str(), &cantidad);
    // A list ending in a newline would count that newline as a character, so it is dropped to keep
    // cantidad equal to the number of atlas cells. Example: 60 characters plus a final newline
    // give 61 codepoints, cut back to 60, and the atlas must then be 360 pixels wide.
    if (cantidad > 0 && codigos[cantidad - 1] == '\n') --cantidad;
    // On any mismatch between image and list, usable stays false and fuente falls back to raylib's
    // font for the whole run; the warning is given once because the table is measured once.
    if (atlas.data == nullptr || atlas.height != ALTO_LINEA || cantidad == 0 || atlas.width != cantidad * ANCHO_CELDA) {
        avisar("the font %s (with %s) cannot be used; texts are drawn with raylib's own", RUTA_ATLAS, RUTA_LISTA);
    } else {
        // The space is added by hand, with ANCHO_ESPACIO as its advance and a zero-height source
        // rectangle, so it moves the pen without drawing anything.
        t.glifos.push_back({' ', 0, 0, ANCHO_ESPACIO, {}});
        t.recs.push_back({0, 0, ANCHO_ESPACIO, 0});
        for (int i = 0; i < cantidad; ++i) {
            // The inked columns of the cell are the character's width.
            int primera = ANCHO_CELDA, ultima = -1;
            // Only the five letter columns are scanned; the sixth column of each cell is the gap
            // between letters.
            for (int col = 0; col < ANCHO_CELDA - 1; ++col)
                for (int fila = 0; fila < ALTO_LINEA; ++fila)
                    if (GetImageColor(atlas, i * ANCHO_CELDA + col, fila).a > 0) {
                        primera = std::min(primera, col);
                        ultima = std::max(ultima, col);
                    }
            // A blank cell is given a width of one column, so it still advances the pen.
            if (ultima < 0) primera = ultima = 0;
            const float ancho = static_cast<float>(ultima - primera + 1);
            t.glifos.push_back({codigos[i], 0, 0, static_cast<int>(ancho), {}});
            // The source x is the cell's offset plus its first inked column. Example: cell 2 inked
            // in columns 1 to 3 gives x 13 and width 3.
            t.recs.push_back({static_cast<float>(i * ANCHO_CELDA + primera), 0, ancho, ALTO_LINEA});
        }
        t.usable = true;
    }
    UnloadCodepoints(codigos);
    UnloadImage(atlas);
    return t;
}

Font fuente() {
    // Measured on the first call only. The vectors are never resized afterwards, which keeps the
    // recs and glyphs pointers handed to raylib valid.
    static Tabla tabla = medirAtlas();
    if (!tabla.usable) return GetFontDefault();
    Font f{};
    f.baseSize = ALTO_LINEA;
    f.glyphCount = static_cast<int>(tabla.glifos.size());
    f.glyphPadding = 0;
    // The texture comes from the resource cache, so this font is never unloaded here.
    f.texture = Recursos::textura(RUTA_ATLAS);
    f.recs = tabla.recs.data();
    f.glyphs = tabla.glifos.data();
    return f;
}

}  // namespace

namespace Letras {

// Rounds to the nearest multiple of ten, halves going up, with a floor of one. Examples: 24 gives
// (24+5)/10 = 2, 25 gives 3, and 4 gives 0, which becomes 1.
int escala(int tamano) { return std::max(1, (tamano + ALTO_LINEA / 2) / ALTO_LINEA); }

int medir(const char* texto, int tamano) {
    const int k = escala(tamano);
    // The letter spacing is one font pixel at the same scale, as in pintar, so measured and drawn
    // widths agree.
    return static_cast<int>(MeasureTextEx(fuente(), texto, static_cast<float>(ALTO_LINEA * k), static_cast<float>(k)).x);
}

void (*alDibujar)(const char* texto, Rectangle rect) = nullptr;

Rectangle rectangulo(const char* texto, int x, int y, int tamano) {
    const int k = escala(tamano);
    const Vector2 medida = MeasureTextEx(fuente(), texto, static_cast<float>(ALTO_LINEA * k), static_cast<float>(k));
    return {static_cast<float>(x), static_cast<float>(y), medida.x, medida.y};
}

namespace {

void pintar(const char* texto, int x, int y, int tamano, Color color) {
    const int k = escala(tamano);
    DrawTextEx(fuente(), texto, {static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(ALTO_LINEA * k),
               static_cast<float>(k), color);
}

}  // namespace

void dibujar(const char* texto, int x, int y, int tamano, Color color) {
    if (alDibujar != nullptr) alDibujar(texto, rectangulo(texto, x, y, tamano));
    pintar(texto, x, y, tamano, color);
}

void dibujarSobreMapa(const char* texto, int x, int y, int tamano, Color color) {
    const int k = escala(tamano);
    if (alDibujar != nullptr) alDibujar(texto, rectangulo(texto, x, y, tamano));
    // The shadow is drawn first, offset by one scaled pixel, so the text lies on top of it; its
    // opacity follows the text colour's alpha.
    pintar(texto, x + k, y + k, tamano, Fade(SOMBRA, color.a / 255.0f));
    pintar(texto, x, y, tamano, color);
}

}  // namespace Letras
