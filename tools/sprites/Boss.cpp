#include "Hojas.h"
void hojasBoss(const Arte&) {}
