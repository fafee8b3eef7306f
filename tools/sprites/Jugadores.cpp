// Each skin of each player: its sheet, its bubbles and its spare-life icon;
// and the game's icon.
#include <cmath>
#include <string>
#include <vector>

#include "Hojas.h"
#include "Pompas.h"

namespace {
// Removes row `fila` and lets everything above sink by one: a squash.
Lienzo aplastar(const Lienzo& src, int fila) {
    Lienzo r(src.ancho, src.alto);
    for (int j = 0; j < src.alto; ++j)
        for (int i = 0; i < src.ancho; ++i) {
            if (j > fila) r.poner(i, j, src.en(i, j));
            else if (j > 0) r.poner(i, j, src.en(i, j - 1));
        }
    return r;
}

// Repeats row `fila` and lifts everything above by one: a stretch.
Lienzo estirar(const Lienzo& src, int fila) {
    Lienzo r(src.ancho, src.alto);
    for (int j = 0; j < src.alto; ++j)
        for (int i = 0; i < src.ancho; ++i) r.poner(i, j, j >= fila ? src.en(i, j) : src.en(i, j + 1));
    return r;
}

// Replaces the feet row (14) by `pies`, lifting the body by `subir` rows with
// the feet stretched into legs below it.
Lienzo conPies(const Lienzo& cuerpo, const std::string& pies, int subir) {
    Lienzo sinPies = cuerpo;
    for (int i = 0; i < sinPies.ancho; ++i) sinPies.poner(i, 14, '.');
    Lienzo r = mover(sinPies, 0, -subir);
    for (int i = 0; i < static_cast<int>(pies.size()); ++i)
        if (pies[i] != '.')
            for (int j = 14 - subir; j <= 14; ++j) r.poner(i, j, pies[i]);
    return r;
}

// One foot of a walk frame: its left column, whether it is lifted off the
// ground, and its colour (the far foot darker, so the steps read).
struct Pie {
    int x;
    bool alzado;
    char c;
};

// A walk frame: the feet row replaced by two feet, the body lifted by
// `subir` rows with the planted foot stretched into a leg below it.
Lienzo paso(const Lienzo& cuerpo, int subir, const Pie& lejano, const Pie& cercano) {
    Lienzo sinPies = cuerpo;
    for (int i = 0; i < sinPies.ancho; ++i) sinPies.poner(i, 14, '.');
    Lienzo r = mover(sinPies, 0, -subir);
    for (const Pie& p : {lejano, cercano}) {
        const int abajo = p.alzado ? 13 : 14;
        for (int j = 14 - subir; j <= abajo; ++j)
            for (int i = p.x; i < p.x + 2; ++i) r.poner(i, j, p.c);
    }
    return r;
}

// Little stars circling a dizzy head, at one of four turns.
Lienzo conEstrellas(const Lienzo& src, int giro) {
    static const int pos[4][2][2] = {{{3, 1}, {12, 2}}, {{6, 0}, {13, 4}}, {{10, 0}, {2, 3}}, {{13, 1}, {4, 0}}};
    Lienzo r = src;
    for (const auto& p : pos[giro % 4]) {
        int x = p[0], y = p[1];
        r.poner(x, y, 'Y');
        r.poner(x - 1, y + 1, 'y');
        r.poner(x + 1, y + 1, 'y');
        r.poner(x, y + 2, 'y');
        r.poner(x, y + 1, 'w');
    }
    return r;
}

struct Piel {
    std::string colores;  // recolouring pairs of the body (n: the far foot)
    Tinta pompa;          // the player's bubble
};

struct Fotogramas {
    Lienzo quieto, parpadeo, sopla1, sopla2, aturdido;
};

Lienzo acabar(const Lienzo& crudo, const Piel& piel) { return contorno(recolorear(crudo, piel.colores)); }

void filaQuietoYSoplar(Lienzo& hoja, const Fotogramas& f, const Piel& p) {
    const Lienzo quieto[4] = {f.quieto, aplastar(f.quieto, 9), f.quieto, f.parpadeo};
    for (int c = 0; c < 4; ++c) ponerCelda(hoja, acabar(quieto[c], p), c, 0);
    Lienzo boca = f.sopla2;
    Lienzo pompita(16, 16);
    elipse(pompita, 2.0f, 10.5f, 2.0f, 2.0f, p.pompa.borde);
    pompita.poner(1, 9, 'w');
    Lienzo conPompita = boca;
    pegar(conPompita, pompita, -1, 0);
    const Lienzo soplar[5] = {f.sopla1, estirar(f.sopla1, 9), conPompita, f.sopla2, aplastar(f.quieto, 9)};
    for (int c = 0; c < 5; ++c) ponerCelda(hoja, acabar(soplar[c], p), 6 + c, 0);
}

void filaAndarYMorir(Lienzo& hoja, const Fotogramas& f, const Piel& p) {
    // Two steps facing left: a contact with the near foot ahead and the body
    // squashed on it, a passing frame lifted with the other foot off the
    // ground, then the same with the feet swapped.
    const Lienzo bajo = aplastar(f.quieto, 9);
    const Lienzo andar[4] = {paso(bajo, 0, {10, false, 'n'}, {3, false, 'o'}),
                             paso(f.quieto, 1, {8, true, 'n'}, {6, false, 'o'}),
                             paso(bajo, 0, {3, false, 'n'}, {10, false, 'o'}),
                             paso(f.quieto, 1, {6, false, 'n'}, {8, true, 'o'})};
    for (int c = 0; c < 4; ++c) ponerCelda(hoja, acabar(andar[c], p), c, 1);
    // hit and dizzy: cols 4-7 (6-7 are also the stun loop)
    for (int c = 4; c < 8; ++c) {
        Lienzo a = (c % 2) ? espejo(f.aturdido) : f.aturdido;
        ponerCelda(hoja, acabar(conEstrellas(mover(a, 0, c == 5 ? -1 : 0), c), p), c, 1);
    }
    // the death proper: four spins, then lying upside down, then fading away
    for (int c = 8; c < 24; ++c) ponerCelda(hoja, acabar(rotar90(f.aturdido, c - 8), p), c, 1);
    Lienzo tumbado = volteo(f.aturdido);
    for (int c = 24; c < 30; ++c) ponerCelda(hoja, acabar(mover(tumbado, 0, c % 2), p), c, 1);
    // then it bursts into a ring of sparks that spreads and thins out
    for (int c = 30; c < 36; ++c) {
        int paso = c - 30;
        Lienzo puf = paso < 2 ? acabar(aplastar(aplastar(tumbado, 9), 9), p) : Lienzo(16, 16);
        float d = 2.0f + paso * 1.3f;
        for (int n = 0; n < 8; ++n) {
            if (paso >= 4 && n % 2) continue;
            float a = n * 0.785398f + paso * 0.2f;
            int x = static_cast<int>(std::floor(8.0f + std::cos(a) * d));
            int y = static_cast<int>(std::floor(9.0f + std::sin(a) * d));
            char brillo = n % 2 ? 'w' : 'Y';
            puf.poner(x, y, brillo);
            if (paso < 4) puf.poner(x + 1, y, paso < 2 ? 'w' : 'y');
        }
        ponerCelda(hoja, puf, c, 1);
    }
}

void filasSaltarYCaer(Lienzo& hoja, const Fotogramas& f, const Piel& p) {
    Lienzo alto = estirar(f.quieto, 9);
    const Lienzo saltar[4] = {conPies(alto, ".....o....o.....", 0), conPies(alto, "....o......o....", 0),
                              mover(conPies(estirar(alto, 9), ".....o....o.....", 0), 0, 1),
                              mover(conPies(alto, "......o..o......", 0), 0, -1)};
    for (int c = 0; c < 4; ++c) ponerCelda(hoja, acabar(saltar[c], p), c, 2);
    Lienzo ancho = aplastar(f.quieto, 9);
    const Lienzo caer[4] = {conPies(ancho, ".oo.........oo..", 0), conPies(f.quieto, "..oo........oo..", 0),
                            conPies(ancho, "oo...........oo.", 0), conPies(f.quieto, ".oo..........oo.", 0)};
    for (int c = 0; c < 4; ++c) ponerCelda(hoja, acabar(mover(caer[c], 0, 0), p), c, 3);
}

// The ten 32x32 arrival frames: the player fades in inside a bubble, floats,
// and the bubble bursts open. The player ends at the top-left quarter, where
// its normal-size sprite appears next.
void llegada(Lienzo& hoja, const Fotogramas& f, const Piel& p) {
    Lienzo jugador = acabar(f.quieto, p);
    Lienzo guino = acabar(f.parpadeo, p);
    for (int c = 6; c < 16; ++c) {
        Lienzo cuadro(32, 32);
        int k = c - 6;
        if (k < 6) {
            // the bubble swells from a speck; the player shows once it fits
            static const float radio[6] = {3.0f, 5.5f, 8.0f, 10.0f, 11.0f, 11.5f};
            static const int trama[6] = {0, 0, 6, 11, 16, 16};
            if (trama[k]) pegar(cuadro, tramar(k < 4 ? recolorear(jugador, "ew vw Vw Yw ow Mw Rw Sw") : jugador, trama[k]), 4, 4);
            pegar(cuadro, burbuja(32, radio[k], radio[k], p.pompa, 12.0f, 12.0f), 0, 0);
        } else if (k < 8) {
            float rx = k == 6 ? 11.5f : 10.5f, ry = k == 6 ? 10.5f : 11.5f;
            pegar(cuadro, k == 6 ? jugador : guino, 4, 4 + (k - 6));
            pegar(cuadro, burbuja(32, rx, ry, p.pompa, 12.0f, 12.0f), 0, 0);
        } else {
            int paso = k - 8;  // 0: bursting, 1: fragments flying off
            pegar(cuadro, paso ? jugador : acabar(estirar(f.quieto, 9), p), 2 - 2 * paso, 2 - 2 * paso);
            pegar(cuadro, burbujaRota(32, 12.0f + paso * 3.0f, 0.4f + paso * 0.5f, p.pompa, 12.0f, 12.0f), 0, 0);
        }
        pegar(hoja, cuadro, 96 + 32 * (c - 6), 32);
    }
}

// The game's icon, pixel for pixel at every size: player 1 alone at 16 and 48
// px, player 1 in its bubble (a 32-px picture) at 32 px and its multiples.
void iconos(const Fotogramas& f, const Piel& p) {
    Lienzo solo = acabar(f.quieto, p);
    Lienzo enPompa(32, 32);
    pegar(enPompa, acabar(f.quieto, p), 8, 8);
    pegar(enPompa, burbuja(32, 14.5f, 14.5f, p.pompa), 0, 0);
    const struct {
        int lado;
        const Lienzo* dibujo;
    } tamanos[] = {{16, &solo}, {32, &enPompa}, {48, &solo}, {64, &enPompa}, {128, &enPompa}, {256, &enPompa}};
    for (const auto& t : tamanos)
        emitir("icono/spumora_" + std::to_string(t.lado) + ".png", escalar(*t.dibujo, t.lado / t.dibujo->ancho));
}

// A spare-life icon: the player on a dark rounded plate, so that it reads as
// part of the score display wherever it lies over the wall or the floor.
Lienzo iconoVida(const Lienzo& cara) {
    const int w = cara.ancho, h = cara.alto;
    Lienzo r(w, h);
    rectangulo(r, 1, 1, w - 2, h - 2, 'x');
    rectangulo(r, 2, 0, w - 4, 1, 'b');
    rectangulo(r, 2, h - 1, w - 4, 1, 'b');
    rectangulo(r, 0, 2, 1, h - 4, 'b');
    rectangulo(r, w - 1, 2, 1, h - 4, 'b');
    for (int x : {1, w - 2})
        for (int y : {1, h - 2}) r.poner(x, y, 'b');
    pegar(r, cara, 0, 0);
    return r;
}

Lienzo hojaJugador(const Fotogramas& f, const Piel& p) {
    Lienzo hoja(576, 64);
    filaQuietoYSoplar(hoja, f, p);
    filaAndarYMorir(hoja, f, p);
    filasSaltarYCaer(hoja, f, p);
    llegada(hoja, f, p);
    return hoja;
}
}  // namespace

void hojasJugadores(const Arte& arte) {
    const Fotogramas f{arte["jug_quieto"], arte["jug_parpadeo"], arte["jug_sopla1"], arte["jug_sopla2"],
                       arte["jug_aturdido"]};
    // Each skin's files share one ending: animation_set, pompa and
    // ContadorVida followed by it. Body and bubble colours stay off every
    // level's tiles and walls, so that a player reads on any level.
    const struct {
        Piel piel;
        const char* sufijo;
    } pieles[4] = {
        {{"Sv", {'V', 'e', 'w'}}, ""},                         // player 1: green
        {{"eb vB Vs SB", {'s', 'b', 'w'}}, "2"},               // player 2: blue
        {{"en vo Vy Sn Yw oR nr", {'o', 'n', 'w'}}, "4"},      // player 1 alternative: orange with dark stripes
        {{"ep vM Vq Sp Yw oy no", {'M', 'p', 'w'}}, "5"},      // player 2 alternative: pink with purple spots
    };
    const std::string carpeta = "Players/Gloppin/";
    for (const auto& p : pieles) {
        emitir(carpeta + "animation_set" + p.sufijo + ".png", hojaJugador(f, p.piel));
        emitir(carpeta + "pompa" + p.sufijo + ".png", hojaPompas(p.piel.pompa, arte));
        emitir(carpeta + "ContadorVida" + p.sufijo + ".png", iconoVida(acabar(arte["vida"], p.piel)));
    }
    iconos(f, pieles[0].piel);
}
