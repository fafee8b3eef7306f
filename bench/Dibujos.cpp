/*
 * Records the textured quads, texts and rectangles drawn while recording is on, so that a frame's
 * calls can be drawn again or counted. The three raylib calls are wrapped at link time, and each
 * wrapper still calls the real function. empezar opens one empty frame, and nuevoFrame opens the
 * next after each game frame. terminar returns the list of frames. All of these share the
 * file-local flag, the text depth and the frame list.
 */
#include "Dibujos.h"

namespace dibujos {

namespace {
bool grabando = false;
int dentroDeTexto = 0;  // the glyphs of a text are its own, not quads of the game
std::vector<Frame> frames;

// Needs at least one frame. empezar guarantees it, and the wrappers only call this while grabando
// is set.
Frame& actual() { return frames.back(); }
}  // namespace

void empezar() {
    frames.assign(1, Frame{});
    grabando = true;
}

void nuevoFrame() {
    if (grabando) frames.emplace_back();
}

std::vector<Frame> terminar() {
    grabando = false;
    // The frame opened by the last nuevoFrame stays empty when nothing follows it. For example,
    // 120 steps each followed by nuevoFrame make 121 frames, and 120 come back.
    if (!frames.empty() && frames.back().empty()) frames.pop_back();
    return std::move(frames);
}

void repetir(const Frame& frame) {
    for (const Dibujo& d : frame) {
        switch (d.tipo) {
            case Dibujo::CUADRO: DrawTexturePro(d.textura, d.origen, d.destino, d.pivote, d.rotacion, d.color); break;
            case Dibujo::TEXTO: DrawText(d.texto.c_str(), d.x, d.y, d.tamano, d.color); break;
            case Dibujo::RECTANGULO: DrawRectangle(d.x, d.y, d.ancho, d.alto, d.color); break;
        }
    }
}

Cuenta contar(const std::vector<Frame>& lista) {
    Cuenta c;
    for (const Frame& f : lista)
        for (const Dibujo& d : f) {
            if (d.tipo == Dibujo::CUADRO) ++c.cuadros;
            if (d.tipo == Dibujo::TEXTO) {
                ++c.textos;
                c.letras += static_cast<long>(d.texto.size());
            }
            if (d.tipo == Dibujo::RECTANGULO) ++c.rectangulos;
        }
    // Averages are rounded down by integer division, so 250 quads over 120 frames give 2. An empty
    // list divides by 1 and gives all zeros.
    const long n = lista.empty() ? 1 : static_cast<long>(lista.size());
    return {c.cuadros / n, c.textos / n, c.letras / n, c.rectangulos / n};
}

}  // namespace dibujos

using dibujos::Dibujo;

extern "C" {

void __real_DrawTexturePro(Texture2D, Rectangle, Rectangle, Vector2, float, Color);
void __real_DrawText(const char*, int, int, int, Color);
void __real_DrawRectangle(int, int, int, int, Color);

void __wrap_DrawTexturePro(Texture2D t, Rectangle o, Rectangle d, Vector2 p, float r, Color c) {
    // Quads drawn while a DrawText is under way (depth above zero) are left out, so replaying the
    // text does not draw its glyphs twice.
    if (dibujos::grabando && dibujos::dentroDeTexto == 0) {
        Dibujo x;
        x.tipo = Dibujo::CUADRO;
        x.textura = t;
        x.origen = o;
        x.destino = d;
        x.pivote = p;
        x.rotacion = r;
        x.color = c;
        dibujos::actual().push_back(x);
    }
    __real_DrawTexturePro(t, o, d, p, r, c);
}

void __wrap_DrawText(const char* texto, int x, int y, int tamano, Color c) {
    if (dibujos::grabando && texto != nullptr) {
        Dibujo d;
        d.tipo = Dibujo::TEXTO;
        d.texto = texto;
        d.x = x;
        d.y = y;
        d.tamano = tamano;
        d.color = c;
        dibujos::actual().push_back(d);
    }
    // The depth is raised even for a null text, because the real call runs either way.
    ++dibujos::dentroDeTexto;
    __real_DrawText(texto, x, y, tamano, c);
    --dibujos::dentroDeTexto;
}

void __wrap_DrawRectangle(int x, int y, int ancho, int alto, Color c) {
    if (dibujos::grabando) {
        Dibujo d;
        d.tipo = Dibujo::RECTANGULO;
        d.x = x;
        d.y = y;
        d.ancho = ancho;
        d.alto = alto;
        d.color = c;
        dibujos::actual().push_back(d);
    }
    __real_DrawRectangle(x, y, ancho, alto, c);
}

}  // extern "C"
