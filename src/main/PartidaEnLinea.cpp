/*
 * Adapts a game to the rollback session. The rules travel in the host's greeting and in a replay's
 * header. empezar sets up a two-player game, and the session's save, restore and advance calls map
 * onto the game's own copy and frame step. Each advanced frame is kept in a ring of kRecuerdo
 * entries indexed by frame modulo its size; anotar later reads it in frame order to write
 * confirmed frames into the replay. Snapshots carry the frame counter and the ended-game count
 * with the game copy, so a rollback rewinds them too.
 */
#include "main/PartidaEnLinea.h"

#include <optional>

#include "comun/AreaJuego.h"
#include "comun/Sonido.h"
#include "red/IntencionEnByte.h"

namespace {

// The settings a greeting may carry, by key.
enum ClaveRegla : std::uint8_t { kModoEnemigos = 0 };

// guardar and restaurar cast to this type, so only snapshots made by nuevaInstantanea may be
// passed to them.
struct InstantaneaPartida : red::Instantanea {
    CopiaPartida copia;
    std::int32_t frame = 0;
    int terminadas = 0;
};

}  // namespace

red::MensajeSaludo ReglasEnLinea::aSaludo() const {
    red::MensajeSaludo s;
    s.ancho = static_cast<std::uint16_t>(ancho);
    s.alto = static_cast<std::uint16_t>(alto);
    s.semilla = semilla;
    s.opciones.push_back({kModoEnemigos, modoEnemigos});
    return s;
}

std::optional<ReglasEnLinea> ReglasEnLinea::deSaludo(const red::MensajeSaludo& saludo, std::string& error) {
    ReglasEnLinea r;
    r.ancho = saludo.ancho;
    r.alto = saludo.alto;
    r.semilla = saludo.semilla;
    for (const red::Opcion& o : saludo.opciones) {
        // Any key besides the enemy mode rejects the whole greeting; a repeated key is accepted
        // and the last value wins.
        if (o.clave != kModoEnemigos) {
            error = "the host plays with a setting this game does not know (" + std::to_string(o.clave) + ")";
            return std::nullopt;
        }
        if (o.valor != 0 && o.valor != 1) {
            error = "the host's enemy behaviour is out of range (" + std::to_string(o.valor) + ")";
            return std::nullopt;
        }
        r.modoEnemigos = o.valor;
    }
    return r;
}

ReglasEnLinea ReglasEnLinea::deCabecera(const CabeceraRepeticion& c) {
    ReglasEnLinea r;
    r.semilla = c.semilla;
    r.ancho = c.ancho;
    r.alto = c.alto;
    r.modoEnemigos = c.modoEnemigos;
    return r;
}

CabeceraRepeticion ReglasEnLinea::cabecera() const {
    CabeceraRepeticion c;
    c.semilla = semilla;
    c.ancho = ancho;
    c.alto = alto;
    c.modoEnemigos = modoEnemigos;
    // Both players start at frame 0, which the replay player reads as present from the first
    // frame.
    c.entrada = {0, 0};
    return c;
}

void PartidaEnLinea::empezar(const ReglasEnLinea& reglas, bool encadenar) {
    reglas_ = reglas;
    encadenar_ = encadenar;
    frame_ = 0;
    terminadas_ = 0;
    anotados_ = 0;
    puntosAnotados_ = {0, 0};
    // Cleared entries have frame -1, so no slot left from an earlier game matches a frame anotar
    // asks for.
    jugados_.fill(Jugado{});
    fijarAreaJuego({reglas.ancho, reglas.alto});
    partida_.activar();
    partida_.modoEnemigos = reglas.modoEnemigos;
    partida_.reiniciar();
    // Both players are people, wherever they sit: the computer plays a part
    // only through the intentions it is given.
    for (Jugador* j : {&partida_.jugador1, &partida_.jugador2}) {
        j->controladoPorIA = false;
        j->companeroListo = false;
    }
    partida_.empezar(2, reglas.semilla);
}

std::unique_ptr<red::Instantanea> PartidaEnLinea::nuevaInstantanea() const {
    return std::make_unique<InstantaneaPartida>();
}

void PartidaEnLinea::guardar(red::Instantanea& copia) const {
    auto& c = static_cast<InstantaneaPartida&>(copia);
    partida_.guardar(c.copia);
    c.frame = frame_;
    c.terminadas = terminadas_;
}

void PartidaEnLinea::restaurar(const red::Instantanea& copia) {
    const auto& c = static_cast<const InstantaneaPartida&>(copia);
    partida_.restaurar(c.copia);
    frame_ = c.frame;
    terminadas_ = c.terminadas;
}

void PartidaEnLinea::avanzar(std::uint8_t jugador1, std::uint8_t jugador2, bool repeticion) {
    std::optional<SilencioRepeticion> silencio;
    if (repeticion) silencio.emplace();
    partida_.activar();
    partida_.fotograma(red::deByte(jugador1), red::deByte(jugador2));
    // The ring slot is frame modulo 512: frame 600 lands in slot 88, overwriting frame 88.
    Jugado& j = jugados_[static_cast<std::size_t>(frame_) % kRecuerdo];
    // partida takes terminadas_ before this frame's end is counted, so the ending frame still
    // belongs to the game it ended.
    j = Jugado{frame_, jugador1, jugador2, 0, terminadas_, partida_.terminada,
               {partida_.mundo->marcador.puntosJ1, partida_.mundo->marcador.puntosJ2}};
    // With FRAMES_POR_HASH at 60, frame 59 stores the hash taken after 60 frames have been played.
    if ((frame_ + 1) % Repeticion::FRAMES_POR_HASH == 0) j.hash = partida_.huella();
    ++frame_;
    if (!partida_.terminada) return;
    ++terminadas_;
    if (!encadenar_) return;
    partida_.reiniciar();
    // The chained game takes the previous seed plus one; frame_ keeps counting across games.
    partida_.empezar(2, partida_.azar.semilla + 1);
}

void PartidaEnLinea::anotar(std::int32_t hasta, Repeticion& repeticion) {
    // anotados_ advances past skipped frames too, and stops at frames not yet played, so each
    // frame is considered once.
    for (; anotados_ <= hasta && anotados_ < frame_; ++anotados_) {
        const Jugado& j = jugados_[static_cast<std::size_t>(anotados_) % kRecuerdo];
        // Only the first game is recorded; a frame the memory no longer holds
        // cannot be written (the session never falls that far behind).
        if (j.frame != anotados_ || j.partida > 0) continue;
        repeticion.anotarFrame(j.j1, j.j2);
        // The hash is keyed by frames played (frame + 1), the same count the replay player looks
        // up after its own increment.
        if ((j.frame + 1) % Repeticion::FRAMES_POR_HASH == 0) repeticion.anotarHash(j.frame + 1, j.hash);
        puntosAnotados_ = j.puntos;
        if (j.fin) repeticion.terminar(j.puntos);
    }
}
