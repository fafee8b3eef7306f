#pragma once

class GestorPompas;

// Builds the enemies of a level's roster (the level table) into the world.
namespace Alineacion {

// Creates the enemies of level `nivel` in roster order and appends them to the
// world's enemy list; `modoIA` is the enemy-mode setting (0 "Original",
// 1 "Dificil"). The boss is built by its own kind, not here.
void crear(int nivel, GestorPompas& mundo, int modoIA);

}  // namespace Alineacion
