// Level tiles and wall blocks. The 2.5D pictures carry their face in the
// top-left part and a raised edge in the right and bottom part: the game
// draws them half a cell (a quarter block for walls) larger than the grid,
// so in a block's interior the next tiles cover the edge and only the
// block's right and bottom sides show it.
#include "lienzo.h"
#include "niveles.h"

namespace {

// Extrusion of a face of size w × h by (dx, dy) towards the lower right:
// the right side in one colour, the bottom side darker, an outline at the end.
void extrusion(Image& img, int w, int h, int dx, int dy, char lado, char fondo) {
    for (int x = w; x < w + dx; x++) {
        int y0 = (x - w) * dy / dx;
        for (int y = y0; y < y0 + h && y < h + dy; y++) punto(img, x, y, x == w + dx - 1 ? 'k' : lado);
    }
    for (int y = h; y < h + dy; y++) {
        int x0 = (y - h) * dx / dy;
        for (int x = x0; x < x0 + w && x < w + dx; x++) {
            char c = ((x + y) & 1) ? fondo : 'k';
            punto(img, x, y, y == h + dy - 1 ? 'k' : c);
        }
    }
}

void cara(Image& img, const EstiloNivel& e) {
    rect(img, 0, 0, 16, 10, e.medio);
    rect(img, 0, 0, 16, 1, e.claro);
    rect(img, 0, 0, 1, 10, e.claro);
    rect(img, 15, 1, 1, 9, e.oscuro);
    rect(img, 1, 9, 15, 1, e.oscuro);
    switch (e.dibujo) {
        case 0:  // a glint
            rect(img, 2, 2, 2, 1, e.claro);
            punto(img, 2, 3, e.claro);
            break;
        case 1:  // a rivet
            rect(img, 7, 4, 2, 2, e.claro);
            punto(img, 9, 6, e.oscuro);
            rect(img, 8, 6, 1, 1, e.oscuro);
            punto(img, 9, 5, e.oscuro);
            break;
        case 2:  // diagonal grain
            for (int y = 1; y < 9; y++)
                for (int x = 1; x < 15; x++)
                    if ((x + y) % 7 == 0) punto(img, x, y, e.claro);
            break;
        case 3:  // a raised stud
            rect(img, 4, 3, 8, 1, e.claro);
            rect(img, 4, 3, 1, 4, e.claro);
            rect(img, 5, 6, 7, 1, e.oscuro);
            rect(img, 11, 4, 1, 3, e.oscuro);
            break;
        case 4:  // speckled stone
            for (int y = 1; y < 9; y++)
                for (int x = 1; x < 15; x++)
                    if ((x * 7 + y * 13) % 11 == 0) punto(img, x, y, (x + y) % 2 ? e.claro : e.oscuro);
            break;
        default:  // four small bricks
            rect(img, 1, 4, 14, 1, e.oscuro);
            rect(img, 7, 1, 1, 3, e.oscuro);
            rect(img, 11, 5, 1, 4, e.oscuro);
            rect(img, 1, 5, 10, 1, e.claro);
            break;
    }
}

// The face pattern of the flat tile: the same idea per level as the 2.5D
// face, in flat strokes of the highlight colour.
void motivoPlano(Image& img, const EstiloNivel& e) {
    switch (e.dibujo) {
        case 0:  // a glint
            rect(img, 2, 2, 3, 1, e.claro);
            punto(img, 2, 3, e.claro);
            break;
        case 1:  // a rivet in each corner
            for (int x : {2, 12})
                for (int y : {2, 6}) rect(img, x, y, 2, 1, e.claro);
            break;
        case 2:  // diagonal grain
            for (int y = 0; y < 9; y++)
                for (int x = 0; x < 15; x++)
                    if ((x + y) % 7 == 0) punto(img, x, y, e.claro);
            break;
        case 3:  // a stud
            rect(img, 5, 3, 6, 3, e.claro);
            rect(img, 6, 4, 4, 1, e.medio);
            break;
        case 4:  // speckles
            for (int y = 0; y < 9; y++)
                for (int x = 0; x < 15; x++)
                    if ((x * 7 + y * 13) % 11 == 0) punto(img, x, y, e.claro);
            break;
        default:  // two bricks
            rect(img, 0, 4, 15, 1, e.oscuro);
            rect(img, 7, 0, 1, 4, e.oscuro);
            rect(img, 11, 5, 1, 4, e.oscuro);
            break;
    }
}

void ladrillos(Image& img, const EstiloNivel& e) {
    struct L { int x, y, w; };
    const L lista[] = {{0, 0, 16}, {16, 0, 16}, {0, 10, 8}, {8, 10, 16}, {24, 10, 8}};
    for (const L& l : lista) {
        rect(img, l.x, l.y, l.w, 10, e.muroCara);
        rect(img, l.x, l.y, l.w, 1, e.muroLuz);
        rect(img, l.x, l.y, 1, 10, e.muroLuz);
        rect(img, l.x + l.w - 1, l.y + 1, 1, 9, e.muroSombra);
        rect(img, l.x + 1, l.y + 9, l.w - 1, 1, e.muroSombra);
    }
}

}  // namespace

// 24 × 15: a 16 × 10 face and an 8 × 5 raised edge (drawn 37.5 × 23.65).
Image baldosa25D(const EstiloNivel& e) {
    Image img = lienzoNuevo(24, 15, '.');
    cara(img, e);
    extrusion(img, 16, 10, 8, 5, e.oscuro, e.oscuro);
    return img;
}

// 16 × 10, exactly one cell: the flat look, no bevel. The face in one
// colour with the level's face pattern in its highlight colour and a seam in
// the dark colour along the bottom and right, so a block reads as laid tiles.
Image baldosaPlana(const EstiloNivel& e) {
    Image img = lienzoNuevo(16, 10, '.');
    rect(img, 0, 0, 16, 10, e.medio);
    motivoPlano(img, e);
    rect(img, 0, 9, 16, 1, e.oscuro);
    rect(img, 15, 0, 1, 10, e.oscuro);
    return img;
}

// 40 × 25: a 32 × 20 face of bricks and an 8 × 5 raised edge (drawn 62.5 × 39.4).
Image muro25D(const EstiloNivel& e) {
    Image img = lienzoNuevo(40, 25, '.');
    ladrillos(img, e);
    extrusion(img, 32, 20, 8, 5, e.muroSombra == 'k' ? e.muroCara : e.muroSombra, e.muroCara);
    return img;
}

// 32 × 20: flat bricks (drawn 50 × 31.5): faces in one colour, mortar in
// the wall's edge colour, a single highlight stroke per brick, no bevel.
Image muroPlano(const EstiloNivel& e) {
    Image img = lienzoNuevo(32, 20, e.muroSombra);
    struct L { int x, y, w; };
    const L lista[] = {{0, 0, 16}, {16, 0, 16}, {0, 10, 8}, {8, 10, 16}, {24, 10, 8}};
    for (const L& l : lista) {
        rect(img, l.x, l.y, l.w - 1, 9, e.muroCara);
        rect(img, l.x + 2, l.y + 2, l.w > 8 ? 4 : 2, 1, e.muroLuz);
    }
    return img;
}
