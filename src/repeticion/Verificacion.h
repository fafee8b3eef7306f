#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "repeticion/Repeticion.h"

// A recorded game played again without drawing, its state hashes compared
// with the recorded ones: what `spumora --verify FILE` prints and returns.

// One game ready to be driven frame by frame, made from a replay's header
// (seed, play size, settings, the players who start).
struct PartidaVerificable {
    // Plays one frame with players 1 and 2's intention bytes; the state hash after it.
    std::function<std::uint64_t(std::uint8_t j1, std::uint8_t j2)> jugarFrame;
    // A player joins the game in progress, before the next frame (only for
    // players whose joining frame is past 0).
    std::function<void(int jugador)> entrar;
    // Both players' scores now.
    std::function<std::array<std::uint32_t, 2>()> puntos;
};

using PrepararPartida = std::function<PartidaVerificable(const CabeceraRepeticion& cabecera)>;

struct Veredicto {
    static constexpr int COINCIDE = 0;
    static constexpr int DIFIERE = 1;
    static constexpr int ILEGIBLE = 2;

    int estado = ILEGIBLE;  // the exit status
    std::string linea;      // the one line to print
    std::array<std::uint32_t, 2> puntos = {0, 0};  // the scores the game reached
    int hashesComparados = 0;
    int segundoDistinto = 0;  // the first second of play whose hash differed; 0 when none did
};

// Plays every frame of the replay, checking the state after each recorded
// hash. The result matches when every hash and the final scores do. `nombre`
// heads the line (the file's name).
Veredicto verificar(const Repeticion& repeticion, const PartidaVerificable& partida, const std::string& nombre);

// The same for a file; ILEGIBLE, with the reader's line, when it cannot be read.
Veredicto verificarArchivo(const std::string& ruta, const PrepararPartida& preparar);
