#include "config/Texto.h"

#include <cstdint>

std::string recortar(const std::string& texto) {
    const std::size_t fin = texto.find_last_not_of(kEspaciosIni);
    if (fin == std::string::npos) return std::string();
    const std::size_t inicio = texto.find_first_not_of(kEspaciosIni);
    return texto.substr(inicio, fin - inicio + 1);
}

std::string aMinusculas(const std::string& texto) {
    std::string resultado = texto;
    for (char& c : resultado) {
        // Plain ASCII range test: std::tolower would be undefined for bytes
        // above 127 on a signed char and would depend on the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return resultado;
}

std::string sustituir(const std::string& texto, const std::string& patron,
                      const std::string& reemplazo) {
    if (patron.empty()) return texto;
    // Built by appending, never by replacing inside the text: a replacement of
    // another length would move the whole tail each time, quadratic in a line
    // made of many patterns.
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t desde = 0;
    for (std::size_t pos = texto.find(patron); pos != std::string::npos; pos = texto.find(patron, desde)) {
        resultado.append(texto, desde, pos - desde);
        resultado += reemplazo;
        desde = pos + patron.size();
    }
    resultado.append(texto, desde, std::string::npos);
    return resultado;
}

std::string normalizarNombreIni(const std::string& nombre) {
    return aMinusculas(recortar(nombre));
}

namespace {
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool igualesSinMayusculas(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minuscula(a[i]) != minuscula(b[i])) return false;
    return true;
}

// FNV-1a over the lower-cased bytes.
std::size_t hashSinMayusculas(const std::string& texto) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : texto) {
        h ^= static_cast<unsigned char>(minuscula(c));
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}
