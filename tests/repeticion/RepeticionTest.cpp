/*
 * Tests the in-memory recording and its file bytes: which intention bytes are valid and how they
 * pack, per-frame lookup, the order in which hash points may be recorded, the frame at which
 * player two joins, a lossless encode and decode across edge-case headers, a size limit for ten
 * minutes of play, and a header readable as INI text.
 */
#include <gtest/gtest.h>

#include <string>

#include "comun/IntencionEmpaquetada.h"
#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/IntencionesAleatorias.h"
#include "repeticion/Repeticion.h"

namespace {

// Sets versionJuego, which the header test expects to find as "game = 1.0.0".
CabeceraRepeticion dosJugadores() {
    CabeceraRepeticion c;
    c.versionJuego = "1.0.0";
    c.entrada = {0, 0};
    return c;
}

TEST(RepeticionIntencion, CadaByteValidoVuelveIgualYLosBitsAltosNoSonDelJuego) {
    // All 256 byte values: only 0..31 are valid, and each of those survives unpacking and packing
    // again.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        EXPECT_EQ(intencion_empaquetada::valido(b), byte < 32) << byte;
        if (byte < 32) {
            EXPECT_EQ(intencion_empaquetada::empaquetar(intencion_empaquetada::desempaquetar(b)), b);
        }
    }
    Intencion i;
    i.derecha = i.saltoMantenido = true;
    // Setting derecha and saltoMantenido together packs to 18.
    EXPECT_EQ(intencion_empaquetada::empaquetar(i), 0b10010);
}

TEST(RepeticionGrabacion, LoGrabadoSeLeePorFrameYLosHashesSoloEnSuTurno) {
    Repeticion r;
    r.empezar(dosJugadores());
    // Player 1 records n % 32 and player 2 records 31 - n % 32, so frame 33 holds 1 and 30.
    for (int n = 0; n < 130; ++n) r.anotarFrame(static_cast<std::uint8_t>(n % 32), static_cast<std::uint8_t>(31 - n % 32));
    // Hash points must arrive in order (60, then 120), each only once, and none past the last
    // recorded frame: 180 > 130.
    EXPECT_FALSE(r.anotarHash(120, 7)) << "the hash after 60 frames is due first";
    EXPECT_TRUE(r.anotarHash(60, 1));
    EXPECT_FALSE(r.anotarHash(60, 2)) << "once per point";
    EXPECT_TRUE(r.anotarHash(120, 3));
    EXPECT_FALSE(r.anotarHash(180, 4)) << "not past the frames recorded";
    EXPECT_EQ(r.frames(), 130);
    EXPECT_EQ(r.intencionesDelFrame(33), (std::array<std::uint8_t, 2>{1, 30}));
    // Frames past the end or before 0 read as two zero bytes and are not an error.
    EXPECT_EQ(r.intencionesDelFrame(130), (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(r.intencionesDelFrame(-1), (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(r.hashEsperado(60), std::optional<std::uint64_t>(1));
    EXPECT_EQ(r.hashEsperado(120), std::optional<std::uint64_t>(3));
    // Only frames where a hash was recorded return one; 180 was refused above, so it has none.
    for (int n : {0, 59, 61, 180}) EXPECT_FALSE(r.hashEsperado(n)) << n;
}

TEST(RepeticionGrabacion, ElJugadorDosEntraUnaVezEnElFrameEnQueLlega) {
    CabeceraRepeticion c = dosJugadores();
    c.entrada[1] = CabeceraRepeticion::NUNCA;
    Repeticion r;
    r.empezar(c);
    for (int n = 0; n < 75; ++n) r.anotarFrame(0, 0);
    // The first call after 75 frames sets player two's join frame to 75; the later call leaves it
    // there.
    r.anotarEntrada(1);
    r.anotarFrame(0, 4);
    r.anotarEntrada(1);
    EXPECT_EQ(r.cabecera().entrada, (std::array<int, 2>{0, 75}));
}

// Every header field, both players' scores and initials, frames and hashes
// come back from the file's bytes as they were recorded.
TEST(RepeticionArchivo, LaGrabacionVuelveIgualDeSusBytes) {
    CabeceraRepeticion extremos = dosJugadores();
    // The seed, size, level and join frame are pushed to values the reader accepts at or near
    // their limits; level 11 is the highest the reader allows.
    extremos.semilla = UINT64_MAX;
    extremos.ancho = 16384;
    extremos.alto = 16;
    extremos.modoEnemigos = 1;
    extremos.j2PorOrdenador = true;
    extremos.velocidad = 50;
    extremos.companero = 15;
    extremos.nivel = 11;
    extremos.entrada = {0, 599};
    CabeceraRepeticion soloDos = dosJugadores();
    soloDos.entrada = {CabeceraRepeticion::NUNCA, 0};

    struct Caso {
        const char* nombre;
        int frames;
        CabeceraRepeticion cabecera;
        std::array<std::string, 2> iniciales;
    };
    const Caso casos[] = {
        {"empty game", 0, dosJugadores(), {"", ""}},
        {"shorter than a hash", 59, dosJugadores(), {"ABC", ""}},
        {"extreme header", 3601, extremos, {"ZZZ", "AAA"}},
        {"only player 2", 600, soloDos, {"", "XYZ"}},
    };
    for (const Caso& caso : casos) {
        Repeticion r = grabarJuguete(caso.frames, 7, caso.cabecera);
        // terminar overrides the toy game's scores with UINT32_MAX, so the full 32-bit range is
        // written and read back.
        r.terminar({UINT32_MAX, 12345});
        for (int j = 0; j < 2; ++j) r.anotarIniciales(j, caso.iniciales[j]);
        Repeticion leida;
        std::string fallo;
        ASSERT_TRUE(ArchivoRepeticion::decodificar(ArchivoRepeticion::codificar(r), leida, fallo))
            << caso.nombre << ": " << fallo;
        EXPECT_TRUE(leida == r) << caso.nombre;
        // One hash per full 60 frames: 59 frames give 0 and 3601 give 60.
        EXPECT_EQ(leida.hashes().size(), static_cast<std::size_t>(caso.frames / 60)) << caso.nombre;
    }
}

TEST(RepeticionArchivo, DiezMinutosDeDosJugadoresCabenEnMenosDeCienKB) {
    // 10 × 60 × 60 = 36000 frames of both players must encode to under 100 KiB.
    const Repeticion r = grabarJuguete(10 * 60 * 60, 2026, dosJugadores());
    EXPECT_LT(ArchivoRepeticion::codificar(r).size(), 100u * 1024u);
}

TEST(RepeticionArchivo, LaCabeceraEsTextoIniLegible) {
    Repeticion r = grabarJuguete(120, 3, dosJugadores());
    r.anotarIniciales(0, "ABC");
    const std::string bytes = ArchivoRepeticion::codificar(r);
    // The header is everything before "[data]"; the intention bytes after it are binary.
    const std::string cabecera = bytes.substr(0, bytes.find("[data]"));
    // initials_1 holds player index 0's initials, and 120 frames give "hashes = 2".
    for (const char* linea : {"[replay]\n", "format = 1\n", "game = 1.0.0\n", "frames = 120\n", "hashes = 2\n",
                              "initials_1 = ABC\n", "joined_2 = 0\n", "player2 = person\n"})
        EXPECT_NE(cabecera.find(linea), std::string::npos) << linea;
}

}  // namespace
