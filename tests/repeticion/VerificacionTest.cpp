#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "harness/Carpeta.h"
#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/IntencionesAleatorias.h"
#include "repeticion/Verificacion.h"

namespace fs = std::filesystem;

namespace {

CabeceraRepeticion dosJugadores() {
    CabeceraRepeticion c;
    c.entrada = {0, 0};
    return c;
}

// The toy game bound as the game will be: made from the header, driven by
// the verification.
PartidaVerificable juguete(const CabeceraRepeticion& = {}) {
    auto juego = std::make_shared<JuegoDeJuguete>();
    return {[juego](std::uint8_t a, std::uint8_t b) { return juego->jugar(a, b); }, nullptr,
            [juego] { return juego->puntos; }};
}

// The same recording with player 1's byte of one frame changed.
Repeticion conByteCambiado(const Repeticion& r, int frame) {
    Repeticion otra;
    otra.empezar(r.cabecera());
    for (int n = 0; n < r.frames(); ++n) {
        auto b = r.intencionesDelFrame(n);
        if (n == frame) b[0] ^= 0x08;
        otra.anotarFrame(b[0], b[1]);
    }
    for (std::size_t h = 0; h < r.hashes().size(); ++h)
        otra.anotarHash(static_cast<int>(h + 1) * Repeticion::FRAMES_POR_HASH, r.hashes()[h]);
    otra.terminar(r.puntos());
    return otra;
}

TEST(RepeticionVerificacion, UnaPartidaFielCoincideEnCadaHashYEnLosPuntos) {
    const Repeticion r = grabarJuguete(3630, 42, dosJugadores());
    const Veredicto v = verificar(r, juguete(), "game.spr");
    EXPECT_EQ(v.estado, Veredicto::COINCIDE) << v.linea;
    EXPECT_EQ(v.hashesComparados, 60);
    EXPECT_EQ(v.segundoDistinto, 0);
    EXPECT_EQ(v.linea, "game.spr: scores " + std::to_string(r.puntos()[0]) + " and " + std::to_string(r.puntos()[1]) +
                           ", every hash matched (60)");
}

// A changed press is found in the second it was made in: its frame's hash
// point is the first to differ, whichever frame of the second it was.
TEST(RepeticionVerificacion, UnByteCambiadoSeDetectaEnSuSegundo) {
    const Repeticion r = grabarJuguete(1800, 9, dosJugadores());
    for (const int frame : {0, 59, 60, 61, 1000, 1799}) {
        const Veredicto v = verificar(conByteCambiado(r, frame), juguete(), "x.spr");
        EXPECT_EQ(v.estado, Veredicto::DIFIERE) << frame;
        EXPECT_EQ(v.segundoDistinto, frame / 60 + 1) << frame;
        EXPECT_NE(v.linea.find("hashes differ from second " + std::to_string(frame / 60 + 1) + " of 30"),
                  std::string::npos)
            << v.linea;
    }
}

TEST(RepeticionVerificacion, OtrosPuntosAlFinalNoCoincidenAunqueLosHashesSi) {
    Repeticion r = grabarJuguete(600, 5, dosJugadores());
    const auto puntos = r.puntos();
    r.terminar({puntos[0] + 1, puntos[1]});
    const Veredicto v = verificar(r, juguete(), "x.spr");
    EXPECT_EQ(v.estado, Veredicto::DIFIERE);
    EXPECT_EQ(v.segundoDistinto, 0);
    EXPECT_NE(v.linea.find("(recorded: scores " + std::to_string(puntos[0] + 1)), std::string::npos) << v.linea;
}

TEST(RepeticionVerificacion, ElJugadorQueLlegaTardeEntraAntesDeSuFrame) {
    CabeceraRepeticion c = dosJugadores();
    c.entrada = {0, CabeceraRepeticion::NUNCA};
    Repeticion r;
    r.empezar(c);
    std::vector<int> framesAlEntrar;
    int jugados = 0;
    for (int n = 0; n < 200; ++n) {
        if (n == 130) r.anotarEntrada(1);
        r.anotarFrame(0, 0);
    }
    r.terminar({0, 0});
    PartidaVerificable p{[&](std::uint8_t, std::uint8_t) { ++jugados; return std::uint64_t{0}; },
                         [&](int jugador) { framesAlEntrar.push_back(jugados * 10 + jugador); },
                         [] { return std::array<std::uint32_t, 2>{0, 0}; }};
    const Veredicto v = verificar(r, p, "x.spr");
    EXPECT_EQ(framesAlEntrar, std::vector<int>{1301});
    EXPECT_EQ(v.linea, "x.spr: scores 0 and 0, every hash matched (0)");
}

// From the file: a byte flipped on disk in the run of player 1's intentions
// that covers frame 1450 is read, and the verification names the second the
// run starts in; a file that
// cannot be read is status 2 with the reader's line.
TEST(RepeticionVerificacion, DelArchivoAlVeredicto) {
    const fs::path carpeta = carpeta::unica("verificar");
    fs::create_directories(carpeta);
    const fs::path ruta = carpeta / "partida.spr";
    const Repeticion r = grabarJuguete(3600, 77, dosJugadores());
    ASSERT_TRUE(ArchivoRepeticion(ruta.string()).escribir(r));
    const PrepararPartida preparar = juguete;
    EXPECT_EQ(verificarArchivo(ruta.string(), preparar).estado, Veredicto::COINCIDE);

    // Walks player 1's runs (byte, length less one in 7-bit groups) to the
    // one that covers frame 1450, and flips its lowest bit.
    std::string bytes;
    {
        std::ifstream f(ruta, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::size_t pos = bytes.find("[data]\n") + 7;
    int inicioDelTramo = 0;
    for (int frame = 0;;) {
        const std::size_t valor = pos++;
        int largo = 0;
        for (int desplazamiento = 0;; desplazamiento += 7) {
            const auto b = static_cast<std::uint8_t>(bytes[pos++]);
            largo |= (b & 0x7F) << desplazamiento;
            if ((b & 0x80) == 0) break;
        }
        inicioDelTramo = frame;
        frame += largo + 1;
        if (frame > 1450) {
            bytes[valor] = static_cast<char>(bytes[valor] ^ 0x01);
            break;
        }
    }
    { std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes; }
    const Veredicto cambiado = verificarArchivo(ruta.string(), preparar);
    EXPECT_EQ(cambiado.estado, Veredicto::DIFIERE) << cambiado.linea;
    EXPECT_EQ(cambiado.segundoDistinto, inicioDelTramo / 60 + 1) << cambiado.linea;

    const Veredicto ilegible = verificarArchivo((carpeta / "no.spr").string(), preparar);
    EXPECT_EQ(ilegible.estado, Veredicto::ILEGIBLE);
    EXPECT_NE(ilegible.linea.find("cannot read the replay"), std::string::npos) << ilegible.linea;
    fs::remove_all(carpeta);
}

}  // namespace
