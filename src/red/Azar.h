#pragma once

// A small generator for the network's own draws (the impairment of a test
// link, the pauses of a retry): splitmix64, the same numbers on every
// compiler and in the browser. The game's own draws are not made here.
#include <cstdint>

namespace red {

class Azar {
public:
    explicit Azar(std::uint64_t semilla) : estado_(semilla) {}

    std::uint64_t siguiente() {
        std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in [0, n) (n > 0); the bias of the modulo is far below
    // anything a test could see.
    std::uint32_t menorQue(std::uint32_t n) { return static_cast<std::uint32_t>(siguiente() % n); }

    // A whole number in [a, b].
    std::int64_t entre(std::int64_t a, std::int64_t b) {
        return a + static_cast<std::int64_t>(siguiente() % static_cast<std::uint64_t>(b - a + 1));
    }

private:
    std::uint64_t estado_;
};

}  // namespace red
