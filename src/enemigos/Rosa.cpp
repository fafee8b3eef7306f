/*
 * Runs the pink flyer. The constructor reseeds the shared random generator, takes its speed bounds
 * from the spawn's step and starts a flight with a random signed horizontal speed, heading down.
 * Each update, when pasoComun() returns false, `volar` recomputes the steps from the width, scaled
 * by 1.5 when angry. A dying flyer sinks. The "Original" mode flies straight stretches, re-rolled
 * every 120 frames or every 60 when angry. The "Dificil" mode runs one of three pursuit routines.
 * `colisionBloque` fills `modoEvasion` and `ladoAdyacente` from nearby blocks and bounces off
 * touched ones. `actualizar` clears both fields afterwards, so a routine change uses only what
 * collisions found since the last update.
 */
#include "enemigos/Rosa.h"

#include "comun/Azar.h"
#include "comun/Reloj.h"

namespace {
const Tira TIRAS[] = {
    {"resources/enemyRosa/rosaWalk.png", 2},
    {"resources/enemyRosa/rosaDead.png", 4},
    {"resources/enemyRosa/rosaWater.png", 2},
    {"resources/enemyRosa/rosaAngry.png", 2},
};
constexpr int TRAMO = 120;           // frames of a straight flight
constexpr int TRAMO_ENFADADA = 60;
constexpr int RUTINA = 20;           // the pursuit routine is re-chosen every 21 frames
constexpr float PASO_APOYADA = 0.1f; // creeping along a platform it presses against
}  // namespace

Rosa::Rosa(const Nacimiento& n) {
    construirFamilia(TIRAS, TIPO_ROSA, n);
    haciaDerecha = 0;
    // Flyers built in the same second of a game share their random numbers.
    azar().resembrar(static_cast<std::uint64_t>(milisegundos() / 1000));
    // These bounds hold only until the first `volar`, which resets them from the width.
    paso = n.pasoX;
    medioPaso = n.pasoX / 2;
    velX = velocidadConSigno();
    velY = static_cast<int>(paso);  // the first flight goes down
    sortearSaltoMuerte();
}

int Rosa::velocidadAleatoria() const {
    // Example: paso 4 and medioPaso 2 give a range of 2, so the speed is 2 or 3. A range truncated
    // to 0 returns medioPaso truncated.
    const int rango = static_cast<int>(paso - medioPaso);
    if (rango <= 0) return static_cast<int>(medioPaso);
    return static_cast<int>(static_cast<float>(azar().entero(rango)) + medioPaso);
}

int Rosa::velocidadConSigno() const {
    const int v = velocidadAleatoria();
    // A coin flip chooses the sign.
    return azar().entero(2) == 0 ? -v : v;
}

void Rosa::actualizar(const Rectangle& jugador1, const Rectangle& jugador2) {
    if (!pasoComun()) {
        volar(elegirObjetivo(jugador1, jugador2));
        envolverVertical();
    }
    animar();
    // Both are per-frame findings and must be set again by the next collisions.
    modoEvasion = 0;
    ladoAdyacente = 0;
}

void Rosa::volar(const Rectangle& objetivo) {
    pasoX = destino.width * 0.0625f;
    pasoY = destino.height / 10;
    if (enfadado) {
        pasoX *= 1.5f;
        pasoY *= 1.5f;
        animacion = ANIMACION_ENFADADO;
    }
    paso = pasoX;
    // Example: a 32-pixel width gives paso 2 and medioPaso 1, so re-rolled straight speeds are 1.
    medioPaso = pasoX * 0.5f;
    if (muriendo) {
        animacion = ANIMACION_MUERTO;
        destino.y += pasoY * 0.5f;
    } else if (modoOriginal) {
        // A re-roll frame spends the frame choosing and does not move the flyer.
        if (contadorTramo >= TRAMO || (contadorTramo >= TRAMO_ENFADADA && enfadado)) {
            velX = velocidadConSigno();
            velY = velocidadConSigno();
            contadorTramo = 0;
        } else {
            // A horizontal speed of 0 faces left.
            mirarHacia(velX > 0 ? 1 : -1);
            destino.x += velX;
            destino.y += velY;
            contadorTramo += 1;
        }
    } else if (contadorPersecucion < RUTINA) {
        contadorPersecucion += 1;
        perseguir(modoPersecucion, objetivo);
    } else {
        contadorPersecucion = 0;
        modoPersecucion = modoEvasion;
        perseguir(modoPersecucion, objetivo);
    }
}

void Rosa::perseguir(int rutina, const Rectangle& objetivo) {
    switch (rutina) {
        case DIRECTA: perseguirDirecto(objetivo); break;
        case HORIZONTAL: perseguirHorizontal(objetivo); break;
        case VERTICAL: perseguirVertical(objetivo); break;
        // Unknown routine values do nothing that frame.
        default: break;
    }
}

void Rosa::perseguirDirecto(const Rectangle& t) {
    const float s = pasoX;
    // The flyer moves by pasoX on both axes, so it goes diagonally. Within a tolerance it does not
    // move on that axis.
    if (destino.y > t.y + toleranciaY) {
        haciaAbajo = 0;
        destino.y -= s;
    } else if (destino.y < t.y - toleranciaY) {
        haciaAbajo = 1;
        destino.y += s;
    }
    if (destino.x > t.x + toleranciaX) {
        haciaDerecha = 0;
        destino.x -= s;
    } else if (destino.x < t.x - toleranciaX) {
        haciaDerecha = 1;
        destino.x += s;
    }
    mirarHacia(-1);
}

// Blocked above or below: creep toward the target's height, slide sideways.
void Rosa::perseguirVertical(const Rectangle& t) {
    const float s = pasoX;
    // Against a block above it creeps only 0.1 pixel. Already level with the target, it still
    // rises by the full step.
    if (destino.y > t.y + toleranciaY)
        destino.y -= ladoAdyacente == LADO_ARRIBA ? PASO_APOYADA : s;
    else if (destino.y < t.y - toleranciaY)
        destino.y += ladoAdyacente == LADO_ABAJO ? PASO_APOYADA : s;
    else
        destino.y -= s;
    // The sideways slide keeps the heading left by the last bounce or direct pursuit.
    destino.x += haciaDerecha == 1 ? s : -s;
    mirarHacia(-1);
}

// Blocked sideways: creep toward the target's x, slide up or down.
void Rosa::perseguirHorizontal(const Rectangle& t) {
    const float s = pasoX;
    if (destino.x > t.x + toleranciaX)
        destino.x -= ladoAdyacente == LADO_DERECHA ? PASO_APOYADA : s;
    else if (destino.x < t.x - toleranciaX)
        destino.x += ladoAdyacente == LADO_IZQUIERDA ? PASO_APOYADA : s;
    // The vertical slide keeps the last vertical heading.
    destino.y += haciaAbajo == 1 ? s : -s;
    mirarHacia(-1);
}

void Rosa::colisionBloque(Bloque& bloque, int indice) {
    if (ignoraBloques()) return;
    if (tocaBloque(bloque)) {
        rebotar(bloque.leerLadoEnemigo(indice), bloque);
        return;
    }
    // LADO_NINGUNO means the block is not adjacent, so nothing is recorded and the mode stays
    // unchanged.
    const int lado = clasificarBloqueEstricto(bloque);
    if (lado == LADO_NINGUNO) return;
    bloque.escribirLadoEnemigo(indice, lado);
    ladoAdyacente = lado;
    // This relies on the side codes up to LADO_IZQUIERDA being the sideways contacts, which select
    // the HORIZONTAL routine.
    modoEvasion = lado <= LADO_IZQUIERDA ? HORIZONTAL : VERTICAL;
}

// Pushed back out of the block; in the "Original" mode a new flight away from it.
void Rosa::rebotar(int lado, const Bloque& b) {
    const float w = destino.width;
    const float h = destino.height;
    switch (lado) {
        case LADO_ARRIBA:
            // Positions are centres: the flyer is put half a height below the block's underside.
            // In "Original" the new flight goes down at paso.
            destino.y = b.abajo + h / 2;
            haciaAbajo = 0;
            modoEvasion = VERTICAL;
            if (modoOriginal) {
                velY = static_cast<int>(paso);
                velX = velocidadConSigno();
            }
            break;
        case LADO_ABAJO:
            // Standing on the block, it records the block as its platform. In "Original" the new
            // flight goes up.
            destino.y = b.arriba - h / 2;
            plataformaActual = b;
            haciaAbajo = 1;
            modoEvasion = VERTICAL;
            if (modoOriginal) {
                velY = static_cast<int>(-paso);
                velX = velocidadConSigno();
            }
            break;
        case LADO_IZQUIERDA:
            // Against the block's right face it is set half a width to the right and heads right.
            destino.x = b.derecha + w / 2;
            haciaDerecha = 1;
            modoEvasion = HORIZONTAL;
            if (modoOriginal) {
                velX = static_cast<int>(paso);
                velY = velocidadConSigno();
            }
            break;
        case LADO_DERECHA:
            // Against the left face it is set half a width to the left and heads left.
            destino.x = b.izquierda - w / 2;
            haciaDerecha = 0;
            modoEvasion = HORIZONTAL;
            if (modoOriginal) {
                velX = static_cast<int>(-paso);
                velY = velocidadConSigno();
            }
            break;
        // An unknown side moves nothing and keeps the stretch counter.
        default: return;
    }
    // A bounce starts a new straight stretch.
    if (modoOriginal) contadorTramo = 0;
}

