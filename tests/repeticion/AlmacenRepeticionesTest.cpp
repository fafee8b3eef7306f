#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "harness/Carpeta.h"
#include "repeticion/AlmacenRepeticiones.h"
#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/IntencionesAleatorias.h"

namespace fs = std::filesystem;

namespace {

TEST(RepeticionCarpeta, JuntoAConfigIniEnLaFuenteYEnLosDatosDelJugadorInstalado) {
    Carpetas fuente;
    fuente.encontradas = fuente.deFuente = true;
    Carpetas instalada;
    instalada.encontradas = true;
    struct Caso {
        const Carpetas& carpetas;
        const char* xdg;
        const char* home;
        const char* esperada;
    };
    const Caso casos[] = {
        {fuente, "/xdg", "/home/ana", "replays"},
        {instalada, "/xdg", "/home/ana", "/xdg/spumora/replays"},
        {instalada, "", "/home/ana", "/home/ana/.local/share/spumora/replays"},
        {instalada, "relativa", "/home/ana", "/home/ana/.local/share/spumora/replays"},
        {instalada, "", "", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(carpetaRepeticiones(c.carpetas, c.xdg, c.home), c.esperada) << c.xdg;
}

class RepeticionAlmacen : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(carpeta); }

    // A game ending `segundos` after a fixed moment, its file dated then.
    std::string partida(int segundos, std::uint32_t puntos, const std::string& iniciales = "") {
        Repeticion r = grabarJuguete(120, static_cast<std::uint32_t>(segundos));
        r.terminar({puntos, 0});
        r.anotarIniciales(0, iniciales);
        const std::time_t cuando = 1800000000 + segundos;
        const std::string ruta = almacen.guardar(r, cuando);
        fechar(ruta, cuando);
        return ruta;
    }
    static void fechar(const std::string& ruta, std::time_t cuando) {
        const utimbuf fecha{cuando, cuando};
        utime(ruta.c_str(), &fecha);
    }
    std::vector<std::string> nombres() const {
        std::vector<std::string> lista;
        for (const RepeticionGuardada& g : almacen.listar()) lista.push_back(fs::path(g.ruta).filename().string());
        return lista;
    }

    const fs::path carpeta = carpeta::unica("replays");
    const AlmacenRepeticiones almacen{(carpeta / "replays").string()};
};

// Only whole replays this game reads are listed, newest first; a write's
// temporary file, another file, a folder and a damaged replay are not.
TEST_F(RepeticionAlmacen, ListaLasLegiblesDeLaMasNueva) {
    EXPECT_TRUE(almacen.listar().empty()) << "no folder yet";
    const std::string vieja = partida(0, 100);
    partida(5, 200);
    partida(3, 300);
    const std::string dir = almacen.carpeta + "/";
    std::ofstream(dir + "20300101-000000.spr.Ab12Cd") << "half";
    std::ofstream(dir + "notas.txt") << "x";
    std::ofstream(dir + "rota.spr") << "[replay]\nformat = 1\n";
    fs::create_directory(dir + "carpeta.spr");
    const std::vector<std::string> esperados = {"20270115-080005.spr", "20270115-080003.spr", "20270115-080000.spr"};
    EXPECT_EQ(nombres(), esperados);
    EXPECT_EQ(almacen.listar()[0].puntos[0], 200u);
    EXPECT_EQ(vieja, dir + "20270115-080000.spr");
}

TEST_F(RepeticionAlmacen, DosPartidasDelMismoSegundoSeGuardanAmbas) {
    const std::string a = partida(7, 1), b = partida(7, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(almacen.listar().size(), 2u);
}

// 26 games: the 20 newest stay, and of the older ones those whose player's
// score and initials hold a place in the table; anything unreadable and a
// fresh temporary file stay untouched, an old temporary file goes.
TEST_F(RepeticionAlmacen, PodarGuardaLasVeinteUltimasYLasDeLaTabla) {
    for (int s = 0; s < 26; ++s) partida(s, 1000 + static_cast<std::uint32_t>(s), s == 1 || s == 2 ? "ABC" : "");
    // Game 3 scored as a table place but without initials: not its game.
    const std::vector<PuestoTabla> tabla = {{"ABC", 1001}, {"ABC", 1002}, {"XYZ", 1003}, {"ABC", 1001}};
    const std::string dir = almacen.carpeta + "/";
    std::ofstream(dir + "nueva.spr") << "[replay]\nformat = 9\n";
    std::ofstream(dir + "20300101-000000.spr.Ab12Cd") << "half";
    std::ofstream(dir + "20300101-000000.spr.Zz99Yy") << "half";
    fechar(dir + "20300101-000000.spr.Zz99Yy", 1000);

    almacen.podar(tabla);

    std::set<std::string> quedan;
    for (const auto& e : fs::directory_iterator(almacen.carpeta)) quedan.insert(e.path().filename().string());
    std::set<std::string> esperados = {"nueva.spr", "20300101-000000.spr.Ab12Cd", "20270115-080001.spr",
                                       "20270115-080002.spr"};
    for (int s = 6; s < 26; ++s) esperados.insert("20270115-0800" + std::string(s < 10 ? "0" : "") + std::to_string(s) + ".spr");
    EXPECT_EQ(quedan, esperados);
}

// A game killed while it writes its replay (over and over, killed at some
// moment in the middle) leaves at most a temporary file, which is never
// listed: the one replay listed is whole.
TEST_F(RepeticionAlmacen, MatarLaEscrituraNoDejaMediaRepeticion) {
    const Repeticion larga = grabarJuguete(60 * 60 * 60, 4);
    const std::string ruta = almacen.carpeta + "/20270115-080000.spr";
    ASSERT_TRUE(ArchivoRepeticion(ruta).escribir(larga));
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        for (int vez = 0; vez < 100000; ++vez) ArchivoRepeticion(ruta).escribir(larga);
        _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    const auto lista = almacen.listar();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].ruta, ruta);
    Repeticion leida;
    std::string error;
    ASSERT_TRUE(ArchivoRepeticion(ruta).leer(leida, error)) << error;
    EXPECT_TRUE(leida == larga);
}

}  // namespace
