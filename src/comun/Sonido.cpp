/*
 * Counts the live SilencioRepeticion objects; while any exists, sonar plays nothing.
 */
#include "comun/Sonido.h"

namespace {
int silencios = 0;
}  // namespace

void sonar(const Sound& sonido) {
    // An empty sound (frameCount 0) is skipped as well.
    if (silencios == 0 && sonido.frameCount > 0) PlaySound(sonido);
}

bool sonidoCallado() { return silencios > 0; }

SilencioRepeticion::SilencioRepeticion() { ++silencios; }
SilencioRepeticion::~SilencioRepeticion() { --silencios; }
