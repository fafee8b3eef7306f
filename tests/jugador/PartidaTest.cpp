// A player in the real first level: flies in, jumps and walks with the keyboard,
// in both looks, and the scroll into the second level. The captures in
// tests/out are for a person to look at.
#include <gtest/gtest.h>

#include <memory>

#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "frutas/Frutas.h"
#include "main/Juego.h"
#include "nivel/FixturaNivel.h"

namespace {

constexpr float T = 40;
constexpr float R = 410.0f / 26;

void estiloPlano(Juego& juego, bool plano) {
    juego.marco.estiloPlano = plano;
    juego.mapa.estiloPlano = plano;
}

}  // namespace

TEST(Partida, VolarSaltarYAndarEnElPrimerNivelYPasarAlSegundo) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    Jugador& j1 = juego->jugador1;
    juego->estadoJuego = ESTADO_NIVEL_1;
    juego->mapa.mostrarRonda(1);

    ventana::correrFrames(*juego, 120);
    EXPECT_TRUE(juego->mapa.rondaVisible);
    ventana::guardarCaptura("nivel1_25d_vuelo_y_cartel");
    while (j1.entrada != 0) ventana::correrFrames(*juego, 1);
    ventana::correrFrames(*juego, 10);
    // On the left floor (columns 1-12 of row 26).
    ASSERT_FALSE(j1.enAire);
    EXPECT_NEAR(j1.destino.y, T + 25 * R - 16, 1e-3);

    // A jump reaches the ledge of row 21 above it.
    entrada::pulsar(KEY_UP);
    ventana::correrFrames(*juego, 20);
    entrada::soltar(KEY_UP);
    ventana::guardarCaptura("nivel1_25d_salto");
    while (j1.enAire) ventana::correrFrames(*juego, 1);
    EXPECT_NEAR(j1.destino.y, T + 20 * R - 16, 1e-3);

    // Walking right off its end drops it back to the floor.
    estiloPlano(*juego, true);
    entrada::pulsar(KEY_RIGHT);
    ventana::correrFrames(*juego, 40);
    entrada::soltar(KEY_RIGHT);
    ventana::guardarCaptura("nivel1_plano_andando");
    while (j1.enAire) ventana::correrFrames(*juego, 1);
    EXPECT_GT(j1.destino.x - 16, 150);
    EXPECT_NEAR(j1.destino.y, T + 25 * R - 16, 1e-3);

    // A bubble blown the way it faces.
    entrada::pulsar(KEY_SPACE);
    ventana::correrFrames(*juego, 1);
    entrada::soltar(KEY_SPACE);
    ventana::correrFrames(*juego, 20);
    ASSERT_EQ(juego->mundo->pompas.size(), 1u);
    EXPECT_GT(juego->mundo->pompas[0]->destino.x, j1.destino.x + 50);
    ventana::guardarCaptura("nivel1_plano_soplando");

    // The scroll into level 2, both halves together.
    juego->marco.cambiarNivel("resources/mapa_nivel_2/bloque_grande.png", 2);
    juego->mapa.cambiarNivel("resources/mapa_nivel_2/bloque_pequeno.png", "resources/mapa_nivel_2/mapa.txt");
    ventana::correrFrames(*juego, 60);
    ventana::guardarCaptura("cambio_1_a_2_plano");
    estiloPlano(*juego, false);
    ventana::correrFrames(*juego, 30);
    ventana::guardarCaptura("cambio_1_a_2_25d");
    ventana::correrFrames(*juego, 29);
    EXPECT_TRUE(juego->marco.cambiando && juego->mapa.cambiando);
    ventana::correrFrames(*juego, 1);
    EXPECT_FALSE(juego->marco.cambiando || juego->mapa.cambiando);
    EXPECT_EQ(juego->marco.textoNivel, "2");
    EXPECT_EQ(juego->mapa.bloques.size(), Mapa::leerMapa("resources/mapa_nivel_2/mapa.txt").size());
    ventana::guardarCaptura("nivel2_25d");
}

// From the start key to the game over and back to the title, as far as the
// players take part: placed at the start, lives counted, out for good with
// no life left, a new game ready afterwards.
TEST(Partida, EmpezarPerderYVolverAEmpezar) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    // The end of the game stores the high score: not in the repository's config.ini.
    CarpetaFixtura carpeta{"partida"};
    juego->mundo->marcador.rutaArchivo = (carpeta.dir / "config.ini").string();
    Jugador& j1 = juego->jugador1;
    juego->creditos.creditos = 1;
    j1.destino = {300, 300, 32, 32};
    entrada::pulsar(KEY_ONE);
    ventana::correrFrames(*juego, 1);
    entrada::soltar(KEY_ONE);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    EXPECT_TRUE(juego->mapa.rondaActiva);
    EXPECT_EQ(j1.destino.x, 750);
    EXPECT_EQ(j1.aparicionJ1.x, 100);
    while (j1.entrada != 0) ventana::correrFrames(*juego, 1);
    ventana::correrFrames(*juego, 20);

    // A fruit that takes the score past 30000 gives a spare life.
    juego->mundo->marcador.puntosJ1 = 29900;
    auto fruta = std::make_shared<Frutas>();
    fruta->destino = {j1.destino.x + 10, j1.destino.y, 32, 32};
    fruta->puntos = 500;
    juego->mundo->frutas.push_back(fruta);
    ventana::correrFrames(*juego, 1);
    EXPECT_EQ(j1.vidas, 3);
    ventana::correrFrames(*juego, 1);  // the indicator follows on the next frame
    EXPECT_EQ(juego->contadorVida.vidasJ1, 3);

    // The last death ends the game.
    j1.vidas = 0;
    j1.muerto = true;
    j1.animacion = ANIM_MORIR;
    int n = 0;
    while (juego->estadoJuego != ESTADO_FINAL && n < 400) {
        ventana::correrFrames(*juego, 1);
        ++n;
    }
    ASSERT_EQ(juego->estadoJuego, ESTADO_FINAL);
    EXPECT_EQ(juego->pantallaFinal.nivelAlcanzado, 1);
    n = 0;
    while (juego->estadoJuego != ESTADO_TITULO && n < 700) {
        ventana::correrFrames(*juego, 1);
        ++n;
    }
    ASSERT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(j1.vidas, 2);
    EXPECT_EQ(j1.entrada, 2);
    EXPECT_FALSE(j1.muerto || j1.muerteTerminada);
    EXPECT_EQ(j1.destino.x, 750);
    EXPECT_EQ(juego->marco.textoNivel, "1");
}
