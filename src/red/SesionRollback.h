#pragma once

// One online game seen from one machine. Both machines run the whole game;
// only the players' intentions travel, one byte per player per frame, each
// message repeating every frame the other side has not acknowledged, so a
// lost message costs nothing. The local player's intention is delayed a few
// frames; the other player's, when late, is predicted (the last one known
// held on) and the game plays on. When it arrives and differs, the game
// goes back to the saved state of that frame and plays the frames again,
// silently, before going on. Prediction reaches a few frames at most; then
// the game waits. The machine that runs ahead skips a frame now and then,
// both compare the hash of a confirmed frame every second, and three seconds
// of silence mean the other player is gone.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "red/JuegoSincronizado.h"
#include "red/Paquete.h"
#include "red/Transporte.h"

namespace red {

struct AjustesSesion {
    int jugadorLocal = 0;             // 0: the host, player 1; 1: the guest, player 2
    int retardoEntrada = 2;           // frames, 0..4
    int maxPrediccion = 8;            // frames played ahead of the other's known intentions, 1..16
    int intervaloHash = 60;           // frames between two compared hashes
    Milisegundos avisoEspera = 500;   // a wait this long shows the waiting sign
    Milisegundos desconexion = 3000;  // this long without a message: the other player is gone
    Milisegundos intervaloPing = 500;
};

enum class EstadoSesion {
    Jugando,
    Desconectado,    // nothing heard for too long: the game goes on alone
    Abandonado,      // the other player quit: the game goes on alone
    Desincronizado,  // the hashes differ: the game is over for both
    Terminada        // this player quit
};

struct EstadisticasSesion {
    int rollbackMasProfundo = 0;  // frames played again in one correction
    std::uint64_t rollbacks = 0;
    std::uint64_t framesRepetidos = 0;
    std::uint64_t framesSaltados = 0;  // frames held back to let the other catch up
    std::uint64_t bytesEnviados = 0;   // message bytes, before the transport's own
    std::uint64_t bytesEntrada = 0;    // of which input messages
    std::uint64_t mensajesEnviados = 0;
    Milisegundos esperaMasLarga = 0;
    std::uint64_t hashesComparados = 0;
};

class SesionRollback {
public:
    SesionRollback(JuegoSincronizado& juego, Transporte& transporte, const Tiempo& tiempo, AjustesSesion ajustes = {});

    // One pass of the game's loop: reads what arrived, corrects the frames
    // played on a wrong prediction, plays at most one new frame with the
    // local player's intention and sends. sustituto plays the other player's
    // part once that player is gone. True when a new frame was played.
    bool paso(std::uint8_t intencionLocal, std::uint8_t sustituto = 0);

    // This player leaves; the other is told.
    void salir();

    EstadoSesion estado() const { return estado_; }
    // Set while frames are played again: the game makes no sound then.
    bool repitiendo() const { return repitiendo_; }
    // True once the game has waited for the other player for a while.
    bool esperando() const;
    // Frames played so far, and the newest frame whose intentions are all known.
    std::int32_t frame() const { return frame_; }
    std::int32_t confirmado() const { return confirmadoRemoto_; }
    const EstadisticasSesion& estadisticas() const { return estadisticas_; }
    const Cuentas& cuentas() const { return cuentas_; }
    // Every hash this machine sent, frame by frame, for the desync report.
    const std::vector<MensajeHash>& hashesConfirmados() const { return hashesConfirmados_; }

private:
    static constexpr int kAnillo = 256;
    static constexpr int kHashes = 16;
    static constexpr int kMuestras = 32;

    struct Anotada {
        std::int32_t frame = -1;
        std::uint8_t valor = 0;
    };

    void recibirTodo();
    void atender(const MensajeEntrada& m);
    void atender(const MensajeHash& m);
    void atender(const MensajePing& m);
    void atender(const MensajeAdios& m);
    void atender(const MensajeSaludo&) {}

    std::uint8_t remota(std::int32_t frame) const;
    void jugarFrame(std::int32_t frame, bool repeticion);
    void corregir();
    bool hayQueEsperar();
    bool hayQueSaltar();
    void confirmarHashes();
    void comparar(std::int32_t frame);
    void enviarEntradas();
    void enviar(const Mensaje& m);
    void terminarPorDesincronizacion();
    std::int32_t ultimaLocal() const { return frame_ + ajustes_.retardoEntrada - 1; }

    JuegoSincronizado& juego_;
    Transporte& transporte_;
    const Tiempo& tiempo_;
    AjustesSesion ajustes_;
    EstadoSesion estado_ = EstadoSesion::Jugando;

    std::int32_t frame_ = 0;
    std::int32_t confirmadoRemoto_ = -1;  // newest remote frame known without a gap
    std::int32_t ackRemoto_ = -1;         // newest local frame the other side holds without a gap
    std::int32_t primerErroneo_ = -1;     // earliest frame played on a wrong guess, -1: none
    std::array<Anotada, kAnillo> locales_{};
    std::array<Anotada, kAnillo> remotas_{};
    std::array<std::uint8_t, kAnillo> usadas_{};  // the remote intention each frame was played with
    std::vector<std::unique_ptr<Instantanea>> copias_;
    bool repitiendo_ = false;

    // Hashes at the start of every intervaloHash-th frame: ours as played,
    // and the other side's as received.
    std::array<MensajeHash, kHashes> propios_{};
    std::array<MensajeHash, kHashes> ajenos_{};
    std::array<bool, kHashes> comparados_{};
    std::int32_t siguienteHash_;
    int reenviosHash_ = 0;
    std::vector<MensajeHash> hashesConfirmados_;

    Milisegundos ultimoRecibido_;
    Milisegundos ultimoPing_;
    Milisegundos ida_ = 0;  // half the round trip, smoothed
    Milisegundos esperandoDesde_ = -1;
    std::array<float, kMuestras> ventajas_{};
    int muestras_ = 0;
    int framesDesdeSalto_ = 0;

    Cuentas cuentas_;
    EstadisticasSesion estadisticas_;
};

}  // namespace red
