#pragma once
// The real game with a player test's own level: level 1's state, no frame
// pacing, the map written from records into a scratch folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "nivel/FixturaNivel.h"

// The level at 800 × 450: a row is 410/26 px, a column 25 px; the walls stand
// at x = 50 and x = 750.
constexpr float T = 40;
constexpr float R = 410.0f / 26;
constexpr float SUELO = T + 25 * R;     // top of a row-26 floor: 434.23
constexpr float EN_SUELO = SUELO - 16;  // centre of a player standing on it

class JuegoEnFixtura : public testing::Test {
protected:
    explicit JuegoEnFixtura(const std::string& carpetaNombre) : carpeta(carpetaNombre) {}

    CarpetaFixtura carpeta;
    std::unique_ptr<Juego> juego;
    GestorPompas* mundo = nullptr;

    void SetUp() override {
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
        juego->estadoJuego = ESTADO_NIVEL_1;
        mundo = juego->mundo.get();
    }
    void TearDown() override {
        entrada::soltarTodo();
        ventana::frameVacio();
        ventana::restaurarTamano();
    }

    void nivel(const std::string& registros) {
        juego->mapa.reiniciar("resources/mapa_nivel_1/bloque_pequeno.png", carpeta.mapa("mapa.txt", registros));
    }
    void frames(int n) { ventana::correrFrames(*juego, n); }

    // A player in play, dropped at (x, y) and left to land.
    void dejarCaerJugador(Jugador& j, float x, float y) {
        j.entrada = 0;
        j.destino = {x, y, 32, 32};
        j.enAire = j.cayendo = true;
        for (int i = 0; i < 300 && j.enAire; ++i) frames(1);
        ASSERT_FALSE(j.enAire);
    }
};
