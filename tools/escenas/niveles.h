// The eleven levels: where their files go, their colours and the enemies the
// game places on them (spawn centres in the 800 × 450 design window, read from
// the game's level table), so the maps can be checked against the rosters
// they must carry.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "raylib.h"

struct Aparicion {
    const char* tipo;  // "Robot", "Morado", "Rosa", "Fantasma", "Boss"
    float x, y;        // centre
};

// Tile and wall colours (palette characters) and the face pattern of the 2.5D tile.
struct EstiloNivel {
    char claro, medio, oscuro;           // tile: highlight, face, raised edge
    char muroCara, muroLuz, muroSombra;  // wall: face, highlight, edge
    int dibujo;                          // face pattern 0..5
};

struct Nivel {
    std::string carpeta;  // resources/...
    std::string fuente;   // tools/escenas/niveles/...
    EstiloNivel estilo;
    std::vector<Aparicion> enemigos;
    bool jefe;
};

const std::vector<Nivel>& niveles();

// A map record: column, row (1-based), width, height in cells.
struct Registro {
    int columna, fila, ancho, alto;
};

using Rejilla = std::array<std::array<bool, 29>, 27>;  // [row 1..26][column 1..28]

Rejilla leerRejilla(const std::string& ruta);
std::vector<Registro> registrosDe(const Rejilla& rejilla, bool jefe);
// Problems of a level's layout, one line each; empty when it is sound.
std::vector<std::string> revisarNivel(const Nivel& nivel, const Rejilla& rejilla, const std::vector<Registro>& registros);
void escribirMapa(const std::vector<Registro>& registros, const std::string& ruta);

// Design-window rectangle of a record, with the first-row and last-row extensions.
Rectangle rectanguloDe(const Registro& r);

// Tiles and wall blocks of a level (see baldosas.cpp for the sizes).
Image baldosa25D(const EstiloNivel& e);
Image baldosaPlana(const EstiloNivel& e);
Image muro25D(const EstiloNivel& e);
Image muroPlano(const EstiloNivel& e);

// Preview of a level as the game draws it, in the 800 × 450 window.
Image vistaNivel(const Nivel& nivel, int numero, const std::vector<Registro>& registros, bool plano);
