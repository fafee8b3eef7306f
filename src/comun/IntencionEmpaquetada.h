#pragma once

#include <cstdint>

#include "comun/Intencion.h"

// One player's intentions of one frame as one byte, as a replay keeps them:
// bit 0 left, 1 right, 2 jump, 3 blow, 4 jump held. Bits 5 to 7 are always
// zero, so a byte with any of them set was not made by this game.
namespace intencion_empaquetada {

inline constexpr bool Intencion::*kBits[] = {&Intencion::izquierda, &Intencion::derecha, &Intencion::saltar,
                                            &Intencion::soplar, &Intencion::saltoMantenido};
inline constexpr std::uint8_t kBitsUsados = (1u << (sizeof kBits / sizeof kBits[0])) - 1u;

inline std::uint8_t empaquetar(const Intencion& intencion) {
    std::uint8_t byte = 0;
    for (unsigned bit = 0; bit < sizeof kBits / sizeof kBits[0]; ++bit)
        if (intencion.*kBits[bit]) byte = static_cast<std::uint8_t>(byte | (1u << bit));
    return byte;
}

inline Intencion desempaquetar(std::uint8_t byte) {
    Intencion intencion;
    for (unsigned bit = 0; bit < sizeof kBits / sizeof kBits[0]; ++bit) intencion.*kBits[bit] = (byte >> bit) & 1u;
    return intencion;
}

inline bool valido(std::uint8_t byte) { return (byte & ~kBitsUsados) == 0; }

}  // namespace intencion_empaquetada
