#pragma once
// Scratch level files for tests: map files and solid-colour tile pairs.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "raylib.h"
#include "harness/Carpeta.h"

class CarpetaFixtura {
public:
    // Every folder gets a new name: the resource cache keeps a texture by its
    // path for the whole run, so a path is never reused with other pixels.
    explicit CarpetaFixtura(const std::string& nombre) {
        dir = carpeta::unica(nombre);
        std::filesystem::create_directories(dir);
    }
    ~CarpetaFixtura() { std::filesystem::remove_all(dir); }
    CarpetaFixtura(const CarpetaFixtura&) = delete;
    CarpetaFixtura& operator=(const CarpetaFixtura&) = delete;

    std::string mapa(const std::string& archivo, const std::string& texto) const {
        std::ofstream(dir / archivo) << texto;
        return (dir / archivo).string();
    }

    // Writes "<nombre>.png" in one colour and its flat partner "<nombre>_old.png"
    // in another; returns the 2.5D path.
    std::string texturas(const std::string& nombre, Color normal, Color plana, int lado = 16) const {
        const std::string ruta = (dir / (nombre + ".png")).string();
        escribirPng(ruta, normal, lado);
        escribirPng((dir / (nombre + "_old.png")).string(), plana, lado);
        return ruta;
    }

    std::filesystem::path dir;

private:
    static void escribirPng(const std::string& ruta, Color color, int lado) {
        Image img = GenImageColor(lado, lado, color);
        ExportImage(img, ruta.c_str());
        UnloadImage(img);
    }
};

// What the last frame drew at one pixel.
inline Color pixelPantalla(int x, int y) {
    Image img = LoadImageFromScreen();
    const Color c = GetImageColor(img, x, y);
    UnloadImage(img);
    return c;
}

inline bool mismoColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
