// Drawing the map, the scrolling level change and the level banner.
#include <gtest/gtest.h>

#include <memory>

#include "harness/Ventana.h"
#include "main/Juego.h"
#include "nivel/FixturaNivel.h"
#include "nivel/Mapa.h"

namespace {

constexpr float T = 40;
constexpr float R = 410.0f / 26;  // a row at 450 high
constexpr float C = 25;           // a column at 800 wide

void dibujarMapa(Mapa& mapa) {
    mapa.avanzarCambio();
    BeginDrawing();
    ClearBackground(BLACK);
    mapa.dibujar();
    EndDrawing();
    mapa.terminarCambio();
}

class MapaDibujoTest : public testing::Test {
protected:
    void TearDown() override { ventana::restaurarTamano(); }
    CarpetaFixtura carpeta{"mapa_dibujo"};
    Mapa nuevoMapa(const std::string& registros, const std::string& textura) {
        return Mapa(textura, carpeta.mapa("mapa.txt", registros), 40, 0, 1);
    }
};

}  // namespace

TEST_F(MapaDibujoTest, BaldosasEnLosDosEstilosCambianEnElSiguienteFrame) {
    const std::string ruta = carpeta.texturas("bloque_pequeno", RED, BLUE);
    Mapa mapa = nuevoMapa("11 14 8 1\n", ruta);
    struct Caso {
        bool plano;
        float ancho, alto;
        Color color;
    };
    for (const Caso c : {Caso{false, 1.5f * C, 1.5f * R, RED}, Caso{true, C, R, BLUE}, Caso{false, 1.5f * C, 1.5f * R, RED}}) {
        SCOPED_TRACE(c.plano ? "plano" : "2.5D");
        mapa.estiloPlano = c.plano;
        dibujarMapa(mapa);
        // The last tile: eighth column of the block.
        EXPECT_NEAR(mapa.destino.x, 300 + 7 * C, 1e-3);
        EXPECT_NEAR(mapa.destino.y, T + 13 * R, 1e-3);
        EXPECT_NEAR(mapa.destino.width, c.ancho, 1e-3);
        EXPECT_NEAR(mapa.destino.height, c.alto, 1e-3);
        EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(T + 13.5f * R)), c.color));
    }
}

TEST_F(MapaDibujoTest, BloqueDeLaPrimeraFilaLlenaHastaElCampoYLaBandaLoTapa) {
    const std::string ruta = carpeta.texturas("bloque_pequeno", RED, BLUE);
    Mapa mapa = nuevoMapa("1 1 28 1\n", ruta);
    mapa.estiloPlano = true;
    dibujarMapa(mapa);
    // Drawn from four rows above the playfield down to its first row, the part
    // in the margin hidden by the black band.
    EXPECT_NEAR(mapa.destino.y, T - 4 * R + 4 * R, 1e-3);
    EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(T + R / 2)), BLUE));
    EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(T / 2)), BLACK));
}

TEST_F(MapaDibujoTest, CartelDeRonda) {
    Mapa mapa = nuevoMapa("1 26 28 1\n", "resources/no_existe/bloque_pequeno.png");
    struct Caso {
        int nivel;
        const char* texto;
    };
    for (const Caso c : {Caso{1, "ROUND 1\nREADY !"}, Caso{3, "ROUND 3\nREADY !"}, Caso{11, "BOSS ROUND\nREADY !"}}) {
        SCOPED_TRACE(c.nivel);
        mapa.mostrarRonda(c.nivel);
        EXPECT_EQ(mapa.textoRonda, c.texto);
        EXPECT_TRUE(mapa.rondaActiva);
        for (int frame = 1; frame <= 300; ++frame) {
            mapa.actualizar();
            if (frame == 60) {
                // A second call while armed changes nothing.
                mapa.mostrarRonda(5);
                EXPECT_EQ(mapa.textoRonda, c.texto);
                EXPECT_EQ(mapa.contadorRonda, 60);
            }
            ASSERT_EQ(mapa.rondaVisible, frame >= 120 && frame <= 299) << frame;
        }
        EXPECT_FALSE(mapa.rondaActiva);
    }
}

TEST_F(MapaDibujoTest, CartelVisibleSeDibujaCentrado) {
    Mapa mapa = nuevoMapa("1 26 28 1\n", "resources/no_existe/bloque_pequeno.png");
    mapa.mostrarRonda(3);
    for (int i = 0; i < 120; ++i) mapa.actualizar();
    dibujarMapa(mapa);
    ventana::guardarCaptura("mapa_cartel_ronda");
    // Two lines of white text around the middle of the playfield.
    const int y = static_cast<int>((450 - T) * 0.5f + T - 20);
    const int f = static_cast<int>(450 / mapa.divisorTexto);
    EXPECT_EQ(f, 43);
    Image img = LoadImageFromScreen();
    int izq = 800, der = 0, arriba = 450, abajo = 0;
    for (int py = 0; py < 450; ++py)
        for (int px = 0; px < 800; ++px)
            if (GetImageColor(img, px, py).r > 128) {
                izq = std::min(izq, px);
                der = std::max(der, px);
                arriba = std::min(arriba, py);
                abajo = std::max(abajo, py);
            }
    UnloadImage(img);
    EXPECT_NEAR((izq + der) / 2.0, 400, 4);
    EXPECT_GE(arriba, y);
    EXPECT_GT(abajo, y + f);  // the second line
}

// While the levels scroll only the two maps move, each as thick as it is:
// the old floor keeps its one row as it rises, and the new first-row ceiling
// comes up one row thick (at rest its tiles above the playfield are hidden).
TEST_F(MapaDibujoTest, SueloViejoYTechoNuevoSubenConSuGrosor) {
    const std::string viejo = carpeta.texturas("viejo", RED, BLUE);
    const std::string nuevo = carpeta.texturas("nuevo", GREEN, YELLOW);
    Mapa mapa = nuevoMapa("1 26 28 1\n", viejo);
    mapa.estiloPlano = true;
    mapa.cambiarNivel(nuevo, carpeta.mapa("siguiente.txt", "1 1 28 1\n"));
    for (int i = 0; i < 60; ++i) dibujarMapa(mapa);
    // Half way the old floor has risen 16 rows, the new ceiling stands 6 rows
    // below where the old floor was.
    const float suelo = T + 25 * R - 16 * R;
    const float techo = T + 32 * R - 16 * R;
    EXPECT_NEAR(mapa.desplazamiento, 16 * R, 1e-2);
    EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(suelo + 0.5f * R)), BLUE));
    for (float fila = 1.5f; fila < 7; fila += 1)
        EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(suelo + fila * R)), BLACK)) << fila;
    EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(techo + 0.5f * R)), YELLOW));
}

TEST_F(MapaDibujoTest, ElCambioSustituyeBloquesYTexturasAlFinal) {
    const std::string viejo = carpeta.texturas("viejo", RED, BLUE);
    const std::string nuevo = carpeta.texturas("nuevo", GREEN, YELLOW);
    Mapa mapa = nuevoMapa("1 26 28 1\n", viejo);
    mapa.musica.musicaPrisa = true;
    mapa.cambiarNivel(nuevo, carpeta.mapa("siguiente.txt", "3 20 6 1\n21 20 6 1\n"));
    EXPECT_FALSE(mapa.musica.musicaPrisa);
    mapa.cambiarNivel(viejo, carpeta.mapa("otro.txt", "1 1 1 1\n"));  // ignored while scrolling
    ASSERT_EQ(mapa.bloquesSiguientes.size(), 2u);
    for (int frame = 1; frame < 120; ++frame) {
        mapa.actualizar();
        dibujarMapa(mapa);
        ASSERT_TRUE(mapa.cambiando);
        // The game keeps colliding with the old level until the end.
        ASSERT_EQ(mapa.bloques.size(), 1u);
    }
    mapa.actualizar();
    dibujarMapa(mapa);
    EXPECT_FALSE(mapa.cambiando);
    EXPECT_EQ(mapa.desplazamiento, 0);
    ASSERT_EQ(mapa.bloques.size(), 2u);
    EXPECT_EQ(mapa.bloques[1].columna, 21);
    EXPECT_EQ(mapa.textura.id, mapa.texturaSiguiente.id);
    // The next level arrived exactly at its place.
    dibujarMapa(mapa);
    EXPECT_TRUE(mismoColor(pixelPantalla(100, static_cast<int>(T + 19.5f * R)), GREEN));
}

// The frame and the map scroll together in the real play scene and finish on
// the same frame.
TEST_F(MapaDibujoTest, MarcoYMapaTerminanElCambioEnElMismoFrame) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    juego->estadoJuego = ESTADO_NIVEL_1;
    juego->jugador1.entrada = 0;
    ventana::correrFrames(*juego, 2);
    juego->marco.cambiarNivel("resources/mapa_nivel_1/bloque_grande.png", 2);
    juego->mapa.cambiarNivel("resources/mapa_nivel_1/bloque_pequeno.png",
                             carpeta.mapa("siguiente.txt", "1 26 28 1\n11 14 8 1\n"));
    for (int frame = 1; frame <= 120; ++frame) {
        ASSERT_TRUE(juego->marco.cambiando) << frame;
        ASSERT_TRUE(juego->mapa.cambiando) << frame;
        if (frame == 60) ventana::guardarCaptura("cambio_de_nivel_a_medias");
        juego->paso();
    }
    EXPECT_FALSE(juego->marco.cambiando);
    EXPECT_FALSE(juego->mapa.cambiando);
    EXPECT_EQ(juego->marco.textoNivel, "2");
    EXPECT_EQ(juego->mapa.bloques.size(), 2u);
}

TEST_F(MapaDibujoTest, MapaSinBloquesPoneLaBandaDesdeLaPared) {
    const std::string ruta = carpeta.texturas("bloque_pequeno", RED, BLUE);
    Mapa mapa = nuevoMapa("", ruta);
    mapa.estiloPlano = true;
    dibujarMapa(mapa);
    // Scrolling into a level whose first-row block reaches into the margin.
    mapa.cambiarNivel(ruta, carpeta.mapa("siguiente.txt", "1 1 28 1\n"));
    for (int i = 0; i < 119; ++i) dibujarMapa(mapa);
    EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(T / 2)), BLACK));
    EXPECT_TRUE(mismoColor(pixelPantalla(400, static_cast<int>(T + R / 2)), BLUE));
    dibujarMapa(mapa);
    // And out of it into an empty one.
    mapa.cambiarNivel(ruta, carpeta.mapa("vacio.txt", ""));
    for (int i = 0; i < 120; ++i) dibujarMapa(mapa);
    EXPECT_TRUE(mapa.bloques.empty());
    EXPECT_FALSE(mapa.cambiando);
}

TEST_F(MapaDibujoTest, BloqueEnormeSoloDibujaLoQueCabe) {
    const std::string ruta = carpeta.texturas("bloque_pequeno", RED, BLUE);
    Mapa mapa = nuevoMapa("1 1 2000000000 2000000000\n-1000000 26 2000000000 1\n", ruta);
    ASSERT_EQ(mapa.bloques.size(), 2u);
    mapa.actualizar();
    for (bool plano : {false, true}) {
        mapa.estiloPlano = plano;
        dibujarMapa(mapa);
    }
    mapa.cambiarNivel(ruta, carpeta.mapa("siguiente.txt", "1 26 2000000000 2000000000\n"));
    for (int i = 0; i < 120; ++i) dibujarMapa(mapa);
    // Sizes far beyond the grid are brought to twice its size when read, so
    // the block still covers the whole window and its edges stay small numbers.
    EXPECT_EQ(mapa.bloques[0].ancho, 64);
    EXPECT_EQ(mapa.bloques[0].alto, 52);
    EXPECT_GT(mapa.bloques[0].abajo, static_cast<float>(GetScreenHeight()));
    EXPECT_LT(mapa.bloques[0].abajo, 1e5f);
}

TEST(EscenarioRango, SoloLosIndicesQuePuedenVerse) {
    struct Caso {
        double inicio, paso, tamano, limite;
        long long cuenta, desde, hasta;
    };
    const Caso casos[] = {
        {0, 25, 25, 800, 3, 0, 3},                 // all visible
        {50, 25, 37.5, 800, 2000000000, 0, 30},    // an enormous width stops past the window
        {-1000, 25, 25, 800, 100, 39, 72},         // starts far left of the window
        {900, 25, 25, 800, 10, 0, 0},              // entirely right of it
        {-5000, 25, 25, 800, 10, 0, 0},            // entirely left of it
        {0, 0, 0, 800, 10, 0, 0},                  // a zero-size window has no room
        {0, 25, 25, 800, -3, 0, 0},                // a negative count draws nothing
    };
    for (const Caso& c : casos) {
        long long desde = -1, hasta = -1;
        escenario::rangoVisible(c.inicio, c.paso, c.tamano, c.limite, c.cuenta, desde, hasta);
        EXPECT_EQ(desde, c.desde) << c.inicio << " " << c.cuenta;
        EXPECT_EQ(hasta, c.hasta) << c.inicio << " " << c.cuenta;
    }
}
