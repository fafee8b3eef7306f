#include "harness/JugadorAleatorio.h"

#include "harness/Entrada.h"
#include "main/Juego.h"

JugadorAleatorio::JugadorAleatorio(std::uint32_t semilla) : azar(semilla) {}

void JugadorAleatorio::antesDelPaso(const Juego& juego) {
    for (Pulsacion* p : {&horizontal, &salto, &soplido, &moneda, &inicio}) avanzar(*p);
    const bool jugando = juego.estadoJuego >= ESTADO_NIVEL_1 && juego.estadoJuego <= ESTADO_JEFE;
    if (jugando) {
        moverJugador(juego);
    } else {
        soltar(horizontal);
        soltar(salto);
        soltar(soplido);
    }
    atenderCabina(juego);
}

void JugadorAleatorio::soltarTodo() {
    for (Pulsacion* p : {&horizontal, &salto, &soplido, &moneda, &inicio}) soltar(*p);
}

// Walks one way or stands for a stretch, taps jump and blow the way a player
// does: a few times a second at most, sometimes holding them a while.
void JugadorAleatorio::moverJugador(const Juego& juego) {
    const Jugador& j = juego.jugador1;
    if (horizontal.restante == 0) {
        const int eleccion = entre(0, 4);  // standing is rarer than walking
        const int tecla = eleccion == 0 ? 0 : (eleccion <= 2 ? j.teclas.izquierda : j.teclas.derecha);
        const int frames = entre(10, 150);
        if (tecla == 0) {
            horizontal.restante = frames;  // stands still that long
        } else {
            mantener(horizontal, tecla, frames);
        }
    }
    if (probabilidad(1.0 / 45)) mantener(salto, j.teclas.saltar, entre(2, 30));
    // Blows come in bursts: a quick tap, often followed by more.
    if (probabilidad(1.0 / 25)) mantener(soplido, j.teclas.soplar, entre(2, 8));
}

void JugadorAleatorio::atenderCabina(const Juego& juego) {
    if (esperaCabina > 0) {
        --esperaCabina;
        return;
    }
    if (juego.estadoJuego == ESTADO_TITULO) {
        atenderTitulo(juego);
    } else if (juego.estadoJuego >= ESTADO_NIVEL_1 && juego.estadoJuego <= ESTADO_JEFE) {
        atenderPartida(juego);
    } else if (juego.estadoJuego == ESTADO_FINAL && probabilidad(1.0 / 600)) {
        if (mantener(moneda, juego.creditos.teclaMoneda, entre(2, 10))) ++monedas;
    }
}

// Coins until there is a credit, mostly two, then a start key: most games
// are for two, with player 2 at the other keys (or the computer's).
void JugadorAleatorio::atenderTitulo(const Juego& juego) {
    const unsigned int creditos = juego.creditos.creditos;
    if (creditos == 0 || (creditos == 1 && probabilidad(0.7))) {
        if (mantener(moneda, juego.creditos.teclaMoneda, entre(2, 10))) ++monedas;
        esperaCabina = entre(20, 90);
        return;
    }
    const bool dos = creditos >= 2 && probabilidad(0.8);
    mantener(inicio, dos ? juego.teclaJugar2 : juego.teclaJugar1, entre(2, 10));
    esperaCabina = entre(30, 120);
}

// About twice a game minute a coin goes in; with a credit and player 2 out,
// the second start key lets player 2 join.
void JugadorAleatorio::atenderPartida(const Juego& juego) {
    if (!probabilidad(1.0 / 1800)) return;
    if (juego.creditos.creditos >= 1 && !juego.contadorVida.dosJugadores) {
        mantener(inicio, juego.teclaJugar2, entre(2, 10));
    } else if (mantener(moneda, juego.creditos.teclaMoneda, entre(2, 10))) {
        ++monedas;
    }
    esperaCabina = entre(60, 300);
}

bool JugadorAleatorio::mantener(Pulsacion& p, int tecla, int frames) {
    if (p.restante > 0 || p.recienSoltada) return false;
    p.tecla = tecla;
    p.restante = frames;
    entrada::pulsar(tecla);
    return true;
}

void JugadorAleatorio::avanzar(Pulsacion& p) {
    p.recienSoltada = false;
    if (p.restante == 0) return;
    if (--p.restante == 0) soltar(p);
}

void JugadorAleatorio::soltar(Pulsacion& p) {
    if (p.tecla != 0) {
        entrada::soltar(p.tecla);
        p.recienSoltada = true;
    }
    p.tecla = 0;
    p.restante = 0;
}

int JugadorAleatorio::entre(int minimo, int maximo) {
    return std::uniform_int_distribution<int>(minimo, maximo)(azar);
}

bool JugadorAleatorio::probabilidad(double p) { return std::bernoulli_distribution(p)(azar); }
