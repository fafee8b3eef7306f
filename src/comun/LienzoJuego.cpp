/*
 * Lets the game draw at its fixed play size whatever size the window has. preparar, called before
 * each frame's drawing, keeps a render texture of the play size only while the window differs from
 * it. aEscala then tells dibujar whether to draw through that texture, and mostrar fits the
 * texture to the window with encajarArea. The texture is the object's only state. It is released
 * when the sizes match again, on destruction, and before it is remade at a new play size.
 */
#include "comun/LienzoJuego.h"

#include <algorithm>

namespace {

int redondear(float x) { return static_cast<int>(x + 0.5f); }

bool ventanaEsArea(AreaJuego area) { return area.ancho == GetScreenWidth() && area.alto == GetScreenHeight(); }

}  // namespace

Rectangle encajarArea(AreaJuego area, int anchoVentana, int altoVentana) {
    // A zero or negative size on either side gives an empty rectangle, which draws nothing.
    if (area.ancho <= 0 || area.alto <= 0 || anchoVentana <= 0 || altoVentana <= 0) return {};
    // The smaller ratio makes the picture fit both ways. Example: a 256x224 area in a 1920x1080
    // window gives min(7.5, 4.82) = 4.82, so the picture is 1234x1080 at x 343, y 0.
    const float escala = std::min(static_cast<float>(anchoVentana) / static_cast<float>(area.ancho),
                                  static_cast<float>(altoVentana) / static_cast<float>(area.alto));
    // Clamped to the window so that rounding up never makes the picture overflow it.
    const int ancho = std::min(anchoVentana, redondear(static_cast<float>(area.ancho) * escala));
    const int alto = std::min(altoVentana, redondear(static_cast<float>(area.alto) * escala));
    return {static_cast<float>((anchoVentana - ancho) / 2), static_cast<float>((altoVentana - alto) / 2),
            static_cast<float>(ancho), static_cast<float>(alto)};
}

LienzoJuego::~LienzoJuego() { liberar(); }

void LienzoJuego::liberar() {
    if (lienzo.id != 0) UnloadRenderTexture(lienzo);
    lienzo = RenderTexture2D{};
}

void LienzoJuego::preparar() {
    const AreaJuego area = areaJuego();
    // A minimised window shows nothing: the picture waits as it is.
    if (GetScreenWidth() <= 0 || GetScreenHeight() <= 0) return;
    // At the play size the game draws straight into the window, so any texture is let go.
    if (ventanaEsArea(area)) {
        liberar();
        return;
    }
    // An existing texture of the right size is kept; a change of play size makes it be remade.
    if (lienzo.id != 0 && lienzo.texture.width == area.ancho && lienzo.texture.height == area.alto) return;
    liberar();
    lienzo = LoadRenderTexture(area.ancho, area.alto);
}

bool LienzoJuego::aEscala() const {
    const AreaJuego area = areaJuego();
    // Checked again at draw time, so a window resized since preparar draws straight to the window
    // rather than through a texture of the wrong size.
    return lienzo.id != 0 && lienzo.texture.width == area.ancho && lienzo.texture.height == area.alto &&
           !ventanaEsArea(area);
}

void LienzoJuego::mostrar(const Texture2D& textura) {
    const Rectangle destino = encajarArea({textura.width, textura.height}, GetScreenWidth(), GetScreenHeight());
    // Enlarged, pixels stay square; reduced, neighbours blend instead of
    // whole rows and columns dropping out.
    SetTextureFilter(textura, destino.width >= static_cast<float>(textura.width) ? TEXTURE_FILTER_POINT
                                                                                 : TEXTURE_FILTER_BILINEAR);
    // A picture drawn into a texture stands upside down.
    const Rectangle origen{0, 0, static_cast<float>(textura.width), -static_cast<float>(textura.height)};
    // A zero origin and rotation: the texture is only stretched into destino.
    DrawTexturePro(textura, origen, destino, {0, 0}, 0, WHITE);
}
