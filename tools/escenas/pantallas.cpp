#include "pantallas.h"
void generarPantallas(const std::string&) {}
