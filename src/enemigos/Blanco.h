#pragma once
#include <memory>

#include "enemigos/Enemigo.h"
#include "pompas/EstadoJugador.h"  // up a floor: what the players publish, read to chase them

class GestorPompas;

// The hurry-up chaser: released when a level lasts too long, it floats through
// platforms and walls toward the nearer player in alternating legs of rest and
// movement along one axis. It kills a player it touches, cannot be trapped or
// hit by lightning, and vanishes as soon as either player is out.
class Blanco : public Enemigo {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Blanco>(*this); }
    Blanco(float escala, float alturaSalto, float pasoY, float pasoX, float fotogramasPorSegundo, Rectangle rect,
           const EstadoJugador* estadoJ1, const EstadoJugador* estadoJ2);

    enum Animacion : int { CAMINAR = 0, APARECER = 1 };  // APARECER also when vanishing
    static constexpr int DURACION_FASE = 180;  // a phase lasts one frame more
    static constexpr int COLUMNA_FINAL = 2;    // the appearing image hands over (or the chaser goes) here

    int contadorFase = 0;  // frames since the last switch between rest and movement
    bool moviendo = false;
    int ejeX = 0;  // ±1 on a horizontal leg
    int ejeY = 0;  // ±1 on a vertical leg
    bool recienCreado = true;
    const EstadoJugador* estadoJ1 = nullptr;
    const EstadoJugador* estadoJ2 = nullptr;

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void dibujar() const override;
    // It meets neither platforms nor walls.
    void comprobarSuelo() override {}
    void colisionBloque(Bloque&, int) override {}
    void colisionMarco(const MarcoNivel&) override {}

private:
    bool jugadorFuera() const;
    void cambiarFase(const Rectangle& objetivo);
    void acercarse(const Rectangle& objetivo);
    void animarBlanco();
};

// The chaser the world releases at the hurry-up: at the top middle of the
// level, reading the world's two player records. The caller appends it to the
// world's enemy list.
std::shared_ptr<Blanco> crearBlanco(GestorPompas& mundo);
