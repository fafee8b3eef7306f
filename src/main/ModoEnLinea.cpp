/*
 * Opens the link the request asks for: a rooms server room (made or joined by code), or on native
 * builds a direct UDP host or guest. Direct links start the JuegoEnLinea at once; a room starts it
 * only when salaLista sees both players in, and until then actualizar returns Sigue. Each frame
 * then steps the game, turns its phase into a Resultado and a two-line notice, and saves the
 * replay at most once. dibujar shows the game once a session exists, and before that a status
 * screen built from estadoEnlace.
 */
#include "main/ModoEnLinea.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "comun/Letras.h"
#include "red/DireccionRed.h"
#include "red/IntencionEnByte.h"
#include "red/TransporteSala.h"
#include "repeticion/AlmacenRepeticiones.h"

#ifndef __EMSCRIPTEN__
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include "red/TransporteEnet.h"
#endif

namespace {

#ifndef __EMSCRIPTEN__
// This machine's IPv4 addresses other than the loopback, for the host to
// tell the guest.
std::string direccionesLocales() {
    std::string lista;
    ifaddrs* todas = nullptr;
    // On failure the list is empty, and the screen and terminal show no address.
    if (getifaddrs(&todas) != 0) return lista;
    for (const ifaddrs* i = todas; i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET) continue;
        char texto[INET_ADDRSTRLEN] = {};
        const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &a->sin_addr, texto, sizeof texto) == nullptr) continue;
        if (std::string(texto).rfind("127.", 0) == 0) continue;
        // Two spaces go only between entries, so two addresses give "a  b" with nothing around
        // them.
        lista += (lista.empty() ? "" : "  ") + std::string(texto);
    }
    freeifaddrs(todas);
    return lista;
}
#endif

void textoCentrado(const std::string& t, int y, int s, Color c) {
    // The left edge is half the spare width: on an 800-wide screen, text measuring 200 starts at x
    // 300.
    Letras::dibujar(t.c_str(), (GetScreenWidth() - Letras::medir(t.c_str(), s)) / 2, y, s, c);
}

}  // namespace

ModoEnLinea::ModoEnLinea(Partida& partida, const ReglasEnLinea& reglas, std::string carpetaRepeticiones, int retardo)
    : partida_(partida), reglas_(reglas), carpetaRepeticiones_(std::move(carpetaRepeticiones)), retardo_(retardo) {}

ModoEnLinea::~ModoEnLinea() = default;

std::unique_ptr<ModoEnLinea> ModoEnLinea::crear(const PeticionEnLinea& p, Partida& partida,
                                                const ReglasEnLinea& reglasAnfitrion,
                                                std::string carpetaRepeticiones, std::string& error) {
    // The delay is clamped before anything else: 7 becomes 4, -1 becomes 0. The object is built
    // first because the transports and the game take its tiempo_ by reference.
    std::unique_ptr<ModoEnLinea> m(
        new ModoEnLinea(partida, reglasAnfitrion, std::move(carpetaRepeticiones), std::clamp(p.retardo, 0, 4)));
    using Tipo = PeticionEnLinea::Tipo;
    if (p.tipo == Tipo::CrearSala || p.tipo == Tipo::UnirseASala) {
        std::unique_ptr<red::TransporteSala> sala;
        if (p.tipo == Tipo::CrearSala)
            sala = red::TransporteSala::crearSala(p.servidor, m->tiempo_, error);
        else
            sala = red::TransporteSala::unirseASala(p.servidor, p.codigo, m->tiempo_, error);
        if (!sala) return nullptr;
        m->enlace_ = std::move(sala);
        // sala_ views the same object that enlace_ owns, so it stays valid as long as enlace_
        // holds it.
        m->sala_ = static_cast<red::TransporteSala*>(m->enlace_.get());
        m->destino_ = p.servidor;
        return m;
    }
#ifdef __EMSCRIPTEN__
    error = "the browser plays online through a rooms server only";
    return nullptr;
#else
    if (p.tipo == Tipo::Anfitrion) {
        auto enet = red::TransporteEnet::anfitrion("", p.puerto, error);
        if (!enet) return nullptr;
        // The port is read back from the transport rather than copied from the request.
        m->puerto_ = enet->puerto();
        m->direcciones_ = direccionesLocales();
        std::printf("Spumora: waiting for a guest on UDP port %u (this machine: %s)\n", m->puerto_,
                    m->direcciones_.empty() ? "no network address" : m->direcciones_.c_str());
        std::fflush(stdout);
        m->enlace_ = std::move(enet);
        m->juego_ = std::make_unique<JuegoEnLinea>(partida, *m->enlace_, m->tiempo_, true, m->reglas_,
                                                   red::AjustesSesion{0, m->retardo_});
        return m;
    }
    // An address without ":PORT" gets PeticionEnLinea::PUERTO.
    const auto d = red::leerDireccion(p.direccion, PeticionEnLinea::PUERTO, error);
    if (!d) return nullptr;
    auto enet = red::TransporteEnet::invitado(d->anfitrion, d->puerto, error);
    if (!enet) return nullptr;
    // Only the direct guest sets this here; a room decides it in salaLista.
    m->anfitrion_ = false;
    m->destino_ = d->anfitrion + ":" + std::to_string(d->puerto);
    m->enlace_ = std::move(enet);
    m->juego_ = std::make_unique<JuegoEnLinea>(partida, *m->enlace_, m->tiempo_, false, m->reglas_,
                                               red::AjustesSesion{1, m->retardo_});
    return m;
#endif
}

bool ModoEnLinea::salaLista() {
    // With no room, or once the game exists, there is nothing left to wait for.
    if (sala_ == nullptr || juego_) return true;
    // The room is served before its state is read, so a change shows up on this same call.
    sala_->atender();
    switch (sala_->estado()) {
        case red::EstadoSala::Juntos:
            // The room's maker is the host and player 1.
            anfitrion_ = sala_->jugador() == 1;
            juego_ = std::make_unique<JuegoEnLinea>(partida_, *enlace_, tiempo_, anfitrion_, reglas_,
                                                    red::AjustesSesion{anfitrion_ ? 0 : 1, retardo_});
            return true;
        case red::EstadoSala::Cerrada:
        case red::EstadoSala::CompaneroFuera:
            noticia[0] = "ONLINE GAME NOT STARTED";
            noticia[1] = sala_->error().empty() ? "the other player left the room" : sala_->error();
            return false;
        case red::EstadoSala::EsperandoCompanero:
            // Also on the terminal, for a player who started the game from one.
            if (!codigoDicho_) std::printf("Spumora: online room %s on %s\n", sala_->codigo().c_str(), destino_.c_str());
            std::fflush(stdout);
            codigoDicho_ = true;
            return true;
        default: return true;
    }
}

ModoEnLinea::Resultado ModoEnLinea::actualizar(const Intencion& local, bool salir) {
    if (!salaLista()) return Resultado::Interrumpida;
    if (salir) {
        // juego_ is still null when the player leaves while waiting in a room; guardarRepeticion
        // then saves nothing.
        if (juego_) juego_->salir();
        guardarRepeticion();
        noticia[0] = "YOU LEFT THE ONLINE GAME";
        noticia[1] = "the other player goes on with the computer";
        return Resultado::Interrumpida;
    }
    // Still waiting in the room for the other player.
    if (!juego_) return Resultado::Sigue;
    // salaLista stops serving the room once juego_ exists, so it is served here before each step.
    if (sala_ != nullptr) sala_->atender();
    juego_->paso(red::aByte(local));
    switch (juego_->fase()) {
        case JuegoEnLinea::Fase::Fallido:
            noticia[0] = "ONLINE GAME NOT STARTED";
            noticia[1] = juego_->error();
            return Resultado::Interrumpida;
        case JuegoEnLinea::Fase::Desincronizado:
            guardarRepeticion();
            noticia[0] = "OUT OF SYNC";
            noticia[1] = "the two games differ: game over (its replay is kept)";
            return Resultado::Interrumpida;
        default: break;
    }
    // avisadoSolo_ makes the "gone" notice appear only once per game.
    if (juego_->solo() && !avisadoSolo_) {
        avisadoSolo_ = true;
        noticia[0] = juego_->anfitrion() ? "PLAYER 2 IS GONE" : "PLAYER 1 IS GONE";
        noticia[1] = "the computer plays in their place";
    }
    // Terminada comes only once every frame up to the end is confirmed.
    if (!juego_->terminada()) return Resultado::Sigue;
    guardarRepeticion();
    return Resultado::Terminada;
}

void ModoEnLinea::guardarRepeticion() {
    // Skipped with no session (the rules were never agreed) or no folder; a non-empty
    // rutaRepeticion_ means it was already saved, so later calls do nothing.
    if (!juego_ || !juego_->sesion() || !rutaRepeticion_.empty() || carpetaRepeticiones_.empty()) return;
    rutaRepeticion_ = AlmacenRepeticiones(carpetaRepeticiones_).guardar(juego_->repeticion(), std::time(nullptr));
}

std::string ModoEnLinea::estadoEnlace() const {
    if (sala_ != nullptr && !juego_) {
        if (sala_->estado() == red::EstadoSala::EsperandoCompanero) return "ROOM " + sala_->codigo();
        return "CONNECTING TO " + destino_;
    }
    if (!juego_) return "";
    // Once the rules are agreed there is no status line.
    if (juego_->fase() == JuegoEnLinea::Fase::Saludando)
        return anfitrion_ ? "WAITING FOR A GUEST ON PORT " + std::to_string(puerto_) : "JOINING " + destino_;
    return "";
}

void ModoEnLinea::dibujar(const Partida& partida) const {
    const int H = GetScreenHeight();
    // The title size is a sixteenth of the height, at least 10: H 480 gives 30.
    const int s = std::max(10, H / 16);
    if (juego_ && juego_->sesion()) {
        partida.dibujar();
        if (juego_->esperando()) {
            // The bar is two text heights tall at the bottom, with its text a quarter of the bar
            // below its top; H 480 gives t 20, so the bar starts at 440 and the text at 450.
            const int t = std::max(8, H / 24);
            DrawRectangle(0, H - 2 * t, GetScreenWidth(), 2 * t, Fade(BLACK, 0.7f));
            textoCentrado("WAITING FOR THE OTHER PLAYER", H - 3 * t / 2, t, YELLOW);
        }
        return;
    }
    textoCentrado("ONLINE", H / 4, s, RAYWHITE);
    textoCentrado(estadoEnlace(), H / 2 - s, s / 2, YELLOW);
    // Addresses are shown only to a direct host; a room host shares its code instead.
    if (anfitrion_ && sala_ == nullptr && !direcciones_.empty())
        textoCentrado("THIS MACHINE: " + direcciones_, H / 2, s / 2, RAYWHITE);
    if (sala_ != nullptr && sala_->estado() == red::EstadoSala::EsperandoCompanero)
        textoCentrado("SHARE THIS CODE WITH THE OTHER PLAYER", H / 2, s / 2, RAYWHITE);
    textoCentrado("ESC: BACK TO THE TITLE", H * 3 / 4, s / 2, GRAY);
}
