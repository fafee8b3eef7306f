#pragma once
// Folders for the settings tests: the real "config.ini" and the repository's
// files are never touched.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder for one test's files, removed with everything in it.
class CarpetaTemporal {
public:
    std::filesystem::path camino;

    CarpetaTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "spumora_ajustes_XXXXXX").string();
        if (mkdtemp(&plantilla[0]) != nullptr) camino = plantilla;
    }
    ~CarpetaTemporal() {
        std::error_code error;
        if (!camino.empty()) std::filesystem::remove_all(camino, error);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    std::string ruta(const std::string& nombre) const { return (camino / nombre).string(); }

    void escribir(const std::string& nombre, const std::string& bytes) const {
        std::ofstream salida(ruta(nombre), std::ios::binary | std::ios::trunc);
        salida << bytes;
        ASSERT_TRUE(salida.good()) << ruta(nombre);
    }

    std::string leer(const std::string& nombre) const {
        std::ifstream entrada(ruta(nombre), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    }

    bool existe(const std::string& nombre) const { return std::filesystem::exists(ruta(nombre)); }
};

// The game run from a fresh working folder that sees the repository's
// resources/ through a link, so the game's own "config.ini" and
// "config_default.ini" are this folder's.
class CarpetaDeJuego : public CarpetaTemporal {
public:
    std::filesystem::path anterior;

    CarpetaDeJuego() {
        anterior = std::filesystem::current_path();
        std::filesystem::create_directory_symlink(anterior / "resources", camino / "resources");
        std::filesystem::current_path(camino);
    }
    ~CarpetaDeJuego() { std::filesystem::current_path(anterior); }
};

// A factory file whose values differ from the built-in ones wherever the
// tests need to tell the two apart.
inline const char* const FABRICA_DE_PRUEBA =
    "; factory settings of the tests\n"
    "[P1]\nleft=81\nright=262\njump=265\nspit=32\n"
    "[P2]\nleft=65\nright=68\njump=87\nspit=83\n"
    "[global]\ncoin=53\nplay1=49\nplay2=50\nIA_mode=1\nalt_skins=0\nmap_2d=1\nGame_mode=0\n"
    "[screen]\nscreen_mode=0\nresolution=2\n"
    "[sound]\nmute_music=0\nalt_music=0\nvolumen=8\nmute_effects=1\n";
