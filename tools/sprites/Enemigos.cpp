#include "Hojas.h"
void hojasEnemigos(const Arte&) {}
