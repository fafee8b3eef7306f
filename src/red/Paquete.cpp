/*
 * Encodes and decodes the messages of an online game. Escritor writes the marker, the kind and
 * little-endian fields; Codificador, visited over the Mensaje variant, writes each kind in a fixed
 * field order that the matching leer function reads back in the same order through Lector. leer
 * checks the total size, the marker and the kind before dispatching; each reader collects range
 * checks, and terminar turns short reads, bad ranges or leftover bytes into a Rechazo. decodificar
 * counts each outcome in Cuentas when one is passed.
 */
#include "red/Paquete.h"

#include <numeric>

namespace red {

namespace {

constexpr std::uint8_t kMarca = 0xB5;
// These numbers are the second byte on the wire, so changing one breaks exchange with other
// builds.
enum class Tipo : std::uint8_t { Entrada = 1, Hash = 2, Saludo = 3, Adios = 4, Ping = 5 };

// Frames and stamps stay below 2^31 so that they fit a signed frame count.
constexpr std::uint32_t kMaxFrame = 0x7FFFFFFFu;
// Intentions use five bits (left, right, jump, blow, jump held).
constexpr std::uint8_t kBitsLibres = 0xE0;
constexpr std::uint16_t kAnchoMin = 160, kAnchoMax = 7680, kAltoMin = 90, kAltoMax = 4320;

class Escritor {
public:
    // Every message starts with these two bytes, which is why Lector starts reading at offset 2.
    explicit Escritor(Tipo tipo) { bytes_ = {kMarca, static_cast<std::uint8_t>(tipo)}; }
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16(std::uint16_t v) { entero(v, 2); }
    void u32(std::uint32_t v) { entero(v, 4); }
    void u64(std::uint64_t v) { entero(v, 8); }
    // Moves the bytes out, so each Escritor yields one message.
    std::vector<std::uint8_t> fin() { return std::move(bytes_); }

private:
    // Least significant byte first: u16(0x1234) appends 0x34 then 0x12.
    void entero(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

// Reads fields in order; once a read runs past the end every later read
// fails too, so a decoder checks once at the end.
class Lector {
public:
    Lector(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), tamano_(tamano) {}
    bool u8(std::uint8_t& v) { return entero(v, 1); }
    bool u16(std::uint16_t& v) { return entero(v, 2); }
    bool u32(std::uint32_t& v) { return entero(v, 4); }
    bool u64(std::uint64_t& v) { return entero(v, 8); }
    bool bytes(std::vector<std::uint8_t>& v, std::size_t n) {
        // pos_ never exceeds tamano_, so the subtraction cannot wrap.
        if (tamano_ - pos_ < n) return corto_ = true, false;
        v.assign(datos_ + pos_, datos_ + pos_ + n);
        pos_ += n;
        return true;
    }
    bool corto() const { return corto_; }
    bool sobra() const { return pos_ != tamano_; }

private:
    template <typename T>
    bool entero(T& v, std::size_t n) {
        // Once corto_ is set every later read fails, even one that would fit.
        if (corto_ || tamano_ - pos_ < n) return corto_ = true, false;
        std::uint64_t x = 0;
        for (std::size_t i = 0; i < n; ++i) x |= static_cast<std::uint64_t>(datos_[pos_ + i]) << (8 * i);
        pos_ += n;
        // The truncation is exact because each caller passes n equal to the size of T.
        v = static_cast<T>(x);
        return true;
    }
    const std::uint8_t* datos_;
    std::size_t tamano_;
    // Skipping the marker and kind relies on leer having refused anything under two bytes.
    std::size_t pos_ = 2;
    bool corto_ = false;
};

// The result of reading one kind: the message, or why it was refused.
struct Lectura {
    std::optional<Mensaje> mensaje;
    // The default is only read when mensaje is empty.
    Rechazo rechazo = Rechazo::FueraDeRango;
};

Lectura rechazo(Rechazo r) { return {std::nullopt, r}; }

// The order sets precedence: a truncated packet reports Corto even if its zeroed fields look in
// range, and leftover bytes are reported only after every field is valid.
Lectura terminar(const Lector& l, Mensaje m, bool enRango) {
    if (l.corto()) return rechazo(Rechazo::Corto);
    if (!enRango) return rechazo(Rechazo::FueraDeRango);
    if (l.sobra()) return rechazo(Rechazo::Largo);
    return {std::move(m)};
}

Lectura leerEntrada(Lector& l) {
    MensajeEntrada m;
    std::uint8_t n = 0;
    std::uint32_t confirmado = 0;
    // The && chain stops at the first failed read, leaving later fields at their defaults for
    // terminar to report as Corto.
    l.u32(m.frameActual) && l.u32(m.primerFrame) && l.u8(n) && l.bytes(m.intenciones, n) && l.u32(confirmado);
    m.confirmado = static_cast<std::int32_t>(confirmado);
    // primerFrame <= kMaxFrame - n keeps the last frame primerFrame + n - 1 under kMaxFrame
    // without risking overflow in the sum; 0xFFFFFFFF is how -1 (none confirmed) travels.
    bool enRango = n >= 1 && n <= kMaxFramesPorEntrada && m.frameActual <= kMaxFrame &&
                   m.primerFrame <= kMaxFrame - n && (confirmado <= kMaxFrame || confirmado == 0xFFFFFFFFu);
    // Any intention byte with one of the top three bits set makes the message out of range.
    for (std::uint8_t b : m.intenciones) enRango = enRango && (b & kBitsLibres) == 0;
    return terminar(l, std::move(m), enRango);
}

Lectura leerHash(Lector& l) {
    MensajeHash m;
    l.u32(m.frame) && l.u64(m.hash);
    return terminar(l, m, m.frame <= kMaxFrame);
}

Lectura leerSaludo(Lector& l) {
    MensajeSaludo m;
    std::uint8_t n = 0;
    l.u8(m.version) && l.u16(m.ancho) && l.u16(m.alto) && l.u64(m.semilla) && l.u8(n);
    bool enRango = m.version == 1 && m.ancho >= kAnchoMin && m.ancho <= kAnchoMax && m.alto >= kAltoMin &&
                   m.alto <= kAltoMax && n <= kMaxOpciones;
    // Options are read only when the header is whole and valid, so n is at most kMaxOpciones here;
    // a short read breaks out and terminar reports Corto.
    if (!l.corto() && enRango) {
        std::uint32_t vistas = 0;  // each key at most once
        for (int i = 0; i < n; ++i) {
            Opcion o;
            std::uint32_t valor = 0;
            if (!(l.u8(o.clave) && l.u32(valor))) break;
            o.valor = static_cast<std::int32_t>(valor);
            // The bit mask records which keys were seen; '& 31' keeps the shift defined for keys
            // 32 and above, which already fail. Example: key 3 twice sets bit 8 first, so the
            // second copy is out of range.
            enRango = enRango && o.clave < 32 && (vistas & (1u << (o.clave & 31))) == 0;
            vistas |= 1u << (o.clave & 31);
            m.opciones.push_back(o);
        }
    }
    return terminar(l, std::move(m), enRango);
}

Lectura leerAdios(Lector& l) {
    std::uint8_t motivo = 0;
    l.u8(motivo);
    // Only 0 (Salir) and 1 (Desincronizado) are accepted.
    return terminar(l, MensajeAdios{static_cast<MotivoAdios>(motivo)}, motivo <= 1);
}

Lectura leerPing(Lector& l) {
    MensajePing m;
    std::uint8_t respuesta = 0;
    l.u32(m.sello) && l.u8(respuesta);
    m.respuesta = respuesta == 1;
    // Only 0 and 1 are valid answer flags; any other byte refuses the ping.
    return terminar(l, m, respuesta <= 1);
}

Lectura leer(const std::uint8_t* datos, std::size_t tamano) {
    // Size is judged first, so a 300-byte datagram is Largo whatever its marker.
    if (tamano > kMaxTamanoPaquete) return rechazo(Rechazo::Largo);
    if (tamano < 2) return rechazo(Rechazo::Corto);
    if (datos[0] != kMarca) return rechazo(Rechazo::Marca);
    Lector l(datos, tamano);
    // An unknown kind byte matches no case and falls through to Rechazo::Tipo.
    switch (static_cast<Tipo>(datos[1])) {
        case Tipo::Entrada: return leerEntrada(l);
        case Tipo::Hash: return leerHash(l);
        case Tipo::Saludo: return leerSaludo(l);
        case Tipo::Adios: return leerAdios(l);
        case Tipo::Ping: return leerPing(l);
    }
    return rechazo(Rechazo::Tipo);
}

struct Codificador {
    std::vector<std::uint8_t> operator()(const MensajeEntrada& m) const {
        Escritor e(Tipo::Entrada);
        e.u32(m.frameActual);
        e.u32(m.primerFrame);
        e.u8(static_cast<std::uint8_t>(m.intenciones.size()));
        for (std::uint8_t b : m.intenciones) e.u8(b);
        // -1 is written as 0xFFFFFFFF, the value leerEntrada accepts as none confirmed.
        e.u32(static_cast<std::uint32_t>(m.confirmado));
        return e.fin();
    }
    std::vector<std::uint8_t> operator()(const MensajeHash& m) const {
        Escritor e(Tipo::Hash);
        e.u32(m.frame);
        e.u64(m.hash);
        return e.fin();
    }
    std::vector<std::uint8_t> operator()(const MensajeSaludo& m) const {
        Escritor e(Tipo::Saludo);
        e.u8(m.version);
        e.u16(m.ancho);
        e.u16(m.alto);
        e.u64(m.semilla);
        e.u8(static_cast<std::uint8_t>(m.opciones.size()));
        for (const Opcion& o : m.opciones) {
            e.u8(o.clave);
            e.u32(static_cast<std::uint32_t>(o.valor));
        }
        return e.fin();
    }
    std::vector<std::uint8_t> operator()(const MensajeAdios& m) const {
        Escritor e(Tipo::Adios);
        e.u8(static_cast<std::uint8_t>(m.motivo));
        return e.fin();
    }
    std::vector<std::uint8_t> operator()(const MensajePing& m) const {
        Escritor e(Tipo::Ping);
        e.u32(m.sello);
        e.u8(m.respuesta ? 1 : 0);
        return e.fin();
    }
};

}  // namespace

// Sums every rejection counter, whatever its reason.
std::uint64_t Cuentas::rechazados() const { return std::accumulate(rechazos.begin(), rechazos.end(), std::uint64_t{0}); }

std::vector<std::uint8_t> codificar(const Mensaje& mensaje) { return std::visit(Codificador{}, mensaje); }

std::optional<Mensaje> decodificar(const std::uint8_t* datos, std::size_t tamano, Cuentas* cuentas) {
    Lectura l = leer(datos, tamano);
    if (cuentas != nullptr) {
        if (l.mensaje) ++cuentas->aceptados;
        else ++cuentas->rechazos[static_cast<std::size_t>(l.rechazo)];
    }
    return std::move(l.mensaje);
}

}  // namespace red
