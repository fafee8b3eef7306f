#pragma once
// A world of its own for each test: no map unless the test gives one, no
// players unless the test publishes them, and the enemy step reduced to what
// the bubbles rely on (trapped enemies leave the list).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "nivel/Mapa.h"
#include "pompas/EnemigoPrueba.h"
#include "pompas/GestorPompas.h"
#include "harness/Carpeta.h"

class MundoPrueba : public testing::Test {
protected:
    std::unique_ptr<GestorPompas> mundo;
    std::unique_ptr<Mapa> mapa;

    void SetUp() override {
        mundo = std::make_unique<GestorPompas>();
        mundo->prepararNivel(4, 1000000);
        mundo->generador.establecerNivel(0);
        entrada::soltarTodo();
        ventana::frameVacio();
    }

    void TearDown() override {
        entrada::soltarTodo();
        ventana::frameVacio();
        ventana::restaurarTamano();
    }

    // Gives the world a map of the given records (column, row, width, height).
    Mapa& usarMapa(const std::string& registros) {
        const auto ruta = carpeta::unica("mundo_mapa.txt");
        std::ofstream(ruta) << registros;
        mapa = std::make_unique<Mapa>("resources/mapa_nivel_1/bloque_pequeno.png", ruta.string(), 40.0f, 0.0f, 1);
        std::filesystem::remove(ruta);
        mundo->mapa = mapa.get();
        return *mapa;
    }

    void quitarAtrapados() {
        auto& lista = mundo->enemigos;
        lista.erase(std::remove_if(lista.begin(), lista.end(), [](const auto& e) { return e->quitar; }),
                    lista.end());
    }

    void pasos(int n) {
        for (int i = 0; i < n; ++i) {
            mundo->actualizar();
            quitarAtrapados();
        }
    }

    std::shared_ptr<EnemigoPrueba> ponerEnemigo(int tipo, Rectangle r) {
        auto e = std::make_shared<EnemigoPrueba>(tipo, r);
        mundo->enemigos.push_back(e);
        return e;
    }

    std::shared_ptr<Pompa> soplar(Rectangle r, float velocidad, float distancia = 200, int vida = 600) {
        auto p = std::make_shared<Pompa>(Texture2D{}, r, velocidad, distancia, vida, true);
        mundo->pompas.push_back(p);
        return p;
    }

    std::shared_ptr<Pompa> flotante(Rectangle r, int vida = 600) {
        auto p = std::make_shared<Pompa>(Texture2D{}, r, 0.0f, 0.0f, vida, false);
        mundo->pompas.push_back(p);
        return p;
    }

    // A floating bubble holding an enemy, as a trap leaves them: the enemy is
    // marked for removal and out of the list.
    std::pair<std::shared_ptr<Pompa>, std::shared_ptr<EnemigoPrueba>> atrapada(Rectangle r, int tipo = TIPO_ROBOT,
                                                                               int vida = 600) {
        auto p = flotante(r, vida);
        auto e = std::make_shared<EnemigoPrueba>(tipo, r);
        e->quitar = true;
        p->contenido = tipo;
        p->fotograma = 3 * tipo;
        p->enemigo = e;
        return {p, e};
    }

    // Player 1 (or 2) falling onto the top of a bubble.
    static void caerSobre(EstadoJugador& j, const Rectangle& pompa) {
        j.rect = {pompa.x + 5, pompa.y - 10, 32, 32};  // feet 6 px below the bubble's top
        j.cayendo = true;
        j.orientacion = 3;
    }
};
