#pragma once
#include "raylib.h"

class Mapa;

// One square of the water stream.
struct TramoAgua {
    Rectangle origen{0, 0, 8, 8};
    Rectangle rect{};  // top-left corner, width, height
    Vector2 pivote{0, 0};
    bool cambiado = true;  // landed or began to fall on its last move
    Texture2D textura{};
    int cantidadBloques = 0;  // how many blocks of the map the head tests
    bool haciaDerecha = true;
    bool cayendo = true;
    int indiceApoyo = 0;  // the block the segment walks on
};

// The water stream released by a popped water bubble: ten segments, head
// first, the body following the head one frame per segment. One per game,
// reused every time water is released.
class Agua {
public:
    static constexpr int TRAMOS = 10;

    Agua() = default;
    Agua(Rectangle inicio, bool haciaDerecha, Texture2D textura, int cantidadBloques);

    // Starts the stream at a burst bubble (ignored while it flows).
    void iniciar(float x, float y, bool haciaDerecha);
    // One play frame; the walls are the inner edges of the level frame.
    void actualizar(const Mapa& mapa, float paredIzquierda, float paredDerecha);
    void dibujar() const;
    bool atraparJugador(const Rectangle& jugador, int inmunidad);
    // The piece of the flowing stream a centre-based enemy rectangle touches,
    // or -1 (the enemy decides what being caught does to it).
    int tramoQueAtrapa(const Rectangle& enemigo) const;
    void fijarCantidadBloques(int cantidad);
    // Follows a new window size of W × H.
    void reescalar(int W, int H);

    TramoAgua tramos[TRAMOS]{};
    bool activa = false;
    int indicePortador = 0;
    int anchoRecordado = 800;
    int altoRecordado = 450;

private:
    void moverCabeza(const Mapa& mapa);
};
