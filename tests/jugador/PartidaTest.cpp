// A player in the real first level: flies in, jumps and walks with the keyboard,
// in both looks, and the scroll into the second level. The captures in
// tests/out are for a person to look at.
#include <gtest/gtest.h>

#include <memory>

#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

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
