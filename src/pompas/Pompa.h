#pragma once
#include <memory>

#include "raylib.h"

class Enemigo;

// Bubble contents that are not enemy kinds.
enum ContenidoPompa : int {
    POMPA_VACIA = 0,
    POMPA_AGUA = 2,
    POMPA_RAYO = 6,
};

constexpr int VIDA_ETERNA = -25;  // a bubble that never expires

// One bubble: blown by a player or released by the level.
class Pompa {
public:
    Pompa() = default;
    Pompa(Texture2D textura, Rectangle destino, float velocidad, float distanciaMaxima, int vida,
          bool soplada);

    Texture2D textura{};
    Rectangle origen{0, 0, 16, 16};
    Rectangle destino{};
    Vector2 pivote{};
    int contadorVaiven = -1;
    int duracionVaiven = 10;
    int desfaseMitad = 1;
    int desfaseCuarto = 2;
    int altoFotograma = 16;
    int anchoFotograma = 16;
    int fotogramasCrecer = 7;
    int fotogramasExplotar = 10;
    int consumoVida = 1;
    bool flotando = false;
    bool bajando = true;
    bool topeAlcanzado = false;
    unsigned char contadorFlote = 0;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    double unidadX = 1.0;
    double unidadY = 1.0;
    int orientacionReventador = 1;
    bool deJugador1 = true;
    int vidaInicial = 0;
    int vida = 0;
    bool terminada = false;
    int reventadaPor = 0;
    int posicionCadena = 0;
    std::shared_ptr<Enemigo> enemigo;
    int contenido = POMPA_VACIA;
    float velocidad = 0;
    float recorrido = 0;
    float distanciaMaxima = 0;
    int movimiento = 0;        // 2 travelling, 1 just stopped, 0 floating
    int estadoAnimacion = 0;   // 0 growing, 1 floating, 4 bursting
    int fotograma = 0;
    int contadorTick = 0;
    int divisorTick = 8;
};
