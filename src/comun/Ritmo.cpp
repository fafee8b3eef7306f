#include "comun/Ritmo.h"

#include <algorithm>

namespace {

// A refresh that comes this much early still steps: a 60 Hz display's
// jitter never skips a frame.
constexpr double HOLGURA = 0.25;

}  // namespace

Ritmo::Ritmo(double periodoMs) : periodo(periodoMs) {}

bool Ritmo::toca(double ahoraMs) {
    if (ultimo < 0) {
        ultimo = ahoraMs;
        return true;
    }
    // After a long gap (a hidden tab) the game goes on, it does not catch up.
    deuda = std::min(deuda + (ahoraMs - ultimo), 2 * periodo);
    ultimo = ahoraMs;
    if (deuda < periodo * (1 - HOLGURA)) return false;
    deuda -= periodo;
    return true;
}
