/*
 * Tests for Marcador: reading the high score from an INI-style settings file, writing it back,
 * tracking it as players score, the extra-life thresholds and the blinking idle labels. Each
 * Marcador here is built from the fixture's config.ini path, and the tests expect the constructor
 * to read the record from that file. Saving reads the file again and keeps what else it holds. The
 * fixture gives every test its own empty scratch folder.
 */
#include "pompas/Marcador.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include "harness/Carpeta.h"

namespace {

// A scratch settings file, removed after each test.
class MarcadorTest : public testing::Test {
protected:
    // SetUp removes and recreates this folder, so each test starts with no config.ini even if an
    // earlier run left one behind.
    std::filesystem::path dir = carpeta::unica("marcador_test");
    std::string ruta = (dir / "config.ini").string();
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Binary mode on both sides keeps "\r\n" byte for byte, so the tests can compare the exact
    // text that a save leaves.
    void escribir(const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }
    std::string leer() const {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// Comments, other sections, spaces around '=' and CRLF endings all sit beside the record; the save
// test expects only the five digits 41000 to change.
const char* const AJUSTES =
    "; my settings\r\n"
    "[P1]\r\n"
    "left = 263\r\n"
    "[global]\r\n"
    "coin=53\r\n"
    "favourite=blue\r\n"
    "[score]\r\n"
    "high_score=41000\r\n"
    "[sound]\r\n"
    "volumen=7\r\n";

}  // namespace

TEST_F(MarcadorTest, RecordLeidoDelArchivo) {
    struct Caso {
        const char* contenido;  // nullptr: no file
        unsigned int record;
    };
    // Any file that is missing, has no usable value, or holds text that is not a plain number
    // gives the starting record 30000. Section and key match regardless of case, the spaces are
    // trimmed and text after the digits is dropped ("1234 points" gives 1234). 4294967295 is the
    // largest unsigned 32-bit value and is accepted, while one more is rejected.
    const Caso casos[] = {
        {nullptr, 30000},
        {"[global]\ncoin=53\n", 30000},
        {"[score]\nhigh_score=\n", 30000},
        {"[score]\nhigh_score=45000\n", 45000},
        {"[Score]\nHIGH_SCORE =  1234 points\n", 1234},
        {"[score]\nhigh_score=0\n", 0},
        {"[score]\nhigh_score=4294967295\n", 4294967295u},
        // Nothing that would wrap round into a huge record.
        {"[score]\nhigh_score=-5\n", 30000},
        {"[score]\nhigh_score=4294967296\n", 30000},
        {"[score]\nhigh_score=99999999999999999999\n", 30000},
        {"[score]\nhigh_score=lots\n", 30000},
    };
    for (const Caso& caso : casos) {
        // Without this, a case with no content would read the file the previous case wrote.
        std::filesystem::remove(ruta);
        if (caso.contenido) escribir(caso.contenido);
        Marcador m(20, ruta);
        EXPECT_EQ(m.record, caso.record) << (caso.contenido ? caso.contenido : "(no file)");
    }
}

TEST_F(MarcadorTest, GuardarConservaLosAjustesDelArchivo) {
    escribir(AJUSTES);
    Marcador m(20, ruta);
    ASSERT_EQ(m.record, 41000u);
    // 52000 beats the file's 41000, so the record follows player 1.
    m.sumarPuntos(true, 52000);
    EXPECT_TRUE(m.guardarRecord());

    std::string esperado = AJUSTES;
    // Only the digits may differ: the comment, the other sections and every CRLF must come back
    // unchanged.
    esperado.replace(esperado.find("41000"), 5, "52000");
    EXPECT_EQ(leer(), esperado);
    EXPECT_EQ(Marcador(20, ruta).record, 52000u);
}

TEST_F(MarcadorTest, GuardarSinArchivoOSinSeccion) {
    Marcador m(20, ruta);
    // There is no file yet, so the save has to create one that a new Marcador reads back.
    m.record = 4294967295u;
    EXPECT_TRUE(m.guardarRecord());
    EXPECT_EQ(Marcador(20, ruta).record, 4294967295u);

    // The file has no [score] section, so the save must append the value and leave the existing
    // text at the very start.
    escribir("[global]\r\ncoin=53\r\n");
    m.record = 70000;
    EXPECT_TRUE(m.guardarRecord());
    const std::string texto = leer();
    EXPECT_EQ(texto.find("[global]\r\ncoin=53\r\n"), 0u) << texto;
    EXPECT_EQ(Marcador(20, ruta).record, 70000u);
}

TEST_F(MarcadorTest, ElRecordSigueAlQueLoSupera) {
    Marcador m(20, ruta);
    // The record starts at 30000. Player 1 reaches 20000 and player 2 reaches 25000, and neither
    // passes it. Player 2 then reaches 35000 and takes the record. Player 1's later 35000 only
    // ties, so the record stays. Player 1 then reaches 36000 and the record follows.
    m.sumarPuntos(true, 20000);
    m.sumarPuntos(false, 25000);
    EXPECT_EQ(m.record, 30000u);
    m.sumarPuntos(false, 10000);
    EXPECT_EQ(m.record, 35000u);
    m.sumarPuntos(true, 15000);
    EXPECT_EQ(m.record, 35000u);
    m.sumarPuntos(true, 1000);
    EXPECT_EQ(m.puntosJ1, 36000u);
    EXPECT_EQ(m.record, 36000u);
    // A score at the top of its range stays there instead of wrapping to nothing.
    m.sumarPuntos(false, 4294960000u);
    m.sumarPuntos(false, 10000);
    EXPECT_EQ(m.puntosJ2, 4294967295u);
    EXPECT_EQ(m.record, 4294967295u);
}

// The save reads the file anyway: a higher score stored there (by another
// copy of the game, an editor, or a file unreadable at start-up) stays.
TEST_F(MarcadorTest, GuardarNuncaBajaElRecordGuardado) {
    struct Caso {
        const char* guardado;
        unsigned int propio;
        const char* esperado;
    };
    // Whichever is higher, the file's value or this Marcador's record, is written. A value in the
    // file that is not a number counts as nothing.
    const Caso casos[] = {
        {"77777", Marcador::recordInicial, "77777"},  // unreadable when the game started
        {"90000", 50000, "90000"},                    // raised during the game
        {"1000", 50000, "50000"},
        {"not a number", 50000, "50000"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.guardado);
        Marcador m(20, ruta);
        m.record = caso.propio;
        escribir(std::string("[score]\r\nhigh_score=") + caso.guardado + "\r\n");
        EXPECT_TRUE(m.guardarRecord());
        EXPECT_EQ(leer(), std::string("[score]\r\nhigh_score=") + caso.esperado + "\r\n");
    }
}

TEST_F(MarcadorTest, VidasExtraAl30000YAl100000) {
    struct Caso {
        unsigned int antes, despues;
        bool gana;
    };
    // A life is won when the score goes from below 30000 or 100000 to at or above it. Crossing
    // both thresholds at once, as in 0 to 100000, still gives a single true.
    const Caso casos[] = {
        {0, 29999, false},       {29999, 30000, true},    {29990, 30010, true},
        {30000, 30500, false},   {99999, 100000, true},   {30000, 99999, false},
        {0, 100000, true},       {29999, 250000, true},   {100000, 500000, false},
        {150000, 150000, false}, {30000, 30000, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Marcador::ganaVidaExtra(caso.antes, caso.despues), caso.gana)
            << caso.antes << " -> " << caso.despues;
}

TEST_F(MarcadorTest, TextoInactivoParpadea) {
    // Without a hint the idle text stays.
    Marcador sinPista(20, ruta);
    for (int frame = 1; frame <= 250; ++frame) {
        sinPista.actualizar();
        ASSERT_EQ(sinPista.etiquetaJ1, "INSERT COIN") << frame;
        ASSERT_EQ(sinPista.etiquetaJ2, "INSERT COIN") << frame;
    }
    Marcador m(20, ruta);
    m.ponerPista("COIN 5");
    // Both idle: each label asks for the idle text, so it changes every 60
    // frames (player 2's label asks second and sees a change first).
    auto inactivo = [](int peticion) { return (peticion / 120) % 2 == 0 ? "INSERT COIN" : "COIN 5"; };
    // Both labels ask for the idle text once per frame, which makes two requests per frame.
    // Request 2f-1 is player 1's and request 2f is player 2's, so the text flips every 60 frames.
    for (int frame = 1; frame <= 130; ++frame) {
        m.actualizar();
        ASSERT_EQ(m.etiquetaJ1, inactivo(2 * frame - 1)) << frame;
        ASSERT_EQ(m.etiquetaJ2, inactivo(2 * frame)) << frame;
    }
    // Player 1 in: only player 2's label blinks, every 120 frames.
    Marcador n(20, ruta);
    n.ponerPista("COIN 5");
    // Only player 2's label asks now, so request number equals frame number and the flip comes
    // every 120 frames.
    n.jugador1Activo = true;
    for (int frame = 1; frame <= 250; ++frame) {
        n.actualizar();
        ASSERT_EQ(n.etiquetaJ1, "1UP ");
        ASSERT_EQ(n.etiquetaJ2, inactivo(frame)) << frame;
    }
    n.jugador2Activo = true;
    n.actualizar();
    EXPECT_EQ(n.etiquetaJ2, "2UP ");
}
