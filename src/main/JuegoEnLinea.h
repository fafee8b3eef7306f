#pragma once

// One online game on this machine, from the greeting to its end: the host
// offers its rules until the guest takes them, then the rollback session plays
// the game frame by frame. When the other player is gone (no word for three
// seconds, or a goodbye) the computer partner plays that player's part and the
// game goes on. What the session holds for sure goes into the game's replay,
// which is kept whatever the end (an "out of sync" included).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "jugador/Companero.h"
#include "main/PartidaEnLinea.h"
#include "red/Encuentro.h"
#include "red/SesionRollback.h"
#include "red/Transporte.h"
#include "repeticion/Repeticion.h"

class JuegoEnLinea {
public:
    enum class Fase {
        Saludando,     // the rules are not agreed yet
        Jugando,       // both playing, or one alone with the computer partner
        Desincronizado,  // the two games differ: over for both
        Fallido        // no answer, or rules this game cannot play
    };

    // The host (player 1) offers `reglas`; the guest (player 2) takes the
    // host's. ajustes.jugadorLocal is set from anfitrion.
    JuegoEnLinea(Partida& partida, red::Transporte& enlace, const red::Tiempo& tiempo, bool anfitrion,
                 const ReglasEnLinea& reglas, red::AjustesSesion ajustes = {}, bool encadenar = false);

    // One pass of the loop with the local player's intention. True when a
    // new frame was played (only then is there something new to draw).
    bool paso(std::uint8_t intencionLocal);
    // This player leaves; the other is told and plays on with the computer.
    void salir();

    Fase fase() const { return fase_; }
    const std::string& error() const { return error_; }
    bool anfitrion() const { return anfitrion_; }
    // The local player: 0 player 1 (the host), 1 player 2.
    int jugadorLocal() const { return anfitrion_ ? 0 : 1; }
    // The other player is gone and the computer plays in their place.
    bool solo() const;
    bool esperando() const { return sesion_ && sesion_->esperando(); }
    const red::SesionRollback* sesion() const { return sesion_.get(); }
    const ReglasEnLinea& reglas() const { return reglas_; }
    const PartidaEnLinea& partida() const { return partida_; }
    // The game's end is known for sure (every frame up to it confirmed).
    bool terminada() const;

    // The replay so far: every frame the session holds for sure. Closed with
    // the scores of the last frame written when the game has not ended.
    Repeticion repeticion() const;

private:
    void empezarSesion();

    PartidaEnLinea partida_;
    red::Transporte& enlace_;
    const red::Tiempo& tiempo_;
    bool anfitrion_;
    ReglasEnLinea reglas_;
    red::AjustesSesion ajustes_;
    bool encadenar_;
    Fase fase_ = Fase::Saludando;
    std::string error_;
    std::optional<red::Encuentro> encuentro_;
    std::unique_ptr<red::SesionRollback> sesion_;
    Companero companero_;
    Repeticion repeticion_;
};
