#include "Hojas.h"
void hojasObjetos(const Arte&) {}
