// Replays the inputs the fuzzers found (tests/fuzz/corpus_*) through the same
// checks, so a fixed crash stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/CuerposFuzz.h"
#include "harness/Carpeta.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, and that
// vector is still passed to the body.
std::vector<std::uint8_t> leerBytes(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

template <typename Cuerpo>
void reproducir(const char* corpus, Cuerpo cuerpo) {
    // Each corpus gets a fresh scratch folder for the files the bodies write, and the folder is
    // removed after the loop.
    const fs::path carpeta = carpeta::unica("corpus_test");
    fs::create_directories(carpeta);
    int entradas = 0;
    // The path is relative to the working directory, so the test runs from the repository root.
    // Entries that are not regular files are skipped and not counted.
    for (const auto& e : fs::directory_iterator(fs::path("tests/fuzz") / corpus)) {
        if (!e.is_regular_file()) continue;
        const auto bytes = leerBytes(e.path());
        // The path of the failing input is appended to the message, so the broken file can be
        // named.
        EXPECT_TRUE(cuerpo(bytes.data(), bytes.size(), carpeta.string())) << e.path();
        ++entradas;
    }
    fs::remove_all(carpeta);
    // Without this check, an empty corpus would pass with no checks run.
    EXPECT_GT(entradas, 0) << "the corpus " << corpus << " is empty";
}

}  // namespace

TEST(CorpusFuzz, Ini) { reproducir("corpus_ini", fuzz::ini); }

TEST(CorpusFuzz, Mapa) { reproducir("corpus_mapa", fuzz::mapa); }

TEST(CorpusFuzz, Paquete) { reproducir("corpus_paquete", fuzz::paquete); }
TEST(CorpusFuzz, Repeticion) { reproducir("corpus_repeticion", fuzz::repeticion); }
