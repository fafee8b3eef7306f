#pragma once
// A restless human at the cabinet: player 1's keys held for stretches of
// frames, jumps and blows now and then, and coins and start keys whenever the
// title waits, so that games run into game over and new games begin; now and
// then a coin mid-game lets player 2 join. Seeded: the same seed gives the
// same keys (the game's own randomness aside).
#include <cstdint>
#include <random>

class Juego;

class JugadorAleatorio {
public:
    explicit JugadorAleatorio(std::uint32_t semilla);

    // Puts this frame's key changes into raylib's input; call before each paso().
    void antesDelPaso(const Juego& juego);
    // Lets go of every key it holds.
    void soltarTodo();

    int monedas = 0;  // coins put in so far

private:
    // A key held down for a number of frames, then let go for at least one
    // frame, so that the next press is a new press.
    struct Pulsacion {
        int tecla = 0;
        int restante = 0;
        bool recienSoltada = false;
    };

    void moverJugador(const Juego& juego);
    void atenderCabina(const Juego& juego);
    void atenderTitulo(const Juego& juego);
    void atenderPartida(const Juego& juego);
    bool mantener(Pulsacion& p, int tecla, int frames);
    void avanzar(Pulsacion& p);
    void soltar(Pulsacion& p);
    int entre(int minimo, int maximo);
    bool probabilidad(double p);

    std::mt19937 azar;
    Pulsacion horizontal, salto, soplido, moneda, inicio;
    int esperaCabina = 0;  // frames before the next coin or start key
};
