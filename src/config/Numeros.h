#pragma once

#include <cstdint>
#include <string>

// Text-to-integer conversion that never throws, for every number the game
// reads from a file.
//
// Accepted form: optional leading blanks (" \t\n\r\f\v"), an optional '+' or
// '-', then at least one decimal digit. Conversion stops at the first
// non-digit, so "263 ; left arrow" reads as 263. Empty or non-numeric text and
// values out of the target range are failures: the function returns false and
// leaves salida untouched, so a caller can preset a fallback value.

bool leerEntero(const std::string& texto, long long& salida);

// Same, for values that must fit in a 32-bit int.
bool leerEntero32(const std::string& texto, int& salida);

// Same, for values that must fit in an unsigned 32-bit integer; a negative
// number is a failure (it never wraps around). "-0" reads as 0.
bool leerNatural32(const std::string& texto, std::uint32_t& salida);
