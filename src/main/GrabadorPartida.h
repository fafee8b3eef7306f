#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comun/Intencion.h"
#include "repeticion/AlmacenRepeticiones.h"
#include "repeticion/Repeticion.h"

class Partida;

// Records the game in play as the cabinet plays it: the header when it
// starts, both players' intentions before each frame, the state hash after
// every 60 frames, the frame player 2 joins on, and at its end the scores
// (then the initials signed for them). The file is written into the store
// when the game ends, however it ends, and written again when initials are
// signed. The play frame's caller records: the game itself may play frames
// twice (a rewind), which a recording must not see.
class GrabadorPartida {
public:
    // Where finished games are kept; empty keeps them only in memory.
    AlmacenRepeticiones almacen{""};

    // A game starts: forgets the last one.
    void empezar(const CabeceraRepeticion& cabecera);
    // Nothing is recorded until the next empezar (a demo, a watched replay).
    void descartar();
    bool grabando() const { return grabando_; }

    // Around the frame played with these intentions.
    void antesDelFrame(const Intencion& intencion1, const Intencion& intencion2);
    void despuesDelFrame(const Partida& partida);
    void anotarEntrada(int jugador);

    // The game is over with these scores: kept and written once (the store
    // then pruned against the records table), the later calls do nothing
    // until the next game.
    void terminar(const std::array<std::uint32_t, 2>& puntos, const std::vector<PuestoTabla>& tabla = {});
    // Initials signed in the table for a player of the last game: the file
    // is written again with them (jugador 0 or 1).
    void firmar(int jugador, const std::string& iniciales, const std::vector<PuestoTabla>& tabla);

    const Repeticion& repeticion() const { return repeticion_; }
    // The file of the last game written; empty when none was.
    const std::string& ruta() const { return ruta_; }

private:
    Repeticion repeticion_;
    bool grabando_ = false;
    std::string ruta_;
};
