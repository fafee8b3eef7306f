#pragma once

#include <cstddef>
#include <string>

// Small text helpers shared by the INI layer and its callers.

// The bytes that count as blank wherever text is trimmed.
inline constexpr const char* kEspaciosIni = " \t\n\r\f\v";

// Removes trailing, then leading blanks; a blank-only text becomes empty.
std::string recortar(const std::string& texto);

// Lower-cases ASCII letters only; every other byte stays as it is.
std::string aMinusculas(const std::string& texto);

// Replaces every occurrence of patron, searching on after each inserted
// replacement so that it is never rescanned. An empty patron changes nothing.
std::string sustituir(const std::string& texto, const std::string& patron,
                      const std::string& reemplazo);

// A section name or key as it is compared: trimmed, then lower-cased.
std::string normalizarNombreIni(const std::string& nombre);

// Equal but for the case of ASCII letters, and a hash that agrees with it.
bool igualesSinMayusculas(const std::string& a, const std::string& b);
std::size_t hashSinMayusculas(const std::string& texto);
