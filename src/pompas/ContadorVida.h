#pragma once
#include "raylib.h"

// The spare-life icons along the bottom corners of the level (player 1 from
// the left, player 2 from the right) and, while one player plays and a credit
// is in, the blinking "Push2P" picture that invites player 2 to join. The
// icons follow the players' skin.
class ContadorVida {
public:
    ContadorVida(float margenSuperior, float margenInferior);

    // [skin][player]: the ordinary skin first, player 1 first.
    Texture2D iconos[2][2]{};
    bool aspectoAlternativo = false;
    int vidasJ1 = 0;
    int vidasJ2 = 0;
    Rectangle origenIcono{};
    mutable Rectangle destino{};  // the last icon drawn
    bool dosJugadores = false;
    bool mostrarAviso = false;
    Rectangle origenAviso{};
    Texture2D texturaAviso1{};
    Texture2D texturaAviso2{};
    bool ocultarAviso = false;
    int periodoAviso = 45;
    int contadorAviso = 0;
    int indiceAviso = 0;
    float divisorSuperior = 0;
    float divisorInferior = 0;

    static constexpr int pausaAviso = 120;  // frames the prompt hides after a level change

    // Hides the join prompt for a while (the level change does this).
    void esconderAviso();
    // The prompt's pause and blink count drawn frames: one step per drawn frame.
    void avanzarAviso();
    void dibujar() const;

private:
    bool avisoVisible = false;  // shown in the frame being drawn
    void dibujarAviso(float columna, float fila, float abajo) const;
};
