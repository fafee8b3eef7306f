#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "raylib.h"

// A 64-bit FNV-1a hash built field by field, taken eight bytes at a step
// (a word of little-endian bytes, as every target of the game stores them),
// the tail byte by byte: two states with the same fields give the same value
// in any process and on any machine (numbers by their bytes, floats by their
// bit pattern; no address, no padding).
class Huella {
public:
    static constexpr std::uint64_t PRIMO = 1099511628211ULL;
    std::uint64_t valor = 14695981039346656037ULL;

    void bytes(const void* datos, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(datos);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t palabra;
            std::memcpy(&palabra, b + i, 8);
            valor = (valor ^ palabra) * PRIMO;
        }
        for (; i < n; ++i) valor = (valor ^ b[i]) * PRIMO;
    }

    template <class... T>
    void mezclar(const T&... campos) {
        (uno(campos), ...);
    }

private:
    template <class T>
    void uno(const T& v) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "a number, a rectangle or a vector");
        bytes(&v, sizeof v);
    }
    void uno(const Rectangle& r) { mezclar(r.x, r.y, r.width, r.height); }
    void uno(const Vector2& v) { mezclar(v.x, v.y); }
};
