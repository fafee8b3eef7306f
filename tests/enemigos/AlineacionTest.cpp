// The levels' rosters built into the world, and how they move on their maps.
#include "enemigos/Alineacion.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "enemigos/Boss.h"
#include "enemigos/Escena.h"
#include "harness/AjustesGuardados.h"
#include "harness/Entrada.h"
#include "main/Juego.h"
#include "nivel/TablaNiveles.h"

namespace {

// Rosters builds on Escena's world, map and frame, adding a way to load any level's map and a
// full-scene draw for saved captures.
class Rosters : public Escena {
protected:
    // Reads the level's map file and places its blocks for the current window, so enemies stepped
    // afterwards have walls and platforms to land on.
    void cargarNivel(int n) {
        mapa.bloques = Mapa::leerMapa(datosNivel(n).ruta("mapa.txt"));
        mapa.colocarBloques(mapa.bloques);
    }

    // The level as a person sees it: walls, platforms, the player's place, the enemies.
    void dibujarEscena() {
        BeginDrawing();
        ClearBackground(BLACK);
        marco.dibujarIzquierda();
        mapa.dibujar();
        marco.dibujarDerecha();
        const Rectangle& j = mundo->estadoJ1.rect;
        DrawRectangleLinesEx({j.x - j.width / 2, j.y - j.height / 2, j.width, j.height}, 2, GREEN);
        mundo->dibujarEnemigos();
        EndDrawing();
    }
};

}  // namespace

// For every level up to NIVEL_JEFE and both AI modes, checks the list Alineacion::crear fills:
// ordinary levels must match their roster entry by entry, in order, and the boss level must hold
// exactly one Boss.
TEST_F(Rosters, CadaNivelCreaSuRosterParaEntrarPlaneando) {
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        for (int modo : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "level " << n << " mode " << modo);
            // The list is emptied before each call, so the size check counts only what this call
            // of crear put there.
            mundo->enemigos.clear();
            Alineacion::crear(n, *mundo, modo);
            const auto& roster = datosNivel(n).roster;
            if (n == NIVEL_JEFE) {
                // The boss alone, set to size itself to the window on its first update.
                ASSERT_EQ(mundo->enemigos.size(), 1u);
                // The cast to a reference throws std::bad_cast if the single enemy is not a Boss,
                // which fails the test.
                const auto& jefe = dynamic_cast<const Boss&>(*mundo->enemigos[0]);
                EXPECT_EQ(jefe.tipo, TIPO_JEFE);
                EXPECT_EQ(jefe.vida, 100);
                EXPECT_EQ(jefe.ultimoAncho, 799);
                EXPECT_EQ(jefe.ultimoAlto, 449);
                EXPECT_EQ(jefe.destino.x, 400);
                EXPECT_EQ(jefe.destino.y, 100);
                // The boss level's roster is never compared with the list.
                continue;
            }
            ASSERT_EQ(mundo->enemigos.size(), roster.size());
            for (std::size_t i = 0; i < roster.size(); ++i) {
                const Enemigo& e = *mundo->enemigos[i];
                EXPECT_EQ(e.tipo, roster[i].tipo);
                EXPECT_TRUE(e.atrapable());
                EXPECT_EQ(e.rectAparicion.x, roster[i].aparicion.x);
                EXPECT_EQ(e.rectAparicion.y, roster[i].aparicion.y);
                EXPECT_EQ(e.alturaSalto, roster[i].alturaSalto);
                EXPECT_EQ(e.entrada, 2);
                EXPECT_EQ(e.destino.x, 400);
                EXPECT_EQ(e.destino.y, 50);
                EXPECT_EQ(e.mundo, mundo.get());
                // Mode 0 must give modoOriginal true, and mode 1 false.
                EXPECT_EQ(e.modoOriginal, modo == 0);
            }
        }
    }
}

// The player's own config.ini is put back after each test.
class RostersJuego : public testing::Test {
protected:
    AjustesGuardados ajustesDelJugador;
    // Releases every key and runs one empty frame, so no key held down by a test is still pressed
    // in the next.
    void TearDown() override {
        entrada::soltarTodo();
        ventana::frameVacio();
    }
};

TEST_F(RostersJuego, LosRobotsDelNivel1TomanElModoGuardado) {
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        // The temporary stream is closed at the end of this statement, so config.ini is fully
        // written before Juego is built and reads the mode.
        std::ofstream("config.ini") << "[global]\nIA_mode=" << modo << "\n";
        auto juego = std::make_unique<Juego>();
        // A target of 0 removes raylib's frame cap, so the test's frames run as fast as the
        // machine allows.
        SetTargetFPS(0);
        ASSERT_EQ(juego->mundo->enemigos.size(), 4u);
        for (const auto& e : juego->mundo->enemigos) EXPECT_EQ(e->modoOriginal, modo == 0);
    }
}

TEST_F(RostersJuego, LosRobotsDelNivel1EsperanEnElMundoYEntranAlEmpezar) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    const auto& enemigos = juego->mundo->enemigos;
    ASSERT_EQ(enemigos.size(), 4u);
    for (const auto& e : enemigos) {
        EXPECT_EQ(e->tipo, TIPO_ROBOT);
        EXPECT_EQ(e->mundo, juego->mundo.get());
        EXPECT_EQ(e->entrada, 2);
    }
    EXPECT_EQ(enemigos[3]->rectAparicion.width, 36);
    // On the title they wait; a coin and the start key bring them in.
    ventana::correrFrames(*juego, 30);
    // Thirty title frames later the first robot's glide counter has not moved.
    EXPECT_EQ(enemigos[0]->entradaContador, 0);
    // The coin key, then the start key: each is pressed for one game step and released with an
    // empty frame after it, so the game sees two separate presses.
    for (int tecla : {juego->creditos.teclaMoneda, juego->teclaJugar1}) {
        entrada::pulsar(tecla);
        juego->paso();
        entrada::soltar(tecla);
        ventana::frameVacio();
    }
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    // 180 frames of level 1 are enough for every robot to finish its glide, which takes entrada
    // from 2 to 0.
    ventana::correrFrames(*juego, 180);
    for (const auto& e : enemigos) EXPECT_EQ(e->entrada, 0);
    ventana::correrFrames(*juego, 60);
    ventana::guardarCaptura("enemigos_juego_nivel_1");
}

// Levels 1, 2, 4 and 5, in mode 0, on their own maps.
TEST_F(Rosters, LosEnemigosDeLosNiveles1245SeMuevenEnSusMapas) {
    for (int n : {1, 2, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "level " << n);
        mundo->enemigos.clear();
        cargarNivel(n);
        Alineacion::crear(n, *mundo, 0);
        const std::size_t cuantos = mundo->enemigos.size();
        // A copy of the pointers keeps indices aligned with the roster and keeps each enemy
        // readable even if the world's list later grows, for instance with thrown balls, or loses
        // entries.
        std::vector<std::shared_ptr<Enemigo>> propios(mundo->enemigos.begin(), mundo->enemigos.end());
        // Player 1 on the first block of the floor, near the left wall.
        jugador1(100, sobre(0));
        paso(180);
        for (std::size_t i = 0; i < cuantos; ++i) {
            EXPECT_EQ(propios[i]->entrada, 0);
            // After the glide each enemy stands at its roster spawn x, within 0.01.
            EXPECT_NEAR(propios[i]->destino.x, datosNivel(n).roster[i].aparicion.x, 1e-2);
        }
        // Path length walked by each enemy, summed over the 900 frames below.
        std::vector<float> recorrido(cuantos, 0);
        bool bola = false;
        for (int f = 0; f < 900; ++f) {
            std::vector<Vector2> antes;
            for (auto& e : propios) antes.push_back({e->destino.x, e->destino.y});
            paso();
            if (f == 300) {
                dibujarEscena();
                ventana::guardarCaptura("enemigos_nivel_" + std::to_string(n));
            }
            for (std::size_t i = 0; i < cuantos; ++i) {
                const Enemigo& e = *propios[i];
                // Each centre stays at least half its width inside the span from x 50 to x 750,
                // with 0.001 of slack.
                ASSERT_GE(e.destino.x, 50 + e.destino.width / 2 - 1e-3);
                ASSERT_LE(e.destino.x, 750 - e.destino.width / 2 + 1e-3);
                // Frames that wrap from the bottom to the top do not count.
                if (std::fabs(e.destino.y - antes[i].y) < 50)
                    recorrido[i] += std::hypot(e.destino.x - antes[i].x, e.destino.y - antes[i].y);
                if (e.tipo == TIPO_ROBOT || e.tipo == TIPO_FANTASMA) {
                    if (!e.enAire && !e.saltando) {
                        // A robot or ghost that is neither airborne nor jumping has its centre
                        // exactly 16 above the top of the platform it stands on.
                        EXPECT_FLOAT_EQ(e.destino.y, e.plataformaActual.arriba - 16);
                    }
                }
            }
            // Scans the whole list, not only the copied roster, so a TIPO_INVENCIBLE created
            // during play is seen.
            for (auto& e : mundo->enemigos) bola = bola || e->tipo == TIPO_INVENCIBLE;
        }
        // Nobody was removed: nothing killed them.
        for (auto& e : propios) EXPECT_FALSE(e->quitar);
        // Over 900 frames each enemy must have walked more than 200 pixels.
        for (std::size_t i = 0; i < cuantos; ++i) EXPECT_GT(recorrido[i], 200) << "enemy " << i << " hardly moved";
        // The ghosts of level 5 find the player on their floor and throw at him.
        EXPECT_EQ(bola, n == 5);
    }
}
