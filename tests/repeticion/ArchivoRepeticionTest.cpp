/*
 * Tests that reading a replay from disk turns any damaged, oversized or non-regular input into one
 * error line and an empty replay, that a flipped but still valid intention byte decodes to other
 * intentions, that writing replaces a file whole, and that a write with no possible folder fails
 * and says so on stderr. The fixture records a 600-frame two-player toy game with seed 11 and
 * encodes it. Most cases build their bad file by editing those encoded bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include <sys/stat.h>

#include "harness/Carpeta.h"
#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/IntencionesAleatorias.h"

namespace fs = std::filesystem;

namespace {

// Both players join at frame 0, so both intention columns are in play from the start.
CabeceraRepeticion dosJugadores() {
    CabeceraRepeticion c;
    c.entrada = {0, 0};
    return c;
}

// Binary mode with truncation, and the temporary stream closes at the end of the statement, so the
// file is complete before anything reads it.
void escribirBytes(const fs::path& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// Only the first occurrence is replaced. A missing line records a failure and returns the bytes
// untouched, so a case can't quietly test the unedited file.
std::string sustituirLinea(std::string bytes, const std::string& linea, const std::string& nueva) {
    const std::size_t en = bytes.find(linea);
    EXPECT_NE(en, std::string::npos) << linea;
    return en == std::string::npos ? bytes : bytes.replace(en, linea.size(), nueva);
}

class RepeticionHostil : public ::testing::Test {
protected:
    // Each test starts with its folder present; TearDown removes it with whatever the cases left
    // behind.
    void SetUp() override { fs::create_directories(carpeta); }
    void TearDown() override { fs::remove_all(carpeta); }

    // Members are initialised in declaration order, so buena must stay declared before bytes,
    // which encodes it.
    const fs::path carpeta = carpeta::unica("replay_hostil");
    // 600 frames give the "frames = 600" and "hashes = 10" lines the cases below edit.
    const Repeticion buena = grabarJuguete(600, 11, dosJugadores());
    const std::string bytes = ArchivoRepeticion::codificar(buena);
};

// Whatever stands where a replay should be, reading it gives one line that
// names the file and says what is wrong, and an empty replay, and never waits
// or crashes.
TEST_F(RepeticionHostil, CadaArchivoMaloDaUnaLineaClara) {
    // nombre names the file and the failure messages, poner builds the bad input at a path, and
    // motivo is a substring the error must contain.
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> poner;
        const char* motivo;
    };
    const std::string b = bytes;
    const Caso casos[] = {
        {"missing", [](const fs::path&) {}, "No such file"},
        {"empty", [](const fs::path& r) { escribirBytes(r, ""); }, "not a replay"},
        {"cut in the header", [&](const fs::path& r) { escribirBytes(r, b.substr(0, b.find("frames"))); }, "cut short"},
        {"cut in the intentions", [&](const fs::path& r) { escribirBytes(r, b.substr(0, b.find("[data]") + 20)); },
         "cut short"},
        {"cut in the hashes", [&](const fs::path& r) { escribirBytes(r, b.substr(0, b.size() - 3)); }, "cut short"},
        {"bytes after the end", [&](const fs::path& r) { escribirBytes(r, b + "x"); }, "after its end"},
        {"newer format", [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "format = 1\n", "format = 7\n")); },
         "newer game (replay format 7; this one reads up to 1)"},
        {"format zero", [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "format = 1\n", "format = 0\n")); },
         "format is not a number"},
        {"huge frames",
         [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "frames = 600\n", "frames = 99999999999999999999\n")); },
         "frames is not a number from 0 to 1296000"},
        {"frames past six hours",
         [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "frames = 600\n", "frames = 1296001\n")); },
         "frames is not a number"},
        {"huge width", [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "width = 800\n", "width = 4000000000\n")); },
         "width is not a number"},
        {"level past the boss's", [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "level = 1\n", "level = 12\n")); },
         "level is not a number from 1 to 11"},
        {"more hashes than seconds",
         [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "hashes = 10\n", "hashes = 11\n")); },
         "hashes is not a number from 0 to 10"},
        {"huge data size",
         [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "data_bytes", "data_bytes = 9999999999\nx")); },
         "data_bytes is not a number"},
        {"negative seed", [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "seed = 0\n", "seed = -1\n")); },
         "seed is not a 64-bit number"},
        {"joined after the end",
         [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "joined_2 = 0\n", "joined_2 = 601\n")); },
         "joined_2 is not a number"},
        {"lower-case initials",
         [&](const fs::path& r) { escribirBytes(r, sustituirLinea(b, "initials_1 =\n", "initials_1 = abc\n")); },
         "initials_1 is not three capital letters"},
        {"a byte of no intention",
         [&](const fs::path& r) {
             // The byte right after "[data]\n" (7 characters) becomes 0x80, which is outside the
             // valid intention bytes 0..31.
             std::string d = b;
             d[d.find("[data]\n") + 7] = static_cast<char>(0x80);
             escribirBytes(r, d);
         },
         "damaged intentions"},
        {"50 MB of noise",
         [](const fs::path& r) {
             // 50 blocks of 1 MiB of seeded noise, well past the 4 MB limit the message names; the
             // fixed seed makes every run write the same bytes.
             std::ofstream f(r, std::ios::binary);
             std::mt19937 azar(5);
             std::string bloque(1 << 20, '\0');
             for (char& c : bloque) c = static_cast<char>(azar());
             for (int mb = 0; mb < 50; ++mb) f << bloque;
         },
         "larger than 4 MB"},
        {"noise of a replay's size",
         [](const fs::path& r) {
             // 30000 bytes stay under the size limit, so the rejection has to come from the
             // content.
             std::mt19937 azar(6);
             std::string ruido(30000, '\0');
             for (char& c : ruido) c = static_cast<char>(azar());
             escribirBytes(r, ruido);
         },
         "not a replay"},
        {"a folder", [](const fs::path& r) { fs::create_directory(r); }, "not a regular file"},
        {"a FIFO with no writer", [](const fs::path& r) { ASSERT_EQ(mkfifo(r.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to a FIFO",
         [&](const fs::path& r) {
             // The FIFO has a fixed name outside the case's path, and the symlink takes the case's
             // path, so the reader meets the FIFO only through the link.
             ASSERT_EQ(mkfifo((carpeta / "fifo").c_str(), 0600), 0);
             fs::create_symlink(carpeta / "fifo", r);
         },
         "not a regular file"},
    };
    for (const Caso& caso : casos) {
        const fs::path ruta = carpeta / (std::string(caso.nombre) + ".spr");
        caso.poner(ruta);
        // Starting from a copy of the good replay lets the frames check below prove that a failed
        // read empties it.
        Repeticion r = buena;
        std::string error;
        EXPECT_FALSE(ArchivoRepeticion(ruta.string()).leer(r, error)) << caso.nombre;
        EXPECT_EQ(error.find('\n'), std::string::npos) << caso.nombre << ": " << error;
        // rfind from position 0 matches only at the start, so this checks that the error begins
        // with the prefix naming the file.
        EXPECT_EQ(error.rfind("Spumora: cannot read the replay \"" + ruta.string() + "\": ", 0), 0u) << error;
        EXPECT_NE(error.find(caso.motivo), std::string::npos) << caso.nombre << ": " << error;
        EXPECT_EQ(r.frames(), 0) << caso.nombre;
        fs::remove(ruta);
        // Removing the FIFO after every case keeps a later mkfifo on the same name from failing.
        fs::remove(carpeta / "fifo");
    }
}

// A flipped bit that still makes an intention is read: the game cannot tell
// it from a real press, the recorded hashes will.
TEST_F(RepeticionHostil, UnaIntencionCambiadaSeLeeDistinta) {
    std::string d = bytes;
    // Flipping the lowest bit of a byte below 32 leaves it below 32, so it still decodes as an
    // intention.
    d[d.find("[data]\n") + 7] ^= 0x01;
    Repeticion leida;
    std::string fallo;
    ASSERT_TRUE(ArchivoRepeticion::decodificar(d, leida, fallo)) << fallo;
    EXPECT_NE(leida.intencionesDelFrame(0)[0], buena.intencionesDelFrame(0)[0]);
    // The stored hashes are untouched, so decoding succeeds, and only a replay of the game against
    // those hashes can show the change.
    EXPECT_EQ(leida.hashes(), buena.hashes());
}

TEST_F(RepeticionHostil, EscribirSustituyeEnteroSinDejarTemporales) {
    // "sub" does not exist yet, so escribir has to create the missing folder.
    const fs::path ruta = carpeta / "sub" / "partida.spr";
    // A 6000-frame replay goes first, so reading back the shorter one equal to buena shows that no
    // tail of the longer file survives.
    ASSERT_TRUE(ArchivoRepeticion(ruta.string()).escribir(grabarJuguete(6000, 1, dosJugadores())));
    ASSERT_TRUE(ArchivoRepeticion(ruta.string()).escribir(buena));
    Repeticion leida;
    std::string error;
    ASSERT_TRUE(ArchivoRepeticion(ruta.string()).leer(leida, error)) << error;
    EXPECT_TRUE(leida == buena);
    int archivos = 0;
    // Every entry other than the replay adds 100, so any leftover temporary file pushes the count
    // away from 1.
    for (const auto& e : fs::directory_iterator(ruta.parent_path())) archivos += e.path() == ruta ? 1 : 100;
    EXPECT_EQ(archivos, 1) << "only the replay itself is left in its folder";
}

// Where no folder can be made (a file stands in its place), the replay is
// not stored, the file stays, and the game says so.
TEST_F(RepeticionHostil, SinCarpetaPosibleNoSeEscribeYLoDice) {
    // A regular file stands where the folder "ocupado" would have to be created.
    escribirBytes(carpeta / "ocupado", "mine");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ArchivoRepeticion((carpeta / "ocupado" / "x.spr").string()).escribir(buena));
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(dicho.find("could not save the replay"), std::string::npos) << dicho;
    std::ifstream f(carpeta / "ocupado");
    // The blocking file must still hold exactly its four original bytes after the failed write.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()), "mine");
}

}  // namespace
