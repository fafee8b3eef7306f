#pragma once

#include <string>

#include "config/ListaIni.h"
#include "config/SeccionIni.h"

// An INI document: named sections in the order they were first added.
// Section names are trimmed and compared without case, so "[ Global ]",
// "[global]" and "[GLOBAL]" are one section, kept as first written.
class DocumentoIni : public ListaIni<SeccionIni> {
public:
    // The section with that name, appended empty when absent. The reference
    // stays valid while other sections are added.
    SeccionIni& seccion(const std::string& nombre);
};
