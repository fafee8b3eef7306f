#pragma once

// The game's clock: frames played × 1000 / 60, in milliseconds. It moves only
// when a frame of play runs, so it stands still while paused and a slow frame
// changes nothing; the timers that count in milliseconds (fruits, throws, the
// boss's bottles) read it.
struct RelojPartida {
    long long frames = 0;
    long long milisegundos() const { return frames * 1000 / 60; }
    void avanzar() { ++frames; }
};

// The clock of the game being played (usarReloj points it at the game's own);
// with none, a spare one that never moves.
long long milisegundos();
void usarReloj(const RelojPartida* propio);
