#pragma once
#include "comun/AreaJuego.h"
#include "raylib.h"

// Where a picture of the play size goes in a window of another size: scaled
// to fit, keeping its shape, centred, the rest left to black bars. Whole
// pixels, so the picture's edges stay sharp.
Rectangle encajarArea(AreaJuego area, int anchoVentana, int altoVentana);

// The game's picture when the window is not the play size (a full screen
// toggled during a game, a game fixed at another size): the game draws at
// the play size into a picture of its own, shown fitted to the window. When
// the window is the play size the game draws straight into it at no cost.
class LienzoJuego {
public:
    LienzoJuego() = default;
    LienzoJuego(const LienzoJuego&) = delete;
    LienzoJuego& operator=(const LienzoJuego&) = delete;
    ~LienzoJuego();

    // Before the frame's drawing: the picture made at the play size while
    // the window differs from it, let go when they match again.
    void preparar();
    // Draws at the play size: into the window when it is the play size,
    // else into the picture, then shows that fitted to the window.
    template <class Dibujo>
    void dibujar(const Dibujo& dibujo) const {
        if (!aEscala()) {
            dibujo();
            return;
        }
        BeginTextureMode(lienzo);
        ClearBackground(BLACK);
        dibujo();
        EndTextureMode();
        mostrar(lienzo.texture);
    }
    // A picture of the play size (the paused frame) fitted to the window.
    static void mostrar(const Texture2D& textura);
    // The game goes through the picture this frame.
    bool aEscala() const;

private:
    RenderTexture2D lienzo{};
    void liberar();
};
