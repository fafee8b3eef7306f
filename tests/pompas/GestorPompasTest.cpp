/*
 * Exercises the bubble manager through the world fixture. It covers catching enemies in blown
 * bubbles, popping trapped ones with chain scoring and its bonus picture, the score record,
 * crowding and ageing, and the level-end countdown once the quota is met. It also covers the
 * hurry-up clock, list cleanup, list growth bounds, water and lightning bubbles, and the game loop
 * moving the world each frame. Fixture helpers place enemies (ponerEnemigo), blow, float or fill
 * bubbles (soplar, flotante, atrapada), put a player on a bubble (caerSobre) and step whole frames
 * (pasos). Standard output is captured wherever the world prints its remaining-enemy count or the
 * end of the map.
 */
#include "pompas/GestorPompas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/Juego.h"
#include "pompas/MundoPrueba.h"

namespace {

using GestorPompasTest = MundoPrueba;

// A row of trapped-enemy bubbles, each touching the next (30 px apart).
struct Fila {
    std::vector<std::shared_ptr<Pompa>> pompas;
    std::vector<std::shared_ptr<EnemigoPrueba>> enemigos;
};

}  // namespace

TEST_F(GestorPompasTest, UnaPompaEnMovimientoAtrapaAlEnemigoEnElFrameQueLoToca) {
    auto robot = ponerEnemigo(TIPO_ROBOT, {500, 200, 32, 32});
    auto p = soplar({420, 200, 32, 32}, 5);
    // Its right edge reaches the robot's left edge (484) when it stands at 468.
    pasos(10);
    EXPECT_EQ(p->contenido, POMPA_VACIA);
    ASSERT_EQ(mundo->enemigos.size(), 1u);
    pasos(1);
    EXPECT_EQ(p->contenido, TIPO_ROBOT);
    EXPECT_EQ(p->enemigo, robot);
    // Each enemy kind has a block of three frames, so the robot's picture starts at 3 ×
    // TIPO_ROBOT.
    EXPECT_EQ(p->fotograma, 3 * TIPO_ROBOT);
    EXPECT_EQ(p->movimiento, POMPA_FLOTANDO);
    EXPECT_TRUE(robot->quitar);
    // The caught enemy is marked quitar and leaves the enemy list on the same frame.
    EXPECT_TRUE(mundo->enemigos.empty());
    // Catching is not a defeat: the count drops only when the bubble is popped.
    EXPECT_EQ(mundo->enemigosRestantes, 4);
}

TEST_F(GestorPompasTest, SopladaEncimaDeUnEnemigoLoAtrapaAntesDeMoverse) {
    auto morado = ponerEnemigo(TIPO_MORADO, {400, 200, 32, 32});
    auto p = soplar({400, 200, 32, 32}, 5);
    pasos(1);
    EXPECT_EQ(p->enemigo, morado);
    // The catch happens on the first step, before the bubble moves, so x stays at 400.
    EXPECT_FLOAT_EQ(p->destino.x, 400);
}

TEST_F(GestorPompasTest, QueEnemigosSePuedenAtrapar) {
    struct Caso {
        const char* nombre;
        int tipo;
        bool muriendo, agua;
        bool atrapado;
    };
    // Only the four ordinary kinds are caught, and only while alive and not carried by water. The
    // boss, the invincible kinds and bottles are never caught.
    const Caso casos[] = {
        {"robot", TIPO_ROBOT, false, false, true},
        {"fantasma", TIPO_FANTASMA, false, false, true},
        {"morado", TIPO_MORADO, false, false, true},
        {"rosa", TIPO_ROSA, false, false, true},
        {"jefe", TIPO_JEFE, false, false, false},
        {"perseguidor o bola", TIPO_INVENCIBLE, false, false, false},
        {"botella", TIPO_BOTELLA, false, false, false},
        {"muriendo", TIPO_ROBOT, true, false, false},
        {"arrastrado por el agua", TIPO_ROBOT, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->pompas.clear();
        mundo->enemigos.clear();
        auto e = ponerEnemigo(c.tipo, {400, 200, 32, 32});
        e->muriendo = c.muriendo;
        e->atrapadoPorAgua = c.agua;
        auto p = soplar({400, 200, 32, 32}, 5);
        pasos(1);
        EXPECT_EQ(p->enemigo == e, c.atrapado);
        EXPECT_EQ(e->quitar, c.atrapado);
    }
}

TEST_F(GestorPompasTest, UnaPompaQueYaRevientaNoAtrapa) {
    // Blown against the right wall it bursts at once and stops flush against
    // it, next to a robot it did not reach at first; caught now, the robot
    // would vanish with the bubble.
    auto robot = ponerEnemigo(TIPO_ROBOT, {708, 200, 32, 32});
    auto p = soplar({745, 200, 32, 32}, 5);
    testing::internal::CaptureStdout();
    pasos(1);
    // The burst against the wall is reported on the first step.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "EXPLOTO 1\n");
    EXPECT_EQ(p->contenido, POMPA_VACIA);
    pasos(2);
    EXPECT_EQ(p->contenido, POMPA_VACIA);
    // Three steps later the robot is still free and the bubble still empty.
    EXPECT_FALSE(robot->quitar);
}

TEST_F(GestorPompasTest, ReventarLiberaAlEnemigoMuertoConSuPosicionEnLaCadena) {
    auto [p, robot] = atrapada({400, 300, 32, 32});
    // Player 1 lands on the bubble, so the next step pops it.
    caerSobre(mundo->estadoJ1, p->destino);
    testing::internal::CaptureStdout();
    pasos(1);
    // Popping is what counts the defeat: 4 left becomes 3.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quedan 3 enemigos por matar.\n");
    ASSERT_EQ(mundo->enemigos.size(), 1u);
    EXPECT_EQ(mundo->enemigos[0], robot);
    EXPECT_TRUE(robot->muriendo);
    EXPECT_TRUE(robot->saltoMuerte);
    EXPECT_TRUE(robot->enfadado);
    EXPECT_TRUE(robot->enAire);
    EXPECT_FALSE(robot->quitar);
    EXPECT_EQ(robot->indiceCombo, 0);
    // The enemy comes back at the bubble's own place, (400, 300), as a dying enemy thrown into the
    // air.
    EXPECT_FLOAT_EQ(robot->destino.x, 400);
    EXPECT_FLOAT_EQ(robot->destino.y, 300);
    EXPECT_EQ(mundo->enemigosRestantes, 3);
    // A chain of one scores 1000.
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u);
    // The bubble records the player who popped it and its position in the chain, counted from 1.
    EXPECT_EQ(p->reventadaPor, 1);
    EXPECT_EQ(p->posicionCadena, 1);
    // The mark lasts one frame: the pop scores once.
    pasos(1);
    EXPECT_EQ(p->reventadaPor, 0);
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u);
}

TEST_F(GestorPompasTest, SopladaSobreUnEnemigoMientrasSuJugadorLaTocaAtrapaYRevientaALaVez) {
    // The bubble starts on the player, and the player touches it at once.
    auto robot = ponerEnemigo(TIPO_ROBOT, {400, 300, 32, 32});
    mundo->estadoJ1.rect = {400, 300, 32, 32};
    mundo->estadoJ1.orientacion = 3;
    auto p = soplar({400, 300, 32, 32}, 5);
    testing::internal::CaptureStdout();
    mundo->actualizar();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(p->explotando());
    // The enemy is back twice, counted once.
    EXPECT_EQ(std::count(mundo->enemigos.begin(), mundo->enemigos.end(), robot), 2);
    EXPECT_FALSE(robot->quitar);
    EXPECT_EQ(mundo->enemigosRestantes, 3);
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u);
}

TEST_F(GestorPompasTest, UnaCadenaDuplicaLosPuntosYMuestraSuBono) {
    // Four touching bubbles: enemy, empty, enemy, enemy. Player 1 pops the first.
    auto [a, ea] = atrapada({300, 300, 32, 32});
    flotante({330, 300, 32, 32});
    auto [c, ec] = atrapada({360, 300, 32, 32}, TIPO_FANTASMA);
    auto [d, ed] = atrapada({390, 300, 32, 32}, TIPO_ROSA);
    caerSobre(mundo->estadoJ1, a->destino);
    testing::internal::CaptureStdout();
    pasos(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Quedan 3 enemigos por matar.\nQuedan 2 enemigos por matar.\nQuedan 1 enemigos por matar.\n");
    // The empty bubble scores 10 and does not lengthen the chain.
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u + 10u + 2000u + 4000u);
    // indiceCombo counts enemies only, so the empty bubble between a and c does not take a slot.
    EXPECT_EQ(ea->indiceCombo, 0);
    EXPECT_EQ(ec->indiceCombo, 1);
    EXPECT_EQ(ed->indiceCombo, 2);
    // The bonus is not shown while the chain is still growing.
    EXPECT_EQ(mundo->tiempoPuntosJ1, 0);
    // The first frame without a new pop ends the chain and shows its bonus.
    pasos(1);
    EXPECT_EQ(mundo->cadenaJ1, 0);
    // The bonus stays up for 300 frames.
    EXPECT_EQ(mundo->tiempoPuntosJ1, 300);
    // A chain of three shows the picture at x 289, 31 wide and 15 high, as in the length table
    // below.
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.x, 289);
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.y, 10);
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.width, 31);
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.height, 15);
    EXPECT_FLOAT_EQ(mundo->destinoPuntosJ1.x, d->destino.x);
    EXPECT_FLOAT_EQ(mundo->destinoPuntosJ1.y, d->destino.y);
    // The bonus is drawn at the last popped bubble, at four times the picture's width of 31 and
    // 2.25 times its height of 15.
    EXPECT_FLOAT_EQ(mundo->destinoPuntosJ1.width, 124);
    EXPECT_FLOAT_EQ(mundo->destinoPuntosJ1.height, 33.75f);
    EXPECT_EQ(mundo->tiempoPuntosJ2, 0);
}

TEST_F(GestorPompasTest, LaCadenaAlcanzaTambienALasPompasAnterioresEnLaLista) {
    // Popping the last of the list: the others burst on the following frames
    // and the chain goes on while every frame brings a pop.
    auto [a, ea] = atrapada({300, 300, 32, 32});
    auto [b, eb] = atrapada({330, 300, 32, 32});
    auto [c, ec] = atrapada({360, 300, 32, 32});
    caerSobre(mundo->estadoJ1, c->destino);
    // A left edge of 378 keeps the player clear of b, which ends at x 362.
    mundo->estadoJ1.rect.x = 378;  // on the last one only
    testing::internal::CaptureStdout();
    pasos(1);
    // One pop per frame, each worth double the last: 1000, then +2000 = 3000, then +4000 = 7000.
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u);
    pasos(1);
    EXPECT_EQ(mundo->marcador.puntosJ1, 3000u);
    pasos(1);
    EXPECT_EQ(mundo->marcador.puntosJ1, 7000u);
    testing::internal::GetCapturedStdout();
    // The chain order runs from c back to a, opposite to the list order.
    EXPECT_EQ(ec->indiceCombo, 0);
    EXPECT_EQ(eb->indiceCombo, 1);
    EXPECT_EQ(ea->indiceCombo, 2);
    pasos(1);
    // The bonus appears only on the step after the last pop.
    EXPECT_EQ(mundo->tiempoPuntosJ1, 300);
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.x, 289);
}

TEST_F(GestorPompasTest, PuntosYBonoPorLargoDeCadena) {
    struct Caso {
        int largo;
        unsigned int puntos;
        float origenX, origenAncho;  // the bonus picture (a chain of 8 keeps the previous one)
    };
    const Caso casos[] = {
        {1, 1000, 0, 0},
        {2, 3000, 254, 31},
        {3, 7000, 289, 31},
        {4, 15000, 324, 31},
        {5, 31000, 359, 47},
        {6, 63000, 410, 47},
        {7, 127000, 461, 47},
        {8, 191000, 461, 47},
    };
    // A quota of 100 keeps eight pops from ending the level.
    mundo->prepararNivel(100, 1000000);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.largo);
        mundo->pompas.clear();
        mundo->enemigos.clear();
        mundo->marcador.puntosJ1 = 0;
        std::vector<std::shared_ptr<EnemigoPrueba>> enemigos;
        // Bubbles are 30 px apart, so each 32-wide one overlaps the next.
        for (int i = 0; i < c.largo; ++i) enemigos.push_back(atrapada({100.0f + 30 * i, 300, 32, 32}).second);
        caerSobre(mundo->estadoJ1, mundo->pompas[0]->destino);
        testing::internal::CaptureStdout();
        // The whole chain pops in the first step; the second step ends it and sets the bonus.
        pasos(2);
        testing::internal::GetCapturedStdout();
        // Points double up to the seventh link (1000 × (2ⁿ − 1), e.g. 7000 for three). The eighth
        // adds 64000 again instead of 128000, giving 191000.
        EXPECT_EQ(mundo->marcador.puntosJ1, c.puntos);
        for (int i = 0; i < c.largo; ++i) EXPECT_EQ(enemigos[i]->indiceCombo, i);
        // A chain of one shows no bonus picture. Lengths 2–4 step 35 px with width 31, lengths 5–7
        // step 51 px with width 47, and length 8 keeps the seventh's picture.
        EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.x, c.origenX);
        EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.width, c.origenAncho);
    }
}

TEST_F(GestorPompasTest, LasCadenasDeCadaJugadorCuentanAparte) {
    auto [a, ea] = atrapada({150, 300, 32, 32});
    atrapada({180, 300, 32, 32});
    auto [c, ec] = atrapada({600, 300, 32, 32});
    atrapada({630, 300, 32, 32});
    atrapada({660, 300, 32, 32});
    caerSobre(mundo->estadoJ1, a->destino);
    caerSobre(mundo->estadoJ2, c->destino);
    testing::internal::CaptureStdout();
    pasos(2);
    testing::internal::GetCapturedStdout();
    // Player 1's chain of two and player 2's chain of three score and show bonuses separately:
    // 3000 with picture x 254, and 7000 with x 289.
    EXPECT_EQ(mundo->marcador.puntosJ1, 3000u);
    EXPECT_EQ(mundo->marcador.puntosJ2, 7000u);
    EXPECT_EQ(mundo->tiempoPuntosJ1, 300);
    EXPECT_EQ(mundo->tiempoPuntosJ2, 300);
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ1.x, 254);
    EXPECT_FLOAT_EQ(mundo->origenPuntosJ2.x, 289);
    // Neither score passes 30000, so the record keeps that starting value.
    EXPECT_EQ(mundo->marcador.record, 30000u);
}

TEST_F(GestorPompasTest, ElRecordSigueALaPuntuacion) {
    mundo->sumarPuntos(true, 29000);
    // 29000 stays under the starting record of 30000.
    EXPECT_EQ(mundo->marcador.record, 30000u);
    mundo->sumarPuntos(false, 31000);
    // Player 2's score becomes the record once it passes it.
    EXPECT_EQ(mundo->marcador.record, 31000u);
    mundo->sumarPuntos(true, 4000);
    // Player 1 at 29000 + 4000 = 33000 takes the record back.
    EXPECT_EQ(mundo->marcador.record, 33000u);
    // A score never wraps round to nothing.
    mundo->sumarPuntos(true, 4294967295u);
    EXPECT_EQ(mundo->marcador.puntosJ1, 4294967295u);
}

TEST_F(GestorPompasTest, UnaPompaDeCadenaQueAunViajaPuntuaUnaSolaVez) {
    // A fresh bubble flying through a popped one is caught by the chain; it
    // bursts when it stops and scores 10 then, once.
    auto tocada = flotante({300, 300, 32, 32});
    auto viajera = soplar({320, 300, 32, 32}, 5, 40);
    caerSobre(mundo->estadoJ1, tocada->destino);
    pasos(1);
    // Only the touched empty bubble has scored so far, 10 points, even though the traveller is
    // already marked by player 1.
    EXPECT_EQ(mundo->marcador.puntosJ1, 10u);
    EXPECT_EQ(viajera->reventadaPor, 1);
    pasos(20);
    EXPECT_TRUE(viajera->explotando());
    // The traveller adds its 10 only when it bursts, making 20.
    EXPECT_EQ(mundo->marcador.puntosJ1, 20u);
}

TEST_F(GestorPompasTest, LasPompasApinadasSeSeparanYEnvejecen) {
    auto a = flotante({400, 300, 32, 32}, 600);
    auto b = flotante({405, 300, 32, 32}, 600);
    auto eterna = flotante({405, 300, 32, 32}, VIDA_ETERNA);
    pasos(1);
    // Overlapping bubbles age faster than one frame per step, while an eternal one is not aged at
    // all.
    EXPECT_LT(a->vida, 599);
    EXPECT_LT(b->vida, 599);
    EXPECT_EQ(eterna->vida, VIDA_ETERNA);
    // The pair is pushed apart, with a ending up above and to the left of b.
    EXPECT_LT(a->destino.y, b->destino.y);
    EXPECT_LT(a->destino.x, b->destino.x);

    // One crushed below nothing expires on its next frame.
    mundo->pompas.clear();
    auto casiMuerta = flotante({400, 300, 32, 32}, 3);
    flotante({405, 300, 32, 32}, 600);
    pasos(1);
    // A bubble crushed from 3 reaches 0 in one step, but it only starts bursting on the following
    // step.
    EXPECT_EQ(casiMuerta->vida, 0);
    EXPECT_FALSE(casiMuerta->explotando());
    pasos(1);
    EXPECT_TRUE(casiMuerta->explotando());
}

TEST_F(GestorPompasTest, AlCumplirLaCuotaTodoRevientaYElNivelAcaba600FramesDespues) {
    usarMapa("3 20 6 1\n");
    // A quota of one, so popping this bubble meets it.
    mundo->prepararNivel(1, 1000000);
    mapa->musica.musicaPrisa = true;
    auto [ultima, robot] = atrapada({200, 300, 32, 32});
    auto [otra, rosa] = atrapada({600, 300, 32, 32}, TIPO_ROSA);
    auto perseguidor = ponerEnemigo(TIPO_INVENCIBLE, {400, 100, 32, 32});
    auto vivo = ponerEnemigo(TIPO_MORADO, {100, 100, 32, 32});
    caerSobre(mundo->estadoJ1, ultima->destino);
    testing::internal::CaptureStdout();
    pasos(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quedan 0 enemigos por matar.\n");
    // The end countdown starts at 1 on the frame the quota is met, and the hurry-up music is
    // turned off.
    EXPECT_EQ(mundo->cuentaFinal, 1);
    EXPECT_FALSE(mapa->musica.musicaPrisa);
    // Still-full bubbles burst without points and keep their enemies.
    EXPECT_TRUE(otra->explotando());
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u);
    // The rosa enemy still inside its bubble is not put back into the enemy list.
    EXPECT_TRUE(std::find(mundo->enemigos.begin(), mundo->enemigos.end(), rosa) == mundo->enemigos.end());
    // The chaser goes, everyone else dies.
    EXPECT_TRUE(std::find(mundo->enemigos.begin(), mundo->enemigos.end(), perseguidor) == mundo->enemigos.end());
    EXPECT_TRUE(vivo->muriendo);
    EXPECT_TRUE(robot->muriendo);

    testing::internal::CaptureStdout();
    // After 1 + 598 steps the bubbles are all gone but the level is still running; the 600th step
    // of the countdown ends it.
    pasos(598);
    EXPECT_FALSE(mundo->nivelTerminado);
    EXPECT_TRUE(mundo->pompas.empty());
    pasos(1);
    EXPECT_TRUE(mundo->nivelTerminado);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FIN DE MAPA\n");
    pasos(10);
    // The countdown stops at 600 instead of counting on.
    EXPECT_EQ(mundo->cuentaFinal, 600);
}

TEST_F(GestorPompasTest, UnaCuentaNegativaVuelveACeroYElFinEmpiezaAlFrameSiguiente) {
    mundo->prepararNivel(1, 1000000);
    atrapada({300, 300, 32, 32});
    atrapada({330, 300, 32, 32});
    caerSobre(mundo->estadoJ1, mundo->pompas[0]->destino);
    testing::internal::CaptureStdout();
    pasos(1);
    EXPECT_EQ(mundo->enemigosRestantes, 0);
    // Two pops against a quota of one print 0 and −1. The negative count resets to 0, and the
    // countdown begins on the next frame, so the level ends exactly 600 steps later.
    EXPECT_EQ(mundo->cuentaFinal, 0);
    pasos(599);
    EXPECT_FALSE(mundo->nivelTerminado);
    pasos(1);
    EXPECT_TRUE(mundo->nivelTerminado);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Quedan 0 enemigos por matar.\nQuedan -1 enemigos por matar.\nFIN DE MAPA\n");
}

TEST_F(GestorPompasTest, LaPrisaSueltaAlPerseguidorUnaVezSalvoConUnJugadorFuera) {
    usarMapa("3 20 6 1\n");
    for (const bool fuera : {false, true}) {
        SCOPED_TRACE(fuera);
        // A hurry-up limit of 10 makes the clock fire on the 11th step.
        mundo->prepararNivel(4, 10);
        mapa->musica.musicaPrisa = true;  // as the warning of an earlier hurry-up left it
        auto robot = ponerEnemigo(TIPO_ROBOT, {100, 100, 32, 32});
        mundo->estadoJ2.fuera = fuera;
        pasos(10);
        EXPECT_FALSE(mundo->prisaActivada);
        pasos(1);
        EXPECT_EQ(mundo->prisaActivada, !fuera);
        EXPECT_EQ(robot->enfadado, !fuera);
        // With player 2 out, the clock stays at 0 and neither the hurry-up nor the enemies' anger
        // happens.
        EXPECT_EQ(mundo->contadorPrisa, fuera ? 0 : 11);
        // A player out of play brings the normal music back.
        EXPECT_EQ(mapa->musica.musicaPrisa, !fuera);
        // The game clears the flag; the clock does not fire again.
        mundo->prisaActivada = false;
        pasos(50);
        EXPECT_EQ(mundo->prisaActivada, false);
        // Player 2 is brought back in for the next case.
        mundo->estadoJ2.fuera = false;
    }
}

TEST_F(GestorPompasTest, ElRelojDePrisaSeParaSinEnemigosQueMatar) {
    mundo->prepararNivel(0, 10);
    pasos(50);
    // With no enemies to defeat, the hurry-up clock never starts counting.
    EXPECT_EQ(mundo->contadorPrisa, 0);
    EXPECT_FALSE(mundo->prisaActivada);
}

TEST_F(GestorPompasTest, BorrarNoSaltaANadieYLoAnadidoSeRecorre) {
    // Two finished bubbles in a row go in the same step; the one after them
    // is still updated in that step.
    auto a = flotante({200, 300, 32, 32});
    auto b = flotante({300, 300, 32, 32});
    auto viva = flotante({500, 300, 32, 32});
    a->terminada = true;
    b->terminada = true;
    pasos(1);
    ASSERT_EQ(mundo->pompas.size(), 1u);
    EXPECT_EQ(mundo->pompas[0], viva);
    // Both finished bubbles go in the same step, and the remaining one still ages from 600 to 599
    // in it.
    EXPECT_EQ(viva->vida, 599);
}

TEST_F(GestorPompasTest, LasListasNoCrecenSinFinEnUnaPartidaLarga) {
    struct Caso {
        int nivel;
        std::size_t maximo;
    };
    // Third level: bubbles of 3600 frames every 300; tenth level: lightning
    // bubbles that never age.
    for (const Caso c : {Caso{2, 3600 / 300 + 1}, Caso{9, GestorPompas::MAX_POMPAS_NIVEL}}) {
        SCOPED_TRACE(c.nivel);
        mundo->prepararNivel(4, 1000000);
        mundo->generador.establecerNivel(c.nivel);
        std::size_t mayor = 0;
        for (int i = 0; i < 20000; ++i) {
            mundo->actualizar();
            mayor = std::max(mayor, mundo->pompas.size());
        }
        EXPECT_LE(mayor, c.maximo);
        // More than two at some point shows the generator really released bubbles during the run.
        EXPECT_GT(mayor, 2u);
    }
}

TEST_F(GestorPompasTest, ElBonoSubeYSeVaAlAcabarSuTiempo) {
    mundo->posicionPuntos = {400, 300, 32, 32};
    mundo->cadenaJ1 = 3;
    mundo->cadenaPreviaJ1 = 3;
    // A chain equal to its previous value means no new pop this frame, so the update ends the
    // chain and starts the 300-frame bonus.
    mundo->actualizar();
    ASSERT_EQ(mundo->tiempoPuntosJ1, 300);
    mundo->avanzarPuntos();
    BeginDrawing();
    mundo->dibujarPuntos();
    EndDrawing();
    EXPECT_EQ(mundo->tiempoPuntosJ1, 299);
    // The bonus rises 450/300 = 1.5 px per frame.
    EXPECT_FLOAT_EQ(mundo->destinoPuntosJ1.y, 300 - 450.0f / 300);
    for (int i = 0; i < 400; ++i) {
        mundo->avanzarPuntos();
        BeginDrawing();
        mundo->dibujarPuntos();
        EndDrawing();
    }
    // After 400 more frames the timer stops at 0 instead of going negative.
    EXPECT_EQ(mundo->tiempoPuntosJ1, 0);
}

TEST_F(GestorPompasTest, ElJuegoMueveElMundoEnCadaFrameDeNivel) {
    auto juego = std::make_unique<Juego>();
    // A target of 0 frames per second lets raylib run the frames without waiting.
    SetTargetFPS(0);
    juego->estadoJuego = ESTADO_NIVEL_1;
    auto p = std::make_shared<Pompa>(Texture2D{}, Rectangle{400, 300, 32, 32}, 0.0f, 0.0f, 600, false);
    juego->mundo->pompas.push_back(p);
    auto fruta = std::make_shared<Frutas>(500, Rectangle{200, 300, 32, 32}, Vector2{16, 16}, 450, 800);
    fruta->terminada = true;
    juego->mundo->frutas.push_back(fruta);
    ventana::correrFrames(*juego, 3);
    // Three game frames age the bubble from 600 to 597 and let it float upward.
    EXPECT_EQ(p->vida, 597);
    EXPECT_LT(p->destino.y, 300);
    // The finished fruit is removed by the game frames.
    EXPECT_TRUE(juego->mundo->frutas.empty());
}

TEST_F(GestorPompasTest, CapturaDePompasConEnemigosFrutaYPuntos) {
    // For a person to look at: tests/out/mundo.png.
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    juego->estadoJuego = ESTADO_NIVEL_1;
    GestorPompas& m = *juego->mundo;
    const Texture2D textura = m.generador.texturaA;
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_shared<Pompa>(textura, Rectangle{250.0f + 60 * i, 250, 32, 32}, 0.0f, 0.0f, 6000, false);
        p->contenido = TIPO_ROBOT;
        p->fotograma = 3 * TIPO_ROBOT;
        p->enemigo = std::make_shared<EnemigoPrueba>(TIPO_ROBOT);
        m.pompas.push_back(p);
    }
    m.pompas.push_back(std::make_shared<Pompa>(textura, Rectangle{550, 250, 32, 32}, 0.0f, 0.0f, 6000, false));
    auto agua = std::make_shared<Pompa>(textura, Rectangle{620, 250, 32, 32}, 0.0f, 0.0f, 6000, false);
    agua->hacerAgua();
    m.pompas.push_back(agua);
    m.frutas.push_back(std::make_shared<Frutas>(3000, Rectangle{300, 380, 32, 32}, Vector2{16, 16}, 450, 800));
    auto cogida = std::make_shared<Frutas>(2000, Rectangle{500, 380, 32, 32}, Vector2{16, 16}, 450, 800);
    cogida->cogidaJ1 = true;
    m.frutas.push_back(cogida);
    m.posicionPuntos = {400, 200, 32, 32};
    m.cadenaJ1 = m.cadenaPreviaJ1 = 4;
    // Twelve frames run before the picture is saved, so the bonus timer reads 300 − 12.
    ventana::correrFrames(*juego, 12);
    ventana::guardarCaptura("mundo");
    // All five bubbles, which have a life of 6000, are still there.
    EXPECT_EQ(m.pompas.size(), 5u);
    EXPECT_EQ(m.tiempoPuntosJ1, 300 - 12);
}

TEST_F(GestorPompasTest, ReventarUnaPompaDeAguaSueltaLaCorrienteHaciaDondeMiraElJugador) {
    for (const int orientacion : {3, 2}) {
        SCOPED_TRACE(orientacion);
        mundo->agua.activa = false;
        auto p = flotante({300, 200, 32, 32});
        p->hacerAgua();
        caerSobre(mundo->estadoJ1, p->destino);
        mundo->estadoJ1.orientacion = orientacion;
        pasos(1);
        ASSERT_TRUE(mundo->agua.activa);
        // The current starts at the bubble's place; facing 3 sends it right and facing 2 sends it
        // left.
        EXPECT_EQ(mundo->agua.tramos[0].rect.x, 300);
        EXPECT_EQ(mundo->agua.tramos[0].rect.y, 200);
        EXPECT_EQ(mundo->agua.tramos[0].haciaDerecha, orientacion == 3);

        // While it runs, another water bubble only bursts.
        auto otra = flotante({500, 100, 32, 32});
        otra->hacerAgua();
        caerSobre(mundo->estadoJ1, otra->destino);
        pasos(1);
        EXPECT_TRUE(otra->explotando());
        // The running current keeps its first section at x 300.
        EXPECT_EQ(mundo->agua.tramos[0].rect.x, 300);
        // The player and the bubbles are reset before the other facing is tried.
        mundo->estadoJ1 = EstadoJugador{};
        mundo->pompas.clear();
    }
}

TEST_F(GestorPompasTest, UnaPompaDeRayoAlTerminarDejaUnRayoQueHuyeDeQuienLaReviento) {
    struct Caso {
        int jugador;
        int orientacion;
        bool haciaIzquierda;
    };
    for (const Caso c : {Caso{1, 3, true}, Caso{2, 2, false}}) {
        SCOPED_TRACE(c.jugador);
        mundo->rayos.clear();
        auto p = flotante({300, 200, 32, 32});
        p->hacerRayo();
        EstadoJugador& j = c.jugador == 1 ? mundo->estadoJ1 : mundo->estadoJ2;
        caerSobre(j, p->destino);
        j.orientacion = c.orientacion;
        pasos(1);
        j = EstadoJugador{};
        // Nothing flies until the burst has played out and the bubble goes.
        EXPECT_TRUE(mundo->rayos.empty());
        // The test waits up to 200 steps for the burst to finish and the ray to appear.
        for (int i = 0; i < 200 && mundo->rayos.empty(); ++i) pasos(1);
        ASSERT_EQ(mundo->rayos.size(), 1u);
        const Rayo& r = mundo->rayos[0];
        // For the same facing the ray goes the opposite way to the water: facing 3 sends it left,
        // facing 2 sends it right.
        EXPECT_EQ(r.haciaIzquierda, c.haciaIzquierda);
        EXPECT_EQ(r.deJugador1, c.jugador == 1);
        // The ray starts at the bubble's x.
        EXPECT_EQ(r.destino.x, p->destino.x);
        EXPECT_TRUE(mundo->pompas.empty());
    }
}

TEST_F(GestorPompasTest, ArrastradosPorElAguaCuentanComoDerrotadosSalvoLasBotellas) {
    Mapa& m = usarMapa("3 20 6 1\n");
    MarcoNivel marco("resources/mapa_nivel_1/bloque_grande.png", 40.0f, 0.0f, 1);
    struct Caso {
        int tipo;
        int restantes;
    };
    // Balls and the chaser count like any enemy; a bottle must not end the
    // boss level in place of the boss.
    for (const Caso c : {Caso{TIPO_ROBOT, 3}, Caso{TIPO_INVENCIBLE, 3}, Caso{TIPO_BOTELLA, 4}}) {
        SCOPED_TRACE(c.tipo);
        mundo->prepararNivel(4, 1000000);
        auto e = ponerEnemigo(c.tipo, {400, 500, 32, 32});
        e->atrapadoPorAgua = true;
        // An enemy carried by water and marked quitar is removed by actualizarEnemigos. It counts
        // as defeated (4 to 3) for any kind except a bottle, which leaves the count at 4.
        e->quitar = true;
        testing::internal::CaptureStdout();
        mundo->actualizarEnemigos(m, marco);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(mundo->enemigos.empty());
        EXPECT_EQ(mundo->enemigosRestantes, c.restantes);
    }
}
