// The smart computer partner: the level graph it finds its way on (measured
// against the real player's jumps and proven on every level's map), and the
// partner itself in real frames of the game, where the classic one waits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "jugador/Companero.h"
#include "jugador/JuegoEnFixtura.h"
#include "nivel/GrafoNivel.h"
#include "nivel/TablaNiveles.h"
#include "pompas/EnemigoPrueba.h"

namespace {

class CompaneroEnJuego : public JuegoEnFixtura {
protected:
    CompaneroEnJuego() : JuegoEnFixtura("companero") {}

    // The player's body as the game moves it, in the level's frame.
    CuerpoJugador cuerpo() {
        const Jugador& j = juego->jugador1;
        CuerpoJugador c;
        c.ancho = j.destino.width;
        c.alto = j.destino.height;
        c.paso = j.pasoAndar;
        c.impulso = j.impulsoSalto;
        c.gravedad = j.gravedad;
        c.paredIzquierda = juego->marco.anchoPared;
        c.paredDerecha = juego->marco.paredDerecha;
        c.altoJuego = static_cast<float>(j.ultimoAlto);
        return c;
    }
    GrafoNivel grafo() {
        dejarCaerJugador(juego->jugador1, 100, 300);  // a frame of play derives the body from the window
        GrafoNivel g;
        g.construir(juego->mapa.bloques, cuerpo());
        return g;
    }
    void cargar(int n) {
        const DatosNivel& d = datosNivel(n);
        juego->mapa.reiniciar(d.ruta("bloque_pequeno.png"), d.ruta("mapa.txt"));
    }

    // Player 2 as the smart partner, player 1 out of the way in its entry flight.
    Jugador& companero() {
        juego->contadorVida.dosJugadores = true;
        juego->jugador1.entradaDuracion = 100000;
        juego->jugador2.controladoPorIA = true;
        juego->tipoCompanero = COMPANERO_LISTO;
        mundo->enemigos.clear();
        mundo->pompas.clear();
        mundo->prepararNivel(4, 100000);  // the level goes on while the enemies are there
        return juego->jugador2;
    }
    EnemigoPrueba& enemigo(float x, float y) {
        auto e = std::make_shared<EnemigoPrueba>(TIPO_ROBOT, Rectangle{x, y, 32, 32});
        e->rectAnterior = e->destino;
        mundo->enemigos.push_back(e);
        return *e;
    }
};

}  // namespace

// The graph finds the edge of the jump as the real player has it: five rows
// up is reached, six is not; a step four rows up across one column is,
// across eleven it is not; a shelf over a floor gap is reached by falling
// through the gap and back in at the top, and not without the gap. A ledge
// left by walking off its end steered back lands under it.
TEST_F(CompaneroEnJuego, ElGrafoLlegaHastaDondeLlegaElSalto) {
    struct Caso {
        const char* mapa;
        float desdeX, hastaX, hastaFila;
        bool alcanzable;
    };
    const Caso casos[] = {
        {"1 26 28 1\n1 21 8 1\n", 400, 100, 21, true},
        {"1 26 28 1\n1 20 8 1\n", 400, 100, 20, false},
        {"1 26 28 1\n1 21 8 1\n10 17 8 1\n", 400, 300, 17, true},
        {"1 26 28 1\n1 21 8 1\n20 17 8 1\n", 400, 550, 17, false},
        {"1 26 12 1\n17 26 12 1\n13 8 4 1\n", 100, 400, 8, true},
        {"1 26 28 1\n13 8 4 1\n", 100, 400, 8, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mapa);
        nivel(c.mapa);
        const GrafoNivel g = grafo();
        const int desde = g.tramoEn(c.desdeX, EN_SUELO);
        const int hasta = g.tramoEn(c.hastaX, T + (c.hastaFila - 1) * R - 16);
        ASSERT_GE(desde, 0);
        ASSERT_GE(hasta, 0);
        EXPECT_EQ(g.alcanzable(desde, hasta), c.alcanzable);
        // Down is always reachable here: every shelf has an open end.
        EXPECT_TRUE(g.alcanzable(hasta, desde));
    }
}

// On every level every standing place can be reached from where the players
// land, and leads back there: no pocket of the floor or box keeps a player
// in, or keeps one out, so the last enemy cannot sit out of both players' reach.
TEST_F(CompaneroEnJuego, EnCadaNivelTodoSitioSeAlcanzaYSeDeja) {
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        SCOPED_TRACE(datosNivel(n).carpeta);
        cargar(n);
        const GrafoNivel g = grafo();
        const int llegada = g.tramoEn(100, EN_SUELO);
        const int llegada2 = g.tramoEn(700, EN_SUELO);
        ASSERT_GE(llegada, 0);
        ASSERT_GE(llegada2, 0);
        for (std::size_t i = 0; i < g.tramos().size(); ++i) {
            const Tramo& t = g.tramos()[i];
            const int k = static_cast<int>(i);
            EXPECT_TRUE(g.alcanzable(llegada, k) || g.alcanzable(llegada2, k))
                << "no way onto the top at x " << t.desde << "-" << t.hasta << ", y " << t.arriba;
            EXPECT_TRUE(g.alcanzable(k, llegada) || g.alcanzable(k, llegada2))
                << "no way off the top at x " << t.desde << "-" << t.hasta << ", y " << t.arriba;
        }
    }
}

// Where the classic partner waits: an enemy in level 3's floor pocket between
// the pillars, one in a level-4 box entered through its floor. The smart
// partner gets there and traps it.
TEST_F(CompaneroEnJuego, LlegaAlEnemigoDelHuecoYDeLaCaja) {
    struct Caso {
        int nivel;
        float x, y;
    };
    const Caso casos[] = {
        {3, 512, EN_SUELO},
        {4, 225, T + 21 * R - 16},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        SetUp();  // a new game for each
        std::srand(3);
        cargar(c.nivel);
        Jugador& j = companero();
        EnemigoPrueba& e = enemigo(c.x, c.y);
        dejarCaerJugador(j, 700, 400);
        // Trapped, or trapped and popped at once: it dies.
        int f = 0;
        for (; f < 30 * 60 && !e.quitar && !e.muriendo && !j.muerto; ++f) frames(1);
        EXPECT_TRUE(e.quitar || e.muriendo) << "not trapped after " << f << " frames; player 2 at " << j.destino.x
                                            << "," << j.destino.y;
        EXPECT_FALSE(j.muerto);
    }
}
