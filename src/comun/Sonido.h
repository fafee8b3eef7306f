#pragma once

// Every sound of the world in play goes through here. A frame played a second
// time (an online game correcting a guess about the other player) must stay
// silent: what the player heard the first time stands, and no sound repeats.
#include "raylib.h"

// Plays the sound unless frames are being played again.
void sonar(const Sound& sonido);
// True while frames are being played again: sounds and music stay as they are.
bool sonidoCallado();

// Silences the world for as long as it lives (nested ones keep it silent).
class SilencioRepeticion {
public:
    SilencioRepeticion();
    ~SilencioRepeticion();
    SilencioRepeticion(const SilencioRepeticion&) = delete;
    SilencioRepeticion& operator=(const SilencioRepeticion&) = delete;
};
