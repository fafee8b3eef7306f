#pragma once
// The real game in a scratch working folder of its own (its own config.ini,
// the built-in factory settings), worked frame by frame with keys and pads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/AjustesCarpeta.h"
#include "harness/Entrada.h"
#include "harness/MandoVirtual.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

class PartidaEnCarpeta : public testing::Test {
protected:
    CarpetaDeJuego carpeta;
    std::unique_ptr<Juego> juego;

    void TearDown() override {
        juego.reset();
        entrada::soltarTodo();
        entrada::moverRaton(0, 0);
        if (IsWindowFullscreen()) ToggleFullscreen();
        ventana::frameVacio();
        ventana::restaurarTamano();
        SetTargetFPS(0);
    }

    // A new start of the program, on the title.
    void arrancar() {
        juego.reset();
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
    }
    void frames(int n) { ventana::correrFrames(*juego, n); }

    // A key down for one game frame, then up (seen up by the next frame).
    void tecla(int codigo) {
        ventana::tocar(*juego, codigo);
        ventana::frameVacio();
    }
    // A pad button down for one game frame, then up.
    void boton(MandoVirtual& mando, int codigo) {
        mando.pulsar(codigo);
        ventana::frameVacio();
        juego->paso();
        mando.soltar(codigo);
        ventana::frameVacio();
    }
    // A pad button held for n game frames.
    void mantener(MandoVirtual& mando, int codigo, int n) {
        mando.pulsar(codigo);
        ventana::frameVacio();
        frames(n);
        mando.soltar(codigo);
        ventana::frameVacio();
    }
    // Frames until the player has flown in and stands on the floor.
    void esperarEnSuelo(const Jugador& j) {
        for (int i = 0; i < 600 && (j.entrada != 0 || j.enAire); ++i) juego->paso();
        ASSERT_EQ(j.entrada, 0);
        ASSERT_FALSE(j.enAire);
    }
    // Saved under the repository's tests/out, not in the game's folder.
    void capturar(const std::string& nombre) {
        std::filesystem::current_path(carpeta.anterior);
        ventana::guardarCaptura(nombre);
        std::filesystem::current_path(carpeta.camino);
    }
    // From the title: a coin and the 1P key, then player 1 on the floor.
    void empezarConTeclado() {
        tecla(juego->creditos.teclaMoneda);
        tecla(juego->teclaJugar1);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        esperarEnSuelo(juego->jugador1);
    }
};
