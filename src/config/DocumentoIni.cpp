/*
 * Finds or appends a section through the shared ListaIni look-up.
 */
#include "config/DocumentoIni.h"

SeccionIni& DocumentoIni::seccion(const std::string& nombre) {
    return buscarOAnadir(nombre);
}
