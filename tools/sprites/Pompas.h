// Bubble drawing shared by the bubble sheets and the players' arrival frames.
#pragma once
#include "Arte.h"
#include "Lienzo.h"

// The colours of one bubble: rim, inner shade and highlight.
struct Tinta {
    char borde;
    char sombra;
    char brillo;
};

// A bubble of radii rx, ry centred in a `lado`-pixel square, outlined.
Lienzo burbuja(int lado, float rx, float ry, const Tinta& t, float cx = -1, float cy = -1);
// A bubble breaking apart: its rim in `trozos` short arcs flying outwards
// (`abierto` 0..1), outlined.
Lienzo burbujaRota(int lado, float r, float abierto, const Tinta& t, float cx = -1, float cy = -1);
// A player's bubble sheet, young bubbles in `joven` (ageing ones turn the
// same yellow and red for everybody): growing, floating empty and with every
// content, bursting.
Lienzo hojaPompas(const Tinta& joven, const Arte& arte);
