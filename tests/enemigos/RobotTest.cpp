// The walker: falling, landing, patrolling, turning, and its three jumps.
#include "enemigos/Robot.h"

#include <algorithm>
#include <cmath>

#include "enemigos/Alineacion.h"
#include "enemigos/Escena.h"

namespace {

class RobotEscena : public Escena {
protected:
    std::shared_ptr<Robot> robot(float x, float y, int modo = 0) {
        return colocar(std::make_shared<Robot>(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, Rectangle{x, y, 32, 32},
                                                          mundo.get(), modo}),
                       x, y);
    }
    // A robot dropped just above block k that has landed on it, its probes set.
    std::shared_ptr<Robot> aterrizado(float x, std::size_t k, int modo = 0) {
        auto r = robot(x, sobre(k) - 3, modo);
        for (int f = 0; f < 5 && r->enAire; ++f) paso();
        EXPECT_TRUE(sobreBloque(*r, k));
        return r;
    }
    bool sobreBloque(const Enemigo& e, std::size_t k) const {
        return !e.enAire && e.destino.y == sobre(k) && e.plataformaActual.izquierda == bloque(k).izquierda &&
               e.plataformaActual.arriba == bloque(k).arriba;
    }
};

}  // namespace

TEST_F(RobotEscena, LosRobotsDelNivel1BajanPorUnMapaEscalonadoHastaElJugador) {
    // Tiers of bars five rows apart down to a floor with a gap in the middle.
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo ? "Dificil" : "Original");
        mundo->enemigos.clear();
        bloques({{1, 26, 12, 1}, {17, 26, 12, 1}, {1, 21, 4, 1}, {10, 21, 10, 1}, {25, 21, 4, 1},
                 {4, 16, 4, 1}, {11, 16, 8, 1}, {22, 16, 4, 1}, {1, 11, 4, 1}, {10, 11, 10, 1},
                 {25, 11, 4, 1}, {11, 6, 8, 1}, {1, 1, 10, 1}, {19, 1, 10, 1}});
        Alineacion::crear(1, *mundo, modo);
        ASSERT_EQ(mundo->enemigos.size(), 4u);
        // Player 1 stands on the floor at the left.
        jugador1(100, sobre(0));
        paso(180);
        const Rectangle aparicion[] = {{470, 60, 32, 32}, {420, 160, 32, 32}, {400, 30, 32, 32}, {400, 70, 36, 32}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(mundo->enemigos[i]->entrada, 0);
            EXPECT_NEAR(mundo->enemigos[i]->destino.x, aparicion[i].x, 1e-3);
            EXPECT_NEAR(mundo->enemigos[i]->destino.y, aparicion[i].y, 1e-3);
        }
        bool aterrizo[4] = {};
        bool salto = false;
        float xMin[4], xMax[4];
        std::fill(xMin, xMin + 4, 1e9f);
        std::fill(xMax, xMax + 4, -1e9f);
        for (int f = 0; f < 1500; ++f) {
            paso();
            for (int i = 0; i < 4; ++i) {
                const Robot& e = static_cast<const Robot&>(*mundo->enemigos[i]);
                salto = salto || e.saltoHuecoIzquierda || e.saltoHuecoDerecha;
                ASSERT_GE(e.destino.x - e.destino.width / 2, 50 - 1e-3);
                ASSERT_LE(e.destino.x + e.destino.width / 2, 750 + 1e-3);
                if (!e.enAire && !e.saltando) {
                    aterrizo[i] = true;
                    // Standing exactly on the platform it landed on.
                    EXPECT_FLOAT_EQ(e.destino.y, e.plataformaActual.arriba - 16);
                }
                xMin[i] = std::min(xMin[i], e.destino.x);
                xMax[i] = std::max(xMax[i], e.destino.x);
            }
        }
        EXPECT_TRUE(salto) << "someone had to leap the gap in the floor";
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(aterrizo[i]);
            EXPECT_GT(xMax[i] - xMin[i], 300) << "it should patrol across the level";
            // Down platform by platform and over the gap in the floor, each ends
            // next to the player on his piece of floor.
            EXPECT_FLOAT_EQ(mundo->enemigos[i]->destino.y, sobre(0));
            EXPECT_NEAR(mundo->enemigos[i]->destino.x, 100 + 15, 2.0f);
        }
    }
}

TEST_F(RobotEscena, LosRobotsDelNivel1EsperanEnSuNidoLejosDelJugador) {
    // The level-1 map as the game reads it: the robots land in a nest high in
    // the middle, walled on the left, and leave it only on the right. Player 1
    // standing where he lands at the left is left alone for the first half
    // minute.
    mapa.bloques = Mapa::leerMapa("resources/mapa_nivel_1/mapa.txt");
    mapa.colocarBloques(mapa.bloques);
    mundo->enemigos.clear();
    Alineacion::crear(1, *mundo, 0);
    ASSERT_EQ(mundo->enemigos.size(), 4u);
    jugador1(100, sobre(0));
    for (int f = 0; f < 1800; ++f) {
        paso();
        for (const auto& e : mundo->enemigos)
            ASSERT_FALSE(std::fabs(e->destino.x - 100) < 150 && std::fabs(e->destino.y - sobre(0)) < 80)
                << "a robot reached the player's landing point after " << f << " frames";
    }
}

TEST_F(RobotEscena, CaeSobreUnBloqueYPatrullaEntreSusBordes) {
    struct Caso {
        const char* que;
        bool conTopes;  // blocks two rows high on the floor at columns 8 and 20
        bool enfadado;
        float xMin, xMax, paso;
    };
    const Caso casos[] = {
        {"between the walls", false, false, 50 + 16, 750 - 16, 2},
        {"between two side blocks", true, false, 250 + 16, 525 - 16, 2},
        {"angry: twice the step", true, true, 250 + 16, 525 - 16, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mundo->enemigos.clear();
        if (c.conTopes)
            bloques({{1, 26, 28, 1}, {8, 24, 1, 2}, {20, 24, 1, 2}});
        else
            bloques({{1, 26, 28, 1}});
        auto r = robot(400, 300);
        r->enfadado = c.enfadado;
        int frames = 0;
        while (r->enAire && frames++ < 200) paso();
        ASSERT_TRUE(sobreBloque(*r, 0));
        float xMin = r->destino.x, xMax = r->destino.x;
        int vueltas = 0;
        int sentido = r->haciaDerecha;
        for (int f = 0; f < 800; ++f) {
            const float antes = r->destino.x;
            paso();
            ASSERT_EQ(r->destino.y, sobre(0));
            ASSERT_LE(std::fabs(r->destino.x - antes), c.paso + 1e-3);
            xMin = std::min(xMin, r->destino.x);
            xMax = std::max(xMax, r->destino.x);
            if (r->haciaDerecha != sentido) ++vueltas, sentido = r->haciaDerecha;
        }
        EXPECT_NEAR(xMin, c.xMin, 1e-3);
        EXPECT_NEAR(xMax, c.xMax, 1e-3);
        EXPECT_GE(vueltas, 2);
        EXPECT_EQ(r->animacion, c.enfadado ? 3 : 0);
    }
}

TEST_F(RobotEscena, SaltaSoloHastaUnaPlataformaCincoFilasMasArriba) {
    struct Caso {
        int filasArriba;
        int modo;
        bool salta;
    };
    const Caso casos[] = {{5, 1, true}, {4, 1, false}, {6, 1, false}, {5, 0, true}, {6, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.filasArriba << " rows up, mode " << c.modo);
        mundo->enemigos.clear();
        // The platform spans x 300..500 right above the robot; two short blocks
        // on the floor keep it patrolling right under the player (x 391..409).
        bloques({{1, 26, 28, 1}, {11, 26.0f - c.filasArriba, 8, 1}, {13, 24, 1, 2}, {16, 24, 1, 2}});
        // The player stands on the platform above.
        jugador1(400, sobre(1));
        auto r = aterrizado(400, 0, c.modo);
        const float suelo = sobre(0);
        int inicio = -1, frames = 0;
        float cima = suelo;
        for (; frames < 1200 && !sobreBloque(*r, 1); ++frames) {
            paso();
            if (r->saltando && inicio < 0) inicio = frames;
            cima = std::min(cima, r->destino.y);
            // The wind-up: a whole second on the ground before leaving it.
            if (inicio >= 0 && frames <= inicio + 60) {
                ASSERT_EQ(r->destino.y, suelo) << frames - inicio;
            }
        }
        if (!c.salta) {
            EXPECT_EQ(inicio, -1);
            EXPECT_EQ(cima, suelo);
            continue;
        }
        ASSERT_TRUE(sobreBloque(*r, 1));
        // It rises J = 80 (one step more when the sum of steps rounds below J) and lands.
        EXPECT_LE(cima, suelo - 80 + 1e-3);
        EXPECT_GE(cima, suelo - 80 - 3.2f - 1e-3);
        EXPECT_FALSE(r->eligeArribaDerecha || r->eligeArribaIzquierda);
        if (c.modo == 0) {
            EXPECT_GT(inicio, 180) << "Original: it patrols three seconds first";
        }
    }
}

TEST_F(RobotEscena, SaltaUnHuecoHaciaElJugadorANivel) {
    // Two platforms on row 20: x 100..300 and 375..575.
    bloques({{1, 26, 28, 1}, {3, 20, 8, 1}, {14, 20, 8, 1}});
    jugador1(500, sobre(2));
    auto r = aterrizado(200, 1);
    float cima = r->destino.y;
    bool salto = false;
    for (int f = 0; f < 300 && !(salto && !r->saltando && !r->enAire); ++f) {
        const float x = r->destino.x;
        paso();
        cima = std::min(cima, r->destino.y);
        if (r->saltoHuecoDerecha) {
            salto = true;
            // A leap: one vertical step (3.2) sideways per frame, 1.6 times its walk.
            if (r->destino.x != x) {
                EXPECT_NEAR(r->destino.x - x, 3.2f, 1e-3);
            }
        }
    }
    ASSERT_TRUE(salto);
    EXPECT_TRUE(sobreBloque(*r, 2));
    // It climbs J / 1.5 before coming down.
    EXPECT_NEAR(sobre(1) - cima, 80 / 1.5f, 3.2f);
    // The landing ended the jump and cleared its flags; it then closes in on the player.
    EXPECT_FALSE(r->saltoHuecoDerecha);
    paso(200);
    EXPECT_NEAR(r->destino.x, 500 - 15, 2.0f);
}

TEST_F(RobotEscena, DificilSaltaHaciaUnJugadorMasAltoAUnSaltoDeDistancia) {
    bloques({{1, 26, 28, 1}, {15, 21, 6, 1}});
    for (int lado : {+1, -1}) {
        SCOPED_TRACE(lado);
        mundo->enemigos.clear();
        // Higher up and about J (80) to the side.
        jugador1(400 + lado * 85, sobre(1));
        auto r = aterrizado(400, 0, 1);
        paso(62);
        EXPECT_TRUE(lado > 0 ? r->eligeArribaDerecha : r->eligeArribaIzquierda);
        const float x = r->destino.x, y = r->destino.y;
        paso();
        EXPECT_NEAR(r->destino.x - x, lado * 2.0f, 1e-3);
        EXPECT_NEAR(r->destino.y - y, -3.2f, 1e-3);
    }
}
