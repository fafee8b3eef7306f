#pragma once
// A small level for enemy tests: a world, a map of blocks placed on the grid of
// the current window, the level frame's walls, and the players' rectangles the
// enemies read.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "enemigos/Enemigo.h"
#include "harness/Ventana.h"
#include "nivel/Mapa.h"
#include "nivel/MarcoNivel.h"
#include "pompas/GestorPompas.h"

struct Celdas {
    float columna, fila;
    int ancho, alto;
};

class Escena : public testing::Test {
protected:
    std::unique_ptr<GestorPompas> mundo = std::make_unique<GestorPompas>();
    Mapa mapa{"resources/mapa_nivel_1/bloque_pequeno.png", "resources/mapa_nivel_1/mapa.txt", 40.0f, 0.0f, 1};
    MarcoNivel marco{"resources/mapa_nivel_1/bloque_grande.png", 40.0f, 0.0f, 1};

    void TearDown() override { ventana::restaurarTamano(); }

    // Replaces the map's blocks (column, row, width, height on the 28 × 26 grid).
    void bloques(std::initializer_list<Celdas> celdas) {
        mapa.bloques.clear();
        for (const Celdas& c : celdas) {
            Bloque b;
            b.columna = c.columna;
            b.fila = c.fila;
            b.ancho = c.ancho;
            b.alto = c.alto;
            mapa.bloques.push_back(b);
        }
        mapa.colocarBloques(mapa.bloques);
    }
    const Bloque& bloque(std::size_t k) const { return mapa.bloques.at(k); }

    template <class T>
    std::shared_ptr<T> agregar(std::shared_ptr<T> e) {
        mundo->enemigos.push_back(e);
        return e;
    }

    // An enemy that has finished its glide, centred at (x, y).
    template <class T>
    std::shared_ptr<T> colocar(std::shared_ptr<T> e, float x, float y) {
        e->entrada = 0;
        e->destino.x = x;
        e->destino.y = y;
        return agregar(e);
    }
    // The centre y of an enemy standing on block k.
    float sobre(std::size_t k, float alto = 32) const { return bloque(k).arriba - alto / 2; }

    void jugador1(float x, float y) { mundo->estadoJ1.rect = {x, y, 32, 32}; }
    void jugador2(float x, float y) { mundo->estadoJ2.rect = {x, y, 32, 32}; }

    // Frames of the world's enemy step; blocks and walls follow the window.
    void paso(int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            marco.calcularMarco();
            mapa.colocarBloques(mapa.bloques);
            mundo->actualizarEnemigos(mapa, marco);
        }
    }
};
