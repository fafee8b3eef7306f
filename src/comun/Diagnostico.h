#pragma once

// The lines the game writes to standard output while it plays, in one place:
// players and testers follow a level's progress in the terminal, and the tests
// read them back, so their wording is fixed.
namespace Diagnostico {

void enemigosRestantes(int cuantos);                 // "Quedan N enemigos por matar."
void fotogramaJugador(int ancho, int alto);          // a player's frame size, once when built
void aguaEnElAire();                                 // a piece of the water stream lost its support
void fantasmaAndando();                              // the ghost of the original mode walks a step
void fantasmaContraBloqueIzquierdo();                // the ghost meets a block on its left

}  // namespace Diagnostico
