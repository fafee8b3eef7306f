#pragma once
// The real game in a scratch folder with a replays folder of its own, both
// players the smart partner's so that games play themselves and score: for
// tests of what is recorded and of watching it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "comun/AreaJuego.h"
#include "config/AjustesCarpeta.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

inline bool jugando(const Juego& juego) {
    return juego.estadoJuego >= ESTADO_NIVEL_1 && juego.estadoJuego <= ESTADO_JEFE;
}

// A frame of the game with every step but the picture: long stretches of
// play stay quick.
inline void pasoSinDibujo(Juego& juego) {
    juego.actualizar();
    juego.prepararDibujo();
    juego.terminarDibujo();
    juego.estadoJuego = juego.siguienteEstado;
}

class PartidaQueSeGraba : public testing::Test {
protected:
    CarpetaDeJuego carpeta;
    std::unique_ptr<Juego> juego;
    std::string replays;

    void SetUp() override {
        replays = carpeta.ruta("replays");
        std::filesystem::create_directory(replays);
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
        juego->grabador.almacen.carpeta = replays;
        juego->opciones.ajustes.gameMode = 1;
        juego->opciones.ajustes.partner = COMPANERO_LISTO;
        juego->aplicarAjustes();
        juego->ambosCompaneros = true;
    }
    void TearDown() override {
        juego.reset();
        fijarAreaJuego({});
        entrada::soltarTodo();
        ventana::frameVacio();
    }
};
