#pragma once
#include <memory>
#include <vector>

#include "enemigos/Enemigo.h"
#include "frutas/Frutas.h"
#include "nivel/Agua.h"
#include "pompas/EstadoJugador.h"
#include "pompas/Pompa.h"
#include "pompas/Rayo.h"
#include "raylib.h"

class MarcoNivel;
class Mapa;

// The level's own bubble source.
class GeneradorPompas {
public:
    unsigned char tipoNivel = 0;  // also selects the air currents
    int contador = 0;
    int intervalo[10] = {0, 300, 300, 300, 300, 300, 300, 300, 300, 300};
    Texture2D texturaA{};
    Texture2D texturaB{};
    int altoBase = 450;
    int anchoBase = 800;

    void establecerNivel(int n);
};

// The game world of a level: bubbles, enemies, bolts, fruits, the water stream
// and the score line. One for the whole run, built once at a fixed address and
// reset at every level start.
class GestorPompas {
public:
    GestorPompas();
    GestorPompas(const GestorPompas&) = delete;
    GestorPompas& operator=(const GestorPompas&) = delete;

    Sound sonidoRayo{};
    Sound sonidoMuerteEnemigo{};
    bool silenciarEfectos = false;
    MarcoNivel* marco = nullptr;
    Mapa* mapa = nullptr;

    Texture2D texturaPuntosJ1{};
    Rectangle origenPuntosJ1{};
    Rectangle destinoPuntosJ1{};
    int tiempoPuntosJ1 = 0;
    Texture2D texturaPuntosJ2{};
    Rectangle origenPuntosJ2{};
    Rectangle destinoPuntosJ2{};
    int tiempoPuntosJ2 = 0;
    int altoPuntos = 0;
    int anchoPuntos = 0;
    Rectangle posicionPuntos{};

    int contadorPrisa = 0;
    int limitePrisa = 5400;
    bool prisaActivada = false;

    bool nivelTerminado = false;
    int cuentaFinal = 0;
    int esperaFinal = 600;
    signed char enemigosRestantes = 0;
    int cadenaJ1 = 0;
    int cadenaPreviaJ1 = 0;
    int cadenaJ2 = 0;
    int cadenaPreviaJ2 = 0;

    Texture2D texturaRayo{};
    EstadoJugador estadoJ1;
    EstadoJugador estadoJ2;
    Agua agua;
    GeneradorPompas generador;

    std::vector<std::shared_ptr<Pompa>> pompas;
    std::vector<std::shared_ptr<Enemigo>> enemigos;
    std::vector<Rayo> rayos;
    std::vector<std::shared_ptr<Frutas>> frutas;

    void prepararNivel(int enemigos, int limitePrisa);
    // The enemy step: each enemy in list order is removed (quitar) or updated
    // and then collided with every block and the frame's walls.
    void actualizarEnemigos(Mapa& mapa, MarcoNivel& marco);
};
