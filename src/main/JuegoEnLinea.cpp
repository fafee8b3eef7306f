/*
 * Runs one online game in two phases: a handshake (Encuentro), opened as host or guest, then a
 * rollback session (SesionRollback) that plays the shared Partida. Each paso either advances the
 * handshake or feeds the session the local intention, adding the computer partner's intention for
 * the other player once that player is gone. Confirmed frames are written into a replay as play
 * goes on.
 */
#include "main/JuegoEnLinea.h"

#include <algorithm>

#include "red/IntencionEnByte.h"

JuegoEnLinea::JuegoEnLinea(Partida& partida, red::Transporte& enlace, const red::Tiempo& tiempo, bool anfitrion,
                           const ReglasEnLinea& reglas, red::AjustesSesion ajustes, bool encadenar)
    : partida_(partida),
      enlace_(enlace),
      tiempo_(tiempo),
      anfitrion_(anfitrion),
      reglas_(reglas),
      ajustes_(ajustes),
      encadenar_(encadenar) {
    ajustes_.jugadorLocal = jugadorLocal();
    // The host offers its rules in the greeting; the guest waits to read them.
    encuentro_.emplace(anfitrion ? red::Encuentro::anfitrion(enlace, tiempo, reglas.aSaludo())
                                 : red::Encuentro::invitado(enlace, tiempo));
}

bool JuegoEnLinea::solo() const {
    return sesion_ && (sesion_->estado() == red::EstadoSesion::Desconectado ||
                       sesion_->estado() == red::EstadoSesion::Abandonado);
}

bool JuegoEnLinea::terminada() const {
    // Over only once the session has confirmed every frame up to the last one played.
    return partida_.terminada() && sesion_ && sesion_->confirmado() >= partida_.frame() - 1;
}

// True only when the session played a frame; the handshake phase always returns false.
bool JuegoEnLinea::paso(std::uint8_t intencionLocal) {
    if (fase_ == Fase::Saludando) {
        if (encuentro_->paso()) {
            empezarSesion();
        } else if (encuentro_->fallido()) {
            fase_ = Fase::Fallido;
            error_ = anfitrion_ ? "nobody joined" : "the host did not answer";
        }
        return false;
    }
    if (fase_ != Fase::Jugando) return false;
    // The computer partner decides for the missing player from the game as
    // it stands (all of it final once alone).
    std::uint8_t sustituto = 0;
    if (solo()) {
        Partida& p = partida_.partida();
        sustituto = red::aByte(companero_.decidir(anfitrion_ ? p.jugador2 : p.jugador1, *p.mundo));
    }
    const bool jugado = sesion_->paso(intencionLocal, sustituto);
    if (sesion_->estado() == red::EstadoSesion::Desincronizado) {
        fase_ = Fase::Desincronizado;
        error_ = "out of sync";
    }
    // Records no further than the last frame played: with 50 confirmed and frame() at 48, it
    // records up to 47.
    partida_.anotar(std::min(sesion_->confirmado(), partida_.frame() - 1), repeticion_);
    return jugado;
}

void JuegoEnLinea::salir() {
    if (sesion_) sesion_->salir();
}

void JuegoEnLinea::empezarSesion() {
    if (!anfitrion_) {
        // The guest plays by the host's rules; rules it cannot read end the game, and deSaludo
        // fills error_.
        const auto reglas = ReglasEnLinea::deSaludo(encuentro_->reglas(), error_);
        if (!reglas) {
            fase_ = Fase::Fallido;
            return;
        }
        reglas_ = *reglas;
    }
    // The game starts before the session is built on it.
    partida_.empezar(reglas_, encadenar_);
    repeticion_.empezar(reglas_.cabecera());
    sesion_ = std::make_unique<red::SesionRollback>(partida_, enlace_, tiempo_, ajustes_);
    fase_ = Fase::Jugando;
}

Repeticion JuegoEnLinea::repeticion() const {
    Repeticion r = repeticion_;
    // A copy that is still open is closed with the current scores; repeticion_ itself stays open.
    if (!r.terminada()) r.terminar(partida_.puntosAnotados());
    return r;
}
