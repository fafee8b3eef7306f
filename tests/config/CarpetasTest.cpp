/*
 * Tests how buscarCarpetas picks the data folder and the settings file from the working folder,
 * the executable's folder, XDG_CONFIG_HOME and HOME. Each case builds a fresh Maquina and lays
 * data files into it. It then compares the found folders, the list of folders tried, and the
 * one-line message printed when nothing is found. The last test checks that ArchivoIni, on its
 * first write, creates the missing parent folders with owner-only permissions.
 */
#include "config/Carpetas.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/AjustesCarpeta.h"
#include "config/ArchivoIni.h"

namespace fs = std::filesystem;

namespace {

// A scratch tree standing for a whole machine: a working folder, an install
// under usr/ (executable in usr/games, data in usr/share/games/spumora) and
// a home folder.
class Maquina : public CarpetaTemporal {
public:
    // These initialisers run after the CarpetaTemporal base is built, so ruta() can already
    // resolve paths inside the scratch tree.
    std::string trabajo = ruta("trabajo");
    std::string juegos = ruta("usr/games");
    std::string datos = ruta("usr/share/games/spumora");
    std::string home = ruta("home");

    // All four folders always exist, so cases differ only in which data files are present. The
    // "neither" row shows that an empty data folder does not count as an install.
    Maquina() {
        for (const std::string& c : {trabajo, juegos, datos, home}) fs::create_directories(c);
    }

    // A complete data folder is resources/ plus config_default.ini. Rows that create only
    // resources/ show where that difference changes the result.
    static void ponerDatos(const std::string& carpeta) {
        fs::create_directories(carpeta + "/resources");
        std::ofstream(carpeta + "/config_default.ini") << "[P1]\nleft=263\n";
    }

    // The order of the aggregate is working folder, executable folder, XDG value, home. The
    // installed data is expected in the share/games folder set up beside the executable's
    // usr/games.
    EntornoCarpetas entorno(const std::string& xdg = "") const { return {trabajo, juegos, xdg, home}; }
};

TEST(Carpetas, FuenteInstaladaONinguna) {
    // The first three flags decide what is laid out; encontradas and deFuente are the expected
    // results.
    struct Caso {
        const char* nombre;
        bool datosEnTrabajo;
        bool soloResourcesEnTrabajo;
        bool datosInstalados;
        bool encontradas;
        bool deFuente;
    };
    const Caso casos[] = {
        {"source folder", true, false, false, true, true},
        {"source folder wins over an install", true, false, true, true, true},
        {"installed", false, false, true, true, false},
        {"resources/ without config_default.ini is no source folder", false, true, true, true, false},
        {"resources/ alone, and no install: started with the factory settings", false, true, false, true, true},
        {"neither", false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new scratch tree for each row, so files from one case never leak into the next.
        Maquina m;
        if (c.datosEnTrabajo) Maquina::ponerDatos(m.trabajo);
        if (c.soloResourcesEnTrabajo) fs::create_directories(m.trabajo + "/resources");
        if (c.datosInstalados) Maquina::ponerDatos(m.datos);

        const Carpetas r = buscarCarpetas(m.entorno());
        EXPECT_EQ(r.encontradas, c.encontradas);
        // Factory settings are missing only when something was found but no config_default.ini
        // exists. In the resources-only row with no install, that gives true; with an install,
        // false.
        EXPECT_EQ(r.sinFabrica, c.encontradas && !c.datosEnTrabajo && !c.datosInstalados);
        EXPECT_EQ(r.deFuente, c.deFuente);
        // A source folder is the last folder tried, and its settings path stays relative
        // ("config.ini").
        if (c.deFuente) {
            EXPECT_EQ(r.datos, m.trabajo);
            // As it always was: beside the data, named relative to it.
            EXPECT_EQ(r.ajustes, "config.ini");
            EXPECT_EQ(r.probadas, std::vector<std::string>{m.trabajo});
        } else {
            // When the source check fails, both candidates are tried in order: working folder
            // first, then the installed data.
            EXPECT_EQ(r.probadas, (std::vector<std::string>{m.trabajo, m.datos}));
        }
        if (c.encontradas && !c.deFuente) {
            EXPECT_EQ(r.datos, m.datos);
            EXPECT_EQ(r.ajustes, m.home + "/.config/spumora/config.ini");
        }
        if (!c.encontradas) {
            // The message must name every folder tried and fit on one line.
            const std::string linea = mensajeSinDatos(r);
            EXPECT_NE(linea.find(m.trabajo), std::string::npos) << linea;
            EXPECT_NE(linea.find(m.datos), std::string::npos) << linea;
            EXPECT_EQ(linea.find('\n'), std::string::npos) << linea;
        }
    }
}

TEST(Carpetas, SinEjecutableConocidoSoloSeMiraElTrabajo) {
    Maquina m;
    EntornoCarpetas entorno = m.entorno();
    // With no executable path, there is no installed data folder to derive, so only the working
    // folder is tried.
    entorno.ejecutable.clear();
    const Carpetas r = buscarCarpetas(entorno);
    EXPECT_FALSE(r.encontradas);
    EXPECT_EQ(r.probadas, std::vector<std::string>{m.trabajo});
}

// An unset or empty XDG_CONFIG_HOME (and a relative one, which the standard
// says to ignore) means HOME/.config: never the root or the working folder.
TEST(Carpetas, AjustesInstaladosSegunXdgYHome) {
    struct Caso {
        const char* xdg;
        bool conHome;
        // An empty esperado means the settings path itself is expected to be empty.
        const char* esperado;  // below the scratch tree; "" = nowhere
    };
    const Caso casos[] = {
        {"", true, "home/.config/spumora/config.ini"},
        {"relativa", true, "home/.config/spumora/config.ini"},
        {"ABS", true, "xdg/spumora/config.ini"},
        {"ABS", false, "xdg/spumora/config.ini"},
        {"", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.xdg) + (c.conHome ? " with HOME" : " without HOME"));
        Maquina m;
        Maquina::ponerDatos(m.datos);
        // "ABS" marks an absolute path under the scratch tree. Every other value is passed as
        // written, so "relativa" tests a relative XDG value.
        EntornoCarpetas entorno = m.entorno(std::string(c.xdg) == "ABS" ? m.ruta("xdg") : c.xdg);
        if (!c.conHome) entorno.home.clear();
        const Carpetas r = buscarCarpetas(entorno);
        ASSERT_TRUE(r.encontradas);
        // The data is still found in the last row, but with neither a usable XDG value nor HOME,
        // no settings path is given.
        EXPECT_EQ(r.ajustes, *c.esperado ? m.ruta(c.esperado) : "");
    }
}

// The first save makes the player's folders, private to them.
TEST(Carpetas, ElPrimerGuardadoCreaLaCarpeta) {
    CarpetaTemporal t;
    const std::string ruta = t.ruta("home/.config/spumora/config.ini");
    DocumentoIni documento;
    documento.seccion("score").valor("high_score") = "120";
    ASSERT_TRUE(ArchivoIni(ruta).escribir(documento));
    // The written file uses CRLF line ends.
    EXPECT_EQ(t.leer("home/.config/spumora/config.ini"), "[score]\r\nhigh_score=120\r\n");
    struct stat info {};
    ASSERT_EQ(stat(t.ruta("home/.config/spumora").c_str(), &info), 0);
    // Masking with 0777 drops the file-type bits, leaving only the permission bits to compare.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
