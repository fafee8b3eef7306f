// What a player types to reach the other machine or a room.
#include "red/DireccionRed.h"

#include <gtest/gtest.h>

namespace {

using namespace red;

// leerDireccion is called with 7000 as the port to use when the text names none. Each row either
// expects that host and port, or expects the text to be refused with a non-empty error message.
TEST(RedDireccion, DireccionesYPuertos) {
    struct Caso {
        const char* texto;
        const char* anfitrion;  // nullptr: refused
        std::uint16_t puerto;
    };
    // From the rows: spaces around the text are trimmed, and "[::1]" gives host ::1 with the
    // default port 7000. A bare "::1" is refused, and so is an unclosed "[::1" or anything after
    // the bracket. Ports must lie in 1..65535, so "casa:0", "casa:65536" and the fourteen-digit
    // port are all refused. An empty port, a sign or letters in the port, a missing host, a space
    // or a slash are refused too.
    const Caso casos[] = {
        {"192.168.1.20", "192.168.1.20", 7000},
        {" 192.168.1.20:7777 ", "192.168.1.20", 7777},
        {"casa.example:1", "casa.example", 1},
        {"localhost:65535", "localhost", 65535},
        {"[::1]", "::1", 7000},
        {"[fe80::1]:9000", "fe80::1", 9000},
        {"", nullptr, 0},
        {":7000", nullptr, 0},
        {"casa:", nullptr, 0},
        {"casa:0", nullptr, 0},
        {"casa:65536", nullptr, 0},
        {"casa:99999999999999", nullptr, 0},
        {"casa:70a", nullptr, 0},
        {"casa:-1", nullptr, 0},
        {"::1", nullptr, 0},
        {"[::1", nullptr, 0},
        {"[::1]x", nullptr, 0},
        {"ca sa", nullptr, 0},
        {"casa/ruta", nullptr, 0},
    };
    for (const Caso& c : casos) {
        std::string error;
        auto d = leerDireccion(c.texto, 7000, error);
        if (c.anfitrion == nullptr) {
            EXPECT_FALSE(d) << c.texto;
            // A refusal must always come with a reason, so a silent failure fails the test.
            EXPECT_FALSE(error.empty()) << c.texto;
        } else {
            // ASSERT ends this test at the first wrongly refused text, printing the reason, so an
            // empty d is never dereferenced below.
            ASSERT_TRUE(d) << c.texto << ": " << error;
            EXPECT_EQ(d->anfitrion, c.anfitrion) << c.texto;
            EXPECT_EQ(d->puerto, c.puerto) << c.texto;
        }
    }
}

TEST(RedDireccion, UrlsDelServidorDeSalas) {
    struct Caso {
        const char* texto;
        bool valida;
        bool segura;
        const char* anfitrion;
        std::uint16_t puerto;
        const char* ruta;
    };
    const Caso casos[] = {
        {"ws://127.0.0.1:8765/", true, false, "127.0.0.1", 8765, "/"},
        {"ws://salas.example", true, false, "salas.example", 80, "/"},
        {"wss://salas.example/spumora", true, true, "salas.example", 443, "/spumora"},
        {"ws://[::1]:8765/a/b", true, false, "::1", 8765, "/a/b"},
        {"http://salas.example/", false, false, "", 0, ""},
        {"salas.example:8765", false, false, "", 0, ""},
        {"ws://", false, false, "", 0, ""},
        {"ws://:8765/", false, false, "", 0, ""},
        {"ws://salas.example:0/", false, false, "", 0, ""},
        {"ws://salas.example/con espacio", false, false, "", 0, ""},
        {"ws://salas.example/\x01", false, false, "", 0, ""},
    };
    for (const Caso& c : casos) {
        std::string error;
        auto u = leerUrlSala(c.texto, error);
        // Validity is checked first, with ASSERT, so the fields below are read only from an
        // accepted URL.
        ASSERT_EQ(u.has_value(), c.valida) << c.texto << ": " << error;
        if (!u) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(u->segura, c.segura) << c.texto;
        EXPECT_EQ(u->direccion.anfitrion, c.anfitrion) << c.texto;
        EXPECT_EQ(u->direccion.puerto, c.puerto) << c.texto;
        EXPECT_EQ(u->ruta, c.ruta) << c.texto;
    }
}

// leerCodigoSala trims whitespace and upper-cases the text, so " qwErty\n" becomes "QWERTY". The
// result must be exactly six plain letters: five, seven, a space, a digit or "Ñ" is refused.
TEST(RedDireccion, CodigosDeSala) {
    struct Caso {
        const char* texto;
        const char* codigo;  // nullptr: refused
    };
    const Caso casos[] = {
        {"QWERTY", "QWERTY"}, {" qwErty\n", "QWERTY"}, {"QWERT", nullptr},   {"QWERTYU", nullptr},
        {"QWE RT", nullptr},  {"QWERT1", nullptr},     {"QWERTÑ", nullptr},  {"", nullptr},
    };
    for (const Caso& c : casos) {
        std::string error;
        auto codigo = leerCodigoSala(c.texto, error);
        if (c.codigo == nullptr) {
            EXPECT_FALSE(codigo) << c.texto;
            // Every refusal, even of empty text, must carry an error that mentions "six letters",
            // whatever the cause.
            EXPECT_NE(error.find("six letters"), std::string::npos) << error;
        } else {
            ASSERT_TRUE(codigo) << c.texto;
            EXPECT_EQ(*codigo, c.codigo);
            // Whatever leerCodigoSala returns must also pass codigoSalaValido.
            EXPECT_TRUE(codigoSalaValido(*codigo));
        }
    }
}

}  // namespace
