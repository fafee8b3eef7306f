#pragma once
#include <memory>

#include "enemigos/Enemigo.h"

class GestorPompas;

// The last level's one enemy: a large sprite that glides in, bounces
// diagonally between the walls and the level's first and last platforms, and
// throws a fan of five bottles every ten seconds. Lightning wears it down:
// the first time its hit points run out it is trapped for ten seconds, then
// comes back angry and faster; the second time it is defeated and drifts to
// the middle, where a player's touch sends it falling out of the window.
class Boss : public Enemigo {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Boss>(*this); }
    // Built where it glides to, n.aparicion; it takes no enemy mode.
    explicit Boss(const Nacimiento& n);

    enum Animacion : int { SUBIR = 0, BAJAR = 1, GOLPE = 2, ENFADO = 3, ATRAPADO = 4 };
    static constexpr int TAMANO = 128;           // cell and design size in pixels
    static constexpr int VIDA_INICIAL = 100;
    static constexpr int PUNTOS_DERROTA = 10000;  // for the player who touches the defeated boss

    int vida = VIDA_INICIAL;  // hit points
    bool golpeado = false;    // a bolt hit it this frame
    bool sinVida = false;     // its hit points have run out once
    bool derrotado = false;   // run out a second time, angry: a touch finishes it
    bool tocado = false;      // a player finished it: it falls out of the window

    float ritmo = 60;  // handed to every bottle
    int haciaArriba = 0;  // 0 heading down, 1 up
    long long ultimaBotella = 0;  // milliseconds of the monotonic clock at the last fan
    bool sinBotellas = true;      // none thrown yet: the first fan comes on the first update
    long long inicioAtrapado = 0;  // when the trapped phase began
    int intervaloSegundos = 10;    // between fans, and the length of the trapped phase
    int escalaX = 1;  // whole multiples of the design size: the steps grow with them
    int escalaY = 1;
    bool atrapadoJefe = false;

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void dibujar() const override;
    void comprobarSuelo() override;
    void colisionBloque(Bloque& bloque, int indice) override;
    // A bolt costs it three hit points and is spent on it.
    bool golpearConRayo(GestorPompas& mundo) override;
    // Only the defeated boss is harmless: the touch finishes it for points.
    bool tocadoPorJugador(GestorPompas& mundo, bool jugador1) override;

    void lanzarBotellas();
    void moverJefe();

    // Whether a fan is due now.
    bool tocaLanzar() const;

private:
    void pasoEstado();
    void reescalarJefe();
    void deslizarEntrada();
    void irAlCentro();
    void rebotar();
};

// The boss as the boss level sets it up: built at {400, 100, 128, 128} with
// its window size one pixel off, so that its first update sizes it to the
// window. The caller appends it to the world's enemy list.
std::shared_ptr<Boss> crearJefe(GestorPompas& mundo);
