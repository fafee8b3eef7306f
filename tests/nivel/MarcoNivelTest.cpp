#include "nivel/MarcoNivel.h"

#include <gtest/gtest.h>

#include "harness/Ventana.h"
#include "nivel/FixturaNivel.h"

namespace {

constexpr float T = 40;                 // top margin at 450 high
constexpr float G = (450.0f - 40) / 13;  // one wall block: two rows

// The frame's part of a play scene, as one drawn frame.
void dibujarMarco(MarcoNivel& marco) {
    marco.avanzarCambio();
    BeginDrawing();
    ClearBackground(BLACK);
    marco.dibujarIzquierda();
    marco.dibujarDerecha();
    EndDrawing();
    marco.terminarCambio();
}

// Pixels in a window area that are not black.
int pixelesEncendidos(int x0, int y0, int x1, int y1) {
    Image img = LoadImageFromScreen();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color c = GetImageColor(img, x, y);
            if (c.r + c.g + c.b > 0) ++n;
        }
    UnloadImage(img);
    return n;
}

class MarcoNivelTest : public testing::Test {
protected:
    void TearDown() override { ventana::restaurarTamano(); }
    CarpetaFixtura carpeta{"marco"};
};

}  // namespace

TEST_F(MarcoNivelTest, GeometriaDeLasParedesSigueALaVentana) {
    // Built in the 800 × 450 window, as the game does: the margin keeps its share of the height.
    MarcoNivel marco("resources/no_existe/bloque_grande.png", 40, 0, 1);
    struct Caso {
        int ancho, alto;
    };
    for (const Caso c : {Caso{800, 450}, Caso{1280, 720}, Caso{200, 200}}) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        SetWindowSize(c.ancho, c.alto);
        ventana::frameVacio();
        ASSERT_EQ(GetScreenWidth(), c.ancho);
        marco.calcularMarco();
        const float t = c.alto / 11.25f, g = (c.alto - t) / 13;
        EXPECT_NEAR(marco.arriba, t - g, 1e-3);
        EXPECT_NEAR(marco.abajo, t + 15 * g, 1e-3);
        EXPECT_EQ(marco.bordeIzquierdo, 0);
        EXPECT_NEAR(marco.anchoPared, c.ancho / 16.0f, 1e-3);
        EXPECT_NEAR(marco.paredDerecha, c.ancho - c.ancho / 16.0f, 1e-3);
        EXPECT_EQ(marco.bordeDerecho, c.ancho);
    }
}

TEST_F(MarcoNivelTest, BloquesDeParedEnLosDosEstilos) {
    const std::string ruta = carpeta.texturas("bloque_grande", RED, BLUE);
    MarcoNivel marco(ruta, 40, 0, 1);
    struct Caso {
        bool plano;
        float ancho, alto;
        Color color;
    };
    // 2.5D blocks are a quarter larger than their place, flat ones fill it exactly.
    for (const Caso c : {Caso{false, 62.5f, 1.25f * G, RED}, Caso{true, 50, G, BLUE}}) {
        SCOPED_TRACE(c.plano ? "plano" : "2.5D");
        marco.estiloPlano = c.plano;
        dibujarMarco(marco);
        // The last block drawn is the right wall's thirteenth.
        EXPECT_NEAR(marco.destino.x, 750, 1e-3);
        EXPECT_NEAR(marco.destino.y, T + 12 * G, 1e-3);
        EXPECT_NEAR(marco.destino.width, c.ancho, 1e-3);
        EXPECT_NEAR(marco.destino.height, c.alto, 1e-3);
        // The look changes on the very next drawn frame.
        EXPECT_TRUE(mismoColor(pixelPantalla(25, 200), c.color));
        EXPECT_TRUE(mismoColor(pixelPantalla(775, 200), c.color));
        // A 2.5D left wall reaches a quarter of its width into the playfield.
        EXPECT_EQ(mismoColor(pixelPantalla(56, 200), c.color), !c.plano);
    }
}

TEST_F(MarcoNivelTest, NumeroDelNivelSalvoEnElJefe) {
    // Without a wall texture only the number lights the top of the left wall.
    for (int nivel : {1, 7, 10, 11}) {
        SCOPED_TRACE(nivel);
        MarcoNivel marco("resources/no_existe/bloque_grande.png", 40, 0, nivel);
        dibujarMarco(marco);
        const int encendidos = pixelesEncendidos(0, static_cast<int>(T), 50, static_cast<int>(T + G));
        if (nivel == 11)
            EXPECT_EQ(encendidos, 0);
        else
            EXPECT_GT(encendidos, 20);
        EXPECT_EQ(pixelesEncendidos(50, 0, 750, 450), 0);
    }
}

TEST_F(MarcoNivelTest, CambioDeNivelDura120FramesDibujados) {
    const std::string r1 = carpeta.texturas("g1", RED, BLUE);
    const std::string r2 = carpeta.texturas("g2", GREEN, YELLOW);
    MarcoNivel marco(r1, 40, 0, 3);
    const Texture2D t1 = marco.textura;
    marco.cambiarNivel(r2, 4);
    marco.cambiarNivel(r1, 9);  // ignored while the change scrolls
    EXPECT_EQ(marco.textoSiguiente, "4");
    for (int frame = 1; frame < 120; ++frame) {
        dibujarMarco(marco);
        ASSERT_TRUE(marco.cambiando) << frame;
        EXPECT_NEAR(marco.desplazamiento, frame * 16 * G / 120, 1e-2);
        // The old number and walls stay until the end.
        EXPECT_EQ(marco.textoNivel, "3");
        EXPECT_EQ(marco.textura.id, t1.id);
    }
    // Halfway through, the next wall fills the bottom of the window.
    EXPECT_TRUE(mismoColor(pixelPantalla(25, 440), GREEN));
    dibujarMarco(marco);
    EXPECT_FALSE(marco.cambiando);
    EXPECT_EQ(marco.desplazamiento, 0);
    EXPECT_EQ(marco.textoNivel, "4");
    EXPECT_NE(marco.textura.id, t1.id);
    dibujarMarco(marco);
    EXPECT_TRUE(mismoColor(pixelPantalla(25, 200), GREEN));
    ventana::guardarCaptura("marco_tras_cambio");
}

TEST_F(MarcoNivelTest, CambioConRedimensionadoAcabaIgualEnElFrame120) {
    MarcoNivel marco("resources/no_existe/bloque_grande.png", 40, 0, 1);
    marco.cambiarNivel("resources/no_existe/bloque_grande.png", 2);
    for (int frame = 1; frame <= 120; ++frame) {
        if (frame == 50) {
            SetWindowSize(1024, 768);
            ventana::frameVacio();
        }
        ASSERT_TRUE(marco.cambiando) << frame;
        dibujarMarco(marco);
    }
    EXPECT_FALSE(marco.cambiando);
    EXPECT_EQ(marco.textoNivel, "2");
}

TEST_F(MarcoNivelTest, ReiniciarPoneOtroNivelAlInstante) {
    const std::string r2 = carpeta.texturas("g2", GREEN, YELLOW);
    MarcoNivel marco("resources/no_existe/bloque_grande.png", 40, 0, 5);
    marco.desplazamiento = 30;
    marco.reiniciar(r2, 1);
    EXPECT_FALSE(marco.cambiando);
    EXPECT_EQ(marco.textoNivel, "1");
    EXPECT_EQ(marco.desplazamiento, 0);
    EXPECT_GT(marco.textura.id, 0u);
    EXPECT_GT(marco.texturaPlana.id, 0u);
}
