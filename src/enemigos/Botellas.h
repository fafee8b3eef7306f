#pragma once

#include "enemigos/Enemigo.h"

// A bottle of the boss's fan: flies in a straight line from the boss's centre,
// kills a player it touches, cannot be trapped and is not hit by lightning. It
// vanishes at a side wall, or on landing on or running into the side of the
// level's first or last platform (the only two the world shows it).
class Botellas : public Enemigo {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Botellas>(*this); }
    // `numero` is the bottle's place in the fan (1-5); `haciaDerecha` 1 flies
    // right, 0 left. The rectangle is already in window pixels.
    Botellas(float escala, float pasoY, float pasoX, float fotogramasPorSegundo, Rectangle rect, int numero,
             int haciaDerecha);

    static constexpr int ANCHO_ORIGEN = 16;

    double unidadX = 1.0;  // the window's scale: width / 32
    double unidadY = 1.0;

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void comprobarSuelo() override;
    void colisionBloque(Bloque& bloque, int indice) override;
    void colisionMarco(const MarcoNivel& marco) override;

    // A bottle reaching either wall is gone.
    void chocarParedes(float paredIzquierda, float paredDerecha);
    // Out of the window for good: more than two of its sizes past an edge.
    bool perdida() const;
};
