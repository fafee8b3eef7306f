#pragma once
#include "comun/Mando.h"
#include "raylib.h"

// The coin slot of the cabinet: the coin key adds credits, the start keys and
// player 2's join spend them. Credits last for the whole run.
class Creditos {
public:
    Creditos();

    unsigned int creditos = 0;
    bool teclaPulsada = false;  // the coin key was down at the last test
    bool visible = true;
    int margenDerecho = 15;
    int margenInferior = 10;
    int divisorFuente = 20;
    int teclaMoneda = KEY_SIX;
    // Each pad's coin button (pad 0, pad 1).
    int botonesMoneda[MANDOS] = {};
    bool silenciarEfectos = false;
    Sound sonidoMoneda{};

    // One credit per press of the coin key or a pad's coin button, however
    // long it is held.
    void actualizar();
    // Keeps up with the coin key and buttons without counting (the game calls
    // it every frame): a press that began where coins are not counted is no
    // coin when it is still held afterwards.
    void seguirSinContar();
    // "CREDITS: n" in the bottom-right corner.
    void dibujar() const;
    // How much of the bottom edge, from the right, it takes (0 hidden).
    int anchoOcupado() const;

    // Start keys on the title: start-1P wins when both are pressed. Spends the
    // credits and returns how many players start (0 when neither can).
    int intentarInicio(bool pulsado1P, bool pulsado2P);
    // Player 2 joins a one-player game for one credit, at most once per game.
    bool intentarUnion(bool pulsado2P, bool jugador1Activo, bool jugador2Activo);

private:
    bool monedaAbajo() const;
};
