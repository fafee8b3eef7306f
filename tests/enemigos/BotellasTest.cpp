// The boss's bottles: straight flight, the end at a wall or at one of the two
// platforms they meet, and the bottles that miss both.
#include "enemigos/Botellas.h"

#include <string>

#include "enemigos/BossMundo.h"

namespace {

class BotellasEscena : public BossMundo {
protected:
    std::shared_ptr<Botellas> botella(float x, float y, float pasoY, float pasoX, int derecha) {
        auto b = std::make_shared<Botellas>(2.0f, pasoY, pasoX, 60.0f, Rectangle{x, y, 32, 32}, 1, derecha);
        mundo->enemigos.push_back(b);
        return b;
    }
    // The map's first and last records: the ceiling and a platform in the
    // middle of the level (columns 12-17, rows 12-14).
    void techoYPlataforma() {
        mapa.bloques.assign(2, Bloque{});
        mapa.bloques[0].columna = 1;
        mapa.bloques[0].fila = 1;
        mapa.bloques[0].ancho = 28;
        mapa.bloques[0].alto = 1;
        mapa.bloques[1].columna = 12;
        mapa.bloques[1].fila = 12;
        mapa.bloques[1].ancho = 6;
        mapa.bloques[1].alto = 3;
        mapa.colocarBloques(mapa.bloques);
    }
};

}  // namespace

TEST_F(BotellasEscena, SeQuitaAlChocarDeLadoOAlCaerSobreUnaDeSusDosPlataformas) {
    struct Caso {
        const char* nombre;
        float x, y, pasoY, pasoX;
        int derecha;
        int lado;  // the side it meets the platform from
    };
    const Caso casos[] = {
        {"flying right into its left side", 200, 237, 0, 4, 1, LADO_DERECHA},
        {"flying left into its right side", 600, 237, 0, 4, 0, LADO_IZQUIERDA},
        {"falling onto it", 400, 120, 3, 0, 0, LADO_ABAJO},
        {"falling across onto it", 300, 120, 2, 2, 1, LADO_ABAJO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->enemigos.clear();
        techoYPlataforma();
        const Bloque& p = mapa.bloques[1];
        auto b = botella(c.x, c.y, c.pasoY, c.pasoX, c.derecha);
        paso(200);
        ASSERT_TRUE(b->quitar);
        EXPECT_TRUE(mundo->enemigos.empty());
        switch (c.lado) {
            case LADO_DERECHA:
                EXPECT_FLOAT_EQ(b->destino.x, p.izquierda - 16);
                EXPECT_FLOAT_EQ(b->destino.y, c.y);
                break;
            case LADO_IZQUIERDA:
                EXPECT_FLOAT_EQ(b->destino.x, p.derecha + 16);
                EXPECT_FLOAT_EQ(b->destino.y, c.y);
                break;
            default:
                EXPECT_FLOAT_EQ(b->destino.y, p.arriba - 16);
                EXPECT_FLOAT_EQ(b->plataformaActual.arriba, p.arriba);
                EXPECT_FLOAT_EQ(b->plataformaActual.izquierda, p.izquierda);
                break;
        }
    }
}

TEST_F(BotellasEscena, SeQuitaEnLasParedesDelNivel) {
    for (int derecha : {0, 1}) {
        SCOPED_TRACE(derecha ? "right wall" : "left wall");
        mundo->enemigos.clear();
        auto b = botella(derecha ? 700.0f : 100.0f, 300, 0.5f, 3.5f, derecha);
        paso(20);
        ASSERT_TRUE(b->quitar);
        EXPECT_EQ(b->pasoX, 0);
        const float borde = derecha ? b->destino.x + 16 : b->destino.x - 16;
        EXPECT_NEAR(borde, derecha ? 750 : 50, 3.5f) << "within one step past the wall";
    }
}

TEST_F(BotellasEscena, LaQueEntraEnUnaPlataformaDesdeAbajoSigueVolando) {
    // Thrown by a boss whose centre is inside the ceiling, or after the list
    // shifted and its place holds another enemy's side code: the platform
    // lets it through.
    techoYPlataforma();
    const Bloque& p = mapa.bloques[1];
    auto b = botella(400, p.abajo, 1, 0, 0);
    mapa.bloques[1].escribirLadoEnemigo(0, LADO_ARRIBA);
    paso(10);
    EXPECT_FALSE(b->quitar);
    EXPECT_FLOAT_EQ(b->destino.y, p.abajo + 10);
}

TEST_F(BotellasEscena, LaQueNoEncuentraNadaSeQuitaSoloCuandoNadaPuedeAlcanzarla) {
    // It may fall through the floor (another enemy's side code in its place,
    // or none past the 28th place in the list) or fly off a level without
    // platforms; it stays while a player wrapping round the bottom edge could
    // still meet it, and goes once it is more than two of its heights beyond.
    struct Caso {
        const char* nombre;
        int aparcadas;  // bottles standing still ahead of it in the list
        bool codigoAjeno;
        bool sinPlataformas;
    };
    const Caso casos[] = {
        {"through the floor, another's side code", 1, true, false},
        {"through the floor, past the 28th place", 28, false, false},
        {"sideways, no platforms", 0, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->enemigos.clear();
        mapa.bloques = Mapa::leerMapa("resources/mapa_boss/mapa.txt");
        if (c.sinPlataformas) mapa.bloques.clear();
        for (int k = 0; k < c.aparcadas; ++k) botella(400, 300, 0, 0, 0);
        const int lugar = c.aparcadas;
        std::shared_ptr<Botellas> b;
        if (c.sinPlataformas) {
            b = botella(700, 200, 0, 4, 1);
        } else {
            mapa.colocarBloques(mapa.bloques);
            // Its lower probe already inside the floor.
            b = botella(300, suelo().arriba - 15, 3, 0, 0);
            if (c.codigoAjeno) mapa.bloques.back().escribirLadoEnemigo(lugar, LADO_ARRIBA);
        }
        float antes = 0;
        while (!b->quitar && b->destino.y < 5000 && b->destino.x < 5000) {
            antes = c.sinPlataformas ? b->destino.x : b->destino.y;
            paso();
        }
        ASSERT_TRUE(b->quitar);
        if (c.sinPlataformas) {
            EXPECT_GT(b->destino.x - 16, 800 + 64);
            EXPECT_LE(antes - 16, 800 + 64);
        } else {
            EXPECT_GT(b->destino.y - 16, 450 + 64);
            EXPECT_LE(antes - 16, 450 + 64);
        }
        paso();
        EXPECT_EQ(static_cast<int>(mundo->enemigos.size()), c.aparcadas);
    }
}

TEST_F(BotellasEscena, LanzadaEnUnaVentanaGrandeVuelaYSeDibujaASuEscala) {
    SetWindowSize(1600, 900);
    ventana::frameVacio();
    ASSERT_EQ(GetScreenWidth(), 1600);
    auto jefe = jefeEn(800, 400);
    jefe->haciaDerecha = 1;
    jefe->lanzarBotellas();
    auto b = std::static_pointer_cast<Botellas>(mundo->enemigos.at(1));
    EXPECT_FLOAT_EQ(b->destino.width, 64);
    EXPECT_FLOAT_EQ(b->pivote.x, 32) << "drawn about its centre";
    EXPECT_FLOAT_EQ(b->pivote.y, 32);
    const float x = b->destino.x;
    paso();
    EXPECT_FLOAT_EQ(b->destino.x, x + 8) << "four of its thirty-seconds a frame";
    // Back at 800 × 450 it shrinks and keeps its place in the window.
    SetWindowSize(800, 450);
    ventana::frameVacio();
    const float x2 = b->destino.x;
    paso();
    EXPECT_FLOAT_EQ(b->destino.width, 32);
    EXPECT_FLOAT_EQ(b->pivote.x, 16);
    EXPECT_FLOAT_EQ(b->destino.x, x2 / 2 + 4);
}
