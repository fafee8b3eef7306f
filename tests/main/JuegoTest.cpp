#include "main/Juego.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/AjustesCarpeta.h"
#include "harness/Ventana.h"

TEST(Juego, ArrancaEnElTituloConElNivel1Listo) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_TRUE(juego->partida.rondaActiva);
    EXPECT_FALSE(juego->mapa.bloques.empty());
    ventana::correrFrames(*juego, 10);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
}

// An installed game keeps its settings and its high score in the player's
// folder: both are read from the file it is given, and a save made there
// keeps the high score beside the settings.
TEST(Juego, AjustesYRecordDelArchivoQueSeLeDa) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta.ruta("spumora/config.ini");
    std::filesystem::create_directory(carpeta.ruta("spumora"));
    carpeta.escribir("spumora/config.ini", "[score]\nhigh_score=45678\n[global]\nGame_mode=1\n");
    auto juego = std::make_unique<Juego>(ruta);
    SetTargetFPS(0);
    EXPECT_EQ(juego->mundo->marcador.record, 45678u);
    EXPECT_EQ(juego->opciones.ajustes.gameMode, 1);
    ASSERT_TRUE(juego->opciones.guardar());
    EXPECT_NE(carpeta.leer("spumora/config.ini").find("high_score=45678"), std::string::npos);
    EXPECT_NE(carpeta.leer("spumora/config.ini").find("play1="), std::string::npos);
}
