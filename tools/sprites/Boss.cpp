// The boss: a horned, crowned brute four times the size of everyone else,
// composed by code at half size and doubled so its pixels match the rest.
#include <cmath>
#include <string>

#include "Hojas.h"
#include "Pompas.h"

namespace {
// The boss is drawn on a 64x64 canvas, and hojasBoss doubles it into 128-px cells.
const int LADO = 64;

enum class Brazo { arriba, alto, abajo };
enum class Ojos { normal, furia, mareo, cruz };

// A default Pose is the resting frame: arm down, mouth shut, normal eyes, feet spread.
struct Pose {
    int dy = 0;               // body bob
    Brazo brazo = Brazo::abajo;
    bool boca = false;        // mouth open
    Ojos ojos = Ojos::normal;
    bool pies = true;         // feet spread (false: tucked)
};

// Body shading: light from the top-left, a dithered edge between bands.
char tono(float nx, float ny, int i, int j) {
    // luz projects the normalised position onto the diagonal. Beyond ±0.55 a pixel takes 'C' or
    // 't' outright; between 0.45 and 0.55 only checkerboard pixels do, which dithers the band
    // edge. For example, nx = ny = -0.7 gives luz -0.98, which is 'C'.
    float luz = nx * 0.7f + ny * 0.7f;
    bool par = (i + j) % 2 == 0;
    if (luz < -0.55f || (luz < -0.45f && par)) return 'C';
    if (luz > 0.55f || (luz > 0.45f && par)) return 't';
    return 'c';
}

void cuerpo(Lienzo& l, float cx, float cy, float rx, float ry) {
    for (int j = 0; j < LADO; ++j)
        for (int i = 0; i < LADO; ++i) {
            // Each pixel is tested at its centre (i+0.5), so the filled ellipse is symmetric about
            // cx and cy.
            float nx = (i + 0.5f - cx) / rx, ny = (j + 0.5f - cy) / ry;
            if (nx * nx + ny * ny <= 1.0f) l.poner(i, j, tono(nx, ny, i, j));
        }
}

void grueso(Lienzo& l, int x0, int y0, int x1, int y1, int g, char c) {
    // Thickens a line by redrawing it at every offset in a square from -g/2 to g/2. g=6 gives 7x7
    // copies, g=5 gives 5x5 and g=0 gives a single line.
    for (int a = -g / 2; a <= g / 2; ++a)
        for (int b = -g / 2; b <= g / 2; ++b) linea(l, x0 + a, y0 + b, x1 + a, y1 + b, c);
}

void cuerno(Lienzo& l, int x0, int y0, int x1, int y1, int x2, int y2) {
    // The horn narrows from the base segment (6) to the tip segment (4). The outer half of the tip
    // is then whitened, and one edge line on each side adds a highlight and a shadow.
    grueso(l, x0, y0, x1, y1, 6, 'G');
    grueso(l, x1, y1, x2, y2, 4, 'G');
    grueso(l, x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2, x2, y2, 2, 'w');
    linea(l, x0 - 2, y0 - 1, x1 - 2, y1 - 1, 'w');
    linea(l, x0 + 2, y0 + 2, x1 + 2, y1 + 2, 'g');
}

void ojo(Lienzo& l, float cx, float cy, Ojos o) {
    elipse(l, cx, cy, 4.5f, 5.5f, 'w');
    int x = static_cast<int>(cx), y = static_cast<int>(cy);
    switch (o) {
        case Ojos::normal:
        case Ojos::furia:
            // Fury keeps the normal pupil's shape and changes only its colour, from 'k' to 'r'.
            elipse(l, cx - 1.5f, cy + 0.5f, 2.2f, 3.0f, o == Ojos::furia ? 'r' : 'k');
            l.poner(x - 3, y - 2, 'w');
            break;
        case Ojos::mareo:
            anillo(l, cx, cy, 3.2f, 3.2f, 1.0f, 'k');
            l.poner(x, y, 'k');
            break;
        case Ojos::cruz:
            linea(l, x - 2, y - 2, x + 2, y + 2, 'k');
            linea(l, x - 2, y + 2, x + 2, y - 2, 'k');
            break;
    }
}

void boca(Lienzo& l, int cx, int cy, bool abierta) {
    if (abierta) {
        elipse(l, cx, cy + 1.0f, 9.0f, 5.5f, 'k');
        elipse(l, cx + 1.0f, cy + 4.0f, 5.0f, 2.5f, 'R');
    } else {
        rectangulo(l, cx - 9, cy - 1, 18, 3, 'k');
    }
    // fangs along the top lip, a pair of tusks at the front
    for (int x = cx - 8; x <= cx + 7; x += 3) {
        l.poner(x, cy - 1, 'w');
        l.poner(x + 1, cy - 1, 'w');
        l.poner(x, cy, 'w');
    }
    grueso(l, cx - 8, cy + 1, cx - 10, cy - 4, 2, 'w');
}

void brazo(Lienzo& l, Brazo b, int dy, const Arte& arte) {
    // The hand sits at (6,50) for the arm down. The other two poses raise it, and only they hold a
    // bottle: rotated 0 quarters for arriba, 3 for alto.
    int hx = 6, hy = 50;
    if (b == Brazo::arriba) { hx = 8; hy = 12; }
    if (b == Brazo::alto) { hx = 5; hy = 22; }
    grueso(l, 16, 40 + dy, hx, hy + dy, 6, 'c');
    grueso(l, 17, 41 + dy, hx + 1, hy + 1 + dy, 2, 't');
    grueso(l, 15, 38 + dy, hx - 1, hy - 2 + dy, 0, 'C');
    if (b != Brazo::abajo) pegar(l, rotar90(arte["botella"], b == Brazo::arriba ? 0 : 3), hx - 8, hy - 14 + dy);
    // The hand is drawn after the bottle so that it covers the neck it grips.
    elipse(l, hx + 0.5f, hy + dy + 0.5f, 3.5f, 3.5f, 'c');
    l.poner(hx - 1, hy + dy - 1, 'C');
    l.poner(hx - 2, hy + dy + 3, 'G');
    l.poner(hx + 1, hy + dy + 4, 'G');
}

// Drawing order sets overlap, since later strokes overwrite earlier ones. The order is feet, back
// arm, horns, body, belly, crown, face, then the front arm. contorno runs once, at the end.
Lienzo boss(const Pose& p, const Arte& arte) {
    Lienzo l(LADO, LADO);
    int dy = p.dy;
    // feet
    int abre = p.pies ? 0 : 3;
    elipse(l, 24.0f + abre, 58.0f, 7.0f, 4.0f, 't');
    elipse(l, 46.0f - abre, 58.0f, 7.0f, 4.0f, 't');
    for (int x : {18 + abre, 21 + abre, 40 - abre, 43 - abre}) l.poner(x, 61, 'G');
    // back arm, horns, body, crown
    grueso(l, 52, 36 + dy, 60, 46 + dy, 5, 't');
    cuerno(l, 24, 20 + dy, 14, 12 + dy, 9, 2 + dy);
    cuerno(l, 44, 18 + dy, 52, 10 + dy, 56, 1 + dy);
    // The feet ignore dy, so a bob moves only the body above them.
    cuerpo(l, 34.0f, 37.0f + dy, 24.0f, 21.5f);
    elipse(l, 29.0f, 46.0f + dy, 13.0f, 9.5f, 'N');
    elipse(l, 28.0f, 45.0f + dy, 11.5f, 8.0f, 'h');
    for (int n = 0; n < 4; ++n) rectangulo(l, 20, 40 + dy + n * 3, 17, 1, 'N');  // belly folds
    // '.' cells are skipped, so the body shows between the crown's points. The 9x7 crown is placed
    // at (30, 10+dy).
    static const char* corona[7] = {"Y...Y...Y", "yY.yYy.Yy", "yYyyYyyYy", "yyyyyyyyy",
                                    "yRyyByyRy", "yyyyyyyyy", "nnnnnnnnn"};
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 9; ++i)
            if (corona[j][i] != '.') l.poner(30 + i, 10 + dy + j, corona[j][i]);
    // face: eyes, brows, mouth
    ojo(l, 19.0f, 29.0f + dy, p.ojos);
    ojo(l, 31.0f, 28.0f + dy, p.ojos);
    // For normal and furious eyes the brows slant into a frown, for example the left brow from
    // (13,21) to (23,25). Otherwise the left brow is flat at row 22.
    bool ceno = p.ojos == Ojos::normal || p.ojos == Ojos::furia;
    grueso(l, 13, ceno ? 21 + dy : 22 + dy, 23, ceno ? 25 + dy : 22 + dy, 2, 'k');
    grueso(l, 27, ceno ? 24 + dy : 21 + dy, 37, ceno ? 21 + dy : 21 + dy, 2, 'k');
    boca(l, 24, 40 + dy, p.boca);
    brazo(l, p.brazo, dy, arte);
    return contorno(l);
}

Lienzo doble(const Lienzo& a) { return escalar(a, 2); }

// Steam puffing from an angry boss.
void vapor(Lienzo& l, int fase) {
    // Three puffs lie 24 px apart. Phase 1 shifts them 3 px right and shrinks them: radii 3 by 2.5
    // at phase 0 become 2 by 2.
    for (int n = 0; n < 3; ++n) {
        float x = 6.0f + n * 24.0f + fase * 3.0f, y = 4.0f + ((n + fase) % 2) * 4.0f;
        elipse(l, x, y, 3.0f - fase, 2.5f - fase * 0.5f, 'G');
        l.poner(static_cast<int>(x) - 1, static_cast<int>(y) - 1, 'w');
    }
}
}  // namespace

void hojasBoss(const Arte& arte) {
    auto tira2 = [](const Lienzo& a, const Lienzo& b) { return tira({doble(a), doble(b)}, 128); };
    Pose sube1, sube2;
    sube1.brazo = Brazo::arriba;
    sube2.brazo = Brazo::alto;
    sube2.dy = -1;
    sube2.pies = false;
    emitir("boss/walkUp.png", tira2(boss(sube1, arte), boss(sube2, arte)));

    Pose baja1, baja2;
    baja2.dy = 1;
    baja2.boca = true;
    baja2.pies = false;
    emitir("boss/walkDown.png", tira2(boss(baja1, arte), boss(baja2, arte)));

    Pose furia1, furia2;
    furia1.ojos = furia2.ojos = Ojos::furia;
    furia1.boca = furia2.boca = true;
    furia1.brazo = Brazo::arriba;
    furia2.brazo = Brazo::alto;
    furia2.dy = -1;
    const std::string rojo = "Cq cR tr hq NM";
    // Recolouring happens before the steam is added, so the steam keeps its own colours. contorno
    // runs again afterwards so that the steam is outlined too.
    Lienzo f1 = recolorear(boss(furia1, arte), rojo), f2 = recolorear(boss(furia2, arte), rojo);
    vapor(f1, 0);
    vapor(f2, 1);
    emitir("boss/angry.png", tira2(contorno(f1), contorno(f2)));

    // trapped: dizzy and pale inside a giant bubble
    Pose mareado;
    mareado.ojos = Ojos::mareo;
    mareado.boca = true;
    const std::string palido = "Cw cs tB";
    Lienzo atrapado[2];
    for (int f = 0; f < 2; ++f) {
        Lienzo l(LADO, LADO);
        // The boss drops by f while the bubble's centre moves to (31+f, 31-f), so the two wobble
        // against each other between the frames. The bubble is pasted last and lies over the boss.
        pegar(l, recolorear(boss(mareado, arte), palido), 0, f);
        pegar(l, burbuja(LADO, 31.0f + f, 31.0f - f, {'l', 'P', 'w'}), 0, 0);
        atrapado[f] = l;
    }
    emitir("boss/trapped.png", tira2(atrapado[0], atrapado[1]));

    // defeated: grey, crossed-out eyes, tumbling round
    Pose vencido;
    vencido.ojos = Ojos::cruz;
    vencido.boca = true;
    // The boss is greyed once, then the same frame is rotated by 0 to 3 quarters to make the
    // tumble.
    Lienzo gris = recolorear(boss(vencido, arte), "Cz cA ta hG NA");
    emitir("boss/dead.png", tira({doble(gris), doble(rotar90(gris, 1)), doble(rotar90(gris, 2)), doble(rotar90(gris, 3))},
                                 128));
}
