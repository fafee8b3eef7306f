/*
 * Speaks the WebSocket client protocol over a non-blocking TCP socket for the desktop game. abrir
 * resolves the host, starts connecting and puts the HTTP upgrade request in the outgoing buffer.
 * Each atender call then advances through Conectando, Saludando, Abierto and Cerrado: it checks
 * the connection, writes pending bytes, reads what arrived, checks the handshake answer, and
 * parses frames into llegados_. enviar frames and masks a message and tries to write it at once.
 * Any failure closes the socket and keeps the first reason for the player.
 */
#ifndef __EMSCRIPTEN__

#include "red/CanalWebSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>

namespace red {

namespace {

// When more than this many bytes are buffered without the blank line that ends the headers, the
// answer is rejected.
constexpr std::size_t kMaxRespuesta = 4096;      // the handshake's answer
constexpr std::size_t kMaxSalida = 64 * 1024;    // waiting to go; beyond, messages are refused
// Caps one leer call so that a single atender cannot keep reading without end while data keeps
// arriving; the rest waits for the next call.
constexpr std::size_t kMaxLeidoPorVez = 64 * 1024;

// Standard base64 with padding: 2 input bytes give 3 letters and one '=', and 16 bytes give 22
// letters and '=='.
std::string base64(const std::uint8_t* d, std::size_t n) {
    static const char* kTabla = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (std::size_t i = 0; i < n; i += 3) {
        // Packs up to three bytes big-endian into 24 bits, with missing bytes as zero, and emits
        // four 6-bit indices.
        const std::uint32_t v = (std::uint32_t(d[i]) << 16) | (i + 1 < n ? std::uint32_t(d[i + 1]) << 8 : 0) |
                                (i + 2 < n ? std::uint32_t(d[i + 2]) : 0);
        s += kTabla[(v >> 18) & 63];
        s += kTabla[(v >> 12) & 63];
        s += i + 1 < n ? kTabla[(v >> 6) & 63] : '=';
        s += i + 2 < n ? kTabla[v & 63] : '=';
    }
    return s;
}

// SHA-1, only for the handshake's answer (the protocol names it; it guards
// nothing here).
std::array<std::uint8_t, 20> sha1(const std::string& texto) {
    std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::vector<std::uint8_t> m(texto.begin(), texto.end());
    const std::uint64_t bits = std::uint64_t(m.size()) * 8;
    // Padding appends a 0x80 byte, then zeros until the length is 56 mod 64, then the bit length
    // in 8 big-endian bytes, so a 3-byte text becomes one 64-byte block.
    m.push_back(0x80);
    while (m.size() % 64 != 56) m.push_back(0);
    for (int i = 7; i >= 0; --i) m.push_back(static_cast<std::uint8_t>(bits >> (i * 8)));
    auto rotar = [](std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    for (std::size_t bloque = 0; bloque < m.size(); bloque += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i)
            w[i] = (std::uint32_t(m[bloque + 4 * i]) << 24) | (std::uint32_t(m[bloque + 4 * i + 1]) << 16) |
                   (std::uint32_t(m[bloque + 4 * i + 2]) << 8) | std::uint32_t(m[bloque + 4 * i + 3]);
        for (int i = 16; i < 80; ++i) w[i] = rotar(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
            else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
            else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
            else f = b ^ c ^ d, k = 0xCA62C1D6;
            const std::uint32_t t = rotar(a, 5) + f + e + k + w[i];
            e = d, d = c, c = rotar(b, 30), b = a, a = t;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
    }
    std::array<std::uint8_t, 20> r{};
    for (int i = 0; i < 20; ++i) r[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return r;
}

std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The value of a header in the handshake's answer ("" when missing).
std::string cabecera(const std::string& respuesta, const std::string& nombre) {
    // Both sides are lowercased and the name must start a line, so 'upgrade:' matches 'Upgrade:'
    // but not a header whose name merely ends in it.
    const std::string buscada = "\r\n" + minusculas(nombre) + ":";
    const std::string r = minusculas(respuesta);
    const std::size_t i = r.find(buscada);
    if (i == std::string::npos) return {};
    std::size_t a = i + buscada.size();
    // Positions found in the lowercased copy also hold in the original, since lowercasing changes
    // no length; the value is cut from the original and its surrounding spaces are trimmed.
    const std::size_t b = respuesta.find("\r\n", a);
    while (a < b && respuesta[a] == ' ') ++a;
    std::string v = respuesta.substr(a, b - a);
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return v;
}

std::string textoErrno(int e) { return std::strerror(e); }

}  // namespace

std::unique_ptr<CanalWeb> abrirCanalWeb(const UrlSala& url, std::string& error) {
    return CanalWebSocket::abrir(url, error);
}

std::unique_ptr<CanalWebSocket> CanalWebSocket::abrir(const UrlSala& url, std::string& error) {
    if (url.segura)
        return error = "the desktop game speaks plain ws:// only; put the wss:// server behind a TLS front and use its ws:// address",
               nullptr;
    addrinfo pista{};
    pista.ai_family = AF_UNSPEC;
    pista.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    const std::string puerto = std::to_string(url.direccion.puerto);
    // Only the first resolved address is tried.
    if (getaddrinfo(url.direccion.anfitrion.c_str(), puerto.c_str(), &pista, &lista) != 0 || lista == nullptr)
        return error = "cannot find the server " + url.direccion.anfitrion, nullptr;
    // The socket is non-blocking from the start, so connect returns at once with EINPROGRESS and
    // atender finishes the connection later.
    int s = socket(lista->ai_family, lista->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, lista->ai_protocol);
    if (s < 0) {
        freeaddrinfo(lista);
        return error = "cannot open a network socket", nullptr;
    }
    const int uno = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);  // the game's messages are small and late ones cost
    const int r = connect(s, lista->ai_addr, lista->ai_addrlen);
    const int e = errno;
    freeaddrinfo(lista);
    if (r != 0 && e != EINPROGRESS) {
        close(s);
        return error = "cannot connect to " + url.direccion.anfitrion + ":" + puerto + " (" + textoErrno(e) + ")", nullptr;
    }

    // Two generators share one seed mixed from two random_device draws and the clock: clave makes
    // the 16-byte key, and the channel's own azar_ makes the frame masks.
    std::random_device azar;
    const std::uint64_t semilla = (std::uint64_t(azar()) << 32) ^ azar() ^
                                  std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    Azar clave(semilla ^ 0x5A5A);
    std::uint8_t nonce[16];
    for (auto& b : nonce) b = static_cast<std::uint8_t>(clave.siguiente());
    const std::string llave = base64(nonce, sizeof nonce);
    const bool ipv6 = url.direccion.anfitrion.find(':') != std::string::npos;
    const std::string host = (ipv6 ? "[" + url.direccion.anfitrion + "]" : url.direccion.anfitrion) + ":" + puerto;
    // The upgrade request waits in the outgoing buffer, so atender sends it as soon as the
    // connection is made.
    std::string peticion = "GET " + url.ruta + " HTTP/1.1\r\nHost: " + host +
                           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + llave +
                           "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    std::unique_ptr<CanalWebSocket> c(new CanalWebSocket(s, std::move(peticion), semilla));
    // The server must answer with the base64 SHA-1 of the key joined to the protocol's fixed
    // string; leerRespuesta compares the Sec-WebSocket-Accept header with this value.
    const auto h = sha1(llave + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
    c->aceptacion_ = base64(h.data(), h.size());
    return c;
}

CanalWebSocket::CanalWebSocket(int socket, std::string peticion, std::uint64_t semilla)
    : socket_(socket), salida_(peticion.begin(), peticion.end()), azar_(semilla) {}

CanalWebSocket::~CanalWebSocket() {
    if (fase_ == Fase::Abierto) {
        // A close frame, sent if the socket takes it at once; never waits.
        encolarMarco(0x8, nullptr, 0);
        escribir();
    }
    if (socket_ >= 0) ::close(socket_);
}

void CanalWebSocket::cerrar(const std::string& motivo) {
    if (fase_ == Fase::Cerrado) return;
    fase_ = Fase::Cerrado;
    estado_ = EstadoCanal::Cerrado;
    motivo_ = motivo;
    // Pending output is dropped and the descriptor is closed at once; socket_ at -1 keeps escribir
    // and the destructor from touching it again.
    salida_.clear();
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

void CanalWebSocket::atender() {
    if (fase_ == Fase::Conectando) {
        int e = 0;
        socklen_t n = sizeof e;
        // Writable means the connection is made, or has failed: SO_ERROR says which.
        pollfd p{socket_, POLLOUT, 0};
        // Not writable yet means still connecting, so the check is tried again on the next call.
        if (poll(&p, 1, 0) <= 0) return;
        if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &e, &n) != 0 || e != 0)
            return cerrar("cannot connect to the rooms server (" + textoErrno(e) + ")");
        fase_ = Fase::Saludando;
    }
    if (fase_ == Fase::Cerrado) return;
    escribir();
    // escribir may have closed the channel on a send error.
    if (fase_ == Fase::Cerrado) return;
    // What came before the end is read first: the last words may say why.
    const std::string fin = leer();
    if (fase_ == Fase::Saludando) leerRespuesta();
    if (fase_ == Fase::Abierto) leerMarcos();
    // If a bad frame already closed the channel, its reason stays, since cerrar ignores later
    // calls.
    if (!fin.empty()) cerrar(fin);
}

void CanalWebSocket::escribir() {
    // Sends until the buffer is empty or the socket would block, removing only the bytes each send
    // took. MSG_NOSIGNAL turns a broken connection into an error instead of a signal.
    while (!salida_.empty() && socket_ >= 0) {
        const ssize_t n = ::send(socket_, salida_.data(), salida_.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
            return cerrar("the rooms server is gone (" + textoErrno(errno) + ")");
        }
        salida_.erase(salida_.begin(), salida_.begin() + n);
    }
}

// Takes what has arrived, at most kMaxLeidoPorVez a call; the reason when
// the connection has ended.
std::string CanalWebSocket::leer() {
    std::uint8_t trozo[4096];
    // At 4096 bytes a read and a cap of 64 KiB, one call makes at most 16 full reads.
    for (std::size_t total = 0; total < kMaxLeidoPorVez;) {
        const ssize_t n = ::recv(socket_, trozo, sizeof trozo, 0);
        // A recv result of 0 is an orderly close by the server.
        if (n == 0) return "the rooms server is gone (it closed the connection)";
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) break;
            return "the rooms server is gone (" + textoErrno(errno) + ")";
        }
        entrada_.insert(entrada_.end(), trozo, trozo + n);
        total += static_cast<std::size_t>(n);
    }
    return {};
}

void CanalWebSocket::leerRespuesta() {
    const std::string texto(entrada_.begin(), entrada_.end());
    const std::size_t fin = texto.find("\r\n\r\n");
    if (fin == std::string::npos) {
        if (entrada_.size() > kMaxRespuesta) cerrar("the server's answer is not a WebSocket handshake (too long)");
        return;
    }
    // fin + 2 keeps the CRLF that ends the last header, so cabecera can find where that header's
    // value ends.
    const std::string respuesta = texto.substr(0, fin + 2);
    // Only a status line starting 'HTTP/1.1 101 ' is accepted; the error shows at most the first
    // 60 characters of the status line.
    if (respuesta.compare(0, 13, "HTTP/1.1 101 ") != 0)
        return cerrar("the server did not open a WebSocket (" + respuesta.substr(0, std::min<std::size_t>(respuesta.find("\r\n"), 60)) + ")");
    if (minusculas(cabecera(respuesta, "Upgrade")) != "websocket" || cabecera(respuesta, "Sec-WebSocket-Accept") != aceptacion_)
        return cerrar("the server's WebSocket handshake is wrong");
    // Bytes after the blank line are already frames; they stay in entrada_ for leerMarcos later in
    // the same atender call.
    entrada_.erase(entrada_.begin(), entrada_.begin() + static_cast<std::ptrdiff_t>(fin + 4));
    fase_ = Fase::Abierto;
    estado_ = EstadoCanal::Abierto;
}

void CanalWebSocket::leerMarcos() {
    std::size_t i = 0;
    // i walks the buffer over whole frames; a frame that has not fully arrived stays for a later
    // read.
    while (fase_ == Fase::Abierto) {
        const std::size_t quedan = entrada_.size() - i;
        if (quedan < 2) break;
        const std::uint8_t* p = entrada_.data() + i;
        // Byte 0 holds the final bit and the opcode, and byte 1 holds the mask bit and a 7-bit
        // length, where 126 or 127 means a 16-bit or 64-bit length follows.
        const bool ultimo = (p[0] & 0x80) != 0;
        const std::uint8_t opcode = p[0] & 0x0F;
        if ((p[0] & 0x70) != 0) return cerrar("the rooms server sent a bad frame (reserved bits)");
        if ((p[1] & 0x80) != 0) return cerrar("the rooms server sent a bad frame (masked)");
        std::uint64_t largo = p[1] & 0x7F;
        std::size_t cabeza = 2;
        // For example, 0x81 0x7E 0x01 0x00 starts a final text frame of 256 bytes with a 4-byte
        // head.
        if (largo == 126) {
            if (quedan < 4) break;
            largo = (std::uint64_t(p[2]) << 8) | p[3];
            cabeza = 4;
        } else if (largo == 127) {
            if (quedan < 10) break;
            largo = 0;
            for (int k = 0; k < 8; ++k) largo = (largo << 8) | p[2 + k];
            cabeza = 10;
        }
        // The length is checked before waiting for the body, so an oversized frame closes the
        // channel without being buffered.
        if (largo > kMaxMensajeWeb) return cerrar("the rooms server sent a message too large");
        // A non-final frame or a continuation frame is refused, so each message is exactly one
        // frame.
        if (!ultimo || opcode == 0x0)
            return cerrar("the rooms server sent a split message");  // ours always fit in one frame
        if (quedan < cabeza + largo) break;
        const std::uint8_t* datos = p + cabeza;
        const std::size_t n = static_cast<std::size_t>(largo);
        i += cabeza + n;
        switch (opcode) {
            case 0x1:
            case 0x2: llegados_.push_back({opcode == 0x2, std::vector<std::uint8_t>(datos, datos + n)}); break;
            case 0x8: return cerrar("the rooms server is gone (it closed the connection)");
            // A ping is answered with a pong that carries the same payload; control payloads may
            // be at most 125 bytes.
            case 0x9:
                if (n > 125) return cerrar("the rooms server sent a bad frame (long ping)");
                encolarMarco(0xA, datos, n);
                break;
            case 0xA: break;
            default: return cerrar("the rooms server sent a bad frame (unknown kind)");
        }
    }
    // Consumed bytes are erased once after the loop rather than per frame; after a close the
    // buffer no longer matters.
    if (fase_ == Fase::Abierto) entrada_.erase(entrada_.begin(), entrada_.begin() + static_cast<std::ptrdiff_t>(i));
    escribir();
}

void CanalWebSocket::encolarMarco(std::uint8_t opcode, const std::uint8_t* datos, std::size_t n) {
    // The head is the final bit plus the opcode, then the length with the mask bit set: under 126
    // it fits in one byte, otherwise 126 is followed by a 16-bit length.
    salida_.push_back(static_cast<std::uint8_t>(0x80 | opcode));
    if (n < 126) {
        salida_.push_back(static_cast<std::uint8_t>(0x80 | n));
    } else {
        salida_.push_back(0x80 | 126);
        salida_.push_back(static_cast<std::uint8_t>(n >> 8));
        salida_.push_back(static_cast<std::uint8_t>(n));
    }
    // A client masks every frame (the protocol's rule, against caching proxies).
    const std::uint32_t mascara = static_cast<std::uint32_t>(azar_.siguiente());
    std::uint8_t m[4] = {std::uint8_t(mascara >> 24), std::uint8_t(mascara >> 16), std::uint8_t(mascara >> 8),
                         std::uint8_t(mascara)};
    salida_.insert(salida_.end(), m, m + 4);
    // Each payload byte is XORed with the mask byte at its position mod 4.
    for (std::size_t k = 0; k < n; ++k) salida_.push_back(datos[k] ^ m[k % 4]);
}

bool CanalWebSocket::enviar(const MensajeWeb& m) {
    // Refused when not open, when the message is too large, or when more than kMaxSalida bytes
    // already wait; the result is also false if the write closed the channel.
    if (fase_ != Fase::Abierto || m.datos.size() > kMaxMensajeWeb || salida_.size() > kMaxSalida) return false;
    encolarMarco(m.binario ? 0x2 : 0x1, m.datos.data(), m.datos.size());
    escribir();
    return fase_ == Fase::Abierto;
}

std::optional<MensajeWeb> CanalWebSocket::recibir() {
    if (llegados_.empty()) return std::nullopt;
    MensajeWeb m = std::move(llegados_.front());
    llegados_.pop_front();
    return m;
}

}  // namespace red

#endif
