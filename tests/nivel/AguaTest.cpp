/*
 * Tests for the water stream. Its head falls and walks 13 px per frame, lands on block tops, turns
 * at the frame walls, drags its body one segment per frame, and drains once it falls off the
 * bottom. They also cover catching players and enemies, the bound on blocks tested, and rescaling
 * with the window. Each fixture writes map records to a file in its own folder and loads a Mapa
 * from it. agua() builds an inactive stream sized to that map, and each test calls iniciar before
 * any actualizar.
 */
#include "nivel/Agua.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "enemigos/Enemigo.h"
#include "harness/Carpeta.h"
#include "nivel/Mapa.h"

namespace {

// An enemy that does nothing: only its rectangle and flags matter here.
class EnemigoQuieto : public Enemigo {
public:
    // Only the rectangle is set; every virtual is a no-op so the tests see only the water's effect
    // on flags.
    explicit EnemigoQuieto(Rectangle r) { destino = r; }
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<EnemigoQuieto>(*this); }
    void actualizar(const Rectangle&, const Rectangle&) override {}
    void dibujar() const override {}
    void comprobarSuelo() override {}
    void colisionBloque(Bloque&, int) override {}
    void colisionMarco(const MarcoNivel&) override {}
};

// Walls at the inner edges of the level frame at 800 × 450.
constexpr float PARED_IZQ = 50, PARED_DER = 750;

class AguaTest : public testing::Test {
protected:
    // A folder per fixture keeps each test's mapa.txt apart and is removed in TearDown.
    std::filesystem::path dir = carpeta::unica("agua_test");
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Map blocks from records; at 800 × 450 a row is 410/26 px and a column 25 px.
    Mapa mapa(const std::string& registros) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Mapa reads it.
        std::ofstream(dir / "mapa.txt") << registros;
        return Mapa("resources/mapa_nivel_1/bloque_pequeno.png", (dir / "mapa.txt").string(), 40, 0, 1);
    }
    Agua agua(const Mapa& m) {
        // Segment size follows the window: width 800/61.5 and height 450/34.6, both about 13 px.
        // The block count comes from the map, and the stream stays inactive until iniciar.
        Agua a({-100, -100, 450 / 34.6f, 61.5f}, true, Texture2D{}, static_cast<int>(m.bloques.size()));
        a.activa = false;
        return a;
    }
};

}  // namespace

TEST_F(AguaTest, LaCabezaCaeAterrizaYCaminaTrecePixelesPorFrame) {
    Mapa m = mapa("1 20 28 1\n");  // a floor across the level, top at 40 + 19 r
    Agua a = agua(m);
    a.iniciar(300, 100, true);
    EXPECT_NEAR(a.tramos[0].rect.width, 13.0f, 0.01f);
    EXPECT_NEAR(a.tramos[0].rect.height, 13.0f, 0.01f);
    const float suelo = m.bloques[0].arriba;
    int frames = 0;
    // The frame cap stops the loop if the head never lands.
    while (a.tramos[0].cayendo && frames < 100) {
        const float y = a.tramos[0].rect.y;
        a.actualizar(m, PARED_IZQ, PARED_DER);
        if (a.tramos[0].cayendo) {
            // Only full falling steps are checked, because the landing frame may move less as the
            // head settles onto the floor.
            EXPECT_NEAR(a.tramos[0].rect.y - y, 13.0f, 0.01f);
        }
        ++frames;
    }
    ASSERT_FALSE(a.tramos[0].cayendo);
    // The head rests with its bottom on the floor's top.
    EXPECT_NEAR(a.tramos[0].rect.y, suelo - a.tramos[0].rect.height, 0.01f);
    const float x = a.tramos[0].rect.x;
    a.actualizar(m, PARED_IZQ, PARED_DER);
    // Started facing right, the landed head walks 13 px right per update.
    EXPECT_NEAR(a.tramos[0].rect.x - x, 13.0f, 0.01f);
}

TEST_F(AguaTest, ElCuerpoSigueALaCabezaUnFramePorTramo) {
    Mapa m = mapa("1 20 28 1\n");
    Agua a = agua(m);
    a.iniciar(300, 100, true);
    Rectangle inicio = a.tramos[0].rect;
    // In the starting frame the body is still parked off-screen.
    a.actualizar(m, PARED_IZQ, PARED_DER);
    // After one update, segment 1 holds the head's starting rectangle and segment 2 is still
    // off-screen.
    EXPECT_EQ(a.tramos[1].rect.x, inicio.x);
    EXPECT_EQ(a.tramos[1].rect.y, inicio.y);
    EXPECT_LT(a.tramos[2].rect.x, 0);
    // Each update shifts the trail by one segment, so segment k reaches the start after k updates;
    // this loop brings the total to TRAMOS − 1.
    for (int k = 2; k < Agua::TRAMOS; ++k) a.actualizar(m, PARED_IZQ, PARED_DER);
    EXPECT_EQ(a.tramos[9].rect.x, inicio.x);
    EXPECT_EQ(a.tramos[9].rect.y, inicio.y);
}

TEST_F(AguaTest, JuntoALaParedDerechaDaLaVueltaEnSeguida) {
    Mapa m = mapa("1 20 28 1\n");
    Agua a = agua(m);
    const float suelo = m.bloques[0].arriba;
    // Starting 14 px from the wall with a 13 px head, the first walking step would cross the wall.
    a.iniciar(PARED_DER - 14, 100, true);
    while (a.tramos[0].cayendo) a.actualizar(m, PARED_IZQ, PARED_DER);  // lands by the wall
    ASSERT_NEAR(a.tramos[0].rect.y, suelo - a.tramos[0].rect.height, 0.01f);
    a.actualizar(m, PARED_IZQ, PARED_DER);
    EXPECT_FALSE(a.tramos[0].haciaDerecha);
    // Instead of crossing, the head turns and its right edge is held at the wall, 750.
    EXPECT_NEAR(a.tramos[0].rect.x + a.tramos[0].rect.width, PARED_DER, 0.01f);
    const float x = a.tramos[0].rect.x;
    a.actualizar(m, PARED_IZQ, PARED_DER);
    EXPECT_NEAR(x - a.tramos[0].rect.x, 13.0f, 0.01f);
}

TEST_F(AguaTest, AlSalirDelBordeDiceAireUnaVezYTerminaAlCaerPorAbajo) {
    // A short platform over a bottomless level: the stream walks off and drains.
    Mapa m = mapa("10 10 4 1\n");
    Agua a = agua(m);
    // The head starts above the short platform, facing right, and walks off its end.
    a.iniciar(275, 30, true);
    // Stdout is captured to check the "Aire" message is printed once and only once.
    testing::internal::CaptureStdout();
    int frames = 0;
    while (a.activa && frames < 500) {
        a.actualizar(m, PARED_IZQ, PARED_DER);
        ++frames;
    }
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(a.activa);
    EXPECT_EQ(salida, "Aire\n");
    // Once drained, every segment is parked at (−20, −20).
    for (const TramoAgua& t : a.tramos) {
        EXPECT_EQ(t.rect.x, -20);
        EXPECT_EQ(t.rect.y, -20);
    }
}

TEST_F(AguaTest, EnUnSueloCerradoCaminaParaSiempre) {
    Mapa m = mapa("1 20 28 1\n");
    Agua a = agua(m);
    // Started facing left on a floor as wide as the level, the head bounces between the walls.
    a.iniciar(300, 100, false);
    for (int i = 0; i < 5000; ++i) a.actualizar(m, PARED_IZQ, PARED_DER);
    EXPECT_TRUE(a.activa);
    EXPECT_GE(a.tramos[0].rect.x, PARED_IZQ);
    EXPECT_LE(a.tramos[0].rect.x + a.tramos[0].rect.width, PARED_DER + 0.01f);
}

TEST_F(AguaTest, AtrapaJugadoresSinInmunidadYEnemigosVivos) {
    Mapa m = mapa("1 20 28 1\n");
    Agua a = agua(m);
    const Rectangle jugador{320, 120, 32, 32};  // its top-left corner is inside the head
    EnemigoQuieto enemigo({320, 120, 32, 32});
    EXPECT_FALSE(a.atraparJugador(jugador, 0)) << "an inactive stream catches nothing";
    a.iniciar(300, 100, true);
    // A nonzero second argument means the player is still immune, so nothing is caught.
    EXPECT_FALSE(a.atraparJugador(jugador, 5));
    EXPECT_TRUE(a.atraparJugador(jugador, 0));
    // Index 0 means the head did the catching.
    EXPECT_EQ(a.indicePortador, 0);

    enemigo.muriendo = true;
    // A dying enemy is not caught; only a living one is, and it records the segment that holds it.
    enemigo.atraparEnAgua(a);
    EXPECT_FALSE(enemigo.enAgua);
    enemigo.muriendo = false;
    enemigo.atraparEnAgua(a);
    EXPECT_TRUE(enemigo.enAgua);
    EXPECT_TRUE(enemigo.atrapadoPorAgua);
    EXPECT_EQ(enemigo.tramoAgua, 0);
}

TEST_F(AguaTest, LaCabezaNoPruebaMasBloquesQueSuCuentaNiMasAllaDeLaLista) {
    Mapa m = mapa("1 20 28 1\n");
    Agua a = agua(m);
    a.fijarCantidadBloques(50);  // more than the list holds: never read past its end
    a.iniciar(300, 100, true);
    for (int i = 0; i < 40; ++i) a.actualizar(m, PARED_IZQ, PARED_DER);
    // With the count clamped to the list, the head still finds the floor and stays landed.
    EXPECT_FALSE(a.tramos[0].cayendo);
    Agua b = agua(m);
    b.fijarCantidadBloques(0);  // tests no block: falls through the floor and drains
    b.iniciar(300, 100, true);
    // The loop stops early once the stream has drained.
    for (int i = 0; i < 60 && b.activa; ++i) b.actualizar(m, PARED_IZQ, PARED_DER);
    EXPECT_FALSE(b.activa);
}

TEST_F(AguaTest, UnCambioDeVentanaLlevaLosTramosConElYUnaVentanaMinimizadaNoLosToca) {
    Agua a({-100, -100, 450 / 34.6f, 61.5f}, true, Texture2D{}, 0);
    // The segments sit 13 px apart from x 100, so segment 3 is at 139.
    for (int i = 0; i < Agua::TRAMOS; ++i) a.tramos[i].rect = {100.0f + 13 * i, 200, 13, 13};
    // Minimised: a size of 0 moves nothing and is not remembered.
    a.reescalar(0, 0);
    EXPECT_EQ(a.tramos[3].rect.x, 139);
    EXPECT_EQ(a.tramos[3].rect.y, 200);
    // The remembered width stays at its default of 800.
    EXPECT_EQ(a.anchoRecordado, 800);
    // Restored at twice the size: each segment keeps its place in the window.
    a.reescalar(1600, 900);
    // Positions scale by new size over old: 139·1600/800 = 278 and 200·900/450 = 400.
    EXPECT_FLOAT_EQ(a.tramos[3].rect.x, 278);
    EXPECT_FLOAT_EQ(a.tramos[3].rect.y, 400);
    EXPECT_FLOAT_EQ(a.tramos[3].rect.width, 1600 / 61.5f);
    EXPECT_FLOAT_EQ(a.tramos[3].rect.height, 900 / 34.6f);
    EXPECT_EQ(a.anchoRecordado, 1600);
    EXPECT_EQ(a.altoRecordado, 900);
}
