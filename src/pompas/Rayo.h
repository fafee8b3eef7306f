#pragma once
#include "comun/Asistencias.h"
#include "pompas/EstadoJugador.h"
#include "raylib.h"

// A lightning bolt released by a popped lightning bubble. Held by value in the
// world's list; it owns nothing (its sound is the world's one copy).
class Rayo {
public:
    Rayo() = default;
    Rayo(Texture2D textura, Rectangle destino, Sound sonido);

    // One frame: flight, stunning players in its path, animation.
    void actualizar(EstadoJugador& jugador1, EstadoJugador& jugador2, bool silencio);
    void dibujar() const;
    // Whether a rectangle's edges lie within the bolt's span (the horizontal
    // span narrowed by an eighth of the width on each side).
    bool alcanzaBordes(float arriba, float abajo, float izquierda, float derecha) const;
    bool alcanzaHorizontal(float izquierda, float derecha) const;

    Texture2D textura{};
    Rectangle origen{0, 0, 16, 16};
    Rectangle destino{};
    Vector2 pivote{};
    int altoFotograma = 16;
    int anchoFotograma = 16;
    int fotogramasImpacto = 6;
    int fotogramasVuelo = 3;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    Sound sonido{};  // the world's one lightning sound
    double unidad = 1.0;
    float velocidad = 6.0f;
    bool haciaIzquierda = false;
    bool deJugador1 = true;
    int impactando = 0;
    int fotograma = 0;
    int contadorTick = 0;
    int divisorTick = 8;
    bool quitar = false;
    bool agotado = false;  // hit the boss: erased after its hit animation
    // The flashes assist changes only the picture: soft shows every other
    // frame of the animation, none keeps each row's first one.
    int destellos = DESTELLOS_COMPLETOS;

    // The animation frame drawn (the simulation's own stays in fotograma).
    int fotogramaVisible() const;

private:
    void reescalar();
    void animar();
};
