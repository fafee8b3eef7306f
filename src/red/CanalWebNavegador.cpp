/*
 * Drives the browser channel through Emscripten's WebSocket calls: abrir builds the URL text and
 * registers callbacks on the new socket. The page's event loop runs those callbacks. The open
 * event moves Abriendo to Abierto, and error and close events move to Cerrado with a reason that
 * depends on whether the link ever opened. Incoming messages are queued until recibir takes them,
 * while enviar hands each message to the browser at once.
 */
#ifdef __EMSCRIPTEN__

#include "red/CanalWebNavegador.h"

namespace red {

namespace {

// A flood between two frames cannot grow the queue without end.
constexpr std::size_t kMaxEnCola = 1024;

}  // namespace

std::unique_ptr<CanalWeb> abrirCanalWeb(const UrlSala& url, std::string& error) {
    return CanalWebNavegador::abrir(url, error);
}

std::unique_ptr<CanalWebNavegador> CanalWebNavegador::abrir(const UrlSala& url, std::string& error) {
    // The comma operator sets the error text and returns a null pointer in one statement.
    if (!emscripten_websocket_is_supported()) return error = "this browser has no WebSockets", nullptr;
    const bool ipv6 = url.direccion.anfitrion.find(':') != std::string::npos;
    const std::string texto = std::string(url.segura ? "wss://" : "ws://") +
                              (ipv6 ? "[" + url.direccion.anfitrion + "]" : url.direccion.anfitrion) + ":" +
                              std::to_string(url.direccion.puerto) + url.ruta;
    EmscriptenWebSocketCreateAttributes atributos;
    emscripten_websocket_init_create_attributes(&atributos);
    atributos.url = texto.c_str();
    std::unique_ptr<CanalWebNavegador> c(new CanalWebNavegador());
    c->socket_ = emscripten_websocket_new(&atributos);
    if (c->socket_ <= 0) return error = "the browser cannot open " + texto, nullptr;
    emscripten_websocket_set_onopen_callback(c->socket_, c.get(), alAbrir);
    emscripten_websocket_set_onmessage_callback(c->socket_, c.get(), alRecibir);
    emscripten_websocket_set_onerror_callback(c->socket_, c.get(), alFallar);
    emscripten_websocket_set_onclose_callback(c->socket_, c.get(), alCerrar);
    return c;
}

CanalWebNavegador::~CanalWebNavegador() {
    if (socket_ > 0) {
        emscripten_websocket_close(socket_, 1000, "");
        // Deleting takes the page's handlers off too: no callback reaches
        // this object once it is gone.
        emscripten_websocket_delete(socket_);
    }
}

void CanalWebNavegador::cerrar(const std::string& motivo) {
    // Only the first reason is kept, so a close event after an error, or after a message that was
    // too large, does not overwrite it.
    if (estado_ == EstadoCanal::Cerrado) return;
    estado_ = EstadoCanal::Cerrado;
    motivo_ = motivo;
}

EM_BOOL CanalWebNavegador::alAbrir(int, const EmscriptenWebSocketOpenEvent*, void* yo) {
    auto* c = static_cast<CanalWebNavegador*>(yo);
    // Only from Abriendo: an open event arriving after a closing reason was set cannot reopen the
    // channel.
    if (c->estado_ == EstadoCanal::Abriendo) c->estado_ = EstadoCanal::Abierto;
    return EM_TRUE;
}

EM_BOOL CanalWebNavegador::alRecibir(int, const EmscriptenWebSocketMessageEvent* e, void* yo) {
    auto* c = static_cast<CanalWebNavegador*>(yo);
    // Text arrives with its terminating zero counted; it is not part of the message.
    std::uint32_t n = e->numBytes;
    // For a text of 5 bytes plus its zero, numBytes is 6 and n becomes 5.
    if (e->isText && n > 0 && e->data[n - 1] == 0) --n;
    // The size check comes after the zero is dropped, so a text of exactly kMaxMensajeWeb
    // characters still passes.
    if (n > kMaxMensajeWeb) {
        c->cerrar("the rooms server sent a message too large");
        return EM_TRUE;
    }
    // Messages arriving before open, after close, or while kMaxEnCola are already waiting are
    // dropped without notice.
    if (c->estado_ == EstadoCanal::Abierto && c->llegados_.size() < kMaxEnCola)
        c->llegados_.push_back({!e->isText, std::vector<std::uint8_t>(e->data, e->data + n)});
    return EM_TRUE;
}

EM_BOOL CanalWebNavegador::alFallar(int, const EmscriptenWebSocketErrorEvent*, void* yo) {
    auto* c = static_cast<CanalWebNavegador*>(yo);
    // An error while still Abriendo means the connection never opened; later, it means the server
    // went away.
    c->cerrar(c->estado_ == EstadoCanal::Abriendo ? "cannot connect to the rooms server" : "the rooms server is gone");
    return EM_TRUE;
}

EM_BOOL CanalWebNavegador::alCerrar(int, const EmscriptenWebSocketCloseEvent*, void* yo) {
    auto* c = static_cast<CanalWebNavegador*>(yo);
    c->cerrar(c->estado_ == EstadoCanal::Abriendo ? "cannot connect to the rooms server"
                                                  : "the rooms server is gone (it closed the connection)");
    return EM_TRUE;
}

bool CanalWebNavegador::enviar(const MensajeWeb& m) {
    // Refuses before open, after close and above kMaxMensajeWeb; otherwise the result is whether
    // the browser accepted the send.
    if (estado_ != EstadoCanal::Abierto || m.datos.size() > kMaxMensajeWeb) return false;
    if (m.binario) {
        std::vector<std::uint8_t> copia = m.datos;
        return emscripten_websocket_send_binary(socket_, copia.data(), static_cast<std::uint32_t>(copia.size())) ==
               EMSCRIPTEN_RESULT_SUCCESS;
    }
    const std::string texto(m.datos.begin(), m.datos.end());
    return emscripten_websocket_send_utf8_text(socket_, texto.c_str()) == EMSCRIPTEN_RESULT_SUCCESS;
}

std::optional<MensajeWeb> CanalWebNavegador::recibir() {
    if (llegados_.empty()) return std::nullopt;
    MensajeWeb m = std::move(llegados_.front());
    llegados_.pop_front();
    return m;
}

}  // namespace red

#endif
