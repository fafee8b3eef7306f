#pragma once

// Milliseconds since the first call, on a steady clock: the timers that run
// in real time rather than in frames (fruits, throws, the boss's bottles).
// The clock stands still while paused, so those timers wait with the game.
long long milisegundos();

// Stops (true) or restarts (false) the clock; a repeated call changes nothing.
void pausarReloj(bool pausa);
