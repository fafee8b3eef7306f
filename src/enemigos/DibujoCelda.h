#pragma once

class Enemigo;

// Draws an enemy's current cell. When the image has just changed to one with
// fewer columns, the column can lie beyond its last cell until the next
// animation step; that frame shows the cell the column wraps to instead of
// whatever lies outside the image.
void dibujarCeldaEnRango(const Enemigo& enemigo);
