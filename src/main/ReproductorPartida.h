#pragma once

#include <cstdint>

#include "repeticion/Repeticion.h"
#include "repeticion/Verificacion.h"

class Partida;

// Plays a recorded game again on a game object: set up from the replay's
// header (seed, play size, settings, the players who start), then fed the
// recorded intentions frame by frame, each hash the replay kept compared with
// the game's own.
class ReproductorPartida {
public:
    ReproductorPartida(Partida& partida, const Repeticion& repeticion);

    // The game as the replay's first frame finds it. The play size is fixed
    // to the header's until the game lets it follow the window again.
    void empezar();
    // Plays the next recorded frame (the joins due before it first); the
    // state hash after it. The drawn-frame steps are the caller's.
    std::uint64_t jugarFrame();
    // The same, with the steps a drawn frame takes around its picture, for
    // play without a picture.
    std::uint64_t jugarFrameSinDibujo();
    // Every frame played, or the game ended.
    bool terminado() const;

    int frame() const { return frame_; }
    int hashesComparados() const { return comparados_; }
    // The first second of play whose hash differed; 0 while none did.
    int segundoDistinto() const { return segundoDistinto_; }

    // A recording's header as the settings of a game about to start.
    static void prepararPartida(Partida& partida, const CabeceraRepeticion& cabecera);

private:
    Partida& partida_;
    const Repeticion& repeticion_;
    int frame_ = 0;
    int comparados_ = 0;
    int segundoDistinto_ = 0;
};

// A game made from a header, for verificar(): one frame without a picture,
// a join, the scores.
PartidaVerificable partidaVerificable(Partida& partida, const CabeceraRepeticion& cabecera);
