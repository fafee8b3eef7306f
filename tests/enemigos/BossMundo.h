#pragma once
// The boss level for the boss's, the bottles' and the chaser's tests: a world,
// the shipped boss map placed on the current window, and frames of the
// world's enemy step. The boss times its fans and its trapped phase on the
// monotonic millisecond clock; here every frame stands for 1/60 s of it, so
// minutes of play take as long as the machine needs and always run alike.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "comun/Reloj.h"
#include "enemigos/Boss.h"
#include "frutas/Frutas.h"
#include "harness/Ventana.h"
#include "nivel/Mapa.h"
#include "nivel/MarcoNivel.h"
#include "pompas/GestorPompas.h"

class BossMundo : public testing::Test {
protected:
    std::unique_ptr<GestorPompas> mundo = std::make_unique<GestorPompas>();
    Mapa mapa{"resources/mapa_boss/bloque_pequeno.png", "resources/mapa_boss/mapa.txt", 40.0f, 0.0f, 1};
    MarcoNivel marco{"resources/mapa_boss/bloque_grande.png", 40.0f, 0.0f, 11};

    void TearDown() override { ventana::restaurarTamano(); }

    // The boss as the level set-up places it.
    std::shared_ptr<Boss> jefe() {
        auto b = crearJefe(*mundo);
        mundo->enemigos.push_back(b);
        return b;
    }
    // A boss past its glide, centred at (x, y) and sized for the window.
    std::shared_ptr<Boss> jefeEn(float x, float y) {
        auto b = jefe();
        paso();
        b->entrada = 0;
        b->destino.x = x;
        b->destino.y = y;
        quitarBotellas();
        return b;
    }
    void quitarBotellas() {
        auto& l = mundo->enemigos;
        for (std::size_t i = 0; i < l.size();)
            if (l[i]->tipo == TIPO_BOTELLA)
                l.erase(l.begin() + static_cast<long>(i));
            else
                ++i;
    }
    int contar(int tipo) const {
        int n = 0;
        for (const auto& e : mundo->enemigos) n += e->tipo == tipo;
        return n;
    }

    const Bloque& techo() const { return mapa.bloques.front(); }
    const Bloque& suelo() const { return mapa.bloques.back(); }

    // Time passes for the bosses beyond the frames' own.
    void pasarTiempo(long long ms) {
        for (auto& [jefe, m] : marcas) {
            m.botella -= ms;
            m.atrapado -= ms;
        }
    }

    // Frames of play: the frame and the map follow the window, then the
    // world's enemy step.
    void paso(int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            marco.calcularMarco();
            mapa.colocarBloques(mapa.bloques);
            ajustarRelojes();
            mundo->actualizarEnemigos(mapa, marco);
            anotarRelojes();
            ++fotograma;
        }
    }

    // Draws one frame of the level's enemies, alone on black or over the
    // level's walls and platforms as the game shows them.
    void dibujar(bool conNivel = false) {
        BeginDrawing();
        ClearBackground(BLACK);
        if (conNivel) {
            marco.dibujarIzquierda();
            mapa.dibujar();
            marco.dibujarDerecha();
        }
        for (const auto& e : mundo->enemigos) e->dibujar();
        EndDrawing();
    }

private:
    long long fotograma = 0;

    // Play time of a frame: 1000 ms over 60 frames, remainders kept.
    long long ahora() const { return fotograma * 1000 / 60; }
    // A boss's fan or trap is taken to happen half a frame into its frame, so
    // a ten-second wait ends on the 601st frame after it, never on a
    // millisecond the machine happened to take between two readings.
    static constexpr long long MEDIO_FOTOGRAMA = 8;

    // Each boss's marks in play time, and what was last written into it
    // (held by owner, so a boss erased from the list is never mistaken for
    // a new one).
    struct Marcas {
        long long botella, atrapado, escritaBotella, escritaAtrapado;
    };
    std::map<std::shared_ptr<Enemigo>, Marcas> marcas;

    void ajustarRelojes() {
        const long long real = milisegundos();
        for (const auto& e : mundo->enemigos) {
            if (e->tipo != TIPO_JEFE) continue;
            auto& b = static_cast<Boss&>(*e);
            auto it = marcas.try_emplace(e, Marcas{ahora(), ahora(), 0, 0}).first;
            Marcas& m = it->second;
            m.escritaBotella = b.ultimaBotella = real - (ahora() - m.botella);
            m.escritaAtrapado = b.inicioAtrapado = real - (ahora() - m.atrapado);
        }
    }
    void anotarRelojes() {
        for (auto& [jefe, m] : marcas) {
            const auto& b = static_cast<const Boss&>(*jefe);
            if (b.ultimaBotella != m.escritaBotella) m.botella = ahora() + MEDIO_FOTOGRAMA;
            if (b.inicioAtrapado != m.escritaAtrapado) m.atrapado = ahora() + MEDIO_FOTOGRAMA;
        }
    }
};
