// The online messages: what is encoded comes back the same, and anything
// damaged, cut short, padded or out of range is dropped and counted.
#include "red/Paquete.h"

#include <gtest/gtest.h>

#include "red/IntencionEnByte.h"

namespace {

using namespace red;

// Gives codificar one name for any alternative of the Mensaje variant, so the tables below read as
// bytes of a message.
std::vector<std::uint8_t> bytesDe(const Mensaje& m) { return codificar(m); }

// Each kind must survive encode, decode and re-encode with identical bytes. The cases sit at
// edges: frames at 0x7FFFFFFF, confirmado -1, option values -1 and 0x7FFFFFFF, and a greeting with
// no options.
TEST(RedPaquete, CadaMensajeVuelveIgual) {
    MensajeEntrada entrada{1234, 1200, {0, 1, 31, 17, 5}, 1190};
    MensajeEntrada primera{0, 0, {3}, -1};
    // 64 intentions, each 31, the highest value a byte may hold. Below, 65 intentions are refused,
    // so 64 is the most a message can carry.
    MensajeEntrada llena{0x7FFFFFFF, 0x7FFFFFFF - 64, std::vector<std::uint8_t>(64, 31), 0x7FFFFFFF};
    MensajeSaludo saludo{1, 800, 450, 0xFEDCBA9876543210ull, {{0, 2}, {1, -1}, {31, 0x7FFFFFFF}}};
    const Mensaje mensajes[] = {entrada, primera, llena, MensajeHash{600, 0x0123456789ABCDEFull}, saludo,
                                MensajeSaludo{1, 160, 90, 0, {}}, MensajeAdios{MotivoAdios::Desincronizado},
                                MensajePing{77, true}, MensajePing{0x7FFFFFFF, false}};
    for (const Mensaje& m : mensajes) {
        Cuentas cuentas;
        const auto bytes = bytesDe(m);
        EXPECT_LE(bytes.size(), kMaxTamanoPaquete);
        const auto vuelta = decodificar(bytes, &cuentas);
        ASSERT_TRUE(vuelta) << m.index();
        EXPECT_EQ(bytesDe(*vuelta), bytes) << m.index();
        // cuentas is fresh for each message, so exactly one acceptance means the decode counted
        // itself once.
        EXPECT_EQ(cuentas.aceptados, 1u);
        // Every shorter prefix is refused as short, one byte more as long.
        for (std::size_t n = 0; n < bytes.size(); ++n)
            EXPECT_FALSE(decodificar(bytes.data(), n, &cuentas)) << m.index() << " cut at " << n;
        auto largo = bytes;
        largo.push_back(0);
        EXPECT_FALSE(decodificar(largo, &cuentas));
        // The prefix loop tries every length from 0 to size-1 on the same cuentas, one Corto
        // refusal per length. For a 10-byte message that gives 10 Corto, then 1 Largo for the
        // padded copy, and 11 refusals in all.
        EXPECT_EQ(cuentas.de(Rechazo::Corto), bytes.size()) << m.index();
        EXPECT_EQ(cuentas.de(Rechazo::Largo), 1u);
        EXPECT_EQ(cuentas.rechazados(), bytes.size() + 1);
    }
    // A message's fields as read.
    const auto e = std::get<MensajeEntrada>(*decodificar(bytesDe(entrada)));
    // The round trip above compares bytes only, so here the read fields are checked against the
    // encoded values.
    EXPECT_EQ(e.frameActual, 1234u);
    EXPECT_EQ(e.primerFrame, 1200u);
    EXPECT_EQ(e.intenciones, entrada.intenciones);
    EXPECT_EQ(e.confirmado, 1190);
    const auto s = std::get<MensajeSaludo>(*decodificar(bytesDe(saludo)));
    EXPECT_EQ(s.semilla, saludo.semilla);
    ASSERT_EQ(s.opciones.size(), 3u);
    // A negative option value must come back negative, not as a large unsigned number.
    EXPECT_EQ(s.opciones[1].valor, -1);
}

// One byte changed in an otherwise good message, and why it is refused.
TEST(RedPaquete, LoQueSaleDeRangoSeDescartaYSeCuenta) {
    // Five valid base messages. Each case below copies one of them and overwrites a single byte.
    const auto entrada = bytesDe(MensajeEntrada{10, 8, {1, 2}, 5});
    const auto saludo = bytesDe(MensajeSaludo{1, 800, 450, 9, {{3, 1}, {4, 2}}});
    const auto adios = bytesDe(MensajeAdios{});
    const auto ping = bytesDe(MensajePing{1, false});
    const auto hash = bytesDe(MensajeHash{60, 1});
    struct Caso {
        const char* que;
        std::vector<std::uint8_t> base;
        std::size_t posicion;
        std::uint8_t valor;
        Rechazo rechazo;
    };
    // Byte 0 is the marker, refused as Marca, and byte 1 the kind, where 0 and 9 are refused as
    // Tipo. Every other change puts a field outside what the format allows, such as zero frames, a
    // frame at or past 2^31 or a repeated option key, and must be refused as FueraDeRango.
    const Caso casos[] = {
        {"marker", entrada, 0, 0x00, Rechazo::Marca},
        {"unknown kind", entrada, 1, 9, Rechazo::Tipo},
        {"kind 0", entrada, 1, 0, Rechazo::Tipo},
        {"no frames", entrada, 10, 0, Rechazo::FueraDeRango},
        {"intention with a spare bit", entrada, 11, 0x20, Rechazo::FueraDeRango},
        {"frame past 2^31", entrada, 5, 0x80, Rechazo::FueraDeRango},
        {"first frame past 2^31", entrada, 9, 0x80, Rechazo::FueraDeRango},
        {"acknowledged frame negative", entrada, 16, 0xFF, Rechazo::FueraDeRango},
        {"hash frame past 2^31", hash, 5, 0x80, Rechazo::FueraDeRango},
        {"greeting version", saludo, 2, 2, Rechazo::FueraDeRango},
        {"play width 32", saludo, 4, 0, Rechazo::FueraDeRango},
        {"play height too large", saludo, 6, 0xFF, Rechazo::FueraDeRango},
        {"option key 32", saludo, 16, 32, Rechazo::FueraDeRango},
        {"an option twice", saludo, 21, 3, Rechazo::FueraDeRango},
        {"17 options", saludo, 15, 17, Rechazo::FueraDeRango},
        {"goodbye reason", adios, 2, 2, Rechazo::FueraDeRango},
        {"ping answer flag", ping, 6, 2, Rechazo::FueraDeRango},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Keeps the overwrite inside the vector, so a wrong offset fails here rather than writing
        // out of bounds.
        ASSERT_LT(c.posicion, c.base.size());
        auto bytes = c.base;
        bytes[c.posicion] = c.valor;
        Cuentas cuentas;
        EXPECT_FALSE(decodificar(bytes, &cuentas));
        // Exactly one refusal, and of the expected reason, so one bad byte is neither counted
        // twice nor blamed on another cause.
        EXPECT_EQ(cuentas.rechazados(), 1u);
        EXPECT_EQ(cuentas.de(c.rechazo), 1u);
    }
    // More frames than a message may carry, and more bytes than any message has.
    MensajeEntrada demasiadas{100, 0, std::vector<std::uint8_t>(65, 0), 0};
    Cuentas cuentas;
    EXPECT_FALSE(decodificar(bytesDe(demasiadas), &cuentas));
    // A buffer one byte over kMaxTamanoPaquete counts as Largo, while the 65-intention message
    // counts as FueraDeRango: one of each.
    EXPECT_FALSE(decodificar(std::vector<std::uint8_t>(kMaxTamanoPaquete + 1, 0xB5), &cuentas));
    EXPECT_EQ(cuentas.de(Rechazo::FueraDeRango), 1u);
    EXPECT_EQ(cuentas.de(Rechazo::Largo), 1u);
}

}  // namespace

namespace {

// Every intention travels as a byte the decoder accepts and comes back whole.
TEST(RedPaquete, CadaIntencionCabeEnUnByteValido) {
    // Every value from 0 to 31 must map through deByte and aByte back to itself. A one-frame input
    // message carrying it must decode, unlike the 0x20 spare-bit byte refused above.
    for (int b = 0; b < 32; ++b) {
        const Intencion i = red::deByte(static_cast<std::uint8_t>(b));
        EXPECT_EQ(red::aByte(i), b);
        const auto bytes = red::codificar(red::MensajeEntrada{0, 0, {red::aByte(i)}, -1});
        EXPECT_TRUE(red::decodificar(bytes)) << b;
    }
    // With all five flags set the byte is 31, so no Intencion needs a bit past the five that the
    // decoder allows.
    Intencion todas;
    todas.izquierda = todas.derecha = todas.saltar = todas.soplar = todas.saltoMantenido = true;
    EXPECT_EQ(red::aByte(todas), 31);
}

}  // namespace
