#pragma once

// The game in play as the rollback session drives it: both players' frames
// from their intention bytes, the whole game saved and restored in memory, and
// its hash. Frames played again after a correction make no sound. It also
// keeps what each frame was played with, so that once the session knows a
// frame for sure it goes into the game's replay.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "main/Partida.h"
#include "red/JuegoSincronizado.h"
#include "red/Paquete.h"
#include "repeticion/Repeticion.h"

// What an online game is played by: the host's seed, play size and enemy
// behaviour. They travel in the host's greeting.
struct ReglasEnLinea {
    std::uint64_t semilla = 0;
    int ancho = 800;
    int alto = 450;
    int modoEnemigos = 0;

    red::MensajeSaludo aSaludo() const;
    // The rules a greeting carries; nothing, and why in error, when they
    // cannot be played (an unknown setting, a value out of range).
    static std::optional<ReglasEnLinea> deSaludo(const red::MensajeSaludo& saludo, std::string& error);
    // The rules a replay's header was recorded with.
    static ReglasEnLinea deCabecera(const CabeceraRepeticion& cabecera);
    CabeceraRepeticion cabecera() const;
};

class PartidaEnLinea : public red::JuegoSincronizado {
public:
    explicit PartidaEnLinea(Partida& partida) : partida_(partida) {}

    // A two-player game by these rules, both players people, the play size
    // fixed for the whole game. With encadenar, a game that ends is followed
    // at once by the next one (seed + 1), as long play tests need.
    void empezar(const ReglasEnLinea& reglas, bool encadenar = false);

    std::unique_ptr<red::Instantanea> nuevaInstantanea() const override;
    void guardar(red::Instantanea& copia) const override;
    void restaurar(const red::Instantanea& copia) override;
    void avanzar(std::uint8_t jugador1, std::uint8_t jugador2, bool repeticion) override;
    std::uint64_t hash() const override { return partida_.huella(); }

    // Frames played in the game now.
    std::int32_t frame() const { return frame_; }
    // True once the first game has ended (lost, or the boss beaten).
    bool terminada() const { return terminadas_ > 0; }

    // Puts every frame up to `hasta` (frames the session holds for sure) not
    // yet written into the replay: both intention bytes, the hash every 60th
    // frame, and the end of the first game with its scores.
    void anotar(std::int32_t hasta, Repeticion& repeticion);

    Partida& partida() { return partida_; }
    const Partida& partida() const { return partida_; }
    // Both scores after the last frame written into the replay.
    const std::array<std::uint32_t, 2>& puntosAnotados() const { return puntosAnotados_; }

private:
    static constexpr int kRecuerdo = 512;
    struct Jugado {
        std::int32_t frame = -1;
        std::uint8_t j1 = 0, j2 = 0;
        std::uint64_t hash = 0;     // after the frame, on every 60th
        int partida = 0;            // which of a chain of games
        bool fin = false;           // this frame ended that game
        std::array<std::uint32_t, 2> puntos{};  // after the frame
    };

    Partida& partida_;
    ReglasEnLinea reglas_;
    bool encadenar_ = false;
    std::int32_t frame_ = 0;
    int terminadas_ = 0;
    std::array<Jugado, kRecuerdo> jugados_{};
    std::int32_t anotados_ = 0;
    std::array<std::uint32_t, 2> puntosAnotados_{};
};
