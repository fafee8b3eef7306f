#pragma once
#include <string>

#include "raylib.h"

// What the level frame and the map share: the texture pairs of the two looks,
// the margins, the scroll of a level change and the tiling of blocks.
namespace escenario {

// A level change scrolls the old level out and the next one in over two seconds.
constexpr int FRAMES_CAMBIO = 120;

// The flat partner of a 2.5D texture path: ".png" becomes "_old.png".
std::string rutaPlana(const std::string& ruta);

// A texture path names a pair: the 2.5D image and its flat partner.
struct ParTexturas {
    Texture2D normal{};
    Texture2D plana{};
};
ParTexturas cargarPar(const std::string& ruta);

Rectangle origenDe(const Texture2D& t);

// Margins are kept as "window height ÷ margin" so they follow the window.
float divisorDeMargen(float margen, float alto);
float margenActual(float divisor);

// What one tile is drawn with in the chosen look.
struct Baldosa {
    Texture2D textura{};
    Rectangle origen{};
};
Baldosa elegir(bool plano, const Texture2D& normal, const Texture2D& plana, const Rectangle& origen,
               const Rectangle& origenPlano);

// Pixels scrolled after `frames` drawn frames of a change that scrolls `recorrido`.
// Counting frames, rather than adding a step per frame, ends both halves of the
// change on the 120th frame whatever the rounding or a resize in between.
float avanceCambio(int frames, float recorrido);
// The drawn-frame steps of a change, shared by the frame and the map: one more
// frame of a scroll `recorrido` long, and the end of a change that has
// scrolled all the way (true when it ended now: the caller takes the next level).
void pasoCambio(bool cambiando, int& frames, float& desplazamiento, float recorrido);
bool finCambio(bool& cambiando, int& frames, float& desplazamiento);

// Draws a column-by-column tiling of `columnas` × `filas` tiles starting at
// (x, y), `paso` apart, each `tamano` large. Only the tiles that can touch the
// window are visited, so a block of absurd size in a corrupt map costs no more
// than one the size of the window. Returns the last tile drawn ({} if none).
Rectangle dibujarMosaico(const Baldosa& b, double x, double y, long long columnas, long long filas,
                    Vector2 paso, Vector2 tamano);

// Visible index range [desde, hasta) of `cuenta` items placed at inicio + i × paso,
// each `tamano` long, on a window `limite` long.
void rangoVisible(double inicio, double paso, double tamano, double limite, long long cuenta,
                  long long& desde, long long& hasta);

}  // namespace escenario
