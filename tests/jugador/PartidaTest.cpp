// A player in the real first level: flies in, jumps and walks with the keyboard,
// in both looks, and the scroll into the second level. The captures in
// tests/out are for a person to look at.
#include <gtest/gtest.h>

#include <memory>

#include "harness/Entrada.h"
#include "frutas/Frutas.h"
#include "harness/Ventana.h"
#include "jugador/JuegoEnFixtura.h"
#include "main/Juego.h"

namespace {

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

    // Under the ledge of row 22 (columns 6-10) a jump reaches it.
    entrada::pulsar(KEY_RIGHT);
    ventana::correrFrames(*juego, 50);
    entrada::soltar(KEY_RIGHT);
    ASSERT_FALSE(j1.enAire);
    entrada::pulsar(KEY_UP);
    ventana::correrFrames(*juego, 20);
    entrada::soltar(KEY_UP);
    ventana::guardarCaptura("nivel1_25d_salto");
    while (j1.enAire) ventana::correrFrames(*juego, 1);
    EXPECT_NEAR(j1.destino.y, T + 21 * R - 16, 1e-3);

    // Walking right off its end drops it back to the floor.
    estiloPlano(*juego, true);
    entrada::pulsar(KEY_RIGHT);
    ventana::correrFrames(*juego, 70);
    entrada::soltar(KEY_RIGHT);
    ventana::guardarCaptura("nivel1_plano_andando");
    while (j1.enAire) ventana::correrFrames(*juego, 1);
    EXPECT_GT(j1.destino.x - 16, 300);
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
    juego->records.rutaArchivo = juego->mundo->marcador.rutaArchivo;
    Jugador& j1 = juego->jugador1;
    juego->creditos.creditos = 1;
    j1.destino = {300, 300, 32, 32};
    entrada::pulsar(KEY_ONE);
    ventana::correrFrames(*juego, 1);
    entrada::soltar(KEY_ONE);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    EXPECT_TRUE(juego->mapa.rondaActiva);
    EXPECT_EQ(j1.destino.x, 750);
    EXPECT_EQ(j1.aparicion.x, 100);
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
    ASSERT_TRUE(ventana::hastaElTitulo(*juego));
    EXPECT_EQ(j1.vidas, 2);
    EXPECT_EQ(j1.entrada, 2);
    EXPECT_FALSE(j1.muerto || j1.muerteTerminada);
    EXPECT_EQ(j1.destino.x, 750);
    EXPECT_EQ(juego->marco.textoNivel, "1");
}

namespace {

// The first level played to its end with player 1's own keys: it faces an
// enemy and blows, touches the bubble that holds it to pop it, and walks into
// the fruit it leaves. Where it stands is set by the test (a player would walk
// there); every action is the game's own.
class NivelUnoJugado {
public:
    explicit NivelUnoJugado(Juego& j) : juego(j), mundo(*j.mundo), yo(j.jugador1) {}

    bool jugarHastaElFin(int maxFrames) {
        for (int f = 0; f < maxFrames && !mundo.nivelTerminado; ++f) {
            yo.vidas = 9;  // the test is about the level, not about surviving it
            if (yo.entrada == 0 && !yo.muerto && f % 20 == 0) actuar();
            juego.paso();
        }
        return mundo.nivelTerminado;
    }

    int atrapados = 0;
    int reventadas = 0;
    int frutasCogidas = 0;

private:
    Juego& juego;
    GestorPompas& mundo;
    Jugador& yo;

    void colocar(float x, float y) {
        yo.destino.x = x;
        yo.destino.y = y;
    }

    void actuar() {
        if (cogerFruta() || reventarPompa()) return;
        soplarAUnEnemigo();
    }
    bool cogerFruta() {
        // Copies, not references: the frame played below may erase from the list.
        for (std::shared_ptr<Frutas> f : mundo.frutas) {
            if (f->cogidaJ1 || f->terminada) continue;
            // Walking in from the side: the edges must cross.
            colocar(f->destino.x + 8, f->destino.y);
            juego.paso();
            if (f->cogidaJ1) ++frutasCogidas;
            return true;
        }
        return false;
    }
    bool reventarPompa() {
        for (std::shared_ptr<Pompa> p : mundo.pompas) {
            if (!p->enemigo || p->explotando() || p->movimiento != POMPA_FLOTANDO) continue;
            colocar(p->destino.x, p->destino.y);
            juego.paso();
            if (p->explotando()) ++reventadas;
            return true;
        }
        return false;
    }
    void soplarAUnEnemigo() {
        for (const auto& e : mundo.enemigos) {
            if (e->entrada != 0 || e->muriendo || e->quitar || !e->atrapable()) continue;
            const bool aLaDerecha = e->destino.x > 400;
            colocar(e->destino.x + (aLaDerecha ? -60.0f : 60.0f), e->destino.y);
            ventana::tocar(juego, aLaDerecha ? KEY_RIGHT : KEY_LEFT);
            const std::size_t antes = mundo.enemigos.size();
            ventana::tocar(juego, KEY_SPACE);
            ventana::correrFrames(juego, 15);
            if (mundo.enemigos.size() < antes) ++atrapados;
            return;
        }
    }
};

}  // namespace

TEST(Partida, ElPrimerNivelSeJuegaHastaSuFinSoplandoReventandoYComiendo) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    ventana::tocar(*juego, juego->creditos.teclaMoneda);
    juego->paso();
    ventana::tocar(*juego, juego->teclaJugar1);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);

    NivelUnoJugado partida(*juego);
    const unsigned int puntosAntes = juego->mundo->marcador.puntosJ1;
    EXPECT_TRUE(partida.jugarHastaElFin(20000));
    EXPECT_EQ(juego->mundo->enemigosRestantes, 0);
    EXPECT_GE(partida.atrapados, 4);
    EXPECT_GE(partida.reventadas, 1);
    EXPECT_GE(partida.frutasCogidas, 1);
    EXPECT_GT(juego->mundo->marcador.puntosJ1, puntosAntes);
    // The next frame begins the change to level 2.
    juego->paso();
    EXPECT_FALSE(juego->partida.rondaActiva);
    EXPECT_TRUE(juego->mapa.cambiando);
    entrada::soltarTodo();
    ventana::frameVacio();
}
