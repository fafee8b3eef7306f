// The skins setting dresses each player's whole look, read from drawn frames:
// the score line's label, the spare-life icons and the bubbles it blows; and
// the level's own bubbles, which look like the players'.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "harness/AjustesGuardados.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "comun/Recursos.h"
#include "main/Juego.h"

namespace {

// Pixels of exactly colour c inside a rectangle of the picture.
int contar(const Image& img, Rectangle r, Color c) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            const Color p = GetImageColor(img, x, y);
            n += p.r == c.r && p.g == c.g && p.b == c.b && p.a == c.a;
        }
    return n;
}

// Level 1 with both players on the floor, no enemies, and the skin taken
// from the settings as the options screen hands it over.
std::unique_ptr<Juego> nivelConPiel(bool alternativa) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    juego->opciones.ajustes.altSkins = alternativa ? 1 : 0;
    juego->aplicarAjustes();
    juego->estadoJuego = juego->siguienteEstado = ESTADO_NIVEL_1;
    juego->mundo->enemigos.clear();
    juego->contadorVida.dosJugadores = true;
    juego->mundo->marcador.jugador1Activo = juego->mundo->marcador.jugador2Activo = true;
    const struct {
        Jugador* j;
        float x;
        int orientacion;
    } sitios[] = {{&juego->jugador1, 300, DIR_IZQUIERDA}, {&juego->jugador2, 500, DIR_DERECHA}};
    for (const auto& s : sitios) {
        s.j->entrada = 0;
        s.j->destino = {s.x, 380, 32, 32};
        s.j->enAire = s.j->cayendo = true;
        s.j->orientacion = s.j->direccionPedida = s.orientacion;
    }
    return juego;
}

}  // namespace

TEST(AspectoJugadores, LaPielVisteEtiquetaIconosYPompasDeCadaJugador) {
    AjustesGuardados ajustes;
    const Color VERDE_CLARO{160, 236, 110, 255}, AZUL{60, 110, 230, 255}, AZUL_CIELO{120, 170, 250, 255};
    const Color NARANJA{230, 120, 30, 255}, MARRON{120, 70, 36, 255}, ROSA{250, 110, 190, 255};
    enum Zona { ETIQUETA, ICONO, POMPA };
    const char* const NOMBRES[] = {"label", "life icon", "bubble"};
    // Each row: a colour that only the ordinary look of that part shows, and
    // one that only the alternative look shows.
    const struct {
        Zona zona;
        bool jugador1;
        Color ordinario, alternativo;
    } casos[] = {
        {ETIQUETA, true, GREEN, NARANJA},   {ETIQUETA, false, SKYBLUE, ROSA},
        {ICONO, true, VERDE_CLARO, MARRON}, {ICONO, false, AZUL, ROSA},
        {POMPA, true, VERDE_CLARO, NARANJA}, {POMPA, false, AZUL_CIELO, ROSA},
    };
    for (bool alternativa : {false, true}) {
        auto juego = nivelConPiel(alternativa);
        ventana::correrFrames(*juego, 30);  // on the floor
        ventana::tocar(*juego, juego->jugador1.teclas.soplar);
        ventana::tocar(*juego, juego->jugador2.teclas.soplar);
        ventana::correrFrames(*juego, 50);  // grown, gone their distance, floating
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        ASSERT_EQ(juego->mundo->pompas.size(), 2u) << "each player blows one bubble";
        Image pantalla = LoadImageFromScreen();
        const float W = 800, H = 450, fila = 410.0f / 26, columna = 25;
        for (const auto& c : casos) {
            Rectangle zona{};
            if (c.zona == ETIQUETA) zona = {c.jugador1 ? 0 : 3 * W / 4, 0, W / 4, 40};
            if (c.zona == ICONO) zona = {c.jugador1 ? 0 : W - columna, H - fila, columna, fila};
            if (c.zona == POMPA) {
                const Rectangle d = juego->mundo->pompas[c.jugador1 ? 0 : 1]->destino;
                zona = {d.x - d.width / 2, d.y - d.height / 2, d.width, d.height};
            }
            const Color esperado = alternativa ? c.alternativo : c.ordinario;
            const Color ajeno = alternativa ? c.ordinario : c.alternativo;
            const std::string que = std::string(alternativa ? "alternative" : "ordinary") + " skin, player " +
                                    (c.jugador1 ? "1" : "2") + ", " + NOMBRES[c.zona];
            EXPECT_GT(contar(pantalla, zona, esperado), 0) << que;
            EXPECT_EQ(contar(pantalla, zona, ajeno), 0) << que;
        }
        UnloadImage(pantalla);

        // The level's own bubbles wear the same skin: level 3 releases one
        // every few seconds, as either player's.
        const std::string carpeta = "resources/Players/Gloppin/";
        const std::set<unsigned> esperadas = {
            Recursos::textura(carpeta + (alternativa ? "pompa4.png" : "pompa.png")).id,
            Recursos::textura(carpeta + (alternativa ? "pompa5.png" : "pompa2.png")).id};
        GeneradorPompas& generador = juego->mundo->generador;
        generador.establecerNivel(2);
        azar().sembrar(1);
        std::set<unsigned> usadas;
        for (int f = 0; f < 20 * generador.nivel().generador.intervalo; ++f)
            if (auto p = generador.generar()) usadas.insert(p->textura.id);
        EXPECT_EQ(usadas, esperadas) << (alternativa ? "alternative" : "ordinary") << " skin";
    }
    entrada::soltarTodo();
}
