/*
 * Runs the walking robot. Each frame, when pasoComun() returns false, it picks a target among the
 * two players, moves, and wraps from the bottom to the top. In every case it then animates and
 * clears its sensors, so the sensor flags hold only what `sondear` found since the previous
 * update. `moverse` sets the steps from its size, then sinks a dying or falling robot; otherwise
 * it hands over to the "Original" or "Dificil" rules. Both rule sets try a gap leap first, then
 * carry on a jump already under way, start a new one, or walk.
 */
#include "enemigos/Robot.h"

#include "comun/AreaJuego.h"

namespace {
const Tira TIRAS[] = {
    {"resources/enemyRobot/robotWalk.png", 4},
    {"resources/enemyRobot/robotDead.png", 4},
    {"resources/enemyRobot/robotWater.png", 4},
    {"resources/enemyRobot/robotAngry.png", 4},
};
constexpr float AVANCE_HUECO = 1.0f;  // a gap leap moves one vertical step sideways
constexpr float SUBIDA_HUECO = 1.5f;  // and climbs one and a half
constexpr float BAJADA_VERTICAL = 1.0f;
// The number of patrol frames, counted only in the "Original" mode, that must pass before a jump
// up may start.
constexpr int PASEO_ANTES_DE_SALTAR = 180;
}  // namespace

Robot::Robot(const Nacimiento& n) {
    construirFamilia(TIRAS, TIPO_ROBOT, n);
    haciaDerecha = 1;
    sortearSaltoMuerte();
}

void Robot::actualizar(const Rectangle& jugador1, const Rectangle& jugador2) {
    if (!pasoComun()) {
        moverse(elegirObjetivo(jugador1, jugador2));
        envolver();
    }
    animar();
    limpiarSensores();
}

void Robot::moverse(const Rectangle& t) {
    pasoX = destino.width * 0.0625f;
    if (enfadado) {
        animacion = ANIMACION_ENFADADO;
        // Anger doubles the step: a 32-pixel width moves 2 pixels a frame, or 4 when angry.
        pasoX = 2 * destino.width * 0.0625f;
    }
    pasoY = destino.height / 10;
    if (muriendo) {
        animacion = ANIMACION_MUERTO;
        destino.y += pasoY * 0.5f;
    } else if (!saltando && enAire) {
        destino.y += pasoY * 0.5f;
    } else if (modoOriginal) {
        reglasOriginal(t);
    } else {
        reglasDificil(t);
    }
}

void Robot::reglasOriginal(const Rectangle& t) {
    if (intentarSaltoHueco(t, AVANCE_HUECO, SUBIDA_HUECO)) return;
    if (saltando) {
        saltoVertical(BAJADA_VERTICAL, t.x);
    } else if (contadorPaseo > PASEO_ANTES_DE_SALTAR && sensorArriba && destino.y > t.y + destino.height) {
        iniciarSalto();  // the wind-up begins next frame
    } else {
        caminar(t);
    }
}

void Robot::reglasDificil(const Rectangle& t) {
    if (intentarSaltoHueco(t, AVANCE_HUECO, SUBIDA_HUECO)) return;
    const float x = destino.x;
    const float J = alturaSalto;
    const float tol = toleranciaX;
    const bool arriba = destino.y > t.y;
    // A player higher up and about one jump length to a side draws an up jump there.
    const bool aLaDerecha = arriba && x + J > t.x - tol && t.x + tol > x + J;
    const bool aLaIzquierda = arriba && x - J > t.x - tol && t.x + tol > x - J;
    // Once eligeArriba* is set, the robot stays with that side. A fresh choice happens only while
    // preparandoSalto is false.
    if (eligeArribaDerecha || (!preparandoSalto && (saltoArribaDerecha || aLaDerecha))) {
        saltoArriba(+1, t);
    } else if (eligeArribaIzquierda || (!preparandoSalto && (saltoArribaIzquierda || aLaIzquierda))) {
        saltoArriba(-1, t);
    } else if (saltando) {
        saltoVertical(BAJADA_VERTICAL, t.x);
    } else if (sensorArriba && arriba && t.x - tol < x && x < t.x + tol) {
        iniciarSalto();
    } else {
        caminar(t);
    }
}

// The approach needs the target exactly at the robot's height; otherwise it patrols.
void Robot::caminar(const Rectangle& t) {
    // This is an exact float comparison. Within the tolerance the robot stands still, and the
    // patrol counter resets only when it steps toward the target.
    if (destino.y == t.y) {
        int lado = 0;
        if (destino.x > t.x + toleranciaX)
            lado = -1;
        else if (destino.x < t.x - toleranciaX)
            lado = +1;
        if (lado == 0) return;
        destino.x += lado * pasoX;
        haciaDerecha = lado > 0 ? 1 : 0;
        mirarHacia(lado);
        if (modoOriginal) contadorPaseo = 0;
    } else {
        patrullar();
        if (modoOriginal) contadorPaseo += 1;
    }
}

// Wind-up as for the vertical jump, then up and sideways at the walking step.
void Robot::saltoArriba(int lado, const Rectangle& t) {
    if (!saltando) {
        iniciarSalto();
        return;
    }
    // While the wind-up counter is below PREPARACION_IZQUIERDA, the side is latched so later
    // frames keep this jump. The robot waits while prepararSalto() returns true.
    if (contadorPreparacion < PREPARACION_IZQUIERDA) (lado > 0 ? eligeArribaDerecha : eligeArribaIzquierda) = true;
    if (prepararSalto()) return;
    vuelo(SALTO_ARRIBA, lado, lado * pasoX, 1, 1, t.x);
}

void Robot::envolver() {
    const float H = static_cast<float>(altoJuego());
    // Example with H=450: below y=472.5 it reappears at -11.25 and is marked airborne so it falls.
    // Above -22.5 it moves to 461.25.
    if (destino.y > 1.05f * H) {
        destino.y = -0.025f * H;
        enAire = true;
    } else if (destino.y < -0.05f * H) {
        destino.y = 1.025f * H;
    }
}

void Robot::colisionBloque(Bloque& bloque, int indice) {
    if (ignoraBloques()) return;
    if (tocaBloque(bloque))
        reaccionarBloque(bloque.leerLadoEnemigo(indice), bloque);
    else
        bloque.escribirLadoEnemigo(indice, clasificarBloque(bloque));
    // Every block it does not ignore is probed, whether touched or not.
    sondear(bloque);
}

