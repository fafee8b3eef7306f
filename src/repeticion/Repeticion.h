#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a replay keeps besides the players' intentions: everything a game's
// outcome depends on before its first frame.
struct CabeceraRepeticion {
    static constexpr int NUNCA = -1;  // a player who never joined

    std::string versionJuego;   // the game that recorded it (this one when left empty)
    std::uint64_t semilla = 0;  // the game's random generator's seed
    int ancho = 800;            // the play size, fixed for the whole game
    int alto = 450;
    int modoEnemigos = 0;       // 0 original, 1 hard
    bool j2PorOrdenador = false;
    int velocidad = 100;        // game-speed assist, percent of full speed
    int companero = 0;          // which computer partner plays player 2
    int nivel = 1;              // the level it starts on (later ones: test and demo recordings)
    // The frame each player joined on (frames played before it), or NUNCA.
    std::array<int, 2> entrada = {0, NUNCA};

    bool operator==(const CabeceraRepeticion& otra) const;
    bool operator!=(const CabeceraRepeticion& otra) const { return !(*this == otra); }
};

// One recorded game: the header, one byte of intentions per player per frame
// (comun/IntencionEmpaquetada.h), the state hash after every 60 frames, the
// final scores and the initials entered in the records table. The game fills
// it frame by frame while it plays; a replay or a check reads it back by
// frame number. The reader of the file fills it through the same calls.
class Repeticion {
public:
    static constexpr int FRAMES_POR_HASH = 60;
    // Six hours of play: a recording stops growing there, and a file that
    // says it holds more is refused.
    static constexpr int FRAMES_MAXIMOS = 6 * 60 * 60 * 60;

    // ---- Recording
    // Forgets everything and starts a game with this header.
    void empezar(const CabeceraRepeticion& cabecera);
    // The intentions of the frame about to be played. False, with nothing
    // kept, once the recording holds FRAMES_MAXIMOS frames.
    bool anotarFrame(std::uint8_t j1, std::uint8_t j2);
    // The state hash after frame number `frame` (the frames played so far).
    // Kept only when it is the next one due: frame is the next multiple of
    // FRAMES_POR_HASH and no later than the frames recorded.
    bool anotarHash(int frame, std::uint64_t hash);
    // A player joins now, before the next recorded frame (once; the first
    // call counts).
    void anotarEntrada(int jugador);
    // The game is over with these scores.
    void terminar(const std::array<std::uint32_t, 2>& puntos);
    // Initials entered in the records table for a player's score.
    void anotarIniciales(int jugador, const std::string& iniciales);

    // ---- Playback
    const CabeceraRepeticion& cabecera() const { return cabecera_; }
    int frames() const { return static_cast<int>(intenciones_.size() / 2); }
    // Players 1 and 2's bytes of frame n (from 0); nobody presses anything
    // outside the recording.
    std::array<std::uint8_t, 2> intencionesDelFrame(int n) const;
    // The hash the state must have after n frames played, when one is kept.
    std::optional<std::uint64_t> hashEsperado(int n) const;
    const std::vector<std::uint64_t>& hashes() const { return hashes_; }
    const std::array<std::uint32_t, 2>& puntos() const { return puntos_; }
    const std::array<std::string, 2>& iniciales() const { return iniciales_; }
    bool terminada() const { return terminada_; }

    bool operator==(const Repeticion& otra) const;

private:
    CabeceraRepeticion cabecera_;
    std::vector<std::uint8_t> intenciones_;  // j1, j2 of frame 0, then of frame 1...
    std::vector<std::uint64_t> hashes_;      // after frames 60, 120, 180...
    std::array<std::uint32_t, 2> puntos_ = {0, 0};
    std::array<std::string, 2> iniciales_;
    bool terminada_ = false;
};
