#pragma once

// A player's intention for one frame as the one byte that travels: five bits,
// one per field; the decoder refuses the other three.
#include <cstdint>

#include "comun/Intencion.h"

namespace red {

enum BitIntencion : std::uint8_t {
    kIzquierda = 1,
    kDerecha = 2,
    kSaltar = 4,
    kSoplar = 8,
    kSaltoMantenido = 16,
};

inline std::uint8_t aByte(const Intencion& i) {
    return static_cast<std::uint8_t>((i.izquierda ? kIzquierda : 0) | (i.derecha ? kDerecha : 0) |
                                     (i.saltar ? kSaltar : 0) | (i.soplar ? kSoplar : 0) |
                                     (i.saltoMantenido ? kSaltoMantenido : 0));
}

inline Intencion deByte(std::uint8_t b) {
    Intencion i;
    i.izquierda = (b & kIzquierda) != 0;
    i.derecha = (b & kDerecha) != 0;
    i.saltar = (b & kSaltar) != 0;
    i.soplar = (b & kSoplar) != 0;
    i.saltoMantenido = (b & kSaltoMantenido) != 0;
    return i;
}

}  // namespace red
