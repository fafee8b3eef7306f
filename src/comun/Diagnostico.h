#pragma once

// The lines the game writes to standard output while it plays, in one place:
// players and testers follow a level's progress in the terminal, and the tests
// read them back, so their wording is fixed. A frame played again (online)
// writes nothing: each event is told once.
namespace Diagnostico {

void enemigosRestantes(int cuantos);                 // "Quedan N enemigos por matar."
void fotogramaJugador(int ancho, int alto);          // a player's frame size, once when built
void aguaEnElAire();                                 // a piece of the water stream lost its support
void fantasmaAndando();                              // the ghost of the original mode walks a step
void fantasmaContraBloqueIzquierdo();                // the ghost meets a block on its left
void pompaContraPared(const char* aviso);            // a bubble blown into a wall bursts at once
void finDeMapa();                                    // "FIN DE MAPA": the level is over

}  // namespace Diagnostico
