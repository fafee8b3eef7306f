// The committed recordings play the same game today as when they were
// recorded: one per level (tests/repeticiones/, `make replays`) and the
// title's demo (resources/demo/). A divergence names the file and the first
// second whose hash differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/AreaJuego.h"
#include "main/Partida.h"
#include "main/ReproductorPartida.h"
#include "repeticion/ArchivoRepeticion.h"

namespace fs = std::filesystem;

namespace {

// Only files whose extension equals ArchivoRepeticion::EXTENSION are kept. Sorting makes the play
// order, and so the first failure reported, the same on every run, since directory_iterator has no
// set order. A missing folder makes the iterator throw.
std::vector<std::string> grabaciones(const std::string& carpeta) {
    std::vector<std::string> rutas;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().extension() == ArchivoRepeticion::EXTENSION) rutas.push_back(e.path().string());
    std::sort(rutas.begin(), rutas.end());
    return rutas;
}

TEST(RepeticionesGrabadas, CadaNivelTieneSuGrabacion) {
    struct Caso {
        const char* ruta;
        int nivel;
    };
    // The boss recording is jefe.spr, and its header must name level 11, after levels 1 to 10.
    const Caso casos[] = {
        {"tests/repeticiones/nivel01.spr", 1}, {"tests/repeticiones/nivel02.spr", 2},
        {"tests/repeticiones/nivel03.spr", 3}, {"tests/repeticiones/nivel04.spr", 4},
        {"tests/repeticiones/nivel05.spr", 5}, {"tests/repeticiones/nivel06.spr", 6},
        {"tests/repeticiones/nivel07.spr", 7}, {"tests/repeticiones/nivel08.spr", 8},
        {"tests/repeticiones/nivel09.spr", 9}, {"tests/repeticiones/nivel10.spr", 10},
        {"tests/repeticiones/jefe.spr", 11},
    };
    for (const Caso& c : casos) {
        Repeticion r;
        std::string error;
        // The first file that cannot be read ends the test, and leer's error text goes with it.
        ASSERT_TRUE(ArchivoRepeticion(c.ruta).leer(r, error)) << error;
        EXPECT_EQ(r.cabecera().nivel, c.nivel) << c.ruta;
        EXPECT_GT(r.hashes().size(), 0u) << c.ruta;
    }
}

TEST(RepeticionesGrabadas, CadaGrabacionSeJuegaIgual) {
    auto partida = std::make_unique<Partida>();
    partida->mapa.musica.musicaApagada = partida->mapa.musica.sonidoApagado = true;
    partida->mundo->silenciarEfectos = true;
    for (const char* carpeta : {"tests/repeticiones", "resources/demo"}) {
        // Both the per-level recordings and the title's demos pass through the same check, one
        // Partida for all.
        for (const std::string& ruta : grabaciones(carpeta)) {
            Repeticion r;
            std::string error;
            ASSERT_TRUE(ArchivoRepeticion(ruta).leer(r, error)) << error;
            const Veredicto v = verificar(r, partidaVerificable(*partida, r.cabecera()), ruta);
            EXPECT_EQ(v.estado, Veredicto::COINCIDE) << v.linea;
            // The count must match too: a verification that stopped before the last hash would
            // otherwise pass on the hashes it did compare.
            EXPECT_EQ(v.hashesComparados, static_cast<int>(r.hashes().size())) << ruta;
        }
    }
    fijarAreaJuego({});
}

// A recording plays in the size it was recorded in, whatever the window's:
// watched in a window of another size it gives the same hashes.
TEST(RepeticionesGrabadas, OtraVentanaDaLasMismasHuellas) {
    // Kept so the window gets its own size back once the three test sizes have been played
    // through.
    const int anchoAntes = GetScreenWidth(), altoAntes = GetScreenHeight();
    auto partida = std::make_unique<Partida>();
    partida->mapa.musica.musicaApagada = partida->mapa.musica.sonidoApagado = true;
    partida->mundo->silenciarEfectos = true;
    const struct {
        int ancho, alto;
    } ventanas[] = {{1024, 768}, {1280, 800}, {640, 360}};
    for (const auto& ventana : ventanas) {
        SetWindowSize(ventana.ancho, ventana.alto);
        for (const char* ruta : {"tests/repeticiones/nivel01.spr", "resources/demo/demo3.spr"}) {
            Repeticion r;
            std::string error;
            ASSERT_TRUE(ArchivoRepeticion(ruta).leer(r, error)) << error;
            // If a test window matched the recorded width, the check would prove nothing about
            // replaying at another size.
            ASSERT_NE(r.cabecera().ancho, GetScreenWidth()) << "the window must differ from the recording";
            const Veredicto v = verificar(r, partidaVerificable(*partida, r.cabecera()), ruta);
            EXPECT_EQ(v.estado, Veredicto::COINCIDE) << ventana.ancho << "x" << ventana.alto << ": " << v.linea;
        }
    }
    SetWindowSize(anchoAntes, altoAntes);
    fijarAreaJuego({});
}

}  // namespace
