#pragma once
#include "enemigos/Sprite.h"
#include "nivel/Bloque.h"

// The fruit a killed enemy leaves where it lands.
class Frutas : public Sprite {
public:
    Frutas() = default;
    // Built by a landing enemy at its own place and size.
    Frutas(int puntos, Rectangle destino, Vector2 pivote, int ultimoAlto, int ultimoAncho);

    int indiceFruta = 0;
    Texture2D texturas[3]{};  // fruit sheet, player 1's points, player 2's points
    int animacion = 0;
    int pasoSubida = 1;
    int puntos = 0;
    bool cogidaJ2 = false;
    bool cogidaJ1 = false;
    bool terminada = false;
    bool cayendo = false;
    bool temporizando = false;
    Bloque plataformaActual{};
    long long inicioTemporizador = 0;  // milliseconds of the steady clock
    int contadorSubida = 0;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    int framesSubida = 50;
};
