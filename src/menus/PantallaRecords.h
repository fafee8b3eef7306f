#pragma once
#include "pompas/TablaRecords.h"

// Draws the high-score table over the whole window: a title and ten rows of
// place, initials and score; one row may blink (the score just entered), and
// one may be picked to watch its game (a pointer and a frame beside it).
void dibujarTablaRecords(const TablaRecords& tabla, int resaltado, int elegido = -1);
