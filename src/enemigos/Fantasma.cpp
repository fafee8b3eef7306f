#include "enemigos/Fantasma.h"

#include <memory>

#include "comun/Diagnostico.h"
#include "comun/Reloj.h"
#include "enemigos/Bola.h"
#include "frutas/Frutas.h"
#include "pompas/GestorPompas.h"  // up a floor: the world an enemy acts in and adds to

namespace {
// The angry strips are cut like the plain ones.
const Tira TIRAS[] = {
    {"resources/enemyFantasma/fantasmaWalk.png", 2},
    {"resources/enemyFantasma/fantasmaMuerte.png", 2},
    {"resources/enemyFantasma/fantasmaBola.png", 4},
    {"resources/enemyFantasma/fantasmaAngryWalk.png", 2, Fantasma::CAMINAR},
    {"resources/enemyFantasma/fantasmaAngryBola.png", 4, Fantasma::LANZAR},
};
constexpr float AVANCE_HUECO = 2.0f;  // a ghost leaps two vertical steps sideways
constexpr float SUBIDA_HUECO = 3.0f;  // and climbs three per frame
constexpr float BAJADA_VERTICAL = 2.0f;
constexpr int PASEO_ANTES_DE_SALTAR = 180;
constexpr float ALCANCE_SALTO = 5;      // "Dificil": jumps when the target is within 5 tolerances
constexpr float DISTANCIA_LANZAR = 10;  // beyond 10 tolerances it walks closer first
constexpr int COLUMNA_SUELTA = 3;       // the ball leaves the hand on this column
constexpr int DIVISOR_NORMAL = 2;
}  // namespace

Fantasma::Fantasma(const Nacimiento& n) {
    construirFamilia(TIRAS, TIPO_FANTASMA, n);
    divisorTick = DIVISOR_NORMAL;
    haciaDerecha = 1;
    sortearSaltoMuerte();
}

void Fantasma::actualizar(const Rectangle& jugador1, const Rectangle& jugador2) {
    if (!pasoComun()) {
        const Rectangle objetivo = elegirObjetivo(jugador1, jugador2);
        if (enfadado) {
            animacion = CAMINAR_ENFADADO;
            pasoX = 2 * destino.width * 0.0625f;
        } else {
            pasoX = destino.width * 0.0625f;
        }
        pasoY = destino.height / 10;
        enfriar();
        moverse(objetivo);
        envolverVertical();
    }
    animarYLanzar();
    limpiarSensores();
}

void Fantasma::enfriar() {
    const bool pasado = milisegundos() - ultimoLanzamiento > ESPERA_LANZAMIENTO;
    if (pasado && (enEspera || !modoOriginal)) {
        divisorTick = DIVISOR_NORMAL;
        enEspera = false;
    }
}

void Fantasma::moverse(const Rectangle& t) {
    const float s = pasoY;
    if (muriendo) {
        animacion = MUERTO;
        destino.y += s / 2;
        return;
    }
    if (!saltando && enAire) {
        destino.y += s / 2;
        return;
    }
    if (intentarSaltoHueco(t, AVANCE_HUECO, SUBIDA_HUECO)) return;
    if (saltando) {
        saltoVertical(BAJADA_VERTICAL, t.x);
    } else if (quiereSaltar(t)) {
        iniciarSalto();
    } else if (destino.y == t.y) {
        acercarseOLanzar(t);
    } else {
        patrullar();
        if (modoOriginal) contadorPaseo += 1;
    }
}

bool Fantasma::quiereSaltar(const Rectangle& t) const {
    if (!sensorArriba) return false;
    if (modoOriginal) return contadorPaseo > PASEO_ANTES_DE_SALTAR && destino.y > t.y + destino.height;
    const float alcance = ALCANCE_SALTO * toleranciaX;
    return destino.y > t.y && t.x - alcance < destino.x && destino.x < t.x + alcance;
}

// Level with the target (same y exactly): walk closer when far, throw when
// near, hold still when almost on it.
void Fantasma::acercarseOLanzar(const Rectangle& t) {
    const float x = destino.x;
    const float tol = toleranciaX;
    const float lejos = DISTANCIA_LANZAR * tol;
    int andar = 0;
    if (x > t.x + lejos && !lanzando)
        andar = -1;
    else if (x < t.x - lejos && !lanzando)
        andar = +1;
    if (andar != 0) {
        destino.x += andar * pasoX;
        mirarHacia(andar);
        haciaDerecha = andar > 0 ? 1 : 0;
        if (modoOriginal) Diagnostico::fantasmaAndando();
    } else if (x > t.x + tol && !enEspera) {
        disparar(-1);
    } else if (x < t.x - tol && !enEspera) {
        disparar(+1);
    } else {
        return;
    }
    if (modoOriginal) contadorPaseo = 0;
}

// The trigger repeats every frame until the release, each time speeding the
// throwing animation up; past the frame rate it already steps every frame.
void Fantasma::disparar(int lado) {
    if (divisorTick <= fotogramasPorSegundo) divisorTick *= 2;
    lanzando = true;
    lanzarDerecha = lado > 0;
    animacion = enfadado ? LANZAR_ENFADADO : LANZAR;
}

void Fantasma::animarYLanzar() {
    if (!animar()) return;
    if ((animacion == LANZAR || animacion == LANZAR_ENFADADO) && columna == COLUMNA_SUELTA) soltarBola();
}

void Fantasma::soltarBola() {
    lanzando = false;
    animacion = animacion == LANZAR ? CAMINAR : CAMINAR_ENFADADO;
    auto bola = std::make_shared<Bola>(2.0f, 40.0f, 1.0f, 1.0f, static_cast<float>(fotogramasPorSegundo), destino,
                                       lanzarDerecha, ultimoAncho, ultimoAlto, pivote);
    // The world may be walking its list right now; it steps appended enemies in this same frame.
    if (mundo != nullptr) mundo->enemigos.push_back(bola);
    ultimoLanzamiento = milisegundos();
    enEspera = true;
}

void Fantasma::comprobarSuelo() {
    if (!ignoraBloques() && muriendo && estaDePie()) animacion = MUERTO;
    comprobarSueloComun();
}

void Fantasma::colisionBloque(Bloque& bloque, int indice) {
    if (ignoraBloques()) return;
    if (tocaBloque(bloque)) {
        const int lado = bloque.leerLadoEnemigo(indice);
        if (lado == LADO_IZQUIERDA) Diagnostico::fantasmaContraBloqueIzquierdo();
        reaccionarBloque(lado, bloque);
    } else {
        // Side blocks are probed a little lower than the head.
        bloque.escribirLadoEnemigo(indice, clasificarBloque(bloque, 0.4f));
    }
    sondear(bloque);
}

