/*
 * Loads every named pixel grid from the sprite text files into one name-keyed map and turns a grid
 * into a raylib image through the palette. The constructor reads the folder's .txt files in sorted
 * order through leerArchivo, which splits each into named blocks. Any error ends the program
 * through fallar instead of returning. aImagen maps each character with colorDeSimbolo, and
 * guardarPng creates the parent folder, exports the image and unloads it.
 */
#include "Arte.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "paleta.h"
#include "raylib.h"

namespace {
[[noreturn]] void fallar(const std::string& mensaje) {
    std::fprintf(stderr, "sprites: %s\n", mensaje.c_str());
    std::exit(1);
}

// Rows may differ in length: the canvas takes the widest row, and the cells past a shorter row's
// end are not written. For example, rows "ab" and "c" give a 2x2 canvas whose bottom-right cell is
// untouched.
Lienzo deFilas(const std::vector<std::string>& filas) {
    size_t ancho = 0;
    for (const std::string& f : filas) ancho = std::max(ancho, f.size());
    Lienzo l(static_cast<int>(ancho), static_cast<int>(filas.size()));
    for (size_t j = 0; j < filas.size(); ++j)
        for (size_t i = 0; i < filas[j].size(); ++i)
            l.poner(static_cast<int>(i), static_cast<int>(j), filas[j][i] == ' ' ? '.' : filas[j][i]);
    return l;
}
}  // namespace

Arte::Arte(const std::string& carpeta) {
    std::vector<std::string> rutas;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        if (e.path().extension() == ".txt") rutas.push_back(e.path().string());
    // Sorting fixes the read order, so which file reports a duplicate name does not depend on the
    // directory's listing order.
    std::sort(rutas.begin(), rutas.end());
    if (rutas.empty()) fallar("no grids in " + carpeta);
    for (const std::string& r : rutas) leerArchivo(r);
}

void Arte::leerArchivo(const std::string& ruta) {
    std::ifstream f(ruta);
    if (!f) fallar("cannot read " + ruta);
    std::string linea, nombre;
    std::vector<std::string> filas;
    // Stores the block being collected. It runs on each new '@', on each blank or '#' line and at
    // end of file. A name with no rows, or a name already used in any file read so far, stops the
    // program.
    auto cerrar = [&]() {
        if (nombre.empty()) return;
        if (filas.empty()) fallar("empty grid " + nombre + " in " + ruta);
        if (rejillas.count(nombre)) fallar("grid " + nombre + " defined twice");
        rejillas[nombre] = deFilas(filas);
        nombre.clear();
        filas.clear();
    };
    while (std::getline(f, linea)) {
        // Drops a trailing carriage return, so files with CRLF line endings parse the same way.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (!linea.empty() && linea[0] == '@') {
            cerrar();
            nombre = linea.substr(1);
        } else if (linea.empty() || linea[0] == '#') {
            cerrar();
        } else if (!nombre.empty()) {
            filas.push_back(linea);
        }
    }
    cerrar();
}

const Lienzo& Arte::operator[](const std::string& nombre) const {
    auto it = rejillas.find(nombre);
    if (it == rejillas.end()) fallar("no grid named " + nombre);
    return it->second;
}

Image aImagen(const Lienzo& l, const std::string& ruta) {
    Image img = GenImageColor(l.ancho, l.alto, BLANK);
    for (int j = 0; j < l.alto; ++j)
        for (int i = 0; i < l.ancho; ++i) {
            Color c;
            if (!colorDeSimbolo(l.en(i, j), c))
                fallar(std::string("unknown palette character '") + l.en(i, j) + "' in " + ruta);
            // Colours with zero alpha are not drawn, so those pixels keep the BLANK background.
            if (c.a) ImageDrawPixel(&img, i, j, c);
        }
    return img;
}

void guardarPng(const Lienzo& l, const std::string& ruta) {
    Image img = aImagen(l, ruta);
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    if (!ExportImage(img, ruta.c_str())) fallar("cannot write " + ruta);
    UnloadImage(img);
}
