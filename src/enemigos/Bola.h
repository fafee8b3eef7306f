#pragma once
#include "enemigos/Enemigo.h"

// The ball a ghost throws: flies straight along its floor, kills a player it
// touches, cannot be trapped, bursts on a platform or a wall.
class Bola : public Enemigo {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Bola>(*this); }
    Bola(float escala, float alturaSalto, float pasoY, float pasoX, float fotogramasPorSegundo, Rectangle destino,
         bool haciaDerecha, int ultimoAncho, int ultimoAlto, Vector2 pivote);

    enum Animacion : int { VOLAR = 0, REVENTAR = 1 };

    double unidad = 1.0;  // the window's scale: width / 32

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void colisionBloque(Bloque& bloque, int indice) override;
    void colisionMarco(const MarcoNivel& marco) override;

    void reventar();
};
