// Blowing bubbles, stun, death and respawn, the defeated boss, fruit and the
// state a player publishes, driven through real frames of the game.
#include <gtest/gtest.h>

#include <memory>

#include "enemigos/Boss.h"
#include "enemigos/Enemigo.h"
#include "frutas/Frutas.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "jugador/JuegoEnFixtura.h"
#include "jugador/Jugador.h"
#include "main/Juego.h"
#include "pompas/EnemigoPrueba.h"
#include "pompas/Pompa.h"

namespace {

// The boss as a player meets it, holding still where it is put.
class JefePrueba : public Boss {
public:
    // Only the rectangle varies; the other birth values are fixed. entrada is cleared and the
    // pivot is placed at the rectangle's centre.
    explicit JefePrueba(Rectangle d) : Boss(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, d}) {
        entrada = 0;
        pivote = {d.width / 2, d.height / 2};
    }
    // Every override is empty, so the boss never moves, falls or collides with blocks or the
    // frame. Only contact with the player is tested.
    void actualizar(const Rectangle&, const Rectangle&) override {}
    void comprobarSuelo() override {}
    void colisionBloque(Bloque&, int) override {}
    void colisionMarco(const MarcoNivel&) override {}
};

// Each test runs real frames of a Juego built on a one-line level, with j1 set to player 1 by
// SetUp.
class AccionesJugadorTest : public JuegoEnFixtura {
protected:
    AccionesJugadorTest() : JuegoEnFixtura("acciones") {}
    Jugador* j1 = nullptr;

    void SetUp() override {
        JuegoEnFixtura::SetUp();
        nivel("1 26 28 1\n");
        j1 = &juego->jugador1;
        // Player 1 standing on the floor at x = 200, facing left.
        dejarCaerJugador(*j1, 200, 300);
    }
    // The world's list holds the enemy as a shared_ptr, so the returned reference lives until the
    // list is cleared.
    EnemigoPrueba& enemigo(Rectangle r, int tipo = TIPO_ROBOT) {
        auto e = std::make_shared<EnemigoPrueba>(tipo, r);
        mundo->enemigos.push_back(e);
        return *e;
    }
    JefePrueba& jefe(Rectangle r) {
        auto e = std::make_shared<JefePrueba>(r);
        mundo->enemigos.push_back(e);
        return *e;
    }
};

}  // namespace

TEST_F(AccionesJugadorTest, SoplarLanzaUnaPompaHaciaDondeMira) {
    struct Caso {
        int nivel;
        bool aLaDerecha;
        float velocidad;
        int vida;
    };
    // Level 0 facing left gives a speed of -5 and a life of 3600. Level 4 facing right gives 5 and
    // 7200, so the player's level changes the bubble's life.
    for (const Caso c : {Caso{0, false, -5, 3600}, Caso{4, true, 5, 7200}}) {
        SCOPED_TRACE(c.nivel);
        mundo->pompas.clear();
        j1->nivel = c.nivel;
        // A tap of right turns the player before the position is recorded.
        if (c.aLaDerecha) ventana::tocar(*juego, KEY_RIGHT);
        frames(40);  // any earlier blow has finished
        const float x = j1->destino.x;
        // Walking and blowing on the same frame: the blow wins.
        entrada::pulsar(c.aLaDerecha ? KEY_RIGHT : KEY_LEFT);
        ventana::tocar(*juego, KEY_SPACE);
        entrada::soltarTodo();
        // The walk key held during the blow frame moved nothing.
        EXPECT_EQ(j1->destino.x, x);
        ASSERT_EQ(mundo->pompas.size(), 1u);
        const Pompa& p = *mundo->pompas[0];
        // Started on the player and took its first step in the same frame.
        EXPECT_FLOAT_EQ(p.destino.x, j1->destino.x + c.velocidad);
        EXPECT_EQ(p.destino.y, j1->destino.y);
        EXPECT_EQ(p.destino.width, 32);
        EXPECT_FLOAT_EQ(p.velocidad, c.velocidad);
        // The range is 200 in both cases, whatever the player's level.
        EXPECT_FLOAT_EQ(p.distanciaMaxima, 200);
        EXPECT_EQ(p.vida, c.vida);
        EXPECT_EQ(p.movimiento, 2);
        EXPECT_EQ(j1->animacion, ANIM_ESCUPIR);
    }
}

TEST_F(AccionesJugadorTest, UnaPompaNuevaSoloAlTerminarLaAnterior) {
    struct Caso {
        bool jefe;
        int framesEntreSoplidos;  // the first frame after a blow that blows again
    };
    // The blow takes five animation steps; in the boss level three are enough.
    for (const Caso c : {Caso{false, 35}, Caso{true, 21}}) {
        SCOPED_TRACE(c.jefe);
        j1->rondaJefe = c.jefe;
        j1->teclas.soplar = KEY_SPACE;
        frames(40);
        mundo->pompas.clear();
        // Zeroing contadorTick starts the blow's timing from the same point in both cases.
        j1->contadorTick = 0;
        ventana::tocar(*juego, KEY_SPACE);
        ASSERT_EQ(mundo->pompas.size(), 1u);
        if (c.jefe) {
            const Pompa& p = *mundo->pompas[0];
            EXPECT_EQ(p.contenido, POMPA_RAYO);
            EXPECT_EQ(p.fotograma, 18);
            EXPECT_EQ(p.vida, VIDA_ETERNA);
        }
        // The loop runs framesEntreSoplidos - 2 frames, tapping every fourth one to show early
        // blows are refused. With 35, that is 33 frames, so the tap below lands on frame 34.
        for (int k = 1; k < c.framesEntreSoplidos - 1; ++k) {
            if (k % 4 == 0)
                ventana::tocar(*juego, KEY_SPACE);
            else
                frames(1);
        }
        ventana::tocar(*juego, KEY_SPACE);  // one frame too early
        EXPECT_EQ(mundo->pompas.size(), 1u);
        // A key just let go cannot be pressed again on the next frame: blow with another.
        j1->teclas.soplar = KEY_S;
        ventana::tocar(*juego, KEY_S);
        EXPECT_EQ(mundo->pompas.size(), 2u);
    }
}

TEST_F(AccionesJugadorTest, SaltaAunqueSopleEnElMismoFrame) {
    // Up is held while space is tapped, so the jump and the blow fall on the same frame.
    entrada::pulsar(KEY_UP);
    ventana::tocar(*juego, KEY_SPACE);
    entrada::soltar(KEY_UP);
    EXPECT_EQ(mundo->pompas.size(), 1u);
    EXPECT_TRUE(j1->enAire);
    // A y smaller than EN_SUELO means the player has already risen.
    EXPECT_LT(j1->destino.y, EN_SUELO);
}

TEST_F(AccionesJugadorTest, AturdidoPorUnRayoYLuegoInmune) {
    // The hit flag is left in the world state, and the player consumes it on its next frame.
    mundo->estadoJ1.alcanzado = true;
    frames(1);
    EXPECT_TRUE(j1->aturdido);
    EXPECT_EQ(j1->animacion, ANIM_ATURDIDO);
    EXPECT_FALSE(mundo->estadoJ1.alcanzado);
    // Stunned: no walking, no jumping, no blowing.
    const float x = j1->destino.x;
    entrada::pulsar(KEY_RIGHT);
    ventana::tocar(*juego, KEY_UP);
    ventana::tocar(*juego, KEY_SPACE);
    entrada::soltar(KEY_RIGHT);
    EXPECT_EQ(j1->destino.x, x);
    EXPECT_FALSE(j1->enAire);
    EXPECT_TRUE(mundo->pompas.empty());
    // n starts at 3 to count the frames already run since the stun: one frames(1) and two taps.
    int n = 3;
    while (j1->aturdido && n < 100) {
        frames(1);
        ++n;
    }
    EXPECT_LE(n, 57);  // eight animation steps
    EXPECT_GE(n, 50);
    EXPECT_EQ(j1->animacion, ANIM_QUIETO);
    // A hit while still immune is used up without effect; so is one in the boss level.
    mundo->estadoJ1.alcanzado = true;
    frames(1);
    EXPECT_FALSE(j1->aturdido);
    EXPECT_FALSE(mundo->estadoJ1.alcanzado);
    // A hundred frames let the immunity run out before the next two hits.
    frames(100);
    j1->rondaJefe = true;
    mundo->estadoJ1.alcanzado = true;
    frames(1);
    EXPECT_FALSE(j1->aturdido);
    j1->rondaJefe = false;
    mundo->estadoJ1.alcanzado = true;
    frames(1);
    EXPECT_TRUE(j1->aturdido);
}

TEST_F(AccionesJugadorTest, QueEnemigoMataAlTocarlo) {
    struct Caso {
        const char* nombre;
        bool quitar, muriendo, atrapadoPorAgua, enAgua, ia, invulnerable;
        bool mata;
    };
    // Only a free enemy, or one in water against a human-controlled player, kills. An enemy in a
    // bubble, dying, trapped by water, in water against the computer's player, or meeting a
    // blinking player does not.
    const Caso casos[] = {
        {"libre", false, false, false, false, false, false, true},
        {"en una pompa", true, false, false, false, false, false, false},
        {"muriendo", false, true, false, false, false, false, false},
        {"atrapado por el agua", false, false, true, false, false, false, false},
        {"en el agua", false, false, false, true, false, false, true},
        {"en el agua, jugador de la maquina", false, false, false, true, true, false, false},
        {"jugador parpadeando", false, false, false, false, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->enemigos.clear();
        j1->muerto = false;
        j1->animacion = ANIM_QUIETO;
        j1->controladoPorIA = c.ia;
        j1->invulnerable = c.invulnerable;
        // The blinking case sets both flags, invulnerable and a non-zero parpadeo.
        j1->parpadeo = c.invulnerable ? 100 : 0;
        // The enemy overlaps the player, 20 px to its right at the same height.
        EnemigoPrueba& e = enemigo({j1->destino.x + 20, j1->destino.y, 32, 32});
        e.quitar = c.quitar;
        e.muriendo = c.muriendo;
        e.atrapadoPorAgua = c.atrapadoPorAgua;
        e.enAgua = c.enAgua;
        frames(1);
        EXPECT_EQ(j1->muerto, c.mata);
        if (c.mata) {
            EXPECT_EQ(j1->animacion, ANIM_MORIR);
            EXPECT_TRUE(mundo->estadoJ1.fuera);
        }
    }
    // Just out of reach: the player's sides are narrowed by an eighth.
    mundo->enemigos.clear();
    j1->muerto = false;
    j1->controladoPorIA = false;
    j1->invulnerable = false;
    j1->parpadeo = 0;
    enemigo({j1->destino.x + 29, j1->destino.y, 32, 32});
    frames(1);
    EXPECT_FALSE(j1->muerto);
}

TEST_F(AccionesJugadorTest, ElJefeDerrotadoSeRemataConPuntos) {
    // The defeated boss is 128 px square, starts 30 px above the player and covers it. Touching it
    // scores 10000 points instead of killing the player.
    JefePrueba& vencido = jefe({j1->destino.x, j1->destino.y - 30, 128, 128});
    vencido.derrotado = true;
    frames(1);
    EXPECT_FALSE(j1->muerto);
    EXPECT_TRUE(vencido.tocado);
    EXPECT_TRUE(vencido.muriendo);
    EXPECT_EQ(mundo->marcador.puntosJ1, 10000u);
    // A boss not yet defeated kills, even when it covers the player whole.
    mundo->enemigos.clear();
    jefe({j1->destino.x, j1->destino.y - 30, 128, 128});
    frames(1);
    EXPECT_TRUE(j1->muerto);
}

TEST_F(AccionesJugadorTest, MuereReapareceParpadeandoYSinVidasQuedaFuera) {
    // With one life, the first death leads to a respawn and the second leaves the player out.
    j1->vidas = 1;
    // The respawn point, whose x of 100 is checked after the first death.
    j1->aparicion = {100, 400, 32, 32};
    for (int vidas : {1, 0}) {
        SCOPED_TRACE(vidas);
        mundo->enemigos.clear();
        j1->parpadeo = 0;
        enemigo({j1->destino.x + 10, j1->destino.y, 32, 32});
        frames(1);
        ASSERT_TRUE(j1->muerto);
        mundo->enemigos.clear();
        int n = 0;
        // Waits up to 300 frames for the death animation to finish.
        while (!j1->muerteTerminada && n < 300) {
            frames(1);
            ++n;
        }
        ASSERT_TRUE(j1->muerteTerminada);
        // One more frame: with a life left, the player respawns without it and blinks for 180
        // frames, invulnerable. With none left, muerteTerminada stays set.
        frames(1);
        if (vidas == 1) {
            EXPECT_FALSE(j1->muerteTerminada);
            EXPECT_FALSE(j1->muerto);
            EXPECT_EQ(j1->vidas, 0);
            EXPECT_EQ(j1->parpadeo, 180);
            EXPECT_TRUE(j1->invulnerable);
            EXPECT_NEAR(j1->destino.x, 100, 1e-3);
            while (j1->enAire) frames(1);
        } else {
            EXPECT_TRUE(j1->muerteTerminada);
            EXPECT_EQ(j1->vidas, 0);
        }
    }
}

TEST_F(AccionesJugadorTest, RecogeLasFrutasQueToca) {
    // Each fruit is 32×32, placed dx px from the player at the same height, worth the given
    // points.
    auto fruta = [&](float dx, int puntos) {
        auto f = std::make_shared<Frutas>();
        f->destino = {j1->destino.x + dx, j1->destino.y, 32, 32};
        f->puntos = puntos;
        mundo->frutas.push_back(f);
        return f;
    };
    auto a = fruta(10, 500);
    auto b = fruta(-10, 700);
    auto c = fruta(0, 1000);
    c->cogidaJ2 = true;  // already the other player's
    auto lejos = fruta(100, 3000);
    frames(1);
    EXPECT_TRUE(a->cogidaJ1);
    EXPECT_TRUE(b->cogidaJ1);
    EXPECT_FALSE(c->cogidaJ1);
    EXPECT_FALSE(lejos->cogidaJ1);
    // 500 + 700 = 1200. Fruit c already belongs to player 2, and the fruit 100 px away is not
    // touched.
    EXPECT_EQ(mundo->marcador.puntosJ1, 1200u);
}

TEST_F(AccionesJugadorTest, EstadoPublicadoCadaFrame) {
    entrada::pulsar(KEY_RIGHT);
    frames(1);
    // One frame of walking publishes a pasoEmpuje of 2 and the player's current rectangle.
    EXPECT_EQ(mundo->estadoJ1.pasoEmpuje, 2);
    EXPECT_EQ(mundo->estadoJ1.rect.x, j1->destino.x);
    EXPECT_EQ(mundo->estadoJ1.rect.y, j1->destino.y);
    entrada::soltar(KEY_RIGHT);
    frames(1);
    // With the key up, the published step drops back to 0 while the facing stays right.
    EXPECT_EQ(mundo->estadoJ1.pasoEmpuje, 0);
    EXPECT_EQ(mundo->estadoJ1.orientacion, DIR_DERECHA);
    EXPECT_FALSE(mundo->estadoJ1.cayendo);
    EXPECT_FALSE(mundo->estadoJ1.fuera);
    // Pushing left also publishes a positive step: the facing gives the way.
    entrada::pulsar(KEY_LEFT);
    frames(2);
    entrada::soltar(KEY_LEFT);
    EXPECT_EQ(mundo->estadoJ1.pasoEmpuje, 2);
    EXPECT_EQ(mundo->estadoJ1.orientacion, DIR_IZQUIERDA);
}
