#pragma once

#include "comun/Mando.h"
#include "comun/Teclado.h"
#include <string>

// A player whose score enters the high-score table picks three initials:
// left and right change the letter, jump, blow or ENTER confirm it, on the
// keys or on the player's pad (the d-pad, its jump and blow buttons). When
// time runs out the initials offered at the start are kept.
class EntradaIniciales {
public:
    static constexpr int FRAMES_LIMITE = 20 * 60;

    // The keys of the player writing.
    using Teclas = TeclasJugador;

    void empezar(int jugador, unsigned int puntos, const std::string& propuestas, Teclas teclas);
    // One frame; true once the third letter is confirmed, ESC is pressed
    // (the letters as they stand) or time is up.
    bool actualizar();
    void dibujar() const;

    // What was written: the letters, or the ones offered when time ran out.
    std::string resultado() const;

    int jugador = 1;
    unsigned int puntos = 0;
    std::string propuestas = "AAA";
    char letras[3] = {'A', 'A', 'A'};
    int posicion = 0;  // the letter being chosen
    int framesRestantes = FRAMES_LIMITE;
    bool agotado = false;
    Teclas teclas{};
    // The player's pad (0 or 1) and its buttons.
    int mando = -1;
    BotonesMando botones{};
};
