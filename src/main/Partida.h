#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "comun/Azar.h"
#include "comun/Intencion.h"
#include "comun/Reloj.h"
#include "jugador/Jugador.h"
#include "nivel/MarcoNivel.h"
#include "nivel/Mapa.h"
#include "pompas/ContadorVida.h"
#include "pompas/GestorPompas.h"

// A game's state copied whole, sharing nothing with the game: the game goes
// on from it as from the frame it was taken after.
struct CopiaPartida {
    std::optional<ContadorVida> contadorVida;
    std::optional<MarcoNivel> marco;
    std::optional<Mapa> mapa;
    std::unique_ptr<GestorPompas> mundo;
    std::optional<Jugador> jugador1;
    std::optional<Jugador> jugador2;
    Azar azar;
    RelojPartida reloj;
    int modoEnemigos = 0;
    int nivel = 1;
    bool rondaActiva = true;
    bool enemigosEsperando = false;
    bool terminada = false;
    bool completada = false;
    unsigned int puntosInicioJ1 = 0;
    unsigned int puntosInicioJ2 = 0;
};

// One game in play: the world, both players, the level sequence, joining,
// extra lives, and the game's own clock and random numbers. What happens in a
// game depends only on its seed and on the players' intentions frame by
// frame. Built once, at a fixed address: the world and the players point at
// each other and at the level's frame and map.
class Partida {
public:
    Partida();
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;
    ~Partida();

    // The spare lives and the join prompt, the level's frame and map, the
    // world with its lists and score line, the two players.
    ContadorVida contadorVida;
    MarcoNivel marco;
    Mapa mapa;
    std::unique_ptr<GestorPompas> mundo;
    Jugador jugador1;
    Jugador jugador2;

    Azar azar;
    RelojPartida reloj;
    // Enemy behaviour for every enemy created from now on: 0 "Original", 1 "Dificil".
    int modoEnemigos = 0;
    // The level in play (1 to 10, then the boss's).
    int nivel = 1;
    bool rondaActiva = true;
    // The level's roster comes in once its map stands (the scroll is over).
    bool enemigosEsperando = false;
    // Set by the frame that ends the game: lost, or won against the boss.
    bool terminada = false;
    bool completada = false;
    // Scores at the start of the play frame, for the extra lives.
    unsigned int puntosInicioJ1 = 0;
    unsigned int puntosInicioJ2 = 0;

    // Every random draw and every millisecond timer of the objects comes from
    // this game from now on.
    void activar();

    // A game for one or two players starts on level 1, its numbers drawn from
    // the seed, its clock at zero and level 1's enemies made anew. Recordings
    // made for the tests and the demo may start on a later level.
    void empezar(int jugadores, std::uint64_t semilla, int nivelInicial = 1);
    // Player 2 comes in (a credit paid for it).
    void unirJugador2();
    // Whether the next frame is one of ordinary play (not a level change).
    bool enRonda() const { return !mundo->nivelTerminado && rondaActiva; }
    // One frame of play with what each player means to do.
    void avanzar(const Intencion& intencion1, const Intencion& intencion2);
    // End of a game, and the start of every game: everything back to level 1
    // (or the level a tool starts on) as the program started it, the settings kept.
    void reiniciar(int nivelInicial = 1);
    // The world of a new game: level 1's enemies, no bubble, no fruit.
    void poblarPrimerNivel() { poblarNivel(1); }
    void poblarNivel(int n);
    // The clock's seconds, or semillaFija when it is not zero (tests that
    // compare two games started by the keys).
    static std::uint64_t semillaDelReloj();
    static std::uint64_t semillaFija;

    // A frame as the game plays it, without the picture: the play frame, then
    // what changes once per drawn frame (the level-change scroll among it).
    void fotograma(const Intencion& intencion1, const Intencion& intencion2);

    // Everything the outcome depends on as one number (positions, sizes,
    // states and counters of every object, the lists, the score line, the
    // lives, the generator and the clock): equal games give equal numbers in
    // any process.
    std::uint64_t huella() const;
    // Save into a copy (reusing what it holds), and go back to one taken from
    // this same game.
    void guardar(CopiaPartida& copia) const;
    void restaurar(const CopiaPartida& copia);

    // The drawn frame of a level: what changes once per drawn frame before it
    // and after it, and the picture itself.
    void prepararDibujo();
    void terminarDibujo();
    void dibujar() const;
    bool jugadorEnPantalla(const Jugador& jugador) const;

private:
    void jugarNivel(const Intencion& intencion1, const Intencion& intencion2);
    void cambiarNivel(int n);
    void prepararNivel(int m);
    void soltarEnemigos();
    void ganar();
    void avisarPrisa();
    void actualizarJugador(Jugador& jugador);
    bool perdida() const;
    void crearEnemigosNivel(int n);
    // A player as built, with the settings it has now (keys, skin, sound,
    // the computer's hands).
    void renovarJugador(Jugador& jugador, const Jugador& nuevo);

    // The players and the water as built: every game starts from them, so
    // nothing of the last game (a stun, a blink, a stream) carries over.
    const Jugador jugador1Nuevo;
    const Jugador jugador2Nuevo;
    const ContadorVida contadorVidaNuevo;
    Agua aguaNueva;
};
