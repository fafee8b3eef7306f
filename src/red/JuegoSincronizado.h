#pragma once

// What a game offers the rollback session: copies of its whole state kept in
// memory, a frame played from both players' intentions, and a hash of the
// state. The game's outcome must depend on nothing else, so that the two
// machines, given the same intentions, hold the same game.
#include <cstdint>
#include <memory>

namespace red {

// One copy of a game's state; the game decides what it holds.
class Instantanea {
public:
    virtual ~Instantanea() = default;
};

class JuegoSincronizado {
public:
    virtual ~JuegoSincronizado() = default;

    // An empty copy to save into; the session asks for a few at the start and
    // reuses them, so saving need not allocate.
    virtual std::unique_ptr<Instantanea> nuevaInstantanea() const = 0;
    virtual void guardar(Instantanea& copia) const = 0;
    virtual void restaurar(const Instantanea& copia) = 0;

    // Plays one frame with player 1's and player 2's intentions. repeticion
    // is set when the frame is played again after a correction: it must
    // make no sound and start no screen effect (it is drawn only when the
    // session has caught up).
    virtual void avanzar(std::uint8_t jugador1, std::uint8_t jugador2, bool repeticion) = 0;

    // A hash of everything the outcome depends on.
    virtual std::uint64_t hash() const = 0;
};

}  // namespace red
