#pragma once
#include <cstdint>
#include <string>

#include "raylib.h"

// The end of a game: first the results picture with each player's panel on
// the row of the level reached (cleared or game over), under the end music;
// then "GAME OVER" on its card with its jingle. After both phases the game returns
// to the title.
class PantallaFinal {
public:
    PantallaFinal(std::int32_t duracionFase, int divisorSuperior, int divisorInferior);

    Texture2D imagenFinal{};
    Texture2D imagenGameOverP1{};
    Texture2D imagenGameOverP2{};
    Texture2D imagenClearP1{};
    Texture2D imagenClearP2{};
    Texture2D imagenTarjeta{};  // the picture behind "GAME OVER"
    bool muteMusic = false;
    Music* musicaFinal = nullptr;  // shared stream of the resource cache
    Sound sonidoGameOver{};
    Rectangle origenFondo{};
    // Where the last drawing put the picture and the last panel.
    mutable Rectangle destinoFondo{};
    Rectangle origenPanel{};
    mutable Rectangle destinoPanel{};
    float divisorMargenSup = 0;
    float divisorMargenInf = 0;
    std::int32_t duracionFase = 300;
    std::uint32_t contadorFrames = 0;
    bool mostrarGameOver = false;
    bool dosJugadores = false;
    std::int32_t nivelAlcanzado = 1;  // 1 … 10, or 11 for the boss level
    bool juegoCompletado = false;
    float divisorTexto = 0;
    std::string textoFinal = "GAME OVER";

    // One frame; true on the frame the screen is over (ESC ends it at once).
    bool actualizar();
    void dibujar() const;

    // Font size of the texts in a window of that height.
    int tamanoTexto(float alto) const;

private:
    void dibujarResultados(float W, float m, float A, int s) const;
    void dibujarPanel(const Texture2D& panel, float x, float y, float alto) const;
    void dibujarEtiqueta(const std::string& texto, float x, float finHueco, int y, int s) const;
};
