// The hurry-up chaser: where it appears, its rests and legs toward the
// nearer player, and its vanishing when a player is out.
#include "enemigos/Blanco.h"

#include <string>

#include "enemigos/BossMundo.h"

namespace {

// Chaser tests on the boss map, stepped one frame at a time by BossMundo.
class BlancoEscena : public BossMundo {
protected:
    // Creates the chaser and adds it to the world's list, where the enemy step updates it and may
    // erase it; the returned pointer keeps it readable after erasure.
    std::shared_ptr<Blanco> soltar() {
        auto b = crearBlanco(*mundo);
        mundo->enemigos.push_back(b);
        return b;
    }
    // Player rectangles are 32 × 32 with the given x and y.
    void jugador1(float x, float y) { mundo->estadoJ1.rect = {x, y, 32, 32}; }
    void jugador2(float x, float y) { mundo->estadoJ2.rect = {x, y, 32, 32}; }
    // Compares pointers, so only this very chaser counts as being in the list.
    bool enLista(const std::shared_ptr<Blanco>& b) const {
        for (const auto& e : mundo->enemigos)
            if (e == b) return true;
        return false;
    }
};

}  // namespace

// Checks state at creation, before any step: centred at (400, 70), 32 wide with its pivot at half
// that width, and reading both players' states through pointers into the world.
TEST_F(BlancoEscena, LaPrisaLoSueltaArribaEnMedioInvencibleYLeyendoALosJugadores) {
    auto b = soltar();
    EXPECT_FLOAT_EQ(b->destino.x, 400);
    EXPECT_FLOAT_EQ(b->destino.y, 70);
    EXPECT_FLOAT_EQ(b->destino.width, 32);
    EXPECT_FLOAT_EQ(b->pivote.x, 16);
    EXPECT_EQ(b->tipo, TIPO_INVENCIBLE);
    EXPECT_FALSE(b->atrapable());
    EXPECT_EQ(b->estadoJ1, &mundo->estadoJ1);
    EXPECT_EQ(b->estadoJ2, &mundo->estadoJ2);
}

TEST_F(BlancoEscena, ApareceDescansaYLuegoAvanzaPorElEjeMasLejano) {
    struct Caso {
        const char* nombre;
        int ancho, alto;
        Vector2 j1, j2;  // x = y = -1: absent
        float dx, dy;    // its first step, at the window's size
        float origenAncho;
    };
    // Example, "the nearer player": from (400, 70), player 1 at (100, 400) is about 446 away and
    // player 2 at (600, 80) about 200, so player 2 is chased; its x gap of 200 beats its y gap of
    // 10, so the first step is +2 in x and the image faces right with width -16.
    const Caso casos[] = {
        {"left", 800, 450, {100, 200}, {-1, -1}, -2, 0, 16},
        {"right", 800, 450, {700, 150}, {-1, -1}, 2, 0, -16},
        {"down", 800, 450, {420, 400}, {-1, -1}, 0, 2, 16},
        {"up", 800, 450, {400, -40}, {-1, -1}, 0, -2, 16},
        {"the nearer player", 800, 450, {100, 400}, {600, 80}, 2, 0, -16},
        {"player 2 alone", 800, 450, {-1, -1}, {420, 400}, 0, 2, 16},
        {"larger window", 1280, 720, {100, 200}, {-1, -1}, -3.2f, 0, 16},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetWindowSize(c.ancho, c.alto);
        ventana::frameVacio();
        ASSERT_EQ(GetScreenWidth(), c.ancho);
        mundo->enemigos.clear();
        // Positions scale by window width over 800; with 1280 × 720, f is 1.6, so the step becomes
        // 2 × 1.6 = 3.2. A -1 marker is left as it is, so an absent player stays absent.
        const float f = c.ancho / 800.0f;
        auto escalar = [f](Vector2 v) { return v.x == -1 ? v : Vector2{v.x * f, v.y * f}; };
        const Vector2 j1 = escalar(c.j1), j2 = escalar(c.j2);
        mundo->estadoJ1.rect = {j1.x, j1.y, 32 * f, 32 * f};
        mundo->estadoJ2.rect = {j2.x, j2.y, 32 * f, 32 * f};
        auto b = soltar();
        paso();
        // Appearing: the other image, sized and placed for the window.
        EXPECT_EQ(b->animacion, Blanco::APARECER);
        EXPECT_FLOAT_EQ(b->destino.width, 32 * f);
        const Vector2 inicio{b->destino.x, b->destino.y};
        EXPECT_FLOAT_EQ(inicio.x, 400 * f);
        EXPECT_FLOAT_EQ(inicio.y, 70 * f);
        // After 29 steps it is still appearing and on the 30th it walks: two image cells of 15
        // frames each.
        paso(28);
        EXPECT_EQ(b->animacion, Blanco::APARECER);
        paso();
        EXPECT_EQ(b->animacion, Blanco::CAMINAR) << "after two cells of 15 frames";
        // It rests for the first 180 frames, then the leg begins.
        paso(150);
        EXPECT_FALSE(b->moviendo);
        EXPECT_FLOAT_EQ(b->destino.x, inicio.x);
        EXPECT_FLOAT_EQ(b->destino.y, inicio.y);
        paso();
        EXPECT_TRUE(b->moviendo);
        EXPECT_NEAR(b->destino.x - inicio.x, c.dx, 1e-3);
        EXPECT_NEAR(b->destino.y - inicio.y, c.dy, 1e-3);
        EXPECT_EQ(b->origen.width, c.origenAncho) << "faces the way it last went sideways";
    }
}

TEST_F(BlancoEscena, SeParaCercaDelObjetivoYSigueSoloPorElEjeDelTramo) {
    struct Caso {
        const char* nombre;
        Vector2 jugador;
        Vector2 final;  // where the leg leaves it
    };
    const Caso casos[] = {
        // 10 pixels to the side is close enough: 400 - 45 × 2 = 310.
        {"horizontal", {300, 60}, {310, 70}},
        // 5 pixels above or below: 70 + 110 × 2 = 290.
        {"vertical", {390, 295}, {400, 290}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->enemigos.clear();
        jugador1(c.jugador.x, c.jugador.y);
        auto b = soltar();
        // The leg begins on step 181 and lasts 181 steps, so after 361 it still counts as moving,
        // although it stopped advancing near the target after 45 steps, or 110 for the vertical
        // case.
        paso(181 + 180);
        EXPECT_TRUE(b->moviendo);
        EXPECT_FLOAT_EQ(b->destino.x, c.final.x);
        EXPECT_FLOAT_EQ(b->destino.y, c.final.y);
        paso();
        EXPECT_FALSE(b->moviendo) << "the leg waits out its 181 frames, then it rests";
    }
    // A target moving off the leg's axis is followed along the axis only.
    mundo->enemigos.clear();
    jugador1(100, 80);
    auto b = soltar();
    paso(181);
    // From (400, 70) to (100, 80) the x gap is the larger, so the leg runs along x, leftward.
    ASSERT_EQ(b->ejeX, -1);
    // Moving the player 320 down changes nothing: after 51 moving steps y stays 70 and x is 400 -
    // 102 = 298.
    jugador1(100, 400);
    paso(50);
    EXPECT_FLOAT_EQ(b->destino.y, 70);
    EXPECT_FLOAT_EQ(b->destino.x, 400 - 51 * 2);
}

TEST_F(BlancoEscena, SeDesvaneceEnCuantoUnJugadorQuedaFuera) {
    struct Caso {
        const char* nombre;
        int jugador;     // who is out
        int fotograma;   // when, from its release
    };
    const Caso casos[] = {
        {"player 1 out at the release", 1, 0},
        {"player 2 out at the release", 2, 0},
        {"player 1 out during a leg", 1, 200},
        {"player 2 out while resting", 2, 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        mundo->enemigos.clear();
        // Both player states are reset, so one case's fuera flag does not carry into the next.
        mundo->estadoJ1 = EstadoJugador{};
        mundo->estadoJ2 = EstadoJugador{};
        jugador1(100, 300);
        jugador2(700, 300);
        auto b = soltar();
        paso(c.fotograma);
        (c.jugador == 1 ? mundo->estadoJ1 : mundo->estadoJ2).fuera = true;
        const float x = b->destino.x;
        const float y = b->destino.y;
        paso();
        // That frame it only turns harmless and starts vanishing.
        EXPECT_TRUE(b->muriendo);
        EXPECT_EQ(b->animacion, Blanco::APARECER);
        EXPECT_FLOAT_EQ(b->destino.x, x);
        EXPECT_FLOAT_EQ(b->destino.y, y);
        int fotogramas = 0;
        // The cap of 100 steps ends the loop even if the chaser is never erased.
        while (enLista(b) && fotogramas < 100) {
            paso();
            ++fotogramas;
            // Once it is marked for removal, its image is no longer checked.
            if (b->quitar) continue;
            EXPECT_EQ(b->animacion, Blanco::APARECER);
        }
        EXPECT_FALSE(enLista(b));
        EXPECT_LE(fotogramas, 31) << "gone when the image reaches its third cell";
        if (c.fotograma == 0) {
            EXPECT_EQ(fotogramas, 31) << "both cells of 15 frames, then erased";
        }
    }
}

TEST_F(BlancoEscena, SeDibujaAlAparecerAlCambiarDeImagenYAlCaminar) {
    jugador1(100, 300);
    auto b = soltar();
    for (int f = 0; f < 3; ++f) {
        // Appearing, its hand-over to walking (column 2 of a two-cell strip), walking.
        paso(f == 0 ? 1 : f == 1 ? 29 : 15);
        dibujar();
        Image pantalla = LoadImageFromScreen();
        Color mejor = BLACK;
        // Keeps the brightest pixel in a 17 × 17 square around the chaser's centre; a channel sum
        // over 200 means something of its sprite was drawn there.
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const Color p = GetImageColor(pantalla, static_cast<int>(b->destino.x) + dx,
                                              static_cast<int>(b->destino.y) + dy);
                if (p.r + p.g + p.b > mejor.r + mejor.g + mejor.b) mejor = p;
            }
        UnloadImage(pantalla);
        EXPECT_GT(mejor.r + mejor.g + mejor.b, 200) << "frame " << f;
    }
    EXPECT_EQ(b->animacion, Blanco::CAMINAR);
    // The last frame is drawn over the level's walls and platforms for the saved capture.
    dibujar(true);
    ventana::guardarCaptura("blanco");
}
