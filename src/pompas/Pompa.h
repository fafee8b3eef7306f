#pragma once
#include <memory>
#include <vector>

#include "nivel/Bloque.h"
#include "nivel/TablaNiveles.h"
#include "pompas/EstadoJugador.h"
#include "raylib.h"

class Enemigo;

// Bubble contents that are not enemy kinds.
enum ContenidoPompa : int {
    POMPA_VACIA = 0,
    POMPA_AGUA = 2,
    POMPA_RAYO = 6,
};

// How a bubble moves: blown bubbles travel, stop for one frame, then float.
enum MovimientoPompa : int {
    POMPA_FLOTANDO = 0,
    POMPA_PARADA = 1,
    POMPA_VIAJANDO = 2,
};

// Rows of the bubble sheet (the floating row gets an age offset).
enum AnimacionPompa : int {
    POMPA_CRECIENDO = 0,
    POMPA_FLOTANTE = 1,
    POMPA_EXPLOTANDO = 4,
};

constexpr int VIDA_ETERNA = -25;  // a bubble that never expires

// The inner edges of the level frame's two walls, in window pixels.
struct Paredes {
    float izquierda = 0;
    float derecha = 0;
};

// One bubble: blown by a player or released by the level. A bubble that
// catches an enemy while it still moves keeps it inside; the world (the bubble
// step) decides the catching, this object the rest of its life.
class Pompa {
public:
    Pompa() = default;
    // soplada: blown by a player (travels and grows first); otherwise it floats
    // from the start. vida: frames it lasts, VIDA_ETERNA for never.
    Pompa(Texture2D textura, Rectangle destino, float velocidad, float distanciaMaxima, int vida,
          bool soplada);

    Texture2D textura{};
    Rectangle origen{0, 0, 16, 16};
    Rectangle destino{};  // centre x, centre y, width, height
    Vector2 pivote{};
    int contadorVaiven = -1;
    int duracionVaiven = 10;
    int desfaseMitad = 1;
    int desfaseCuarto = 2;
    int relojBalanceo = 0;  // drawn frames, for an empty bubble's gentle sway
    int altoFotograma = 16;
    int anchoFotograma = 16;
    int fotogramasCrecer = 7;
    int fotogramasExplotar = 10;
    int consumoVida = 1;
    bool flotando = false;  // hovering where the currents gather bubbles
    bool bajando = true;    // current hover direction
    bool topeAlcanzado = false;
    unsigned char contadorFlote = 0;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    double unidadX = 1.0;  // one pixel of the 800 × 450 design, horizontally
    double unidadY = 1.0;
    int orientacionReventador = 1;  // facing of whoever popped a lightning bubble
    bool deJugador1 = true;
    bool delNivel = false;  // released by the level, not blown by a player
    int vidaInicial = 0;
    int vida = 0;  // frames left; VIDA_ETERNA never; -1 once burst
    bool terminada = false;  // burst animation over: the world removes it
    int reventadaPor = 0;    // 1 or 2 on the frame a player's pop reaches it
    int posicionCadena = 0;
    std::shared_ptr<Enemigo> enemigo;
    int contenido = POMPA_VACIA;  // or the trapped enemy's kind
    float velocidad = 0;
    float recorrido = 0;
    float distanciaMaxima = 0;
    int movimiento = POMPA_FLOTANDO;
    int estadoAnimacion = POMPA_FLOTANTE;
    int fotograma = 0;
    int contadorTick = 0;
    int divisorTick = 8;
    // Risen out of sight above the top (boss level): the world drops it.
    bool perdida = false;

    // One frame: travel, or float on the currents of the level's current field
    // and meet the two players. direccionAgua receives the popping player's
    // facing when a water bubble is popped. Returns the enemy this bubble let
    // go this frame (killed or escaped), for the world's enemy list.
    std::shared_ptr<Enemigo> actualizar(EstadoJugador& jugador1, EstadoJugador& jugador2,
                                        unsigned char& direccionAgua, const Paredes& paredes,
                                        const std::vector<Bloque>& bloques, const AireNivel& aire);
    // The end of a level bursts every bubble (nothing scores, nobody escapes).
    void reventar();
    // Hands the trapped enemy back, at the bubble's place, angry; killed sends
    // it on its death flight. Empty unless an enemy kind is inside.
    std::shared_ptr<Enemigo> liberarEnemigo(bool muerto);
    // Once per drawn frame: the sheet cell to show (an empty floating bubble
    // sways through its wobble columns); a stopped bubble then starts
    // floating from the still column.
    void elegirFotograma();
    void dibujar() const;

    // Special bubbles never age.
    void hacerAgua();
    void hacerRayo();

    bool tieneEnemigo() const;
    bool explotando() const { return estadoAnimacion == POMPA_EXPLOTANDO; }

private:
    void viajar(const Paredes& paredes, const std::vector<Bloque>& bloques);
    void explotarAlSalir(const char* aviso);
    std::shared_ptr<Enemigo> flotar(EstadoJugador& jugador1, EstadoJugador& jugador2,
                                    unsigned char& direccionAgua, const AireNivel& aire);
    std::shared_ptr<Enemigo> reventadaEnCadena(const EstadoJugador& jugador1,
                                               const EstadoJugador& jugador2,
                                               unsigned char& direccionAgua);
    // Returns true when this player popped the bubble; *liberado gets its enemy.
    bool tratarJugador(EstadoJugador& jugador, int numero, unsigned char& direccionAgua,
                       std::shared_ptr<Enemigo>& liberado);
    std::shared_ptr<Enemigo> reventarPor(const EstadoJugador& jugador, int numero,
                                         unsigned char& direccionAgua);
    void empezarExplosion();
    void animar();
    int desfaseEdad() const;

    // Air currents (PompaCorrientes.cpp).
    void seguirCorrientes(const AireNivel& aire);
};
