// The pad mapping file: its lines in SDL's database format, and what a bad
// line does to the others.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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
        EXPECT_NE(avisos.find("mapeos.txt, linea " + std::to_string(linea) + ":"), std::string::npos) << avisos;
}

// A missing file is told and loads nothing.
TEST(MapeosMandos, SinArchivoSeAvisa) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(cargarArchivoMapeos("no/existe/mapeos.txt"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no/existe/mapeos.txt"), std::string::npos);
}
