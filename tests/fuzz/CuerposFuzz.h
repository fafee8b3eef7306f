#pragma once
// What the fuzzers do with one input; the test run replays the kept corpus
// through the same functions. Each returns false when an invariant breaks.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// An INI file read, merged with one record, written and read back: no crash,
// and every key of the merged document comes back with its value.
bool ini(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta);

// A map file read and placed on the grid: no crash, and every block kept is a
// complete record with finite edges.
bool mapa(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta);

// Online messages: the bytes split into datagrams (each led by its length
// byte) go through the decoder, and every one accepted encodes back to the
// same bytes; then all of them reach a rollback session over an in-memory
// link: no crash, and the session stays within its limits.
bool paquete(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta);

// A replay file read: no crash, a refusal is one line, and a replay it
// accepts is coded again into bytes that read back as the same replay.
bool repeticion(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta);

}  // namespace fuzz
