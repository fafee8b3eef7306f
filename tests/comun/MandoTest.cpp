// The pad mapping file: its lines in SDL's database format, and what a bad
// line does to the others.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "comun/Mando.h"

namespace {

int lineasDeMapeo(const std::string& texto) {
    std::stringstream flujo(texto);
    int n = 0;
    for (std::string linea; std::getline(flujo, linea);)
        if (!linea.empty() && linea[0] != '#') ++n;
    return n;
}

}  // namespace

// The shipped file loads whole, with nothing told.
TEST(MapeosMandos, ElArchivoDelJuegoCargaEntero) {
    std::ifstream archivo("resources/mandos/mapeos.txt", std::ios::binary);
    ASSERT_TRUE(archivo);
    std::stringstream texto;
    texto << archivo.rdbuf();
    ASSERT_GT(lineasDeMapeo(texto.str()), 0);
    testing::internal::CaptureStderr();
    const int cargados = cargarArchivoMapeos("resources/mandos/mapeos.txt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(cargados, lineasDeMapeo(texto.str()));
}

// Each bad line is named on standard error and skipped; the good ones load.
TEST(MapeosMandos, UnaLineaMalaSeAvisaYSeSalta) {
    const std::string bueno =
        "0300000034120000cdab000001000000,Mando de prueba,a:b0,b:b1,start:b7,leftx:a0,-lefty:a1~,dpup:h0.1,"
        "platform:Linux,";
    const struct {
        const char* linea;
        const char* porque;
    } MALAS[] = {
        {"03000000341200,Corto,a:b0,", "GUID too short"},
        {"0300000034120000cdab00000100000g,Letra,a:b0,", "GUID not hexadecimal"},
        {"0300000034120000cdab000001000000,,a:b0,", "no name"},
        {"0300000034120000cdab000001000000,Campo,boton:b0,", "unknown field"},
        {"0300000034120000cdab000001000000,Valor,a:c0,", "not a button, axis or hat"},
        {"0300000034120000cdab000001000000,Sombrero,dpup:h0,", "hat without mask"},
        {"basura", "not a mapping at all"},
    };
    std::string texto = "# comentario\n\n" + bueno + "\r\n";
    for (const auto& m : MALAS) {
        EXPECT_FALSE(lineaMapeoValida(m.linea)) << m.porque;
        texto += std::string(m.linea) + "\n";
    }
    EXPECT_TRUE(lineaMapeoValida(bueno));
    testing::internal::CaptureStderr();
    EXPECT_EQ(cargarMapeosMandos(texto, "mapeos.txt"), 1);
    const std::string avisos = testing::internal::GetCapturedStderr();
    for (int linea = 4; linea < 4 + static_cast<int>(std::size(MALAS)); ++linea)
        EXPECT_NE(avisos.find("Spumora: mapeos.txt, line " + std::to_string(linea) + ": not a pad mapping; skipped\n"),
                  std::string::npos)
            << avisos;
}

// Past MAPEOS_MAXIMOS valid mappings the rest are told in one line and
// skipped: SDL's cost grows with the square of what it holds.
TEST(MapeosMandos, MasMapeosDeLaCuentaSeSaltanEnUnaLinea) {
    std::string texto;
    char linea[128];
    for (int i = 0; i < MAPEOS_MAXIMOS + 500; ++i) {
        std::snprintf(linea, sizeof linea, "05000000%08xcdab000001000000,Pad %d,a:b0,b:b1,platform:Linux,\n",
                      static_cast<unsigned>(i), i);
        texto += linea;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(cargarMapeosMandos(texto, "mapeos.txt"), MAPEOS_MAXIMOS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Spumora: mapeos.txt: 500 pad mappings past the first " + std::to_string(MAPEOS_MAXIMOS) + " skipped\n");
}

// A missing file is told and loads nothing.
TEST(MapeosMandos, SinArchivoSeAvisa) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(cargarArchivoMapeos("no/existe/mapeos.txt"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no/existe/mapeos.txt"), std::string::npos);
}

// Whatever stands in the mapping file's place, the start-up goes on at once:
// a folder, a pipe nobody writes to, a link to an endless device, or far
// more than any pad database (100 000 valid lines) is told in one line and
// loads nothing.
TEST(MapeosMandos, ArchivosHostilesSeAvisanYNoCarganNada) {
    const std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                          ("spumora_mapeos_" + std::to_string(getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "mapeos.txt").string();
    struct Caso {
        const char* nombre;
        std::function<void()> crear;
    };
    const Caso casos[] = {
        {"a folder", [&] { std::filesystem::create_directory(ruta); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(ruta.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", ruta); }},
        {"100000 valid lines",
         [&] {
             std::ofstream salida(ruta, std::ios::binary);
             char linea[128];
             for (int i = 0; i < 100000; ++i) {
                 std::snprintf(linea, sizeof linea, "03000000%08xcdab000001000000,Pad %d,a:b0,b:b1,platform:Linux,\n",
                               static_cast<unsigned>(i), i);
                 salida << linea;
             }
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::filesystem::remove_all(ruta);
        caso.crear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(cargarArchivoMapeos(ruta), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Spumora: cannot read " + ruta + " (a regular file of at most " +
                      std::to_string(TAMANO_MAXIMO_MAPEOS) + " bytes); only the pads already known are used\n");
    }
    std::filesystem::remove_all(carpeta);
}
