/*
 * Finds a key or appends it empty through the ListaIni look-up.
 */
#include "config/SeccionIni.h"

std::string& SeccionIni::valor(const std::string& clave) {
    return buscarOAnadir(clave);
}
