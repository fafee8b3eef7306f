/*
 * Records one game: its header, two intention bytes per frame stored side by side, a state hash
 * every FRAMES_POR_HASH frames, and the final scores and initials. empezar resets everything and
 * comes first; anotarFrame and anotarHash then grow the recording in step, and terminar marks it
 * finished.
 */
#include "repeticion/Repeticion.h"

#include <tuple>

#include "comun/Version.h"

bool CabeceraRepeticion::operator==(const CabeceraRepeticion& o) const {
    return std::tie(versionJuego, semilla, ancho, alto, modoEnemigos, j2PorOrdenador, velocidad, companero, nivel,
                    entrada) == std::tie(o.versionJuego, o.semilla, o.ancho, o.alto, o.modoEnemigos,
                                         o.j2PorOrdenador, o.velocidad, o.companero, o.nivel, o.entrada);
}

void Repeticion::empezar(const CabeceraRepeticion& cabecera) {
    *this = Repeticion();
    cabecera_ = cabecera;
    // Takes the running game's version only when the header leaves it empty.
    if (cabecera_.versionJuego.empty()) cabecera_.versionJuego = VERSION_JUEGO;
}

bool Repeticion::anotarFrame(std::uint8_t j1, std::uint8_t j2) {
    if (frames() >= FRAMES_MAXIMOS) return false;
    intenciones_.push_back(j1);
    intenciones_.push_back(j2);
    return true;
}

bool Repeticion::anotarHash(int frame, std::uint64_t hash) {
    const int debido = (static_cast<int>(hashes_.size()) + 1) * FRAMES_POR_HASH;
    // Only the next hash due is accepted: with k stored, frame must be (k+1)*FRAMES_POR_HASH and
    // already recorded.
    if (frame != debido || frame > frames()) return false;
    hashes_.push_back(hash);
    return true;
}

void Repeticion::anotarEntrada(int jugador) {
    if (jugador < 0 || jugador > 1) return;
    // Only a player's first entry is kept.
    if (cabecera_.entrada[jugador] == CabeceraRepeticion::NUNCA) cabecera_.entrada[jugador] = frames();
}

void Repeticion::terminar(const std::array<std::uint32_t, 2>& puntos) {
    puntos_ = puntos;
    terminada_ = true;
}

void Repeticion::anotarIniciales(int jugador, const std::string& iniciales) {
    if (jugador >= 0 && jugador <= 1) iniciales_[jugador] = iniciales;
}

std::array<std::uint8_t, 2> Repeticion::intencionesDelFrame(int n) const {
    if (n < 0 || n >= frames()) return {0, 0};
    // Frame n lives at index 2n for player 1 and 2n+1 for player 2.
    const auto i = static_cast<std::size_t>(n) * 2;
    return {intenciones_[i], intenciones_[i + 1]};
}

std::optional<std::uint64_t> Repeticion::hashEsperado(int n) const {
    if (n <= 0 || n % FRAMES_POR_HASH != 0) return std::nullopt;
    // Frame 2*FRAMES_POR_HASH maps to index 1.
    const auto i = static_cast<std::size_t>(n / FRAMES_POR_HASH) - 1;
    if (i >= hashes_.size()) return std::nullopt;
    return hashes_[i];
}

bool Repeticion::operator==(const Repeticion& o) const {
    return std::tie(cabecera_, intenciones_, hashes_, puntos_, iniciales_, terminada_) ==
           std::tie(o.cabecera_, o.intenciones_, o.hashes_, o.puntos_, o.iniciales_, o.terminada_);
}
