#include "menus/MenuPrincipal.h"

#include <string>

#include "comun/Geometria.h"
#include "comun/Recursos.h"

namespace {

Rectangle origenDe(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
}

constexpr std::uint32_t IMAGENES_ANIMACION = 3;

}  // namespace

MenuPrincipal::MenuPrincipal(std::int32_t framesPorImagen_, std::uint32_t ladoBoton_)
    : framesPorImagen(framesPorImagen_), ladoBoton(ladoBoton_) {
    for (int i = 0; i < 5; ++i)
        imagenesTitulo[i] = Recursos::textura("resources/main_menu/menu_" + std::to_string(i + 1) + ".png");
    botonOpciones = Recursos::textura("resources/main_menu/options.png");
    imagenActual = imagenesTitulo[0];
    musicaTitulo = Recursos::musica("resources/music/sonido_main_menu.mp3");
    sonidoClic = Recursos::sonido("resources/music/clic.mp3");
    origenTitulo = origenDe(imagenesTitulo[0]);
    origenBoton = origenDe(botonOpciones);
    // The music starts with the program; it is only fed while the title shows no credits.
    PlayMusicStream(*musicaTitulo);
}

void MenuPrincipal::animar() {
    if (!muteMusic) UpdateMusicStream(*musicaTitulo);
    if (++contadorFrames == framesPorImagen) {
        contadorFrames = 0;
        indiceAnimacion = (indiceAnimacion + 1) % IMAGENES_ANIMACION;
    }
    imagenActual = imagenesTitulo[indiceAnimacion];
}

bool MenuPrincipal::actualizar(int creditos) {
    if (creditos == 1)
        imagenActual = imagenesTitulo[3];
    else if (creditos >= 2)
        imagenActual = imagenesTitulo[4];
    else
        animar();

    posicionRaton = GetMousePosition();
    // The button's edges belong to it: a press on its right or bottom edge counts.
    if (dentroConBordes(posicionRaton, boton(GetScreenHeight())) &&
        IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        if (!muteEffects) PlaySound(sonidoClic);
        return true;
    }
    return false;
}

Rectangle MenuPrincipal::boton(int altoVentana) const {
    // Signed, so a window lower than the button puts it above the top edge
    // instead of wrapping round to a huge y.
    const int y = altoVentana - static_cast<int>(ladoBoton / 2);
    const float lado = ladoBoton * 0.5f;
    return {0, static_cast<float>(y), lado, lado};
}

void MenuPrincipal::dibujar() const {
    const float W = static_cast<float>(GetScreenWidth());
    const float H = static_cast<float>(GetScreenHeight());
    DrawTexturePro(imagenActual, origenTitulo, {0, H / 14, W, H * 12 / 14}, {0, 0}, 0, WHITE);
    DrawTexturePro(botonOpciones, origenBoton, boton(GetScreenHeight()), {0, 0}, 0, WHITE);
}
