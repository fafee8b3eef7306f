// Draws every character and item sheet of the game from the text grids in
// tools/sprites/arte/. Run from the repository root. With an output path as
// argument it also writes a contact sheet, enlarged, on black (optional
// arguments: the enlargement and a part of the paths to show).
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Hojas.h"
#include "raylib.h"

namespace {
struct Salida {
    std::string ruta;
    Lienzo hoja;
};
std::vector<Salida> salidas;

// Whether a path contains one of the comma-separated parts of `filtro`.
bool coincide(const std::string& ruta, const std::string& filtro) {
    size_t inicio = 0;
    for (;;) {
        size_t fin = filtro.find(',', inicio);
        if (ruta.find(filtro.substr(inicio, fin - inicio)) != std::string::npos) return true;
        if (fin == std::string::npos) return false;
        inicio = fin + 1;
    }
}

// Only the sheets whose path contains `filtro`, enlarged `escala` times.
void hojaDeContacto(const std::string& ruta, int escala, const std::string& filtro, int desde, int hasta) {
    const int margen = 6;
    std::vector<Salida> elegidas;
    for (const Salida& s : salidas)
        if (coincide(s.ruta, filtro))
        {
            int a = std::max(0, std::min(desde, s.hoja.ancho - 16));
            elegidas.push_back({s.ruta, recorte(s.hoja, a, 0, std::min(hasta, s.hoja.ancho) - a, s.hoja.alto)});
        }
    // flow layout: sheets left to right, wrapping at a fixed width
    const int anchoMax = 1500;
    std::vector<Vector2> sitio;
    int x = margen, y = margen, altoFila = 0, ancho = 0;
    for (const Salida& s : elegidas) {
        int w = s.hoja.ancho * escala, h = s.hoja.alto * escala;
        if (x > margen && x + w > anchoMax) { x = margen; y += altoFila + margen; altoFila = 0; }
        sitio.push_back({(float)x, (float)y});
        x += w + margen * 2;
        altoFila = std::max(altoFila, h);
        ancho = std::max(ancho, x);
    }
    Image img = GenImageColor(ancho, y + altoFila + margen, BLACK);
    for (size_t n = 0; n < elegidas.size(); ++n) {
        Lienzo grande = escalar(elegidas[n].hoja, escala);
        ImageDrawRectangleLines(&img, {sitio[n].x - 1, sitio[n].y - 1, (float)grande.ancho + 2, (float)grande.alto + 2},
                                1, Color{50, 50, 60, 255});
        Image parte = aImagen(grande, elegidas[n].ruta);
        ImageDraw(&img, parte, {0, 0, (float)parte.width, (float)parte.height},
                  {sitio[n].x, sitio[n].y, (float)parte.width, (float)parte.height}, WHITE);
        UnloadImage(parte);
    }
    ExportImage(img, ruta.c_str());
    UnloadImage(img);
}
}  // namespace

void emitir(const std::string& ruta, const Lienzo& hoja) {
    guardarPng(hoja, "resources/" + ruta);
    salidas.push_back({ruta, hoja});
}

Lienzo tira(const std::initializer_list<Lienzo>& celdas, int celda) {
    Lienzo t(static_cast<int>(celdas.size()) * celda, celda);
    int c = 0;
    for (const Lienzo& l : celdas) ponerCelda(t, l, c++, 0, celda);
    return t;
}

void ponerCelda(Lienzo& hoja, const Lienzo& sprite, int columna, int fila, int celda) {
    Lienzo cuadro(celda, celda);
    pegarCentrado(cuadro, sprite);
    pegar(hoja, cuadro, columna * celda, fila * celda);
}

int main(int argc, char** argv) {
    SetTraceLogLevel(LOG_WARNING);
    Arte arte("tools/sprites/arte");
    hojasJugadores(arte);
    hojasEnemigos(arte);
    hojasBoss(arte);
    hojasObjetos(arte);
    if (argc > 1) hojaDeContacto(argv[1], argc > 2 ? std::atoi(argv[2]) : 3, argc > 3 ? argv[3] : "",
                              argc > 4 ? std::atoi(argv[4]) : 0, argc > 5 ? std::atoi(argv[5]) : 100000);
    return 0;
}
