// The air currents that carry floating bubbles: one field per level, each an
// ordered list of rules where the first that holds moves the bubble. Bounds are
// fractions of the play area (X of the width, Y of the height).
#include "comun/AreaJuego.h"
#include "pompas/Pompa.h"

namespace {

// The one step a field picks for a bubble each frame. Only the two _GIRA moves write bajando, the
// direction the default hover bob starts from, so SUBIR and BAJAR leave it as it was.
enum class Mov {
    IZQUIERDA,
    DERECHA,
    SUBIR,        // up, keeping the hover direction
    BAJAR,        // down, keeping the hover direction
    SUBIR_GIRA,   // up, and the hover direction becomes up
    BAJAR_GIRA,   // down, and the hover direction becomes down
    FLOTAR,       // hover where the field gathers bubbles
};

struct Posicion {
    double X;  // centre as a fraction of the width
    double Y;  // centre as a fraction of the height
    bool derecha() const { return X >= 0.5; }
};

// An open interval: ab(Y, 0.4, 0.5) fails at exactly 0.4 or 0.5, unlike the fields' mixed <=
// tests.
bool ab(double v, double a, double b) { return a < v && v < b; }

// Steps are design pixels scaled by the bubble's units: 1.2 across and 0.9 up or down per frame,
// so with unidadX 2 a sideways step is 2.4 window pixels. FLOTAR moves nothing; it only raises
// flotando, which seguirCorrientes reads to run the hover.
void mover(Pompa& p, Mov m) {
    const double paso = 1.2 * p.unidadX;
    const double sube = 0.9 * p.unidadY;
    switch (m) {
        case Mov::IZQUIERDA: p.destino.x -= paso; break;
        case Mov::DERECHA: p.destino.x += paso; break;
        case Mov::SUBIR: p.destino.y -= sube; break;
        case Mov::BAJAR: p.destino.y += sube; break;
        case Mov::SUBIR_GIRA:
            p.destino.y -= sube;
            p.bajando = false;
            break;
        case Mov::BAJAR_GIRA:
            p.destino.y += sube;
            p.bajando = true;
            break;
        case Mov::FLOTAR: p.flotando = true; break;
    }
}

// First and second levels, and any level without a field of its own: a small
// bobbing cloud at the top centre.
Mov campoCentro(const Pompa& p, Posicion q) {
    // Height is tested before x, so a bubble first settles between 0.12 and 0.21 of the height and
    // only then slides sideways. x is in pixels with integer division: for W 800 the centre strip
    // runs from 400 - 26 to 400 + 26.
    const int W = anchoJuego();
    if (q.Y > 0.21) return Mov::SUBIR_GIRA;
    if (q.Y < 0.12) return Mov::BAJAR_GIRA;
    if (p.destino.x < W / 2 - W / 30) return Mov::DERECHA;
    if (p.destino.x > W / 2 + W / 30) return Mov::IZQUIERDA;
    return Mov::FLOTAR;
}

// The first matching rule wins, and the centre float box is tested before either half; the right
// half mirrors the left about 0.5. A bubble at (0.8, 0.5) drifts left under the last right-half
// rule until X is 0.55 or less, then only the fallback matches and lifts it until Y is under 0.5,
// where the float box takes it.
Mov campo2(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (0.45 <= X && X <= 0.55 && ab(Y, 0.4, 0.5)) return Mov::FLOTAR;
    if (q.derecha()) {
        if (0.9 < Y && Y <= 0.93 && X > 0.5 + 1.0 / 30) return Mov::IZQUIERDA;
        if (0.65 < Y && Y <= 0.7 && X < 0.88) return Mov::DERECHA;
        if (0.1 < Y && Y <= 0.2 && X > 0.5625) return Mov::IZQUIERDA;
        if (X <= 0.5625 && 0.1 <= Y && Y <= 0.4) return Mov::BAJAR_GIRA;
        if (0.55 < X && X <= 0.82 && ab(Y, 0.2, 0.65)) return Mov::IZQUIERDA;
    } else {
        if (0.9 < Y && Y <= 0.93 && X < 0.5 - 1.0 / 30) return Mov::DERECHA;
        if (0.65 < Y && Y <= 0.7 && X > 0.12) return Mov::IZQUIERDA;
        if (0.1 < Y && Y <= 0.2 && X < 0.4375) return Mov::DERECHA;
        if (X >= 0.4375 && 0.1 <= Y && Y <= 0.4) return Mov::BAJAR_GIRA;
        if (0.18 <= X && X < 0.45 && ab(Y, 0.2, 0.65)) return Mov::DERECHA;
    }
    // Unmatched bubbles settle on Y 0.15: nearer the top they sink, otherwise they rise, resetting
    // the hover direction each time.
    return Y < 0.15 ? Mov::BAJAR_GIRA : Mov::SUBIR_GIRA;
}

// Works like campo2, but the float box spans X 0.43 to 0.53, off the centre, while the halves
// still mirror each other (0.53125 against 0.46875).
Mov campo3(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (0.43 <= X && X <= 0.53 && ab(Y, 0.4, 0.5)) return Mov::FLOTAR;
    if (q.derecha()) {
        if (0.9 < Y && Y <= 0.94 && X < 0.88) return Mov::DERECHA;
        if (0.48 < Y && Y <= 0.54 && X > 0.65) return Mov::IZQUIERDA;
        if (0.38 < Y && Y <= 0.48 && ab(X, 0.65, 0.86)) return Mov::IZQUIERDA;
        if (ab(Y, 0.15, 0.264) && X > 0.51) return Mov::IZQUIERDA;
        if (0.69 <= Y && Y <= 0.73 && ab(X, 0.53125, 0.86)) return Mov::IZQUIERDA;
        if (0.55 < X && X <= 0.65 && 0.25 <= Y && Y < 0.72) return Mov::BAJAR_GIRA;
        if (X <= 0.53125 && Y <= 0.4) return Mov::BAJAR_GIRA;
    } else {
        if (0.9 < Y && Y <= 0.94 && X > 0.12) return Mov::IZQUIERDA;
        if (0.48 < Y && Y <= 0.54 && X < 0.35) return Mov::DERECHA;
        if (0.38 < Y && Y <= 0.48 && ab(X, 0.14, 0.35)) return Mov::DERECHA;
        if (ab(Y, 0.15, 0.264) && X < 0.49) return Mov::DERECHA;
        if (0.69 <= Y && Y <= 0.73 && ab(X, 0.14, 0.46875)) return Mov::DERECHA;
        if (0.35 <= X && X < 0.45 && 0.25 <= Y && Y < 0.72) return Mov::BAJAR_GIRA;
        if (X >= 0.46875 && Y <= 0.4) return Mov::BAJAR_GIRA;
    }
    return Y >= 0.15 ? Mov::SUBIR_GIRA : Mov::BAJAR_GIRA;
}

// The only field that keeps state: once no lateral rule matches and Y is 0.1556 or less,
// topeAlcanzado is set. From then on such a bubble floats wherever it is instead of rising, and
// sinks only while Y is under 0.15. This file never clears the flag.
Mov campo4(Pompa& p, Posicion q) {
    const double X = q.X, Y = q.Y;
    if (q.derecha()) {
        if (ab(Y, 0.8, 0.85) && X <= 0.8375) return Mov::DERECHA;
        if (0.65 < Y && Y <= 0.7 && X > 0.5375) return Mov::IZQUIERDA;
        if (0.5 < Y && Y <= 0.55 && X <= 0.8375) return Mov::DERECHA;
        if (0.3 < Y && Y <= 0.35 && X > 0.5375) return Mov::IZQUIERDA;
    } else {
        if (ab(Y, 0.8, 0.85) && X >= 0.1625) return Mov::IZQUIERDA;
        if (0.65 < Y && Y <= 0.7 && X < 0.4625) return Mov::DERECHA;
        if (0.5 < Y && Y <= 0.55 && X >= 0.1625) return Mov::IZQUIERDA;
        if (0.3 < Y && Y <= 0.35 && X < 0.4625) return Mov::DERECHA;
    }
    // At Y 0.153 the flag is set and the bubble floats; at 0.149 it sinks. A flagged bubble at Y
    // 0.4 that no rule above moves floats there rather than climbing.
    if (Y <= 0.1556 || p.topeAlcanzado) {
        if (Y < 0.15) return Mov::BAJAR_GIRA;
        p.topeAlcanzado = true;
        return Mov::FLOTAR;
    }
    return Mov::SUBIR_GIRA;
}

// No split into halves here. The float pocket near the right wall is reached along the row between
// Y 0.7 and 0.76, which carries bubbles right until they enter it at X 0.85.
Mov campo5(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (ab(Y, 0.68, 0.82) && 0.85 <= X && X <= 0.88) return Mov::FLOTAR;
    if (Y > 0.87 && X > 0.65) return Mov::IZQUIERDA;
    // On the bottom row, X from 0.3 to 0.35 and from 0.62 to 0.65 match neither rule, so bubbles
    // there sink.
    if (Y > 0.87 && (X < 0.3 || ab(X, 0.35, 0.62))) return Mov::DERECHA;
    if (ab(Y, 0.7, 0.76) && X <= 0.91) return Mov::DERECHA;
    if (ab(Y, 0.53, 0.56) && X > 0.135) return Mov::IZQUIERDA;
    if (ab(Y, 0.38, 0.41) && X < 0.85) return Mov::DERECHA;
    if (ab(Y, 0.2, 0.35) && X > 0.135) return Mov::IZQUIERDA;
    // Bubbles sink through this level and come back from the top.
    return Mov::BAJAR;
}

// Rows push bubbles toward the middle. The bottom centre column (Y 0.82 or more) lifts them, and
// the float box is tested first, so a rising bubble stops as soon as Y falls under 0.82.
// Everything else sinks.
Mov campo6(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (ab(Y, 0.68, 0.82) && 0.45 <= X && X <= 0.55) return Mov::FLOTAR;
    if (q.derecha()) {
        if (ab(Y, 0.21, 0.33) && X > 0.73) return Mov::IZQUIERDA;
        if (ab(Y, 0.35, 0.5) && X > 0.67) return Mov::IZQUIERDA;
        if (ab(Y, 0.54, 0.66) && X > 0.6) return Mov::IZQUIERDA;
        if (ab(Y, 0.68, 0.8) && X > 0.55) return Mov::IZQUIERDA;
        if (Y > 0.85 && X > 0.55) return Mov::IZQUIERDA;
        if (Y >= 0.82 && 0.45 <= X && X < 0.55) return Mov::SUBIR_GIRA;
    } else {
        if (ab(Y, 0.21, 0.33) && X < 0.27) return Mov::DERECHA;
        if (ab(Y, 0.35, 0.5) && X < 0.33) return Mov::DERECHA;
        if (ab(Y, 0.54, 0.66) && X < 0.4) return Mov::DERECHA;
        if (ab(Y, 0.68, 0.8) && X < 0.45) return Mov::DERECHA;
        if (Y > 0.85 && X < 0.45) return Mov::DERECHA;
        if (Y >= 0.82 && 0.45 <= X && X <= 0.55) return Mov::SUBIR_GIRA;
    }
    return Mov::BAJAR_GIRA;
}

// Eighth level: steps down towards a column in the middle, then up into it.
Mov campo7(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (ab(Y, 0.1, 0.5) && 0.41 <= X && X <= 0.59) return Mov::FLOTAR;
    if (q.derecha()) {
        if (ab(Y, 0.1, 0.18) && X > 0.8) return Mov::IZQUIERDA;
        if (0.73 < X && X <= 0.8) {
            if (X > 0.78 && Y < 0.32) return Mov::BAJAR;
            if (Y < 0.4) return Mov::IZQUIERDA;
        } else if (0.67 < X && X <= 0.73) {
            if (Y < 0.4) return Mov::BAJAR;
            if (Y < 0.47) return Mov::IZQUIERDA;
        } else if (0.61 < X && X <= 0.67) {
            if (Y < 0.47) return Mov::BAJAR;
            if (Y < 0.55) return Mov::IZQUIERDA;
        } else if (0.55 < X && X <= 0.61) {
            if (Y < 0.55) return Mov::BAJAR;
            if (Y <= 0.56) return Mov::IZQUIERDA;
        }
    } else {
        if (ab(Y, 0.1, 0.18) && X < 0.2) return Mov::DERECHA;
        if (0.2 <= X && X < 0.27) {
            if (X < 0.22 && Y < 0.32) return Mov::BAJAR;
            if (Y < 0.4) return Mov::DERECHA;
        } else if (0.27 <= X && X < 0.33) {
            if (Y < 0.4) return Mov::BAJAR;
            if (Y < 0.47) return Mov::DERECHA;
        } else if (0.33 <= X && X < 0.39) {
            if (Y < 0.47) return Mov::BAJAR;
            if (Y < 0.55) return Mov::DERECHA;
        } else if (0.39 <= X && X < 0.45) {
            if (Y < 0.55) return Mov::BAJAR;
            if (Y <= 0.56) return Mov::DERECHA;
        }
    }
    return Mov::SUBIR;
}

// The row between Y 0.15 and 0.23 carries bubbles outward. Columns below it rise, and the pockets
// by the walls between Y 0.55 and 0.65 float them. The fallback settles the rest on Y 0.65.
Mov campo8(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (q.derecha()) {
        if (ab(Y, 0.55, 0.65) && X > 0.75) return Mov::FLOTAR;
        if (ab(Y, 0.15, 0.23) && X < 0.82) return Mov::DERECHA;
        if (0.23 <= Y && Y < 0.6 && X < 0.79) return Mov::SUBIR;
        if (X < 0.85 && (ab(Y, 0.35, 0.4) || Y > 0.65)) return Mov::DERECHA;
    } else {
        if (ab(Y, 0.55, 0.65) && X < 0.25) return Mov::FLOTAR;
        if (ab(Y, 0.15, 0.23) && X > 0.18) return Mov::IZQUIERDA;
        if (0.23 <= Y && Y < 0.6 && X > 0.21) return Mov::SUBIR;
        if (X > 0.15 && (ab(Y, 0.35, 0.4) || Y > 0.65)) return Mov::IZQUIERDA;
    }
    return Y <= 0.65 ? Mov::BAJAR : Mov::SUBIR;
}

// Tenth level: bubbles rise in two columns and along the sides, leave at the
// top and come back from the bottom.
Mov campo9(Posicion q) {
    const double X = q.X, Y = q.Y;
    if (q.derecha()) {
        if (ab(Y, 0.8, 0.85) && X < 0.86) return Mov::DERECHA;
        if (ab(Y, 0.14, 0.18) && X > 0.65) return Mov::IZQUIERDA;
        if (ab(Y, 0.14, 0.18) && X < 0.62) return Mov::DERECHA;
    } else {
        if (ab(Y, 0.8, 0.85) && X > 0.14) return Mov::IZQUIERDA;
        if (ab(Y, 0.14, 0.18) && X < 0.35) return Mov::DERECHA;
        if (ab(Y, 0.14, 0.18) && X > 0.38) return Mov::IZQUIERDA;
    }
    return Mov::SUBIR;
}

// The usual hover bobs along one axis (y, or x where a field sways),
// turning after a number of frames.
void mecer(Pompa& p, float& eje, double paso, int vueltas) {
    eje += static_cast<float>(p.bajando ? paso : -paso);
    ++p.contadorFlote;
    if (p.contadorFlote > vueltas) {
        p.contadorFlote = 0;
        p.bajando = !p.bajando;
    }
}

// A loop near the top: left above the 0.1999 line, right below it, down through the left quarter
// and up through the right quarter.
void hoverCampo4(Pompa& p, Posicion q) {
    if (q.X <= 0.25 && q.Y < 0.2)
        mover(p, Mov::BAJAR);
    else if (q.X >= 0.75 && q.Y > 0.1656)
        mover(p, Mov::SUBIR);
    else
        mover(p, q.Y < 0.1999 ? Mov::IZQUIERDA : Mov::DERECHA);
}

// Ninth-level hover: circle in the side pockets.
void hoverCampo8(Pompa& p, Posicion q) {
    // Each side has its own loop, between X 0.81 and 0.9 on the right or 0.1 and 0.19 on the left,
    // split at Y 0.59. The two loops turn opposite ways.
    if (q.derecha()) {
        if (q.X >= 0.9 && q.Y < 0.6)
            mover(p, Mov::BAJAR);
        else if (q.X <= 0.81 && q.Y > 0.56)
            mover(p, Mov::SUBIR);
        else
            mover(p, q.Y >= 0.59 ? Mov::IZQUIERDA : Mov::DERECHA);
    } else {
        if (q.X <= 0.1 && q.Y < 0.6)
            mover(p, Mov::BAJAR);
        else if (q.X >= 0.19 && q.Y > 0.56)
            mover(p, Mov::SUBIR);
        else
            mover(p, q.Y < 0.59 ? Mov::IZQUIERDA : Mov::DERECHA);
    }
}

Posicion posicionDe(const Pompa& p) {
    return {p.destino.x / static_cast<double>(anchoJuego()), p.destino.y / static_cast<double>(altoJuego())};
}

}  // namespace

void Pompa::seguirCorrientes(const AireNivel& aire) {
    const int campo = aire.campo;
    flotando = false;
    // Two fields first lift a bubble off the very bottom, then apply their rules.
    if (campo == 2 && posicionDe(*this).Y > 0.95) mover(*this, Mov::SUBIR_GIRA);
    if (campo == 3 && posicionDe(*this).Y > 0.95) mover(*this, Mov::SUBIR);

    // Sampled after the lift, so on fields 2 and 3 the rules see the lifted position.
    const Posicion q = posicionDe(*this);
    Mov m;
    switch (campo) {
        case 2: m = campo2(q); break;
        case 3: m = campo3(q); break;
        case 4: m = campo4(*this, q); break;
        case 5: m = campo5(q); break;
        case 6: m = campo6(q); break;
        case 7: m = campo7(q); break;
        case 8: m = campo8(q); break;
        case 9: m = campo9(q); break;
        case 10: m = Mov::SUBIR; break;  // boss level: bubbles only rise
        default: m = campoCentro(*this, q); break;
    }
    mover(*this, m);
    if (!flotando) return;

    switch (aire.meneo) {
        // The position is taken again because mover has just changed destino.
        case MENEO_CIRCULO_ARRIBA: hoverCampo4(*this, posicionDe(*this)); break;
        case MENEO_VERTICAL_CORTO: mecer(*this, destino.y, 0.85 * unidadY, 9); break;
        case MENEO_LATERAL: mecer(*this, destino.x, 0.9 * unidadY, 9); break;
        case MENEO_CIRCULO_LADOS: hoverCampo8(*this, posicionDe(*this)); break;
        default: mecer(*this, destino.y, 0.9 * unidadY, 19); break;
    }
}
