#pragma once
#include <cstdint>
#include <string>

#include "comun/FamiliaMando.h"
#include "config/Ajustes.h"
#include "menus/Pistas.h"
#include "raylib.h"

// The title screen: an animated title while no credit is in, a still picture
// for one credit and another for two or more, the title music, and the small
// options button in the bottom-left corner, with a line of hints below the
// picture naming the keys (and pad buttons) in force.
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

    // The options are asked for from the keyboard (O) or a pad (Y), unless
    // the settings gave that key or button to the coin or a start.
    static bool opcionesPedidas(const Ajustes& ajustes);

    // Escape on the title: the first press asks for a second one, which
    // quits when it comes within segundosConfirmacion. True when this press
    // quits. Call once per press, with the clock's seconds.
    static constexpr double segundosConfirmacion = 2.0;
    bool escapeSale(double ahora);
    // The question is on screen (a first press less than the time ago).
    bool confirmandoSalida(double ahora) const;

    // The hint line for the credits and the pad in hand, as plain text
    // (the pad's buttons by name), and as drawn: between the options button
    // and the reserved width on the right, smaller when it would not fit.
    std::string textoPistas(const Ajustes& ajustes, int creditos, FamiliaMando familia, double ahora) const;
    void dibujarPistas(const Ajustes& ajustes, int creditos, FamiliaMando familia, double ahora,
                       int reservaDerecha = 0) const;

private:
    static LineaPistas lineaTitulo(const Ajustes& ajustes, int creditos, FamiliaMando familia);
    void animar();
    double primerEscape = -1;  // when Escape was first pressed, or -1
};
