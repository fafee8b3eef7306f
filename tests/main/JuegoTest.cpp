#include "main/Juego.h"

#include <gtest/gtest.h>

#include <memory>

#include "harness/Ventana.h"

TEST(Juego, ArrancaEnElTituloConElNivel1Listo) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_TRUE(juego->rondaActiva);
    EXPECT_FALSE(juego->mapa.bloques.empty());
    ventana::correrFrames(*juego, 10);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
}
