#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "enemigos/Enemigo.h"
#include "frutas/Frutas.h"
#include "nivel/Agua.h"
#include "pompas/EstadoJugador.h"
#include "pompas/GeneradorPompas.h"
#include "pompas/Marcador.h"
#include "pompas/Pompa.h"
#include "pompas/Rayo.h"
#include "raylib.h"

class MarcoNivel;
class Mapa;

// The game world of a level: bubbles, enemies, bolts, fruits, the water stream
// and the score line. One for the whole run, built once at a fixed address and
// reset at every level start.
//
// Lists are walked by index with the size re-read at every step: whatever is
// erased, the element that moves into its place is processed in the same walk,
// and whatever is appended during the walk is reached by it too. Entries are
// not unique: an enemy popped on the frame it was trapped sits in the enemy
// list twice for a while.
class GestorPompas {
public:
    // At most this many of the level's own bubbles are in play (water and
    // lightning bubbles never age and would pile up otherwise); the players'
    // bubbles do not count.
    static constexpr std::size_t MAX_POMPAS_NIVEL = 48;

    GestorPompas();
    GestorPompas(const GestorPompas&) = delete;
    GestorPompas& operator=(const GestorPompas&) = delete;

    Sound sonidoRayo{};
    Sound sonidoMuerteEnemigo{};
    bool silenciarEfectos = false;
    MarcoNivel* marco = nullptr;
    Mapa* mapa = nullptr;

    // Chain-bonus pop-ups, one per player.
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
    bool puntosVisiblesJ1 = false;  // shown in the frame being drawn
    bool puntosVisiblesJ2 = false;
    Rectangle posicionPuntos{};  // the last enemy bubble popped in a chain

    int contadorPrisa = 0;
    int limitePrisa = 5400;
    bool prisaActivada = false;  // the game reacts (warning, music) and clears it

    Marcador marcador;

    bool nivelTerminado = false;
    int cuentaFinal = 0;
    int esperaFinal = 600;
    signed char enemigosRestantes = 0;
    int cadenaJ1 = 0;
    int cadenaPreviaJ1 = 0;
    int cadenaJ2 = 0;
    int cadenaPreviaJ2 = 0;

    Texture2D texturaRayo{};
    int destellos = 0;  // the flashes assist the new bolts are drawn with (Destellos)
    EstadoJugador estadoJ1;
    EstadoJugador estadoJ2;
    Agua agua;
    GeneradorPompas generador;

    std::vector<std::shared_ptr<Pompa>> pompas;
    std::vector<std::shared_ptr<Enemigo>> enemigos;
    std::vector<Rayo> rayos;
    std::vector<std::shared_ptr<Frutas>> frutas;

    // A level starts: its quota of enemies and its hurry-up limit in frames.
    void prepararNivel(int enemigos, int limitePrisa);

    // The bubble step: trapping, popping, chains and points, the end of the
    // level, the hurry-up clock and the level's own bubbles.
    void actualizar();
    // The enemy step: each enemy in list order is removed (quitar) or updated
    // and then collided with every block and the frame's walls.
    void actualizarEnemigos(Mapa& mapa, MarcoNivel& marco);
    // Every enemy of the list, in order.
    void dibujarEnemigos() const;
    // The fruit step: finished fruits go, the others rise and find their block.
    void actualizarFrutas(Mapa& mapa);

    // Adds points to a player's score; the high score follows it.
    void sumarPuntos(bool jugador1, unsigned int puntos);
    // A player (not dead) touching fruits takes every one it touches that
    // nobody took yet: the points go to that player. Returns how many it took.
    int recogerFrutas(bool jugador1, const Rectangle& jugador);

    // Once per drawn frame, before drawing: each bubble's sheet cell, and the
    // chain-bonus pop-ups' rise and time (they count drawn frames).
    void elegirFotogramasPompas();
    void avanzarPuntos();

    void dibujarPompas() const;
    void dibujarFrutas() const;
    // The chain-bonus pop-ups, drawn last in the play scene.
    void dibujarPuntos() const;

private:
    Paredes paredes() const;
    void atrapar(Pompa& b);
    void apinar(std::size_t j);
    void devolverEnemigo(const std::shared_ptr<Enemigo>& liberado);
    void puntuar(Pompa& b, const std::shared_ptr<Enemigo>& liberado);
    void encadenar(const Pompa& b);
    void terminarNivel();
    void avanzarPrisa();
    void generarPompa();
    void cerrarCadena(int& cadena, int& cadenaPrevia, bool jugador1);
    void mostrarBonoCadena(bool jugador1, int n);

    // What other parts of the game do when the world asks.
    void limpiarPrisaMapa();
    void soltarPerseguidor();
    void crearRayo(const Pompa& b);
    void soltarAgua(const Pompa& b, bool haciaDerecha);
};
