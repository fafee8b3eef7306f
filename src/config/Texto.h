#pragma once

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

// The form in which section names and keys are stored and looked up:
// trimmed, then lower-cased.
std::string normalizarNombreIni(const std::string& nombre);
