#include "pompas/Pompa.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pompas/MundoPrueba.h"

namespace {

using PompaTest = MundoPrueba;

// The bubble's own update, outside the world, with a given map.
struct Banco {
    EstadoJugador j1, j2;
    unsigned char agua = 0;
    Paredes paredes{50, 750};
    std::vector<Bloque> bloques;
    std::shared_ptr<Enemigo> paso(Pompa& p, int corrientes = 0) {
        return p.actualizar(j1, j2, agua, paredes, bloques, datosNivel(corrientes + 1).aire);
    }
    // A play frame of the bubble: its update, then its drawing.
    void pasoDibujado(Pompa& p) {
        paso(p);
        p.elegirFotograma();
        BeginDrawing();
        p.dibujar();
        EndDrawing();
    }
};

Bloque bloque(float izquierda, float derecha, float arriba, float abajo) {
    Bloque b;
    b.izquierda = izquierda;
    b.derecha = derecha;
    b.arriba = arriba;
    b.abajo = abajo;
    return b;
}

}  // namespace

TEST_F(PompaTest, UnaPompaSopladaRecorre200PxA5PorFrameYLuegoFlota) {
    struct Caso {
        float velocidad, xInicial, xFinal;
    };
    for (const Caso c : {Caso{5, 300, 500}, Caso{-5, 500, 300}}) {
        SCOPED_TRACE(c.velocidad);
        mundo->pompas.clear();
        auto p = soplar({c.xInicial, 200, 32, 32}, c.velocidad);
        pasos(39);
        EXPECT_EQ(p->movimiento, POMPA_VIAJANDO);
        EXPECT_EQ(p->estadoAnimacion, POMPA_CRECIENDO);
        pasos(1);
        EXPECT_EQ(p->movimiento, POMPA_PARADA);
        EXPECT_FLOAT_EQ(p->destino.x, c.xFinal);
        pasos(1);
        EXPECT_EQ(p->movimiento, POMPA_FLOTANDO);
        EXPECT_EQ(p->estadoAnimacion, POMPA_FLOTANTE);
        EXPECT_EQ(p->vida, 599);
    }
}

TEST_F(PompaTest, SopladaContraUnaParedOUnBloqueExplotaAlMomentoYLoDice) {
    struct Caso {
        const char* aviso;
        float x, velocidad, xParada;
    };
    // A platform from x 300 to 400 at the bubble's height.
    const Caso casos[] = {
        {"EXPLOTO 1\n", 740, 5, 734},
        {"EXPLOTO 2\n", 60, -5, 66},
        {"EXPLOTO 3\n", 290, 5, 295},
        {"EXPLOTO 4\n", 410, -5, 405},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        Banco banco;
        banco.bloques = {bloque(300, 400, 190, 210)};
        Pompa p(Texture2D{}, {c.x, 200, 32, 32}, c.velocidad, 200, 600, true);
        testing::internal::CaptureStdout();
        banco.paso(p);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.aviso);
        EXPECT_TRUE(p.explotando());
        EXPECT_EQ(p.vida, -1);
        EXPECT_EQ(p.movimiento, POMPA_PARADA);
        EXPECT_FLOAT_EQ(p.destino.x, c.xParada);
        // It bursts away without anyone scoring, drawn every frame as in play
        // (the drawing of a stopped bubble must not hold its burst back).
        for (int i = 0; i < 80 && !p.terminada; ++i) banco.pasoDibujado(p);
        EXPECT_TRUE(p.terminada);
        EXPECT_EQ(p.reventadaPor, 0);
    }
}

TEST_F(PompaTest, LaQueLlegaLuegoAUnaParedOAUnBloqueSePegaSinExplotar) {
    struct Caso {
        float x, velocidad, xParada;
    };
    for (const Caso c : {Caso{700, 5, 734}, Caso{100, -5, 66}, Caso{250, 5, 284}, Caso{450, -5, 416}}) {
        SCOPED_TRACE(c.x);
        Banco banco;
        banco.bloques = {bloque(300, 400, 190, 210)};
        Pompa p(Texture2D{}, {c.x, 200, 32, 32}, c.velocidad, 200, 600, true);
        testing::internal::CaptureStdout();
        for (int i = 0; i < 20 && p.movimiento == POMPA_VIAJANDO; ++i) banco.paso(p);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(p.movimiento, POMPA_PARADA);
        EXPECT_FALSE(p.explotando());
        EXPECT_FLOAT_EQ(p.destino.x, c.xParada);
    }
}

TEST_F(PompaTest, ComoLaTocaUnJugador) {
    struct Caso {
        const char* nombre;
        Rectangle jugador;
        int orientacion;
        bool cayendo;
        bool saltoPulsado;
        bool revienta;
        float xDespues;  // the push moves it, the currents do not move x here
        int fotograma;
        int rebote;
    };
    // The bubble floats at (400, 300), 32 × 32; the player pushes 4 px a frame.
    const Caso casos[] = {
        {"cae encima", {405, 290, 32, 32}, 3, true, false, true, 400, 0, 0},
        {"cae encima con el salto pulsado, pies bajos", {405, 290, 32, 32}, 3, true, true, false, 400, 0, 0},
        {"rebota en el cuarto superior", {405, 275, 32, 32}, 3, true, true, false, 400, 1, 1},
        {"de espaldas por un lado", {420, 300, 32, 32}, 3, false, false, true, 400, 0, 0},
        {"con la cabeza desde abajo", {400, 325, 32, 32}, 3, false, false, true, 400, 0, 0},
        {"empuja hacia la izquierda", {425, 300, 32, 32}, 2, false, false, false, 398, 2, 0},
        {"empuja hacia la derecha", {375, 300, 32, 32}, 3, false, false, false, 402, 2, 0},
        {"lejos", {200, 300, 32, 32}, 3, true, false, false, 400, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->pompas.clear();
        mundo->marcador = {};
        auto p = flotante({400, 300, 32, 32});
        mundo->estadoJ1.rect = c.jugador;
        mundo->estadoJ1.orientacion = c.orientacion;
        mundo->estadoJ1.cayendo = c.cayendo;
        mundo->estadoJ1.pasoEmpuje = 4;
        mundo->estadoJ1.peticionRebote = 0;
        mundo->estadoJ1.saltoMantenido = c.saltoPulsado;
        pasos(1);
        entrada::soltarTodo();
        EXPECT_EQ(p->explotando(), c.revienta);
        EXPECT_EQ(p->reventadaPor, c.revienta ? 1 : 0);
        EXPECT_EQ(mundo->marcador.puntosJ1, c.revienta ? 10u : 0u);
        if (c.revienta) continue;
        EXPECT_FLOAT_EQ(p->destino.x, c.xDespues);
        EXPECT_EQ(p->fotograma, c.fotograma);
        EXPECT_EQ(mundo->estadoJ1.peticionRebote, c.rebote);
    }
}

TEST_F(PompaTest, UnJugadorFueraDeJuegoNoLaToca) {
    auto p = flotante({400, 300, 32, 32});
    caerSobre(mundo->estadoJ1, p->destino);
    mundo->estadoJ1.fuera = true;
    pasos(1);
    EXPECT_FALSE(p->explotando());
}

TEST_F(PompaTest, SiLaTocanLosDosAlaVezRevientaParaElJugador1) {
    auto [p, e] = atrapada({400, 300, 32, 32});
    caerSobre(mundo->estadoJ1, p->destino);
    caerSobre(mundo->estadoJ2, p->destino);
    testing::internal::CaptureStdout();
    pasos(1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(p->reventadaPor, 1);
    EXPECT_EQ(mundo->marcador.puntosJ1, 1000u);
    EXPECT_EQ(mundo->marcador.puntosJ2, 0u);
}

TEST_F(PompaTest, AlCaducarElEnemigoEscapaEnfadadoSinContarNiPuntuar) {
    auto [p, e] = atrapada({400, 300, 32, 32}, TIPO_MORADO, 3);
    pasos(3);
    EXPECT_FALSE(p->explotando());
    EXPECT_EQ(p->vida, 0);
    pasos(1);
    EXPECT_TRUE(p->explotando());
    ASSERT_EQ(mundo->enemigos.size(), 1u);
    EXPECT_EQ(mundo->enemigos[0], e);
    EXPECT_TRUE(e->enfadado);
    EXPECT_TRUE(e->enAire);
    EXPECT_FALSE(e->muriendo);
    EXPECT_FALSE(e->saltoMuerte);
    EXPECT_FALSE(e->quitar);
    EXPECT_FLOAT_EQ(e->destino.x, p->destino.x);
    EXPECT_FLOAT_EQ(e->destino.y, p->destino.y);
    EXPECT_EQ(mundo->enemigosRestantes, 4);
    EXPECT_EQ(mundo->marcador.puntosJ1, 0u);
    // The burst plays out and the world lets the bubble go.
    pasos(80);
    EXPECT_TRUE(mundo->pompas.empty());
    EXPECT_EQ(mundo->enemigos.size(), 1u);
}

TEST_F(PompaTest, LasPompasEspecialesNoEnvejecen) {
    auto agua = flotante({300, 300, 32, 32});
    agua->hacerAgua();
    auto rayo = flotante({500, 300, 32, 32});
    rayo->hacerRayo();
    pasos(5000);
    EXPECT_EQ(agua->vida, VIDA_ETERNA);
    EXPECT_EQ(rayo->vida, VIDA_ETERNA);
    EXPECT_FALSE(agua->explotando());
    EXPECT_FALSE(rayo->explotando());
}

TEST_F(PompaTest, LasCorrientesDeCadaNivel) {
    struct Caso {
        int nivel;
        float X, Y;  // fractions of the window
        int dx, dy;  // sign of the move
        bool flota;
    };
    const Caso casos[] = {
        {0, 0.5f, 0.5f, 0, -1, false},    // first level: up to the top centre
        {0, 0.3f, 0.15f, 1, 0, false},    // then along it to the centre
        {0, 0.5f, 0.15f, 0, 1, true},     // hovering there, bobbing (down first)
        {1, 0.5f, 0.05f, 0, 1, false},    // second level: the same field
        {2, 0.3f, 0.68f, -1, 0, false},   // third level, left half
        {2, 0.5f, 0.45f, 0, 1, true},     // its hover in the middle
        {3, 0.7f, 0.92f, 1, 0, false},    // fourth level, along the bottom
        {4, 0.3f, 0.82f, -1, 0, false},   // fifth level
        {4, 0.5f, 0.5f, 0, -1, false},    // rises to its top band
        {5, 0.5f, 0.5f, 0, 1, false},     // sixth level: sinks
        {6, 0.2f, 0.25f, 1, 0, false},    // seventh level
        {7, 0.7f, 0.3f, 0, 1, false},     // eighth level: steps down
        {7, 0.5f, 0.3f, 1, 0, true},      // its hover sways sideways
        {8, 0.3f, 0.3f, 0, -1, false},    // ninth level
        {9, 0.36f, 0.5f, 0, -1, false},   // tenth level: rises in a column
        {10, 0.3f, 0.5f, 0, -1, false},   // boss level: only up
        {200, 0.5f, 0.5f, 0, -1, false},  // any other index: as the first level
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "nivel " << c.nivel << " en " << c.X << ", " << c.Y);
        mundo->pompas.clear();
        mundo->generador.establecerNivel(c.nivel);
        const float x = c.X * 800, y = c.Y * 450;
        auto p = flotante({x, y, 32, 32});
        pasos(1);
        auto signo = [](float d) { return d > 0.01f ? 1 : (d < -0.01f ? -1 : 0); };
        EXPECT_EQ(signo(p->destino.x - x), c.dx);
        EXPECT_EQ(signo(p->destino.y - y), c.dy);
        EXPECT_EQ(p->flotando, c.flota);
    }
}

TEST_F(PompaTest, EnElPrimerNivelSeJuntanArribaEnElCentro) {
    for (const Rectangle inicio : {Rectangle{100, 400, 32, 32}, Rectangle{700, 60, 32, 32}}) {
        mundo->pompas.clear();
        auto p = flotante(inicio, VIDA_ETERNA);
        pasos(1500);
        EXPECT_NEAR(p->destino.x, 400, 800 / 30 + 2);
        EXPECT_GE(p->destino.y, 0.12f * 450 - 2);
        EXPECT_LE(p->destino.y, 0.21f * 450 + 2);
    }
}

TEST_F(PompaTest, EnLosNiveles6Y10DanLaVueltaDeArribaAbajo) {
    struct Caso {
        int nivel;
        float X, Y, yDespues;
    };
    for (const Caso c : {Caso{5, 0.5f, 1.078f, -0.07f}, Caso{9, 0.36f, -0.0772f, 1.07f}}) {
        SCOPED_TRACE(c.nivel);
        mundo->pompas.clear();
        mundo->generador.establecerNivel(c.nivel);
        auto p = flotante({c.X * 800, c.Y * 450, 32, 32}, VIDA_ETERNA);
        pasos(1);
        EXPECT_FLOAT_EQ(p->destino.y, c.yDespues * 450);
    }
}

TEST_F(PompaTest, EnElJefeLaPompaQueSalePorArribaSeVa) {
    mundo->generador.establecerNivel(10);
    auto p = flotante({400, 20, 32, 32});
    p->hacerRayo();
    // Gone on the first frame its bottom edge is more than two heights above
    // the window, never before.
    float previa = p->destino.y;
    for (int i = 0; i < 500 && !p->perdida; ++i) {
        previa = p->destino.y;
        pasos(1);
    }
    ASSERT_TRUE(p->perdida);
    EXPECT_LT(p->destino.y + 16, -64);
    EXPECT_GE(previa + 16, -64);
    pasos(1);
    EXPECT_TRUE(mundo->pompas.empty());
    EXPECT_TRUE(mundo->rayos.empty());
}

TEST_F(PompaTest, NuncaSeSaleDeLosLados) {
    auto izquierda = flotante({10, 300, 32, 32});
    auto derecha = flotante({790, 300, 32, 32});
    pasos(1);
    EXPECT_FLOAT_EQ(izquierda->destino.x, 0.07f * 800);
    EXPECT_FLOAT_EQ(derecha->destino.x, 0.93f * 800);
}

TEST_F(PompaTest, ElDibujoEligeFilaPorEdadYColumnaPorContenido) {
    struct Caso {
        int vida, contenido;
        float filaEsperada, columnaEsperada;
    };
    // Lifetime 400: young above 200, half-aged from 200, old from 100.
    const Caso casos[] = {
        {300, POMPA_VACIA, 1, 0},
        {200, POMPA_VACIA, 2, 0},
        {100, POMPA_VACIA, 3, 0},
        {VIDA_ETERNA, POMPA_AGUA, 1, 6},
        {300, TIPO_ROBOT, 1, 3},
    };
    for (const Caso& c : casos) {
        Pompa p(Texture2D{}, {400, 300, 32, 32}, 0, 0, 400, false);
        p.vida = c.vida;
        p.contenido = c.contenido;
        p.fotograma = 3 * c.contenido;
        p.elegirFotograma();
        BeginDrawing();
        p.dibujar();
        EndDrawing();
        EXPECT_FLOAT_EQ(p.origen.y, 16 * c.filaEsperada);
        EXPECT_FLOAT_EQ(p.origen.x, 16 * c.columnaEsperada);
    }
}

TEST_F(PompaTest, LaQueRevientaDesdeCualquierColumnaTermina) {
    // The end of a level bursts a bubble showing its trapped enemy (column 15).
    Banco banco;
    Pompa p(Texture2D{}, {400, 300, 32, 32}, 0, 0, 600, false);
    p.contenido = TIPO_ROSA;
    p.fotograma = 15;
    p.reventar();
    for (int i = 0; i < 80 && !p.terminada; ++i) banco.paso(p);
    EXPECT_TRUE(p.terminada);
}

TEST_F(PompaTest, LaVaciaSeBalanceaSoloAlDibujarse) {
    // Two bubbles float side by side for a second; only one of them is drawn.
    // The drawn empty one sways through its still column and two wobble
    // columns, a trapped enemy keeps its own columns, and the sway moves
    // nothing: the undrawn twin ends in the same place and state.
    Banco banco;
    Pompa dibujada(Texture2D{}, {400, 300, 32, 32}, 0, 0, 600, false);
    Pompa gemela = dibujada;
    Pompa conEnemigo = dibujada;
    conEnemigo.contenido = TIPO_ROBOT;
    conEnemigo.fotograma = 3 * TIPO_ROBOT;
    std::set<float> columnas, columnasEnemigo;
    for (int f = 0; f < 60; ++f) {
        banco.pasoDibujado(dibujada);
        banco.paso(gemela);
        banco.pasoDibujado(conEnemigo);
        columnas.insert(dibujada.origen.x / 16);
        columnasEnemigo.insert(conEnemigo.origen.x / 16);
    }
    EXPECT_EQ(columnas, (std::set<float>{0, 21, 22}));
    EXPECT_EQ(columnasEnemigo, (std::set<float>{3, 4, 5}));
    EXPECT_EQ(dibujada.fotograma, gemela.fotograma);
    EXPECT_FLOAT_EQ(dibujada.destino.x, gemela.destino.x);
    EXPECT_FLOAT_EQ(dibujada.destino.y, gemela.destino.y);
    EXPECT_EQ(dibujada.vida, gemela.vida);
}
