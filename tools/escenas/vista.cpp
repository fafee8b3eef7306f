// Previews of a level as the game draws it at 800 × 450: walls, platforms in
// list order, the black band over the score line, the level number and the
// spawn points (enemies coloured by kind, players as white frames).
#include <string>

#include "lienzo.h"
#include "niveles.h"

namespace {

// The screen is 800 × 450, with a 40-pixel band at the top for the score line.
const float W = 800, H = 450, T = 40;
// Two grids share the 410 pixels under the band: 32 × 26 cells of c = 25 by r ≈ 15.8 for platform
// tiles, and 16 × 13 of w = 50 by g ≈ 31.5 for wall blocks.
const float c = W / 32, r = (H - T) / 26, w = W / 16, g = (H - T) / 13;

void muro(Image& img, const Image& tex, float x, bool plano) {
    // The 13 blocks stack down from T; in 2.5D each is drawn 1.25 times larger, so neighbours
    // overlap.
    for (int k = 0; k < 13; k++) estampar(img, tex, x, T + k * g, plano ? w : 1.25f * w, plano ? g : 1.25f * g);
}

void recuadro(Image& img, float cx, float cy, float lado, Color color) {
    int x = (int)(cx - lado / 2), y = (int)(cy - lado / 2), l = (int)lado;
    ImageDrawRectangleLines(&img, {(float)x, (float)y, (float)l, (float)l}, 2, color);
}

Color colorDe(const std::string& tipo) {
    if (tipo == "Robot") return col('A');
    if (tipo == "Morado") return col('P');
    if (tipo == "Rosa") return col('M');
    if (tipo == "Fantasma") return col('C');
    // Any kind not listed gets the 'r' colour.
    return col('r');
}

}  // namespace

Image vistaNivel(const Nivel& nivel, int numero, const std::vector<Registro>& registros, bool plano) {
    Image img = GenImageColor((int)W, (int)H, BLACK);
    Image baldosa = plano ? baldosaPlana(nivel.estilo) : baldosa25D(nivel.estilo);
    Image bloque = plano ? muroPlano(nivel.estilo) : muro25D(nivel.estilo);
    muro(img, bloque, 0, plano);
    for (const Registro& reg : registros) {
        Rectangle b = rectanguloDe(reg);
        // Records on row 1 draw four extra tiles downward.
        int n = reg.alto + (reg.fila == 1 ? 4 : 0);
        for (int i = 0; i < reg.ancho; i++)
            for (int j = 0; j < n; j++)
                estampar(img, baldosa, b.x + i * c, b.y + j * r, plano ? c : 1.5f * c, plano ? r : 1.5f * r);
    }
    // registros must not be empty, since front() is read here.
    ImageDrawRectangle(&img, (int)rectanguloDe(registros.front()).x, 0, (int)(W - rectanguloDe(registros.front()).x), (int)T, BLACK);
    // The right wall is drawn after the platforms, so it covers any that reach the edge.
    muro(img, bloque, W - w, plano);
    ImageDrawRectangle(&img, 0, 0, (int)W, (int)T, BLACK);
    // Boss levels show no number.
    if (!nivel.jefe) textoCentrado(img, std::to_string(numero), (int)(w / 2), (int)T + 2, 4, 'w', 'k');
    for (const Aparicion& e : nivel.enemigos)
        recuadro(img, e.x, e.y, std::string(e.tipo) == "Boss" ? 128 : 32, colorDe(e.tipo));
    recuadro(img, 100, 400, 32, RAYWHITE);
    recuadro(img, 700, 400, 32, RAYWHITE);
    texto(img, plano ? "FLAT" : "2.5D", 700, 12, 2, 'G');
    UnloadImage(baldosa);
    UnloadImage(bloque);
    return img;
}
