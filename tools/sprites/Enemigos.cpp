// Enemy strips: walkers, flyers, the ghost and its fireball, the hurry-up
// spectre and the boss's bottles. 16-px cells, facing left.
#include <cmath>

#include "Hojas.h"

namespace {
Lienzo acabar(const Lienzo& l) { return contorno(l); }

// Dead enemies stare blankly (pupils turned white) while they spin.
Lienzo muerto(const Lienzo& l, int cuartos) { return acabar(rotar90(recolorear(l, "kw Kw"), cuartos)); }

// A puff of smoke or sparks spreading from the centre, `paso` 0..3.
Lienzo estallido(int paso, char a, char b) {
    Lienzo l(16, 16);
    float d = 2.0f + paso * 1.8f;
    for (int n = 0; n < 8; ++n) {
        float ang = n * 0.785398f + paso * 0.3f;
        int x = static_cast<int>(std::floor(8.0f + std::cos(ang) * d));
        int y = static_cast<int>(std::floor(8.0f + std::sin(ang) * d));
        char c = (n + paso) % 2 ? a : b;
        l.poner(x, y, c);
        if (paso < 3) { l.poner(x + 1, y, c); l.poner(x, y + 1, c); l.poner(x + 1, y + 1, a); }
    }
    if (paso == 0) elipse(l, 8, 8, 3.0f, 3.0f, b);
    return acabar(l);
}

// The walker's frames: legs move, the chest lights blink.
Lienzo pasoRobot(const Arte& arte, int c, const std::string& color) {
    Lienzo l = arte[c % 2 ? "robot2" : "robot1"];
    if (c >= 2) l = recolorear(l, "yR Ry");
    return acabar(recolorear(l, color));
}

void robot(const Arte& arte) {
    const std::string normal = "", agua = "As aB zC gb Gs", furia = "AR ar zq gr GR Cy cY";
    emitir("enemyRobot/robotWalk.png", tira({pasoRobot(arte, 0, normal), pasoRobot(arte, 1, normal),
                                             pasoRobot(arte, 2, normal), pasoRobot(arte, 3, normal)}));
    Lienzo roto = recolorear(arte["robot1"], "CR cR Kr");
    emitir("enemyRobot/robotDead.png", tira({muerto(roto, 0), muerto(roto, 1), muerto(roto, 2), muerto(roto, 3)}));
    emitir("enemyRobot/robotWater.png", tira({pasoRobot(arte, 0, agua), pasoRobot(arte, 1, agua),
                                              pasoRobot(arte, 2, agua), pasoRobot(arte, 3, agua)}));
    emitir("enemyRobot/robotAngry.png", tira({pasoRobot(arte, 0, furia), pasoRobot(arte, 1, furia),
                                              pasoRobot(arte, 2, furia), pasoRobot(arte, 3, furia)}));
}

// The two flyers share one set of strips: wings/tentacles in two frames.
void volador(const Arte& arte, const std::string& carpeta, const std::string& nombre, const std::string& agua,
             const std::string& furia) {
    const Lienzo& a = arte[nombre + "1"];
    const Lienzo& b = arte[nombre + "2"];
    emitir(carpeta + nombre + "Walk.png", tira({acabar(a), acabar(b)}));
    emitir(carpeta + nombre + "Dead.png", tira({muerto(a, 0), muerto(a, 1), muerto(a, 2), muerto(a, 3)}));
    emitir(carpeta + nombre + "Water.png", tira({acabar(recolorear(a, agua)), acabar(recolorear(b, agua))}));
    emitir(carpeta + nombre + "Angry.png", tira({acabar(recolorear(a, furia)), acabar(recolorear(b, furia))}));
}

// A small fireball held or thrown by the ghost.
void bolita(Lienzo& l, int x, int y) {
    elipse(l, x + 2.0f, y + 2.0f, 2.0f, 2.0f, 'o');
    l.poner(x + 1, y + 1, 'Y');
    l.poner(x + 2, y + 1, 'y');
    l.poner(x + 1, y + 2, 'y');
}

void fantasma(const Arte& arte, const std::string& color, const std::string& andar, const std::string& lanzar) {
    Lienzo a = recolorear(arte["fantasma1"], color), b = recolorear(arte["fantasma2"], color);
    Lienzo brazo = recolorear(arte["fantasma_brazo"], color);
    emitir("enemyFantasma/" + andar, tira({acabar(a), acabar(b)}));
    // wind up with the ball over its head, swing, throw (the ball leaves at col 3)
    Lienzo arriba = a, atras = b, delante = brazo, suelta = brazo;
    bolita(arriba, 5, 0);
    bolita(atras, 11, 1);
    bolita(delante, 0, 7);
    suelta.poner(4, 8, 'k');
    suelta.poner(5, 8, 'k');
    emitir("enemyFantasma/" + lanzar, tira({acabar(arriba), acabar(atras), acabar(delante), acabar(suelta)}));
}

void fantasmas(const Arte& arte) {
    fantasma(arte, "", "fantasmaWalk.png", "fantasmaBola.png");
    fantasma(arte, "CR sr wY", "fantasmaAngryWalk.png", "fantasmaAngryBola.png");
    Lienzo a = arte["fantasma1"];
    emitir("enemyFantasma/fantasmaMuerte.png", tira({muerto(a, 1), muerto(a, 3)}));
    const Lienzo& bola = arte["bola"];
    emitir("enemyBola/bolas.png",
           tira({acabar(bola), acabar(rotar90(bola, 1)), acabar(rotar90(bola, 2)), acabar(rotar90(bola, 3))}));
    emitir("enemyBola/bolasMuerte.png",
           tira({estallido(0, 'o', 'y'), estallido(1, 'o', 'Y'), estallido(2, 'r', 'o'), estallido(3, 'g', 'r')}));
}

void blanco(const Arte& arte) {
    const Lienzo& a = arte["blanco1"];
    emitir("enemyBlanco/blancoWalk.png", tira({acabar(a), acabar(arte["blanco2"])}));
    // materialising in two steps, then a puff when it vanishes
    emitir("enemyBlanco/blancoDead.png",
           tira({tramar(acabar(a), 5), tramar(acabar(a), 11), estallido(1, 'G', 'w')}));
}

void botella(const Arte& arte) {
    const Lienzo& b = arte["botella"];
    emitir("enemyBotella/walk.png",
           tira({acabar(b), acabar(rotar90(b, 1)), acabar(rotar90(b, 2)), acabar(rotar90(b, 3))}));
}
}  // namespace

void hojasEnemigos(const Arte& arte) {
    robot(arte);
    volador(arte, "enemyMorado/", "morado", "PB pb ls", "PR pr lq");
    volador(arte, "enemyRosa/", "rosa", "MB ms qC", "Mo mr qY");
    fantasmas(arte);
    blanco(arte);
    botella(arte);
}
