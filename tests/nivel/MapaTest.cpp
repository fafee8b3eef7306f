#include "nivel/Mapa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "harness/Ventana.h"
#include "harness/Carpeta.h"
#include "comun/Recursos.h"

namespace {

// A scratch folder of map files, removed after each test.
class MapaTest : public testing::Test {
protected:
    std::filesystem::path dir = carpeta::unica("mapa_test");
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        ventana::restaurarTamano();
    }
    std::string escribir(const std::string& nombre, const std::string& texto) {
        std::ofstream(dir / nombre) << texto;
        return (dir / nombre).string();
    }
    Mapa nuevoMapa(const std::string& texto) {
        return Mapa("resources/mapa_nivel_1/bloque_pequeno.png", escribir("mapa.txt", texto), 40.0f, 0.0f, 1);
    }
};


// Map and picture files a broken or hostile machine may hold, each made here.
// Values far outside the grid are brought to its edge where they are read (a
// window rectangle of 1e9 cells would overflow an int when drawn); a map holds
// at most one block per cell; what is not a regular file is no map at all (a
// folder would give an empty level, a pipe would hang the start-up).
TEST_F(MapaTest, ArchivosHostiles) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    struct Caso {
        const char* nombre;
        std::function<std::string()> crear;      // makes the file, gives its path
        std::function<void(const std::string&)> comprobar;
    };
    const auto tuberia = [this](const std::string& nombre) {
        return [this, nombre] {
            const std::string ruta = (dir / nombre).string();
            EXPECT_EQ(mkfifo(ruta.c_str(), 0600), 0);
            return ruta;
        };
    };
    const auto mapaDe = [this](const std::string& texto) { return [this, texto] { return escribir("m.txt", texto); }; };
    // (The death test runs in a fresh copy of the test, whose folder has another name.)
    const auto terminaComoSinMapa = [](const std::string& ruta) {
        const std::string nombre = std::filesystem::path(ruta).filename().string();
        EXPECT_EXIT(Mapa::leerMapa(ruta), testing::ExitedWithCode(1), "cannot open the map file \".*/" + nombre + "\"");
    };
    const Caso casos[] = {
        {"huge numbers", mapaDe("1e9 3.4e38 2000000000 2000000000\n-3.4e38 -1e9 -5 -7\n"),
         [this](const std::string& ruta) {
             testing::internal::CaptureStderr();
             Mapa mapa("resources/mapa_nivel_1/bloque_pequeno.png", ruta, 40.0f, 0.0f, 1);
             EXPECT_NE(testing::internal::GetCapturedStderr().find("brought to its edge"), std::string::npos);
             ASSERT_EQ(mapa.bloques.size(), 2u);
             EXPECT_EQ(mapa.bloques[0].columna, 64);
             EXPECT_EQ(mapa.bloques[0].fila, 52);
             EXPECT_EQ(mapa.bloques[0].ancho, 64);
             EXPECT_EQ(mapa.bloques[0].alto, 52);
             EXPECT_EQ(mapa.bloques[1].columna, -32);
             EXPECT_EQ(mapa.bloques[1].fila, -26);
             EXPECT_EQ(mapa.bloques[1].ancho, 0);
             EXPECT_EQ(mapa.bloques[1].alto, 0);
             // Placed and drawn like any map (the sanitizer build checks every conversion).
             mapa.actualizar();
             BeginDrawing();
             mapa.dibujar();
             EndDrawing();
         }},
        {"100000 records",
         [this] {
             std::string t;
             for (int i = 0; i < 100000; ++i) t += "3 4 1 1\n";
             return escribir("m.txt", t);
         },
         [](const std::string& ruta) {
             testing::internal::CaptureStderr();
             EXPECT_EQ(Mapa::leerMapa(ruta).size(), 32u * 26u);
             EXPECT_NE(testing::internal::GetCapturedStderr().find("99168 blocks past the first 832 ignored"),
                       std::string::npos);
         }},
        {"832 records each covering the whole grid",
         [this] {
             std::string t;
             for (int i = 0; i < 832; ++i) t += "-1 1 32 26\n";
             return escribir("m.txt", t + "5 5 1 1\n");
         },
         [this](const std::string& ruta) {
             testing::internal::CaptureStderr();
             const std::vector<Bloque> bloques = Mapa::leerMapa(ruta);
             EXPECT_EQ(bloques.size(), 1u) << "one block already covers the grid";
             EXPECT_NE(testing::internal::GetCapturedStderr().find("832 blocks past a covered area of 832 cells ignored"),
                       std::string::npos);
             // What lies beyond the grid covers none of it.
             EXPECT_EQ(Mapa::leerMapa(escribir("m.txt", "40 1 32 26\n-40 1 32 26\n1 1 2 2\n")).size(), 3u);
         }},
        {"a folder",
         [this] {
             std::filesystem::create_directory(dir / "carpeta");
             return (dir / "carpeta").string();
         },
         terminaComoSinMapa},
        {"a pipe", tuberia("tuberia"), terminaComoSinMapa},
        {"a picture that is a pipe", tuberia("dibujo.png"),
         [](const std::string& ruta) {
             EXPECT_EQ(Recursos::textura(ruta).id, 0u);
             EXPECT_EQ(Recursos::sonido(ruta).frameCount, 0u);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.comprobar(caso.crear());
    }
}

}  // namespace

TEST_F(MapaTest, GeometriaEnLaVentanaDeDiseno) {
    struct Caso {
        const char* registro;
        float izquierda, derecha, arriba, abajo;
    };
    const float r = 410.0f / 26;
    const Caso casos[] = {
        // First row: the block reaches four of its heights above the playfield.
        {"1 1 3 2", 50, 125, 40 - 4 * 2 * r, 40 + 2 * r},
        // Last row: two of its heights below the window.
        {"28 26 1 1", 725, 750, 40 + 25 * r, 40 + 26 * r + 2 * r},
        // Fractional positions are placed as they are; no extension off rows 1 and 26.
        {"3.5 1.5 2 1", 112.5f, 162.5f, 40 + 0.5f * r, 40 + 1.5f * r},
        {"10 12 4 3", 275, 375, 40 + 11 * r, 40 + 14 * r},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.registro);
        Mapa mapa = nuevoMapa(c.registro);
        ASSERT_EQ(mapa.bloques.size(), 1u);
        const Bloque& b = mapa.bloques[0];
        EXPECT_NEAR(b.izquierda, c.izquierda, 1e-3);
        EXPECT_NEAR(b.derecha, c.derecha, 1e-3);
        EXPECT_NEAR(b.arriba, c.arriba, 1e-3);
        EXPECT_NEAR(b.abajo, c.abajo, 1e-3);
    }
}

TEST_F(MapaTest, LaGeometriaSigueALaVentanaEnCadaFrame) {
    Mapa mapa = nuevoMapa("1 1 3 2\n28 26 1 1\n");
    SetWindowSize(1280, 720);
    ventana::frameVacio();
    ASSERT_EQ(GetScreenWidth(), 1280);
    mapa.actualizar();
    const float T = 64, r = (720 - T) / 26;
    EXPECT_NEAR(mapa.margenSuperiorActual(), T, 1e-3);
    EXPECT_NEAR(mapa.bloques[0].izquierda, 80, 1e-3);
    EXPECT_NEAR(mapa.bloques[0].derecha, 200, 1e-3);
    EXPECT_NEAR(mapa.bloques[0].arriba, T - 8 * r, 1e-3);
    EXPECT_NEAR(mapa.bloques[1].abajo, T + 28 * r, 1e-3);
}

TEST_F(MapaTest, LecturaSeDetieneEnElPrimerTokenMalo) {
    struct Caso {
        const char* texto;
        size_t bloques;
    };
    const Caso casos[] = {
        {"1 26 28 1\n3 20 6 1\n5 5 2", 2},      // incomplete last record dropped
        {"1 26 28 1 3 20 6 1", 2},              // records need not be one per line
        {"1 26 28 1\nx 20 6 1\n4 4 4 4\n", 1},  // a bad token ends the reading
        {"1 26 2.5 1\n", 0},                    // width must be an integer
        {"", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Mapa::leerMapa(escribir("m.txt", c.texto)).size(), c.bloques);
    }
}

TEST_F(MapaTest, RutaPlanaDeUnaTextura) {
    EXPECT_EQ(rutaPlana("resources/mapa_nivel_1/bloque_pequeno.png"),
              "resources/mapa_nivel_1/bloque_pequeno_old.png");
}

TEST_F(MapaTest, ReiniciarCambiaDeNivelAlInstante) {
    Mapa mapa = nuevoMapa("1 26 28 1\n");
    mapa.desplazamiento = 50;
    mapa.reiniciar("resources/mapa_nivel_1/bloque_pequeno.png", escribir("otro.txt", "2 3 4 5\n6 7 8 9\n"));
    ASSERT_EQ(mapa.bloques.size(), 2u);
    EXPECT_EQ(mapa.bloques[1].columna, 6);
    EXPECT_EQ(mapa.desplazamiento, 0);
}

TEST_F(MapaTest, LosLadosDeEnemigoMasAllaDeLaListaNoSeGuardan) {
    Bloque b;
    b.escribirLadoEnemigo(27, 3);
    b.escribirLadoEnemigo(28, 4);
    b.escribirLadoEnemigo(-1, 4);
    EXPECT_EQ(b.leerLadoEnemigo(27), 3);
    EXPECT_EQ(b.leerLadoEnemigo(28), 0);
    EXPECT_EQ(b.leerLadoEnemigo(-1), 0);
}

TEST(MapaSalida, UnMapaQueNoSeAbreTerminaConEstado1) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(Mapa::leerMapa("resources/no_existe/mapa.txt"), testing::ExitedWithCode(1),
                "cannot open the map file \"resources/no_existe/mapa.txt\"");
}
