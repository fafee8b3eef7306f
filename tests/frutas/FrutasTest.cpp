/*
 * Tests the bonus fruits: the sheet cell chosen by point value, collection by either player, the
 * rising points picture and its clock, and the per-frame update that erases, lands, rescales and
 * wraps fruits. The fixture loads a single platform, pushes fruits straight into the world's list
 * and drives them only through actualizarFrutas with the map, so enemies and players never move. A
 * fruit goes from taken to rising, then timing, then finished, and is removed on the update after
 * that.
 */
#include "frutas/Frutas.h"

#include <gtest/gtest.h>

#include <memory>

#include "pompas/MundoPrueba.h"

namespace {

class FrutasTest : public MundoPrueba {
protected:
    void SetUp() override {
        MundoPrueba::SetUp();
        usarMapa("3 20 6 1\n");  // a platform from x 100 to 250, top at about 339.6
    }

    // The pivot is the rectangle's centre, and the fruit is appended directly so each test sets
    // its exact position.
    std::shared_ptr<Frutas> soltarFruta(int puntos, Rectangle destino) {
        auto f = std::make_shared<Frutas>(puntos, destino, Vector2{destino.width / 2, destino.height / 2}, 450, 800);
        mundo->frutas.push_back(f);
        return f;
    }

    void pasosFrutas(int n) {
        for (int i = 0; i < n; ++i) mundo->actualizarFrutas(*mapa);
    }
};

// Each field is checked separately, so a failure names the field that differs.
void esperarRect(const Rectangle& r, Rectangle e) {
    EXPECT_FLOAT_EQ(r.x, e.x);
    EXPECT_FLOAT_EQ(r.y, e.y);
    EXPECT_FLOAT_EQ(r.width, e.width);
    EXPECT_FLOAT_EQ(r.height, e.height);
}

}  // namespace

TEST_F(FrutasTest, CadaValorTieneSuFrutaYSuDibujoDePuntos) {
    struct Caso {
        int puntos;
        float celda;
        Rectangle dibujoPuntos;
    };
    // The fruit cell moves 16 px per step of the value list, and the points pictures sit 17 px
    // apart. For example, 3000 gives cell 48 and points picture x 51, and values past 8000 stay on
    // the last cell.
    const Caso casos[] = {
        {500, 0, {0, 0, 16, 16}},      {1000, 16, {17, 0, 16, 16}},  {2000, 32, {34, 0, 16, 16}},
        {3000, 48, {51, 0, 16, 16}},   {4000, 64, {68, 0, 16, 16}},  {5000, 80, {85, 0, 16, 16}},
        {6000, 96, {102, 0, 16, 16}},  {7000, 112, {119, 0, 16, 16}}, {8000, 128, {136, 0, 16, 16}},
        // Beyond the sheet: its last picture.
        {20000, 128, {136, 0, 16, 16}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.puntos);
        Frutas f(c.puntos, {300, 200, 32, 32}, {16, 16}, 450, 800);
        esperarRect(f.origen, {c.celda, 0, 16, 16});
        esperarRect(f.destino, {300, 200, 32, 32});
        EXPECT_EQ(f.animacion, 0);
        EXPECT_GE(f.framesSubida, 50);
        EXPECT_LE(f.framesSubida, 100);
        // Marking the fruit as taken and updating it directly switches it to the points picture.
        // Player 1 gives animation 1, and player 2 gives 2 further on.
        f.cogidaJ1 = true;
        f.actualizar();
        esperarRect(f.origen, c.dibujoPuntos);
        EXPECT_EQ(f.animacion, 1);
    }
}

TEST_F(FrutasTest, QuienLaTocaSeLlevaSusPuntosYSuDibujoSubeYSeVa) {
    auto fruta = soltarFruta(3000, {300, 380, 32, 32});
    // The false flag credits player 2, and the call returns how many fruits were taken.
    EXPECT_EQ(mundo->recogerFrutas(false, {310, 385, 32, 32}), 1);
    EXPECT_EQ(mundo->marcador.puntosJ2, 3000u);
    EXPECT_EQ(mundo->marcador.puntosJ1, 0u);
    EXPECT_TRUE(fruta->cogidaJ2);
    EXPECT_FALSE(fruta->cogidaJ1);
    // Taken once only, by either player.
    EXPECT_EQ(mundo->recogerFrutas(true, {310, 385, 32, 32}), 0);
    EXPECT_EQ(mundo->recogerFrutas(false, {310, 385, 32, 32}), 0);
    EXPECT_EQ(mundo->marcador.puntosJ2, 3000u);

    // Player 2's points picture rises one pixel a frame, then waits.
    pasosFrutas(1);
    EXPECT_EQ(fruta->animacion, 2);
    EXPECT_FLOAT_EQ(fruta->destino.y, 379);
    esperarRect(fruta->origen, {51, 0, 16, 16});
    // After framesSubida updates in total it has risen framesSubida pixels. Later updates leave it
    // in place and start the timer instead.
    pasosFrutas(fruta->framesSubida - 1);
    EXPECT_FLOAT_EQ(fruta->destino.y, 380.0f - fruta->framesSubida);
    EXPECT_FALSE(fruta->temporizando);
    pasosFrutas(5);
    EXPECT_FLOAT_EQ(fruta->destino.y, 380.0f - fruta->framesSubida);
    EXPECT_TRUE(fruta->temporizando);
    EXPECT_FALSE(fruta->terminada);
    ASSERT_EQ(mundo->frutas.size(), 1u);

    // Two seconds of the clock after the rise, it is finished and goes.
    fruta->inicioTemporizador -= Frutas::ESPERA_MS + 1;
    pasosFrutas(1);
    EXPECT_TRUE(fruta->terminada);
    pasosFrutas(1);
    EXPECT_TRUE(mundo->frutas.empty());
}

TEST_F(FrutasTest, DosFrutasEnElMismoFrameYSoloLasQueToca) {
    struct Caso {
        const char* nombre;
        float dx, dy;  // fruit centre relative to the player's
        bool cogida;
    };
    // The player is 32 × 32 at (400, 300); horizontally a fruit edge must lie
    // within its span narrowed by 2 px on each side.
    const Caso casos[] = {
        {"solapada", 4, 0, true},
        {"a la derecha, dentro del margen", 30, 0, true},
        {"a la derecha, un pixel mas alla", 31, 0, false},
        {"a la izquierda, dentro del margen", -30, 0, true},
        {"a la izquierda, un pixel mas alla", -31, 0, false},
        {"tocando los pies", 4, 32, true},
        {"justo debajo", 4, 33, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->frutas.clear();
        mundo->marcador = {};
        auto a = soltarFruta(500, {400 + c.dx, 300 + c.dy, 32, 32});
        auto b = soltarFruta(1000, {400 + c.dx, 300 + c.dy, 32, 32});
        // With dx 30 the fruit's left edge is at 430, which equals the player's right edge 432
        // minus the 2 px margin, so it counts. At 431 it does not. Vertically, a fruit top at 332
        // touching the feet counts, and 333 does not.
        EXPECT_EQ(mundo->recogerFrutas(true, {400, 300, 32, 32}), c.cogida ? 2 : 0);
        // One call credits both fruits: 500 + 1000 = 1500.
        EXPECT_EQ(mundo->marcador.puntosJ1, c.cogida ? 1500u : 0u);
        EXPECT_EQ(a->cogidaJ1, c.cogida);
        EXPECT_EQ(b->cogidaJ1, c.cogida);
    }
}

TEST_F(FrutasTest, ElPasoDeFrutasBorraLasTerminadasSinSaltarseNinguna) {
    auto a = soltarFruta(500, {200, 330, 32, 32});
    auto b = soltarFruta(500, {220, 330, 32, 32});
    auto c = soltarFruta(500, {240, 330, 32, 32});
    // Two finished fruits sit side by side at the front, so erasing while iterating must not skip
    // c behind them.
    a->terminada = true;
    b->terminada = true;
    c->cayendo = true;
    pasosFrutas(1);
    ASSERT_EQ(mundo->frutas.size(), 1u);
    EXPECT_EQ(mundo->frutas[0], c);
    // The one left stands on the platform below it.
    EXPECT_FALSE(c->cayendo);
    EXPECT_FLOAT_EQ(c->plataformaActual.izquierda, mapa->bloques[0].izquierda);
    EXPECT_FLOAT_EQ(c->plataformaActual.arriba, mapa->bloques[0].arriba);
}

TEST_F(FrutasTest, AlCambiarLaVentanaConservaSuSitioYTomaElNuevoTamano) {
    auto f = soltarFruta(500, {400, 300, 32, 32});
    // Both axes scale by 2, so position and size double and the pivot becomes half the new size.
    SetWindowSize(1600, 900);
    ventana::frameVacio();
    ASSERT_EQ(GetScreenWidth(), 1600);
    pasosFrutas(1);
    esperarRect(f->destino, {800, 600, 64, 64});
    EXPECT_FLOAT_EQ(f->pivote.x, 32);
    EXPECT_FLOAT_EQ(f->pivote.y, 32);
}

TEST_F(FrutasTest, LaQueCaePorDebajoVuelvePorArriba) {
    // A fruit starting at y 461 is placed at y -50 after a single update.
    auto f = soltarFruta(500, {400, 461, 32, 32});
    pasosFrutas(1);
    EXPECT_FLOAT_EQ(f->destino.y, -50);
}
