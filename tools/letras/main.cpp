// Writes the game's pixel font: resources/letras/letras.png holds every
// character of comun/glifos.h in a row of 6 × 10 cells (5 columns of letter,
// one of space; 9 rows of letter, one between lines), white on transparent so
// the game can tint it; resources/letras/letras.txt lists the characters in
// the same order (UTF-8, one line). The game measures each character's inked
// columns itself.
#include <cstdio>
#include <string>

#include <sys/stat.h>

#include "glifos.h"
#include "raylib.h"

namespace {

constexpr int ANCHO_CELDA = 6;
constexpr int ALTO_CELDA = 10;

}  // namespace

int main() {
    SetTraceLogLevel(LOG_WARNING);
    const int cantidad = static_cast<int>(sizeof(GLIFOS) / sizeof(GLIFOS[0]));
    Image atlas = GenImageColor(cantidad * ANCHO_CELDA, ALTO_CELDA, BLANK);
    std::string lista;
    for (int i = 0; i < cantidad; ++i) {
        lista += GLIFOS[i].ch;
        for (int fila = 0; fila < 9; ++fila)
            for (int col = 0; col < 5; ++col)
                if (tintaGlifo(GLIFOS[i], col, fila)) ImageDrawPixel(&atlas, i * ANCHO_CELDA + col, fila, WHITE);
    }
    mkdir("resources/letras", 0755);
    const bool imagen = ExportImage(atlas, "resources/letras/letras.png");
    UnloadImage(atlas);
    std::FILE* f = std::fopen("resources/letras/letras.txt", "wb");
    const bool texto = f != nullptr && std::fputs((lista + "\n").c_str(), f) >= 0 && std::fclose(f) == 0;
    if (!imagen || !texto) {
        std::fprintf(stderr, "letras: resources/letras cannot be written\n");
        return 1;
    }
    return 0;
}
