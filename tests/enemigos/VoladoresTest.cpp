// The flyers: Morado's diagonal bounces and Rosa's straight flights and
// pursuit, in both enemy modes.
#include <cmath>
#include <cstdlib>

#include "comun/Azar.h"
#include "enemigos/Escena.h"
#include "enemigos/Morado.h"
#include "enemigos/Rosa.h"

namespace {

class Voladores : public Escena {
protected:
    std::shared_ptr<Morado> morado(float x, float y, int modo) {
        return colocar(std::make_shared<Morado>(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, Rectangle{x, y, 32, 32},
                                                           mundo.get(), modo}),
                       x, y);
    }
    std::shared_ptr<Rosa> rosa(float x, float y, int modo) {
        return colocar(std::make_shared<Rosa>(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, Rectangle{x, y, 32, 32},
                                                         mundo.get(), modo}),
                       x, y);
    }
};

// A seed whose first roll (a number from 1 to 100) is above 90, or at most 90.
unsigned semillaConTirada(bool alta) {
    for (unsigned s = 1;; ++s) {
        Azar prueba(s);
        if ((prueba.entero(100) + 1 > 90) == alta) return s;
    }
}

}  // namespace

TEST_F(Voladores, MoradoRebotaEnLosBloquesYEnDificilAVecesApuntaAlJugador) {
    struct Caso {
        const char* que;
        int lado;  // the side code stored when it last came near the block
        int modo;
        bool tiradaAlta;
        Vector2 jugador;
        int derecha, arriba;  // headings after the bounce (starting from 0, 0)
    };
    const Caso casos[] = {
        {"below it, Original", LADO_ABAJO, 0, true, {700, 250}, 0, 1},
        {"below it, Dificil, high roll: toward the player", LADO_ABAJO, 1, true, {700, 250}, 1, 1},
        {"below it, Dificil, low roll", LADO_ABAJO, 1, false, {700, 250}, 0, 1},
        {"above it, Dificil, high roll", LADO_ARRIBA, 1, true, {700, 250}, 1, 0},
        {"to its right, Original", LADO_DERECHA, 0, true, {400, 400}, 0, 0},
        // A side bounce turns it upward when the player is lower down.
        {"to its right, Dificil, player lower", LADO_DERECHA, 1, true, {400, 400}, 0, 1},
        {"to its left, Original", LADO_IZQUIERDA, 0, true, {400, 400}, 1, 0},
        {"to its left, Dificil, player higher", LADO_IZQUIERDA, 1, true, {400, 50}, 1, 0},
        {"to its left, Dificil, low roll", LADO_IZQUIERDA, 1, false, {400, 400}, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mundo->enemigos.clear();
        // x 300..500, y 245..260.8: the flyer overlaps it.
        bloques({{11, 14, 8, 1}});
        mapa.bloques[0].escribirLadoEnemigo(0, c.lado);
        auto m = morado(400, 240, c.modo);
        jugador1(c.jugador.x, c.jugador.y);
        azar().sembrar(semillaConTirada(c.tiradaAlta));
        paso();
        EXPECT_EQ(m->haciaDerecha, c.derecha);
        EXPECT_EQ(m->haciaArriba, c.arriba);
        EXPECT_EQ(m->tirada > 90, c.tiradaAlta);
        // Only the heading changes; the position is never corrected.
        EXPECT_FLOAT_EQ(m->destino.x, 398);
        EXPECT_EQ(m->plataformaActual.arriba, c.lado == LADO_ABAJO ? bloque(0).arriba : 0);
    }
}

TEST_F(Voladores, LosVoladoresSeQuedanEnUnaCajaCerrada) {
    // Floor, ceiling and a platform in the middle; the walls close the sides.
    const float techo = 40 + 2 * 410.0f / 26;
    for (int modo : {0, 1}) {
        for (int especie : {0, 1}) {
            SCOPED_TRACE(testing::Message() << (especie ? "Rosa" : "Morado") << " mode " << modo);
            mundo->enemigos.clear();
            bloques({{1, 26, 28, 1}, {1, 2, 28, 1}, {11, 14, 8, 1}});
            std::shared_ptr<Enemigo> e;
            if (especie == 0)
                e = morado(200, 300, modo);
            else
                e = rosa(200, 300, modo);
            jugador1(600, sobre(0));
            float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
            for (int f = 0; f < 3000; ++f) {
                paso();
                xMin = std::fmin(xMin, e->destino.x);
                xMax = std::fmax(xMax, e->destino.x);
                yMin = std::fmin(yMin, e->destino.y);
                yMax = std::fmax(yMax, e->destino.y);
            }
            EXPECT_GE(xMin, 50 + 16 - 1e-3);
            EXPECT_LE(xMax, 750 - 16 + 1e-3);
            // A bounce may let it sink a step into the floor or the ceiling, no more.
            EXPECT_GT(yMin - 16, techo - 4);
            EXPECT_LT(yMax + 16, bloque(0).arriba + 4);
            EXPECT_GT(xMax - xMin, 100) << "it should fly about";
        }
    }
}

TEST_F(Voladores, MoradoVuelaEnDiagonalYDaLaVueltaPorAbajo) {
    bloques({});
    auto m = morado(400, 300, 0);
    paso();
    EXPECT_FLOAT_EQ(m->destino.x, 398);
    EXPECT_FLOAT_EQ(m->destino.y, 303.2f);
    EXPECT_EQ(m->origen.width, 16);  // facing left
    m->enfadado = true;
    paso();
    EXPECT_FLOAT_EQ(m->destino.x, 395);
    EXPECT_EQ(m->animacion, 3);
    for (int f = 0; f < 100 && m->destino.y > 0; ++f) paso();
    // Past H + 50 it comes back in at the top.
    EXPECT_FLOAT_EQ(m->destino.y, -10);
    EXPECT_TRUE(m->enAire);
}

TEST_F(Voladores, RosaOriginalVuelaTramosRectosAUnPixelPorFotograma) {
    bloques({});
    auto r = rosa(400, 200, 0);
    // The first flight goes down at two pixels a frame.
    EXPECT_EQ(r->velY, 2);
    EXPECT_EQ(std::abs(r->velX), 1);
    paso();
    EXPECT_FLOAT_EQ(r->destino.y, 202);
    paso(119);
    // Every 120 frames a new flight: one pixel a frame on each axis.
    EXPECT_EQ(r->contadorTramo, 120);
    paso();
    EXPECT_EQ(r->contadorTramo, 0);
    EXPECT_EQ(std::abs(r->velX), 1);
    EXPECT_EQ(std::abs(r->velY), 1);
    // Angry, it changes flight twice as often.
    r->enfadado = true;
    paso(61);
    EXPECT_EQ(r->contadorTramo, 0);
}

TEST_F(Voladores, RosaOriginalSaleDeUnBloqueEnDireccionContraria) {
    struct Caso {
        const char* que;
        int lado;
        float x, y;            // where it overlaps the block x 300..500, y 245..260.8
        float xFinal, yFinal;  // pushed out (NaN: not on that axis)
        int velX, velY;        // the fixed part of the new flight (0: random)
    };
    const float nan = std::nanf("");
    const float arriba = 40 + 13 * 410.0f / 26, abajo = 40 + 14 * 410.0f / 26;
    const Caso casos[] = {
        {"landing on it", LADO_ABAJO, 400, arriba - 10, nan, arriba - 16, 0, -2},
        {"hitting it from below", LADO_ARRIBA, 400, abajo + 10, nan, abajo + 16, 0, 2},
        {"hitting its left side", LADO_DERECHA, 290, 240, 300 - 16, nan, -2, 0},
        {"hitting its right side", LADO_IZQUIERDA, 510, 240, 500 + 16, nan, 2, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mundo->enemigos.clear();
        bloques({{11, 14, 8, 1}});
        mapa.bloques[0].escribirLadoEnemigo(0, c.lado);
        auto r = rosa(c.x, c.y, 0);
        r->velX = r->velY = 0;
        r->contadorTramo = 50;
        paso();
        if (!std::isnan(c.xFinal)) {
            EXPECT_FLOAT_EQ(r->destino.x, c.xFinal);
        }
        if (!std::isnan(c.yFinal)) {
            EXPECT_FLOAT_EQ(r->destino.y, c.yFinal);
        }
        if (c.velX != 0) {
            EXPECT_EQ(r->velX, c.velX);
        }
        if (c.velY != 0) {
            EXPECT_EQ(r->velY, c.velY);
        }
        EXPECT_EQ(r->contadorTramo, 0);
    }
}

TEST_F(Voladores, RosaDificilPersigueAlJugador) {
    bloques({});
    auto r = rosa(200, 200, 1);
    jugador1(600, 300);
    paso(20);
    // Straight at the player, one walking step on each axis.
    EXPECT_FLOAT_EQ(r->destino.x, 240);
    EXPECT_FLOAT_EQ(r->destino.y, 240);
    EXPECT_EQ(r->haciaDerecha, 1);
    EXPECT_EQ(r->haciaAbajo, 1);
    // Within the dead band around the player it holds still.
    r->destino = {590, 290, 32, 32};
    paso(5);
    EXPECT_FLOAT_EQ(r->destino.x, 590);
    EXPECT_FLOAT_EQ(r->destino.y, 290);
}

TEST_F(Voladores, RosaDificilCambiaDeRutinaSegunElBloqueQueLaFrena) {
    // A platform under it: every 21 frames it re-reads what blocks it.
    bloques({{1, 20, 28, 1}});
    auto r = rosa(400, sobre(0) - 3, 1);
    jugador1(400, 440);  // the player is below the platform
    paso(21);
    EXPECT_EQ(r->modoPersecucion, Rosa::VERTICAL);
    // Blocked below, it creeps down by a tenth of a pixel and slides sideways.
    const float x = r->destino.x;
    const float y = r->destino.y;
    paso();
    EXPECT_NE(r->destino.x, x);
    EXPECT_LE(r->destino.y - y, 0.1f + 1e-4f);
}

TEST_F(Voladores, RosaEnUnaVentanaEstrechaNoDivideEntreCero) {
    SetWindowSize(640, 480);
    ventana::frameVacio();
    ASSERT_EQ(GetScreenWidth(), 640);
    bloques({{1, 26, 28, 1}, {11, 14, 8, 1}});
    auto r = rosa(300, 200, 0);
    r->ultimoAncho = 640;
    r->ultimoAlto = 480;
    r->destino.width = 640 / 25.0f;
    // A new flight at once, then bounces: every random speed is drawn.
    r->contadorTramo = 120;
    paso(400);
    // The speed range [pasoX / 2, pasoX) holds no whole number: it keeps the lower bound, 0.
    EXPECT_EQ(r->velocidadAleatoria(), 0);
}
