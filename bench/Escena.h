#pragma once
// The busiest play scene the game meets, built into a running game.
class Juego;

namespace escena {

// Level 9's roster, twenty floating bubbles, the water stream running, three
// bolts, ten fruits and both players in play (player 2 the computer's), in the
// current window. Built again on top of whatever the last one left.
void montarCargada(Juego& juego);

// Frames after which the scene has thinned out (bubbles popped, bolts gone)
// and is built again.
constexpr int FRAMES_VIGENTE = 120;

}  // namespace escena
