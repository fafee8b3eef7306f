#pragma once

// Online play as the game shows it: hosting and waiting for a guest (the
// address and port to share on screen), joining an address, or a room of the
// rooms server by its code; then the game in play, a "waiting" sign when the
// other player's intentions are late, a notice when the other player is gone
// and the computer partner takes over, and the end: the game's last screen,
// or "out of sync" for both. The replay of every online game is kept.
#include <cstdint>
#include <memory>
#include <string>

#include "comun/Intencion.h"
#include "main/JuegoEnLinea.h"
#include "red/Transporte.h"

namespace red {
class TransporteSala;
}

// What the player asked for on the command line.
struct PeticionEnLinea {
    enum class Tipo { Anfitrion, Invitado, CrearSala, UnirseASala };
    static constexpr std::uint16_t PUERTO = 7788;

    Tipo tipo = Tipo::Anfitrion;
    std::uint16_t puerto = PUERTO;  // the host's port
    std::string direccion;          // the guest's ADDRESS[:PORT]
    std::string servidor;           // the rooms server's URL
    std::string codigo;             // the room to join
    int retardo = 2;                // local input delay, frames 0-4
};

class ModoEnLinea {
public:
    enum class Resultado {
        Sigue,
        Terminada,     // the game ended: its last screen follows
        Interrumpida   // not started, out of sync, or left: back to the title with notice()
    };

    // Opens the link (nothing is waited for). Nothing, and why in error, when
    // the request cannot be (a bad address, a port in use).
    static std::unique_ptr<ModoEnLinea> crear(const PeticionEnLinea& peticion, Partida& partida,
                                              const ReglasEnLinea& reglasAnfitrion, std::string carpetaRepeticiones,
                                              std::string& error);
    ~ModoEnLinea();

    // One frame of the game's loop with the local player's intention;
    // salir: the player leaves (the other is told).
    Resultado actualizar(const Intencion& local, bool salir);
    // The level when it plays, and the state of the link over it.
    void dibujar(const Partida& partida) const;

    // A notice for the player: the other one left, or why it ended.
    bool hayNoticia() const { return !noticia[0].empty(); }
    std::string noticia[2];
    void olvidarNoticia() { noticia[0].clear(), noticia[1].clear(); }

    const JuegoEnLinea* juego() const { return juego_.get(); }
    // Where the replay of this game was kept (empty before the end or when it could not be).
    const std::string& rutaRepeticion() const { return rutaRepeticion_; }

private:
    ModoEnLinea(Partida& partida, const ReglasEnLinea& reglas, std::string carpetaRepeticiones, int retardo);
    // The rooms server's link reaches the game once both players are in.
    bool salaLista();
    void guardarRepeticion();
    std::string estadoEnlace() const;

    Partida& partida_;
    ReglasEnLinea reglas_;
    std::string carpetaRepeticiones_;
    int retardo_;
    bool anfitrion_ = true;
    red::TiempoReal tiempo_;
    std::unique_ptr<red::Transporte> enlace_;
    red::TransporteSala* sala_ = nullptr;
    std::uint16_t puerto_ = 0;
    std::string direcciones_;  // this machine's addresses, for the host to share
    std::string destino_;      // what the guest joins
    std::unique_ptr<JuegoEnLinea> juego_;
    bool avisadoSolo_ = false;
    bool codigoDicho_ = false;
    std::string rutaRepeticion_;
};
