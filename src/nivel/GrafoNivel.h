#pragma once
#include <functional>
#include <vector>

#include "nivel/Bloque.h"

// How a player moves, in window pixels per frame, and the room it moves in.
// The computer partner fills it from its player and the level's frame.
struct CuerpoJugador {
    float ancho = 32, alto = 32;
    float paso = 2;               // walking step
    float impulso = 32 / 7.5f;    // first frame of a jump
    float gravedad = 32 / 300.0f; // what the rise loses each frame
    float paredIzquierda = 50, paredDerecha = 750;
    float altoJuego = 450;  // a player below 1.05 of it comes back in at the top
};

// The keys of one move through the air, frame by frame after the take-off,
// as seen from the take-off direction: held forward for `adelante` frames,
// then back (braking, then steering back) for `atras` frames, then nothing.
struct Maniobra {
    bool salto = false;    // a jump; otherwise a walk off the edge
    bool carrera = false;  // the jump is taken walking (forward held on take-off)
    int adelante = 0;
    int atras = 0;
};

// A standing stretch of one block's top: where the player's centre can stand
// on it without meeting another block.
struct Tramo {
    int bloque = -1;
    float arriba = 0;  // the block's top
    float desde = 0, hasta = 0;  // centre x range
};

// One way from a stretch to another: leave at `salida` heading `direccion`
// (+1 right, -1 left) with a move, land at `llegada`.
struct Arista {
    int origen = -1, destino = -1;
    float salida = 0, llegada = 0;
    int direccion = 1;
    int maniobra = 0;  // index into GrafoNivel::maniobras()
    int frames = 0;    // in the air
};

struct Punto {
    float x = 0, y = 0;
};

// A jump from a stretch, wherever it comes down: where the player's centre
// passes, every other frame from the take-off until it lands.
struct Salto {
    int tramo = -1;
    float salida = 0;
    int direccion = 1;
    int maniobra = 0;
    std::vector<Punto> camino;
};

// The level as a player can travel it, built once per level from its blocks:
// standing stretches as nodes, walks off edges and jumps as edges, played
// frame by frame with the player's own rules of motion.
class GrafoNivel {
public:
    void construir(const std::vector<Bloque>& bloques, const CuerpoJugador& cuerpo);

    const std::vector<Tramo>& tramos() const { return tramos_; }
    const std::vector<Arista>& aristas() const { return aristas_; }
    const std::vector<Salto>& saltos() const { return saltos_; }
    static const std::vector<Maniobra>& maniobras();

    // The stretch a player standing with its centre at (x, y) stands on, or -1.
    int tramoEn(float x, float y) const;
    // The same, or when the player stands where no stretch reaches (pushed
    // into a block's side) the nearest stretch at its feet's height; -1 if none.
    int tramoCercano(float x, float y) const;
    // The highest stretch whose top is at or below y under x (a falling thing's floor), or -1.
    int tramoDebajo(float x, float y) const;
    // Frames from stretch a to stretch b along the best path (walking inside
    // stretches counted from landing to take-off); a large number if none.
    int coste(int a, int b) const;
    // The edge to take from (tramo, x) toward stretch `meta`, or -1 when
    // already there or unreachable. `castigo` adds frames to edges (by index)
    // that failed before.
    int siguienteArista(int tramo, float x, int meta, const std::vector<int>& castigo,
                        const std::function<int(const Arista&)>& recargo = nullptr) const;
    bool alcanzable(int a, int b) const { return coste(a, b) < INALCANZABLE; }
    // No block between x1 and x2 at a standing player's middle height y: a
    // bubble blown there travels.
    bool despejado(float x1, float x2, float y) const;

    // Plays a move from a standing place: the stretch landed on (or -1) and
    // where, and the frames it took.
    struct Aterrizaje {
        int tramo = -1;
        float x = 0;
        int frames = 0;
    };
    Aterrizaje volar(float x, float y, int direccion, const Maniobra& m, std::vector<Punto>* camino = nullptr) const;

    static constexpr int INALCANZABLE = 1 << 28;

private:
    std::vector<Bloque> bloques_;
    CuerpoJugador cuerpo_;
    std::vector<Tramo> tramos_;
    std::vector<Arista> aristas_;
    std::vector<Salto> saltos_;
    std::vector<std::vector<int>> salidas_;  // edge indices by origin stretch
    std::vector<int> distancia_;             // all pairs, n × n

    bool solapa(const Bloque& b, float x, float y) const;
    bool sobre(const Bloque& b, float x) const;
    bool estorba(const Bloque& b, float x, float y) const;
    void hallarTramos();
    void hallarAristas();
    void calcularDistancias();
    int tramoDeBloque(int bloque, float x) const;
};
