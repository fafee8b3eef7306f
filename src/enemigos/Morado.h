#pragma once
#include "enemigos/Enemigo.h"

// The purple flyer: crosses the level diagonally and bounces off platforms and
// walls; in the "Dificil" mode a bounce now and then re-aims it at a player.
class Morado : public Enemigo {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Morado>(*this); }
    explicit Morado(const Nacimiento& n);

    Rectangle objetivo{};  // the player chosen this frame
    int haciaArriba = 0;   // 0 moving down, 1 moving up
    int tirada = 0;        // last roll, 1..100
    int umbralPersecucion = 90;

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void colisionBloque(Bloque& bloque, int indice) override;

private:
    void volar();
    void rebotar(int lado, const Bloque& bloque);
};
