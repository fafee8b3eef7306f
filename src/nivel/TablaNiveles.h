#pragma once
#include <string>
#include <vector>

#include "comun/Vocabulario.h"
#include "raylib.h"

// One enemy of a level's roster, in the 800 × 450 design window.
struct EnemigoDeRoster {
    int tipo;              // TipoEnemigo
    Rectangle aparicion;   // spawn point: where its entry glide ends
    float alturaSalto;
    float pasoY;
    float pasoX;
};

// One level of the fixed sequence: ten levels and the boss.
struct DatosNivel {
    const char* carpeta;
    int enemigosADerrotar;
    int limitePrisa;  // frames before the hurry-up
    std::vector<EnemigoDeRoster> roster;

    std::string ruta(const char* archivo) const { return std::string(carpeta) + "/" + archivo; }
};

constexpr int NIVEL_JEFE = 11;

// Level n (1 … 11); out-of-range numbers give level 1.
const DatosNivel& datosNivel(int n);
