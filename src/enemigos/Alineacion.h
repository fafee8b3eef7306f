#pragma once

class GestorPompas;

// The fixed enemies of each numbered level.
namespace Alineacion {

constexpr int NIVELES = 10;

// Creates the enemies of level `nivel` (1 to 10) in their fixed order and
// appends them to the world's enemy list; `modoIA` is the enemy-mode setting
// (0 "Original", 1 "Dificil"). Any other level number creates nothing.
void crear(int nivel, GestorPompas& mundo, int modoIA);

// How many enemies level `nivel` starts with (0 outside 1 to 10).
int cantidad(int nivel);

}  // namespace Alineacion
