/*
 * Runs one machine's side of a two-player rollback session. Each paso reads the other side's
 * messages and replays from the earliest frame played on a wrong guess. It then plays one new
 * frame, saving a snapshot first, or holds back to wait or to skip, and finally sends intentions,
 * hashes and pings. Intentions live in rings of kAnillo slots indexed by frame % kAnillo, and
 * snapshots in maxPrediccion+1 slots indexed by frame % that count. Hashes are taken every
 * intervaloHash frames, confirmed once every intention before them is known, and compared with the
 * other side's; a mismatch ends the session.
 */
#include "red/SesionRollback.h"

#include <algorithm>
#include <numeric>

namespace red {

namespace {
// At 60 frames a second, about 16.67 ms; turns the smoothed one-way delay into frames.
constexpr float kMsPorFrame = 1000.0f / 60.0f;
// The machine ahead by this many frames on average skips one, at most once
// every kFramesEntreSaltos frames.
constexpr float kVentajaParaSaltar = 1.0f;
constexpr int kFramesEntreSaltos = 10;
// A confirmed hash is sent this many times, once a frame, against loss.
constexpr int kReenviosHash = 8;
// A goodbye has no later message to repeat it, so it goes out several times.
constexpr int kEnviosAdios = 3;
}  // namespace

SesionRollback::SesionRollback(JuegoSincronizado& juego, Transporte& transporte, const Tiempo& tiempo,
                               AjustesSesion ajustes)
    : juego_(juego),
      transporte_(transporte),
      tiempo_(tiempo),
      ajustes_(ajustes),
      siguienteHash_(0),
      ultimoRecibido_(tiempo.ahora()),
      ultimoPing_(tiempo.ahora() - ajustes.intervaloPing) {
    ajustes_.jugadorLocal = std::clamp(ajustes_.jugadorLocal, 0, 1);
    ajustes_.retardoEntrada = std::clamp(ajustes_.retardoEntrada, 0, 4);
    // Bounding the prediction keeps copias_ small and far inside the kAnillo ring.
    ajustes_.maxPrediccion = std::clamp(ajustes_.maxPrediccion, 1, 16);
    ajustes_.intervaloHash = std::max(ajustes_.intervaloHash, 1);
    // The first hash is taken at frame intervaloHash, never at frame 0.
    siguienteHash_ = ajustes_.intervaloHash;
    // A copy for every frame a correction may go back to, and the current one.
    for (int i = 0; i <= ajustes_.maxPrediccion; ++i) copias_.push_back(juego_.nuevaInstantanea());
    // The first frames of the delay carry no intention.
    for (std::int32_t f = 0; f < ajustes_.retardoEntrada; ++f) locales_[f] = {f, 0};
}

bool SesionRollback::esperando() const {
    // True only while a wait is running and has lasted avisoEspera or more.
    return esperandoDesde_ >= 0 && tiempo_.ahora() - esperandoDesde_ >= ajustes_.avisoEspera;
}

bool SesionRollback::paso(std::uint8_t intencionLocal, std::uint8_t sustituto) {
    if (estado_ == EstadoSesion::Desincronizado || estado_ == EstadoSesion::Terminada) return false;
    const bool solo = estado_ != EstadoSesion::Jugando;
    if (!solo) {
        recibirTodo();
        // With desconexion 3000 and the last message at t=1000, at t=4001 this becomes
        // Desconectado and the same pass plays alone.
        if (tiempo_.ahora() - ultimoRecibido_ > ajustes_.desconexion) estado_ = EstadoSesion::Desconectado;
    }
    // Reading may have brought a desync goodbye or a mismatched hash.
    if (estado_ == EstadoSesion::Desincronizado) return false;
    if (estado_ != EstadoSesion::Jugando) {
        // Alone: the stand-in plays the other part of every frame from now on.
        esperandoDesde_ = -1;
        remotas_[frame_ % kAnillo] = {frame_, sustituto};
        // Alone, every frame is final as played: the guesses before it too.
        confirmadoRemoto_ = frame_;
        // The local intention keeps its usual delay; no snapshot is saved since nothing alone is
        // ever corrected.
        locales_[(frame_ + ajustes_.retardoEntrada) % kAnillo] = {frame_ + ajustes_.retardoEntrada, intencionLocal};
        jugarFrame(frame_, false);
        ++frame_;
        return true;
    }

    // Corrections run before the new frame so it starts from the right state; clearing
    // primerErroneo_ may also let hashes confirm.
    corregir();
    confirmarHashes();
    bool jugado = false;
    // While waiting or skipping, the intention passed in this pass is not stored.
    if (!hayQueEsperar() && !hayQueSaltar()) {
        // With frame_ 10 and delay 2 the intention goes to frame 12; frames 10 and 11 already hold
        // theirs.
        const std::int32_t nueva = frame_ + ajustes_.retardoEntrada;
        locales_[nueva % kAnillo] = {nueva, intencionLocal};
        // The state before frame_ is played, which corregir restores if this frame's guess proves
        // wrong.
        juego_.guardar(*copias_[static_cast<std::size_t>(frame_) % copias_.size()]);
        jugarFrame(frame_, false);
        ++frame_;
        ++framesDesdeSalto_;
        jugado = true;
        // frame_ moved on, so the hash at its start may now be confirmable.
        confirmarHashes();
    }
    // Sent every pass, even without a new frame, so acknowledgements and the frame count keep
    // flowing.
    enviarEntradas();
    if (reenviosHash_ > 0 && !hashesConfirmados_.empty()) {
        --reenviosHash_;
        enviar(hashesConfirmados_.back());
    }
    if (tiempo_.ahora() - ultimoPing_ >= ajustes_.intervaloPing) {
        ultimoPing_ = tiempo_.ahora();
        // Masked to 31 bits, matching the mask the reply is measured with.
        enviar(MensajePing{static_cast<std::uint32_t>(ultimoPing_ & 0x7FFFFFFF), false});
    }
    return jugado;
}

void SesionRollback::salir() {
    // Alone, nobody is listening, so no goodbye is sent.
    if (estado_ == EstadoSesion::Jugando)
        for (int i = 0; i < kEnviosAdios; ++i) enviar(MensajeAdios{MotivoAdios::Salir});
    estado_ = EstadoSesion::Terminada;
}

void SesionRollback::recibirTodo() {
    while (auto datagrama = transporte_.recibir()) {
        auto mensaje = decodificar(*datagrama, &cuentas_);
        if (!mensaje) continue;
        // Only a message that decodes resets the silence timer.
        ultimoRecibido_ = tiempo_.ahora();
        std::visit([this](const auto& m) { atender(m); }, *mensaje);
        // Once the state leaves Jugando, the rest stays unread in the transport.
        if (estado_ != EstadoSesion::Jugando) return;
    }
}

void SesionRollback::atender(const MensajeEntrada& m) {
    const auto primer = static_cast<std::int32_t>(m.primerFrame);
    for (std::size_t i = 0; i < m.intenciones.size(); ++i) {
        const std::int32_t f = primer + static_cast<std::int32_t>(i);
        // Older than what is known, or too far ahead for the ring: nothing to learn.
        if (f <= confirmadoRemoto_ || f > confirmadoRemoto_ + kAnillo / 2) continue;
        Anotada& a = remotas_[f % kAnillo];
        // A resent copy of a stored frame changes nothing.
        if (a.frame == f) continue;  // the first copy of a frame counts
        a = {f, m.intenciones[i]};
        // Played on a guess that turns out wrong: that frame is played again.
        if (f < frame_ && usadas_[f % kAnillo] != a.valor && (primerErroneo_ < 0 || f < primerErroneo_))
            primerErroneo_ = f;
    }
    while (remotas_[(confirmadoRemoto_ + 1) % kAnillo].frame == confirmadoRemoto_ + 1) ++confirmadoRemoto_;
    // Never moves back, and never past the newest local intention that exists.
    ackRemoto_ = std::max(ackRemoto_, std::min(m.confirmado, ultimaLocal()));

    // How far ahead of the other machine this one runs now, in frames: its
    // frame when it sent, carried forward by half the round trip.
    const float suyo = static_cast<float>(m.frameActual) + static_cast<float>(ida_) / kMsPorFrame;
    // With frameActual 100 and ida_ 50 ms (3 frames), suyo is 103; at frame_ 105 the sample is 2.
    ventajas_[muestras_++ % kMuestras] = static_cast<float>(frame_) - suyo;
}

void SesionRollback::atender(const MensajeHash& m) {
    const auto f = static_cast<std::int32_t>(m.frame);
    // Frame 0 and frames off the hash grid are ignored.
    if (f <= 0 || f % ajustes_.intervaloHash != 0) return;
    // With intervaloHash 60, frame 1200 uses slot 20 % 16 = 4.
    const int i = (f / ajustes_.intervaloHash) % kHashes;
    ajenos_[i] = m;
    comparar(f);
}

void SesionRollback::atender(const MensajePing& m) {
    if (!m.respuesta) {
        enviar(MensajePing{m.sello, true});
        return;
    }
    const Milisegundos vuelta = (tiempo_.ahora() & 0x7FFFFFFF) - static_cast<Milisegundos>(m.sello);
    // A negative value, from the masked clock wrapping, or one beyond desconexion is thrown away.
    if (vuelta < 0 || vuelta > ajustes_.desconexion) return;
    // The first sample is taken as is, then each new one weighs an eighth: ida_ 40 and vuelta 120
    // give (280 + 60) / 8 = 42.
    ida_ = ida_ == 0 ? vuelta / 2 : (ida_ * 7 + vuelta / 2) / 8;
}

void SesionRollback::atender(const MensajeAdios& m) {
    // Any motive but Desincronizado counts as the other player leaving.
    estado_ = m.motivo == MotivoAdios::Desincronizado ? EstadoSesion::Desincronizado : EstadoSesion::Abandonado;
}

std::uint8_t SesionRollback::remota(std::int32_t frame) const {
    const Anotada& a = remotas_[frame % kAnillo];
    if (a.frame == frame) return a.valor;
    // Not known: the newest intention confirmed without a gap is held on, or 0 before any.
    if (confirmadoRemoto_ < 0) return 0;
    return remotas_[confirmadoRemoto_ % kAnillo].valor;
}

void SesionRollback::jugarFrame(std::int32_t frame, bool repeticion) {
    const std::uint8_t local = locales_[frame % kAnillo].valor;
    const std::uint8_t otra = remota(frame);
    // Kept so a later arrival can tell whether this frame was played on a wrong guess.
    usadas_[frame % kAnillo] = otra;
    if (ajustes_.jugadorLocal == 0) juego_.avanzar(local, otra, repeticion);
    else juego_.avanzar(otra, local, repeticion);
    const std::int32_t siguiente = frame + 1;
    // The hash belongs to the start of the next frame: playing frame 59 with interval 60 stores
    // frame 60 in slot 1. Replays overwrite it.
    if (siguiente % ajustes_.intervaloHash == 0)
        propios_[(siguiente / ajustes_.intervaloHash) % kHashes] = {static_cast<std::uint32_t>(siguiente), juego_.hash()};
}

void SesionRollback::corregir() {
    if (primerErroneo_ < 0) return;
    const std::int32_t desde = primerErroneo_;
    primerErroneo_ = -1;
    const auto n = static_cast<std::int32_t>(copias_.size());
    // hayQueEsperar keeps frame_ at most maxPrediccion past confirmadoRemoto_+1, and a wrong frame
    // lies above confirmadoRemoto_, so its slot is not yet reused.
    juego_.restaurar(*copias_[desde % n]);
    repitiendo_ = true;
    for (std::int32_t f = desde; f < frame_; ++f) {
        // Later frames' states change in the replay, so their snapshots are saved again; desde's
        // own is still right.
        if (f > desde) juego_.guardar(*copias_[f % n]);
        jugarFrame(f, true);
    }
    repitiendo_ = false;
    // With frame_ 20 and desde 17, frames 17, 18 and 19 were replayed: depth 3.
    const int profundidad = frame_ - desde;
    ++estadisticas_.rollbacks;
    estadisticas_.framesRepetidos += static_cast<std::uint64_t>(profundidad);
    estadisticas_.rollbackMasProfundo = std::max(estadisticas_.rollbackMasProfundo, profundidad);
}

bool SesionRollback::hayQueEsperar() {
    // With maxPrediccion 8 and confirmadoRemoto_ 11, frames up to 19 play; frame 20 waits.
    if (frame_ - (confirmadoRemoto_ + 1) < ajustes_.maxPrediccion) {
        if (esperandoDesde_ >= 0)
            estadisticas_.esperaMasLarga = std::max(estadisticas_.esperaMasLarga, tiempo_.ahora() - esperandoDesde_);
        esperandoDesde_ = -1;
        return false;
    }
    if (esperandoDesde_ < 0) esperandoDesde_ = tiempo_.ahora();
    estadisticas_.esperaMasLarga = std::max(estadisticas_.esperaMasLarga, tiempo_.ahora() - esperandoDesde_);
    return true;
}

bool SesionRollback::hayQueSaltar() {
    const int n = std::min(muestras_, kMuestras);
    // A skip needs a full set of fresh samples and 10 frames since the last one.
    if (n < kMuestras || framesDesdeSalto_ < kFramesEntreSaltos) return false;
    const float media = std::accumulate(ventajas_.begin(), ventajas_.begin() + n, 0.0f) / static_cast<float>(n);
    if (media < kVentajaParaSaltar) return false;
    framesDesdeSalto_ = 0;
    // The samples taken before the skip no longer hold.
    muestras_ = 0;
    ++estadisticas_.framesSaltados;
    return true;
}

void SesionRollback::confirmarHashes() {
    // The hash at the start of a frame counts once every intention before it is known.
    while (siguienteHash_ <= frame_ && siguienteHash_ - 1 <= confirmadoRemoto_ && primerErroneo_ < 0) {
        const MensajeHash& h = propios_[(siguienteHash_ / ajustes_.intervaloHash) % kHashes];
        hashesConfirmados_.push_back(h);
        reenviosHash_ = kReenviosHash;
        // The slot held a hash from kHashes intervals ago, so its flag is cleared.
        comparados_[(siguienteHash_ / ajustes_.intervaloHash) % kHashes] = false;
        // The other side's hash may have arrived first.
        comparar(siguienteHash_);
        siguienteHash_ += ajustes_.intervaloHash;
    }
}

void SesionRollback::comparar(std::int32_t frame) {
    const int i = (frame / ajustes_.intervaloHash) % kHashes;
    // Our hash counts only once confirmed and while its slot still holds that frame; each pair is
    // compared once.
    const bool propioConfirmado = frame < siguienteHash_ && static_cast<std::int32_t>(propios_[i].frame) == frame;
    if (!propioConfirmado || static_cast<std::int32_t>(ajenos_[i].frame) != frame || comparados_[i]) return;
    comparados_[i] = true;
    ++estadisticas_.hashesComparados;
    if (propios_[i].hash != ajenos_[i].hash) terminarPorDesincronizacion();
}

void SesionRollback::terminarPorDesincronizacion() {
    for (int i = 0; i < kEnviosAdios; ++i) enviar(MensajeAdios{MotivoAdios::Desincronizado});
    estado_ = EstadoSesion::Desincronizado;
}

void SesionRollback::enviarEntradas() {
    const std::int32_t ultima = ultimaLocal();
    // Negative only with no delay at frame 0: nothing to send yet.
    if (ultima < 0) return;
    // Every frame the other side lacks, oldest first; at least the newest.
    const std::int32_t primera = std::min(ackRemoto_ + 1, ultima);
    const std::int32_t n = std::min(ultima - primera + 1, kMaxFramesPorEntrada);
    MensajeEntrada m;
    m.frameActual = static_cast<std::uint32_t>(frame_);
    m.primerFrame = static_cast<std::uint32_t>(primera);
    m.confirmado = confirmadoRemoto_;
    for (std::int32_t f = primera; f < primera + n; ++f) m.intenciones.push_back(locales_[f % kAnillo].valor);
    const std::size_t antes = estadisticas_.bytesEnviados;
    enviar(m);
    // This message's bytes, as the growth of the running total.
    estadisticas_.bytesEntrada += estadisticas_.bytesEnviados - antes;
}

void SesionRollback::enviar(const Mensaje& m) {
    const auto bytes = codificar(m);
    // Counted before handing on, whatever the transport returns.
    estadisticas_.bytesEnviados += bytes.size();
    ++estadisticas_.mensajesEnviados;
    transporte_.enviar(bytes);
}

}  // namespace red
