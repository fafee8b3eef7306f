/*
 * Tests the translated text tables and how the game language is chosen. Paths such as "src" and
 * "resources/" are relative, so the tests must run from the project root. The tables are read as
 * INI files and checked against the keys the sources use and the characters the font holds.
 * Textos::usar changes a shared current language, so each test that changes it sets English back
 * at the end. EntornoIdioma saves and restores the locale variables around the environment cases.
 */
#include "config/Textos.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "config/Ajustes.h"
#include "config/AjustesCarpeta.h"
#include "config/ArchivoIni.h"
#include "raylib.h"

namespace {

// Keys come from the [textos] section only; a table without that section yields an empty set.
std::set<std::string> clavesDeTabla(int idioma) {
    DocumentoIni documento;
    EXPECT_TRUE(ArchivoIni(std::string(Textos::CARPETA) + Textos::codigo(idioma) + ".ini").leer(documento));
    std::set<std::string> claves;
    if (const SeccionIni* seccion = documento.buscar("textos"))
        for (const auto& entrada : *seccion) claves.insert(entrada.first);
    return claves;
}

// Every text key the game's sources name: string literals of the tables'
// groups ("opciones.musica", "tecla.space" …).
std::set<std::string> clavesDelCodigo() {
    // Only quoted literals that start with one of these group prefixes count. Group 1 captures the
    // key without its quotes.
    const std::regex clave("\"((?:opciones|tecla|boton|iniciales|titulo|pausa|aviso|idioma|marcador|mando)"
                           "\\.[a-z0-9_.]+)\"");
    std::set<std::string> claves;
    // Walks every .cpp and .h below src, so new keys are picked up without listing files.
    for (const auto& entrada : std::filesystem::recursive_directory_iterator("src")) {
        const std::string extension = entrada.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream archivo(entrada.path());
        const std::string texto((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator i(texto.begin(), texto.end(), clave), fin; i != fin; ++i) claves.insert((*i)[1]);
    }
    return claves;
}

std::set<int> caracteresDeLaFuente() {
    std::ifstream lista("resources/letras/letras.txt", std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(lista)), std::istreambuf_iterator<char>());
    int cantidad = 0;
    // LoadCodepoints decodes the UTF-8 list into code points, and the array must be freed with
    // UnloadCodepoints.
    int* codigos = LoadCodepoints(texto.c_str(), &cantidad);
    std::set<int> caracteres(codigos, codigos + cantidad);
    UnloadCodepoints(codigos);
    // The space is added to the set whether or not the list contains it.
    caracteres.insert(' ');
    return caracteres;
}

// Sets or clears the locale variables for one case and puts them back after.
class EntornoIdioma {
public:
    EntornoIdioma(const char* language, const char* lcAll, const char* lang) {
        // The old values are saved before anything is changed, so the destructor can restore them.
        for (int i = 0; i < 3; ++i) {
            const char* previo = std::getenv(NOMBRES[i]);
            previos[i] = previo ? previo : "";
            habia[i] = previo != nullptr;
        }
        poner(0, language);
        poner(1, lcAll);
        poner(2, lang);
    }
    ~EntornoIdioma() {
        // A variable that did not exist is unset again rather than left empty. The rows show that
        // an empty LANGUAGE behaves differently from a missing one.
        for (int i = 0; i < 3; ++i) poner(i, habia[i] ? previos[i].c_str() : nullptr);
    }
    EntornoIdioma(const EntornoIdioma&) = delete;
    EntornoIdioma& operator=(const EntornoIdioma&) = delete;

private:
    // The index order matches the constructor's arguments: LANGUAGE, LC_ALL, LANG.
    static constexpr const char* NOMBRES[3] = {"LANGUAGE", "LC_ALL", "LANG"};
    std::string previos[3];
    bool habia[3] = {};
    static void poner(int i, const char* valor) {
        if (valor)
            setenv(NOMBRES[i], valor, 1);
        else
            unsetenv(NOMBRES[i]);
    }
};

}  // namespace

// Both tables hold the same keys, every key the code asks for among them, and
// every character of every text is one the game's font can draw.
TEST(Textos, CadaTablaTieneCadaClaveYCadaCaracterEstaEnLaFuente) {
    const std::set<std::string> ingles = clavesDeTabla(Textos::INGLES);
    ASSERT_FALSE(ingles.empty());
    const std::set<std::string> codigo = clavesDelCodigo();
    // Fewer keys than this most likely means the working folder is not the project root, so the
    // current path is printed.
    EXPECT_GT(codigo.size(), 40u) << "the sources were not found from " << std::filesystem::current_path();
    const std::set<int> fuente = caracteresDeLaFuente();
    for (int idioma = 0; idioma < Textos::NUM_IDIOMAS; ++idioma) {
        const std::set<std::string> claves = clavesDeTabla(idioma);
        // Keys are checked in both directions against English, and every key the code uses must be
        // present in each table.
        for (const std::string& c : ingles) EXPECT_TRUE(claves.count(c)) << Textos::codigo(idioma) << " lacks " << c;
        for (const std::string& c : claves) EXPECT_TRUE(ingles.count(c)) << "en lacks " << c;
        for (const std::string& c : codigo) EXPECT_TRUE(claves.count(c)) << Textos::codigo(idioma) << " lacks " << c;
        Textos::usar(idioma);
        for (const std::string& c : claves) {
            const std::string& texto = Textos::texto(c);
            EXPECT_FALSE(texto.empty()) << c;
            int cantidad = 0;
            int* codigos = LoadCodepoints(texto.c_str(), &cantidad);
            // Each decoded code point of every text must be one the font list holds.
            for (int i = 0; i < cantidad; ++i)
                EXPECT_TRUE(fuente.count(codigos[i])) << Textos::codigo(idioma) << " " << c << ": U+" << std::hex
                                                      << codigos[i] << " is not in the font";
            UnloadCodepoints(codigos);
        }
    }
    // Puts the shared language back to English so later tests do not depend on this one.
    Textos::usar(Textos::INGLES);
}

TEST(Textos, ElEspanolLlevaSusAcentosYLaClaveQueFaltaSeLeeComoClave) {
    Textos::usar(Textos::ESPANOL);
    EXPECT_EQ(Textos::texto("opciones.musica"), "Música");
    EXPECT_EQ(Textos::texto("pausa.salir"), "SALIR AL TÍTULO");
    // A key missing from the table is returned as the key itself.
    EXPECT_EQ(Textos::texto("opciones.no_existe"), "opciones.no_existe");
    Textos::usar(Textos::INGLES);
    EXPECT_EQ(Textos::texto("opciones.musica"), "Music");
}

TEST(Textos, ElIdiomaSaleDelLocaleOEsIngles) {
    struct Caso {
        const char* locale;
        int idioma;
    };
    // The language code must end at '_', '-', '.', '@' or the end of the string, and case is
    // ignored, so "ES_mx" matches but "est" does not. C, POSIX and unknown languages give -1.
    const Caso casos[] = {
        {"es_ES.UTF-8", Textos::ESPANOL}, {"es", Textos::ESPANOL},   {"es-419", Textos::ESPANOL},
        {"ES_mx", Textos::ESPANOL},       {"es@euro", Textos::ESPANOL}, {"en_GB.UTF-8", Textos::INGLES},
        {"en-US", Textos::INGLES},        {"C", -1},                  {"POSIX", -1},
        {"C.UTF-8", -1},                  {"fr_FR", -1},              {"", -1},
        {"est", -1},
    };
    for (const Caso& c : casos) EXPECT_EQ(Textos::idiomaDeLocale(c.locale), c.idioma) << c.locale;
}

TEST(Textos, ElPrimerArranqueTomaElIdiomaDelEntorno) {
    struct Caso {
        const char* language;
        const char* lcAll;
        const char* lang;
        int idioma;
    };
    // LANGUAGE is a colon-separated list, and its first known entry wins. An empty or unknown
    // LANGUAGE falls through to LC_ALL and then LANG. A "C" in LC_ALL ends the search with English
    // rather than -1.
    const Caso casos[] = {
        {nullptr, nullptr, nullptr, Textos::INGLES},
        {nullptr, nullptr, "es_ES.UTF-8", Textos::ESPANOL},
        {nullptr, "es_AR", "en_US", Textos::ESPANOL},
        {nullptr, "C", "es_ES", Textos::INGLES},  // LC_ALL overrides LANG
        {"fr:es:en", "C", "C", Textos::ESPANOL},  // the first of LANGUAGE's list we have
        {"fr:de", nullptr, "es_ES", Textos::ESPANOL},
        {"", nullptr, "es_ES", Textos::ESPANOL},
        {nullptr, "", "de_DE", Textos::INGLES},
    };
    CarpetaTemporal carpeta;
    // This settings file has no [language] section, so leerAjustes must take the language from the
    // environment.
    carpeta.escribir("config.ini", "[p1]\nleft=74\n");
    for (const Caso& c : casos) {
        EntornoIdioma entorno(c.language, c.lcAll, c.lang);
        EXPECT_EQ(Textos::idiomaDelEntorno(), c.idioma)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
        Ajustes a;
        // The second path names a file that does not exist.
        leerAjustes(a, carpeta.ruta("config.ini"), carpeta.ruta("no_existe.ini"));
        EXPECT_EQ(a.idioma, c.idioma);
    }
    // Once chosen and saved, the environment no longer decides.
    EntornoIdioma entorno(nullptr, nullptr, "es_ES.UTF-8");
    // A saved language wins even though LANG asks for Spanish.
    carpeta.escribir("config.ini", "[language]\nlanguage=0\n");
    Ajustes a;
    leerAjustes(a, carpeta.ruta("config.ini"), carpeta.ruta("no_existe.ini"));
    EXPECT_EQ(a.idioma, Textos::INGLES);
}
