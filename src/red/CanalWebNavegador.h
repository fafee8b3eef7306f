/*
 * Wraps a browser WebSocket behind CanalWeb. abrir creates the socket and registers four static
 * callbacks that receive the object's address as user data. Those callbacks move the state from
 * Abriendo to Abierto or Cerrado and queue incoming messages in llegados_, which recibir drains.
 */
#pragma once

// The browser's WebSocket, through Emscripten's API: the page's event loop
// delivers messages between frames into a queue that recibir() empties.
#ifdef __EMSCRIPTEN__

#include <emscripten/websocket.h>

#include <deque>

#include "red/CanalWeb.h"

namespace red {

class CanalWebNavegador : public CanalWeb {
public:
    static std::unique_ptr<CanalWebNavegador> abrir(const UrlSala& url, std::string& error);
    ~CanalWebNavegador() override;
    // No copies, because the page's callbacks hold this object's address.
    CanalWebNavegador(const CanalWebNavegador&) = delete;
    CanalWebNavegador& operator=(const CanalWebNavegador&) = delete;

    // Nothing to poll here: the page's event loop runs the callbacks between frames.
    void atender() override {}
    EstadoCanal estado() const override { return estado_; }
    const std::string& motivoCierre() const override { return motivo_; }
    bool enviar(const MensajeWeb& m) override;
    std::optional<MensajeWeb> recibir() override;

private:
    CanalWebNavegador() = default;
    static EM_BOOL alAbrir(int, const EmscriptenWebSocketOpenEvent*, void* yo);
    static EM_BOOL alRecibir(int, const EmscriptenWebSocketMessageEvent* e, void* yo);
    static EM_BOOL alFallar(int, const EmscriptenWebSocketErrorEvent*, void* yo);
    static EM_BOOL alCerrar(int, const EmscriptenWebSocketCloseEvent* e, void* yo);
    void cerrar(const std::string& motivo);

    EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
    EstadoCanal estado_ = EstadoCanal::Abriendo;
    std::string motivo_;
    std::deque<MensajeWeb> llegados_;
};

}  // namespace red

#endif
