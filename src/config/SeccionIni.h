#pragma once

#include <string>

#include "config/ListaIni.h"

// One INI section: key/value byte strings in the order the keys were first
// added. Keys are trimmed and compared without case, and kept as first
// written; values are kept exactly as assigned.
class SeccionIni : public ListaIni<std::string> {
public:
    // The value of the key, appended with an empty value when absent, so that
    // assigning to the result sets the key. The reference stays valid while
    // other keys are added.
    std::string& valor(const std::string& clave);
};
