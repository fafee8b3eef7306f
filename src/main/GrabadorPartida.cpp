/*
 * Passes each frame's packed intentions, a hash every FRAMES_POR_HASH frames and player 2's join
 * to the Repeticion while grabando_ is set. terminar clears grabando_, stores the file and keeps
 * its path in ruta_, which firmar needs to rewrite the file with initials. empezar and descartar
 * both clear ruta_, so a signing after either does nothing.
 */
#include "main/GrabadorPartida.h"

#include <ctime>

#include "comun/IntencionEmpaquetada.h"
#include "main/Partida.h"
#include "repeticion/ArchivoRepeticion.h"

void GrabadorPartida::empezar(const CabeceraRepeticion& cabecera) {
    repeticion_.empezar(cabecera);
    grabando_ = true;
    ruta_.clear();
}

void GrabadorPartida::descartar() {
    grabando_ = false;
    ruta_.clear();
}

void GrabadorPartida::antesDelFrame(const Intencion& intencion1, const Intencion& intencion2) {
    if (!grabando_) return;
    // Six hours are the most a replay holds: the game is kept as it stands.
    if (!repeticion_.anotarFrame(intencion_empaquetada::empaquetar(intencion1),
                                 intencion_empaquetada::empaquetar(intencion2)))
        terminar(repeticion_.puntos());
}

void GrabadorPartida::despuesDelFrame(const Partida& partida) {
    if (!grabando_) return;
    const int frames = repeticion_.frames();
    // Frame 0 is skipped, so the first hash comes after a full interval of play.
    if (frames % Repeticion::FRAMES_POR_HASH == 0 && frames > 0) repeticion_.anotarHash(frames, partida.huella());
}

void GrabadorPartida::anotarEntrada(int jugador) {
    if (grabando_) repeticion_.anotarEntrada(jugador);
}

void GrabadorPartida::terminar(const std::array<std::uint32_t, 2>& puntos, const std::vector<PuestoTabla>& tabla) {
    if (!grabando_) return;
    grabando_ = false;
    repeticion_.terminar(puntos);
    ruta_ = almacen.guardar(repeticion_, std::time(nullptr));
    // A save that returns no path leaves ruta_ empty: the store is not pruned, and later firmar
    // calls return at once.
    if (!ruta_.empty()) almacen.podar(tabla);
}

void GrabadorPartida::firmar(int jugador, const std::string& iniciales, const std::vector<PuestoTabla>& tabla) {
    if (ruta_.empty() || !repeticion_.terminada()) return;
    repeticion_.anotarIniciales(jugador, iniciales);
    ArchivoRepeticion(ruta_).escribir(repeticion_);
    almacen.podar(tabla);
}
