/*
 * Replays a recording on a game object. prepararPartida turns the header into a fresh game.
 * jugarFrame feeds one frame's recorded intention bytes and compares the resulting hash with any
 * the replay stored for that frame count. jugarFrameSinDibujo adds the drawing steps the game's
 * state depends on when no picture is drawn. partidaVerificable wraps the same setup and stepping
 * in callbacks for verification.
 */
#include "main/ReproductorPartida.h"

#include "comun/AreaJuego.h"
#include "comun/IntencionEmpaquetada.h"
#include "jugador/Companero.h"
#include "main/Partida.h"

namespace {

// An entry frame of 0 means the player is in from the start; player 1's entry decides whether the
// game starts with one or two players.
bool empieza(const CabeceraRepeticion& c, int jugador) { return c.entrada[jugador] == 0; }

// The steps a drawn frame of a level takes around its picture, which the
// game's state follows too (the level-change scroll): none once it ended.
void completarFotograma(Partida& partida) {
    // Skipped once the game has ended.
    if (partida.terminada) return;
    partida.prepararDibujo();
    partida.terminarDibujo();
}

std::uint64_t jugarBytes(Partida& partida, std::uint8_t j1, std::uint8_t j2) {
    partida.activar();
    partida.avanzar(intencion_empaquetada::desempaquetar(j1), intencion_empaquetada::desempaquetar(j2));
    return partida.huella();
}

}  // namespace

ReproductorPartida::ReproductorPartida(Partida& partida, const Repeticion& repeticion)
    : partida_(partida), repeticion_(repeticion) {}

void ReproductorPartida::prepararPartida(Partida& partida, const CabeceraRepeticion& c) {
    fijarAreaJuego({c.ancho, c.alto});
    partida.activar();
    partida.modoEnemigos = c.modoEnemigos;
    partida.reiniciar();
    partida.jugador1.controladoPorIA = false;
    partida.jugador2.controladoPorIA = c.j2PorOrdenador;
    partida.empezar(empieza(c, 1) ? 2 : 1, c.semilla, c.nivel);
    // The recorded bytes are the smart partner's own moves; the classic
    // computer player makes its moves again from the game's numbers.
    partida.jugador1.companeroListo = false;
    partida.jugador2.companeroListo = c.j2PorOrdenador && c.companero == COMPANERO_LISTO;
}

void ReproductorPartida::empezar() {
    frame_ = comparados_ = segundoDistinto_ = 0;
    prepararPartida(partida_, repeticion_.cabecera());
}

std::uint64_t ReproductorPartida::jugarFrame() {
    const CabeceraRepeticion& c = repeticion_.cabecera();
    // A join recorded at frame 0 is covered by the start with two players, so only later joins are
    // applied here, before that frame's bytes.
    if (c.entrada[1] == frame_ && frame_ > 0) partida_.unirJugador2();
    const auto bytes = repeticion_.intencionesDelFrame(frame_);
    const std::uint64_t hash = jugarBytes(partida_, bytes[0], bytes[1]);
    ++frame_;
    if (const auto esperado = repeticion_.hashEsperado(frame_)) {
        ++comparados_;
        // Only the first mismatch is kept: a wrong hash at 120 frames played, with 60 frames per
        // hash, records second 2.
        if (*esperado != hash && segundoDistinto_ == 0) segundoDistinto_ = frame_ / Repeticion::FRAMES_POR_HASH;
    }
    return hash;
}

std::uint64_t ReproductorPartida::jugarFrameSinDibujo() {
    const std::uint64_t hash = jugarFrame();
    completarFotograma(partida_);
    return hash;
}

// Either the recording ran out of frames or the game ended first.
bool ReproductorPartida::terminado() const { return frame_ >= repeticion_.frames() || partida_.terminada; }

PartidaVerificable partidaVerificable(Partida& partida, const CabeceraRepeticion& cabecera) {
    ReproductorPartida::prepararPartida(partida, cabecera);
    PartidaVerificable v;
    v.jugarFrame = [&partida](std::uint8_t j1, std::uint8_t j2) {
        const std::uint64_t hash = jugarBytes(partida, j1, j2);
        completarFotograma(partida);
        return hash;
    };
    v.entrar = [&partida](int jugador) {
        if (jugador == 1) partida.unirJugador2();
    };
    v.puntos = [&partida] {
        const Marcador& m = partida.mundo->marcador;
        return std::array<std::uint32_t, 2>{m.puntosJ1, m.puntosJ2};
    };
    return v;
}
