// A game keeps the play size of its start whatever the window does, and is
// shown fitted to the window, centred between black bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "comun/AreaJuego.h"
#include "comun/LienzoJuego.h"
#include "main/PartidaEnCarpeta.h"

namespace {

// Mean difference per colour channel of two pictures of one size (0 to 255).
double diferenciaMedia(const Image& a, const Image& b) {
    const auto* pa = static_cast<const unsigned char*>(a.data);
    const auto* pb = static_cast<const unsigned char*>(b.data);
    const long n = static_cast<long>(a.width) * a.height * 4;
    long suma = 0;
    for (long i = 0; i < n; ++i)
        if (i % 4 != 3) suma += std::abs(pa[i] - pb[i]);
    return static_cast<double>(suma) / static_cast<double>(n / 4 * 3);
}

// Pixels of the rectangle that are not black, of every pixel in it (0 to 1).
double parteEncendida(const Image& imagen, Rectangle r) {
    const auto* p = static_cast<const unsigned char*>(imagen.data);
    long encendidos = 0, total = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++total) {
            const unsigned char* px = p + (static_cast<long>(y) * imagen.width + x) * 4;
            if (px[0] + px[1] + px[2] > 0) ++encendidos;
        }
    return total == 0 ? 0 : static_cast<double>(encendidos) / static_cast<double>(total);
}

// The window's picture outside the fitted area: the two bars (empty when the
// shapes match).
void esperarBarrasNegras(const Image& pantalla, Rectangle dentro) {
    const float W = static_cast<float>(pantalla.width), H = static_cast<float>(pantalla.height);
    const Rectangle barras[] = {{0, 0, W, dentro.y},
                                {0, dentro.y + dentro.height, W, H - dentro.y - dentro.height},
                                {0, 0, dentro.x, H},
                                {dentro.x + dentro.width, 0, W - dentro.x - dentro.width, H}};
    for (const Rectangle& b : barras) EXPECT_EQ(parteEncendida(pantalla, b), 0.0) << "a bar is not black";
}

struct CasoVentana {
    AreaJuego juego;   // the window when the game starts
    AreaJuego ventana; // the window it changes to
    bool conF11;       // full screen (the screen is 1920 x 1080), else a window resized
};

class VentanaEscalada : public PartidaEnCarpeta {
protected:
    void cambiarVentana(const CasoVentana& c) {
        if (c.conF11)
            tecla(KEY_F11);
        else
            SetWindowSize(c.ventana.ancho, c.ventana.alto);
        // The resized window takes its new buffers at the next frame's end.
        ventana::frameVacio();
    }
};

}  // namespace

// Paused, then unpaused, in a window of another size than the game's (full
// screen toggled, or the window resized): the game plays on at its own size,
// its sprites as big as before; the paused picture is shown whole, fitted and
// centred, between black bars, and so is play. After the game the title
// follows the window again.
TEST_F(VentanaEscalada, LaPartidaSigueASuTamanoYSeVeEncajada) {
    const CasoVentana casos[] = {
        {{800, 450}, {1920, 1080}, true},
        {{800, 450}, {1024, 768}, false},
        {{1920, 1080}, {800, 450}, false},
        {{1024, 768}, {1920, 1080}, true},
    };
    for (const CasoVentana& c : casos) {
        SCOPED_TRACE(std::to_string(c.juego.ancho) + "x" + std::to_string(c.juego.alto) + " to " +
                     std::to_string(c.ventana.ancho) + "x" + std::to_string(c.ventana.alto));
        arrancar();
        SetWindowSize(c.juego.ancho, c.juego.alto);
        ventana::frameVacio();
        empezarConTeclado();
        frames(20);
        const Rectangle jugador = juego->jugador1.destino;
        tecla(KEY_P);
        ASSERT_TRUE(juego->pausado);
        frames(1);
        Image antes = LoadImageFromScreen();

        cambiarVentana(c);
        frames(1);
        ASSERT_EQ(GetScreenWidth(), c.ventana.ancho);
        ASSERT_EQ(GetScreenHeight(), c.ventana.alto);
        EXPECT_EQ(anchoJuego(), c.juego.ancho);
        EXPECT_EQ(altoJuego(), c.juego.alto);
        const Rectangle dentro = encajarArea(c.juego, c.ventana.ancho, c.ventana.alto);
        Image pausada = LoadImageFromScreen();
        esperarBarrasNegras(pausada, dentro);
        ImageCrop(&pausada, dentro);
        ImageResizeNN(&pausada, c.juego.ancho, c.juego.alto);
        EXPECT_GT(parteEncendida(antes, {0, 0, static_cast<float>(c.juego.ancho), static_cast<float>(c.juego.alto)}),
                  0.3);
        EXPECT_LT(diferenciaMedia(antes, pausada), 6.0) << "the paused picture, fitted, is the one before";
        UnloadImage(pausada);
        UnloadImage(antes);

        tecla(KEY_P);
        ASSERT_FALSE(juego->pausado);
        frames(20);
        EXPECT_EQ(anchoJuego(), c.juego.ancho);
        EXPECT_FLOAT_EQ(juego->marco.bordeDerecho, static_cast<float>(c.juego.ancho));
        EXPECT_FLOAT_EQ(juego->jugador1.destino.width, jugador.width);
        EXPECT_FLOAT_EQ(juego->jugador1.destino.height, jugador.height);
        Image jugando = LoadImageFromScreen();
        esperarBarrasNegras(jugando, dentro);
        EXPECT_GT(parteEncendida(jugando, dentro), 0.3) << "play is drawn inside the bars";
        UnloadImage(jugando);

        tecla(KEY_P);
        tecla(KEY_Q);
        EXPECT_NE(juego->estadoJuego, ESTADO_NIVEL_1);
        EXPECT_EQ(anchoJuego(), GetScreenWidth()) << "between games the window's size";
        EXPECT_EQ(altoJuego(), GetScreenHeight());
    }
}
