#pragma once
// A stand-in enemy kind for the world's tests: it stays where it is put and
// counts its updates; drawn as a coloured square.
#include "enemigos/Enemigo.h"

class EnemigoPrueba : public Enemigo {
public:
    explicit EnemigoPrueba(int tipo_, Rectangle d = {400, 300, 32, 32}) {
        tipo = tipo_;
        destino = d;
        pivote = {d.width / 2, d.height / 2};
    }

    int actualizaciones = 0;

    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<EnemigoPrueba>(*this); }

    void actualizar(const Rectangle&, const Rectangle&) override { ++actualizaciones; }
    void dibujar() const override { DrawRectanglePro(destino, pivote, 0, muriendo ? GRAY : ORANGE); }
    void comprobarSuelo() override {}
    void colisionBloque(Bloque&, int) override {}
    void colisionMarco(const MarcoNivel&) override {}
};
