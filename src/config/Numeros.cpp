/*
 * Parses decimal integers digit by digit so that overflow is caught before it happens; leerEntero
 * does the reading and the 32-bit forms narrow its result, each writing its output only on
 * success.
 */
#include "config/Numeros.h"

#include <cstring>
#include <limits>

namespace {

bool esEspacio(char c) {
    return c != '\0' && std::strchr(" \t\n\r\f\v", c) != nullptr;
}

bool esDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool leerEntero(const std::string& texto, long long& salida) {
    std::size_t i = 0;
    while (i < texto.size() && esEspacio(texto[i])) ++i;

    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    // A sign with no digit straight after it, as in '-' or '+ 5', fails.
    if (i >= texto.size() || !esDigito(texto[i])) return false;

    // Accumulate as a negative number: its range reaches one further than the
    // positive one, so the smallest long long reads without overflow.
    const long long minimo = std::numeric_limits<long long>::min();
    long long acumulado = 0;
    for (; i < texto.size() && esDigito(texto[i]); ++i) {
        const int digito = texto[i] - '0';
        // For '9223372036854775808' the total is -922337203685477580 before the last 8;
        // (minimo+8)/10 equals it, so it passes and reaches minimo, but a last 9 gives a bound of
        // -922337203685477579 and fails.
        if (acumulado < (minimo + digito) / 10) return false;
        acumulado = acumulado * 10 - digito;
    }
    if (!negativo) {
        // Positive text whose value only fits as the minimum, one past the largest long long, is
        // rejected.
        if (acumulado == minimo) return false;
        acumulado = -acumulado;
    }
    salida = acumulado;
    return true;
}

bool leerEntero32(const std::string& texto, int& salida) {
    long long valor = 0;
    if (!leerEntero(texto, valor)) return false;
    if (valor < std::numeric_limits<std::int32_t>::min() ||
        valor > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    salida = static_cast<int>(valor);
    return true;
}

bool leerNatural32(const std::string& texto, std::uint32_t& salida) {
    long long valor = 0;
    if (!leerEntero(texto, valor)) return false;
    if (valor < 0 || valor > static_cast<long long>(std::numeric_limits<std::uint32_t>::max())) {
        return false;
    }
    salida = static_cast<std::uint32_t>(valor);
    return true;
}
