// The readable sources of the sprites: text files under tools/sprites/arte/
// where "@name" starts a grid and every following line is one row of pixels,
// one palette character per pixel, until a blank line.
#pragma once
#include <map>
#include <string>

#include "Lienzo.h"
#include "raylib.h"

class Arte {
public:
    // Reads every *.txt of the folder; stops the program on a malformed file.
    explicit Arte(const std::string& carpeta);
    // The grid of that name; stops the program if there is none.
    const Lienzo& operator[](const std::string& nombre) const;

private:
    std::map<std::string, Lienzo> rejillas;
    void leerArchivo(const std::string& ruta);
};

// Writes a canvas as PNG through the game palette; stops the program on a
// character the palette lacks.
void guardarPng(const Lienzo& l, const std::string& ruta);
// The canvas as a raylib image in the game palette (the caller unloads it).
Image aImagen(const Lienzo& l, const std::string& para);
