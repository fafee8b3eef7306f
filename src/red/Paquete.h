#pragma once

// The messages two machines exchange during an online game, and their bytes
// on the wire. Every message starts with a marker byte and its kind; numbers
// are little-endian. Nothing that arrives is trusted: the decoder checks the
// size and every field's range, and anything wrong is dropped and counted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace red {

// The most frames one input message carries.
constexpr int kMaxFramesPorEntrada = 64;
// The most setting pairs a greeting carries.
constexpr int kMaxOpciones = 16;
// No message is larger than this; a transport may drop anything bigger.
constexpr std::size_t kMaxTamanoPaquete = 256;

// The sender's intentions, one byte per frame, for frames primerFrame ..
// primerFrame + n - 1 (the ones the other side has not acknowledged yet),
// the sender's current frame (to keep both clocks close), and the newest of
// the receiver's frames the sender holds without a gap (-1: none yet).
struct MensajeEntrada {
    std::uint32_t frameActual = 0;
    std::uint32_t primerFrame = 0;
    std::vector<std::uint8_t> intenciones;
    std::int32_t confirmado = -1;
};

// The hash of the whole game at the start of a frame both sides hold every
// input before.
struct MensajeHash {
    std::uint32_t frame = 0;
    std::uint64_t hash = 0;
};

// One setting that changes how a game plays out.
struct Opcion {
    std::uint8_t clave = 0;
    std::int32_t valor = 0;
};

// The host's rules for the game: the play size, the seed and the options;
// the guest answers with the same message to accept them.
struct MensajeSaludo {
    std::uint8_t version = 1;
    std::uint16_t ancho = 0;
    std::uint16_t alto = 0;
    std::uint64_t semilla = 0;
    std::vector<Opcion> opciones;
};

enum class MotivoAdios : std::uint8_t { Salir = 0, Desincronizado = 1 };

struct MensajeAdios {
    MotivoAdios motivo = MotivoAdios::Salir;
};

// A round trip: the sender's stamp, echoed back with respuesta set.
struct MensajePing {
    std::uint32_t sello = 0;
    bool respuesta = false;
};

using Mensaje = std::variant<MensajeEntrada, MensajeHash, MensajeSaludo, MensajeAdios, MensajePing>;

// Why a datagram was dropped; Cuentas counts each.
enum class Rechazo : std::uint8_t {
    Corto,          // shorter than its kind needs
    Largo,          // bytes left over, or over kMaxTamanoPaquete
    Marca,          // not one of our messages
    Tipo,           // an unknown kind
    FueraDeRango,   // a field outside its range
    Cuantos
};

struct Cuentas {
    std::array<std::uint64_t, static_cast<std::size_t>(Rechazo::Cuantos)> rechazos{};
    std::uint64_t aceptados = 0;

    std::uint64_t rechazados() const;
    std::uint64_t de(Rechazo r) const { return rechazos[static_cast<std::size_t>(r)]; }
};

std::vector<std::uint8_t> codificar(const Mensaje& mensaje);

// The message in the bytes, or nothing when they are not a valid one (the
// reason then counted in cuentas, when given).
std::optional<Mensaje> decodificar(const std::uint8_t* datos, std::size_t tamano, Cuentas* cuentas = nullptr);

inline std::optional<Mensaje> decodificar(const std::vector<std::uint8_t>& bytes, Cuentas* cuentas = nullptr) {
    return decodificar(bytes.data(), bytes.size(), cuentas);
}

}  // namespace red
