#pragma once
#include "enemigos/Caminante.h"

// The walking enemy: patrols under gravity, falls off edges, turns at walls
// and blocks, leaps gaps toward a level player and jumps up to platforms.
class Robot : public Caminante {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Robot>(*this); }
    explicit Robot(const Nacimiento& n);

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void colisionBloque(Bloque& bloque, int indice) override;

private:
    void moverse(const Rectangle& objetivo);
    void reglasOriginal(const Rectangle& objetivo);
    void reglasDificil(const Rectangle& objetivo);
    void caminar(const Rectangle& objetivo);
    void saltoArriba(int lado, const Rectangle& objetivo);
    void envolver();
};
