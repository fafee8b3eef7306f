#pragma once
#include <cstdint>

#include "raylib.h"

// The title screen: an animated title while no credit is in, a still picture
// for one credit and another for two or more, the title music, and the small
// options button in the bottom-left corner.
class MenuPrincipal {
public:
    MenuPrincipal(std::int32_t framesPorImagen, std::uint32_t ladoBoton);

    Texture2D imagenesTitulo[5]{};
    Texture2D botonOpciones{};
    Texture2D imagenActual{};
    bool muteMusic = false;
    Music* musicaTitulo = nullptr;  // shared stream of the resource cache
    Sound sonidoClic{};
    bool muteEffects = false;
    std::int32_t framesPorImagen = 10;
    std::int32_t contadorFrames = 0;
    Rectangle origenTitulo{};
    Rectangle origenBoton{};
    std::uint32_t indiceAnimacion = 0;
    std::uint32_t ladoBoton = 70;
    Vector2 posicionRaton{};

    // Chooses the picture for the credits, feeds the music and answers a left
    // click on the options button (true on the frame of the click).
    bool actualizar(int creditos);
    // The title picture and the options button.
    void dibujar() const;

    // Where the options button is in a window of that height: a square of
    // half the nominal side, in the bottom-left corner.
    Rectangle boton(int altoVentana) const;

private:
    void animar();
};
