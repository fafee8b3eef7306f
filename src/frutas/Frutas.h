#pragma once
#include "comun/Sprite.h"
#include "nivel/Bloque.h"

// The fruit a killed enemy leaves where it lands: a picture worth points. A
// player who touches it takes the points, and it turns into a small points
// picture of that player's colour that rises, stays two seconds and goes.
class Frutas : public Sprite {
public:
    static constexpr int CELDAS = 9;  // fruit pictures: 500, 1000 … 6000, 7000 (water), 8000 (lightning)
    static constexpr long long ESPERA_MS = 2000;

    Frutas() = default;
    // Built by a landing enemy with its own rectangle, pivot and the window
    // size its geometry was last scaled for.
    Frutas(int puntos, Rectangle destino, Vector2 pivote, int ultimoAlto, int ultimoAncho);

    int indiceFruta = 0;      // fruit cell and points picture
    Texture2D texturas[3]{};  // fruit sheet, player 1's points, player 2's points
    int animacion = 0;        // which of the three is drawn
    int pasoSubida = 1;       // twice the rise per frame
    int puntos = 0;
    bool cogidaJ2 = false;
    bool cogidaJ1 = false;
    bool terminada = false;  // the world erases it
    bool cayendo = false;
    bool temporizando = false;
    Bloque plataformaActual{};         // the block the world last found under it
    long long inicioTemporizador = 0;  // milliseconds of the steady clock
    int contadorSubida = 0;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    int framesSubida = 50;  // 50 to 100

    void actualizar();
    void subir();
    void dibujar();

    // The points picture of a fruit cell in the points sheets.
    static Rectangle origenPuntos(int indiceFruta);
    // Milliseconds since the program started (monotonic).
};
