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

// What a level's own bubbles may carry.
enum EspecialPompa : int { ESPECIAL_NINGUNO, ESPECIAL_AGUA, ESPECIAL_RAYO };

// The level's bubble source: every `intervalo` frames (0: none) a bubble from
// below or above the window, at one of two x fractions of its width, carrying
// the special content with `probabilidad` percent.
struct GeneradorNivel {
    int intervalo = 0;
    bool desdeAbajo = false;
    float x1 = 0.3125f;
    float x2 = 0.6875f;
    int especial = ESPECIAL_NINGUNO;
    int probabilidad = 0;
    int vida = 7200;  // frames
};

// How a floating bubble hovers where its field gathers bubbles.
enum MeneoPompa : int {
    MENEO_VERTICAL,        // bobs up and down
    MENEO_VERTICAL_CORTO,  // bobs up and down, fewer turns
    MENEO_LATERAL,         // sways sideways
    MENEO_CIRCULO_ARRIBA,  // circles in the top-left corner
    MENEO_CIRCULO_LADOS,   // circles in the side pockets
};

// The air that carries floating bubbles: the field of rules (numbered by the
// level index that brings it in; 0 and 1 are the small cloud at the top
// centre, 10 only rises), its hover, whether bubbles wrap from the bottom of
// the window to the top and back, and whether those rising past the top are
// lost.
struct AireNivel {
    int campo = 0;
    int meneo = MENEO_VERTICAL;
    bool envolverVertical = false;
    bool perderPorArriba = false;
};

// One level of the fixed sequence: ten levels and the boss.
struct DatosNivel {
    const char* carpeta;
    int enemigosADerrotar;
    int limitePrisa;  // frames before the hurry-up
    std::vector<EnemigoDeRoster> roster;
    int vidaPompaJugador;  // frames a player's bubble lasts
    GeneradorNivel generador;
    AireNivel aire;
    bool jefe = false;

    std::string ruta(const char* archivo) const { return std::string(carpeta) + "/" + archivo; }
    bool esJefe() const { return jefe; }
};

constexpr int NIVEL_JEFE = 11;

// Level n (1 … 11); out-of-range numbers give level 1.
const DatosNivel& datosNivel(int n);
