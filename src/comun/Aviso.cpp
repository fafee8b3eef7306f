/*
 * Formats in two passes: a measuring vsnprintf, then the real one into a string sized to fit.
 */
#include "comun/Aviso.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void avisar(const char* formato, ...) {
    std::va_list args;
    va_start(args, formato);
    std::va_list copia;
    // The copy is needed because the first vsnprintf consumes args.
    va_copy(copia, args);
    const int largo = std::vsnprintf(nullptr, 0, formato, args);
    va_end(args);
    std::string texto(largo > 0 ? static_cast<std::size_t>(largo) : 0u, '\0');
    if (largo > 0) std::vsnprintf(&texto[0], texto.size() + 1, formato, copia);
    va_end(copia);
    for (char& c : texto)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "Spumora: %s\n", texto.c_str());
}
