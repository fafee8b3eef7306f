// The rooms server's control messages, read strictly.
#include "red/MensajeSala.h"

#include <gtest/gtest.h>

namespace {

using namespace red;

// leerControl reads one JSON object into tipo, codigo, jugador and motivo. Keys may come in any
// order, with whitespace around tokens, as the second row shows. Fields a kind does not carry come
// back as empty strings or 0.
TEST(RedMensajeSala, LosMensajesDelServidorSeLeen) {
    struct Caso {
        const char* texto;
        TipoControl tipo;
        const char* codigo;
        int jugador;
        const char* motivo;
    };
    // "sala" carries a code and player 1, and "dentro" carries a code and player 2. "companero"
    // and "solo" carry nothing else. "error" and "fin" carry only a motivo.
    const Caso casos[] = {
        {R"({"tipo":"sala","codigo":"ABCDEF","jugador":1})", TipoControl::Sala, "ABCDEF", 1, ""},
        {R"( { "jugador" : 2 , "codigo":"ZZZZZZ", "tipo":"dentro" } )", TipoControl::Dentro, "ZZZZZZ", 2, ""},
        {R"({"tipo":"companero"})", TipoControl::Companero, "", 0, ""},
        {R"({"tipo":"solo"})", TipoControl::Solo, "", 0, ""},
        {R"({"tipo":"error","motivo":"sala_llena"})", TipoControl::Error, "", 0, "sala_llena"},
        {R"({"tipo":"fin","motivo":"vida"})", TipoControl::Fin, "", 0, "vida"},
    };
    for (const Caso& c : casos) {
        auto m = leerControl(c.texto);
        ASSERT_TRUE(m) << c.texto;
        EXPECT_EQ(m->tipo, c.tipo) << c.texto;
        EXPECT_EQ(m->codigo, c.codigo) << c.texto;
        EXPECT_EQ(m->jugador, c.jugador) << c.texto;
        EXPECT_EQ(m->motivo, c.motivo) << c.texto;
    }
}

TEST(RedMensajeSala, LoMalFormadoNoEsMensaje) {
    // Each text must give no message. The rejected forms are anything after the object and a code
    // that is not six upper-case letters. Also rejected: player 2 for "sala" or player 1 for
    // "dentro", a player given as a string or as 1000, and a missing, extra or repeated key. A key
    // that does not belong to the kind is rejected too. A motivo that is empty, has capitals, has
    // a backslash escape or runs to 33 letters is refused, as are an unknown or numeric tipo, an
    // unquoted key and a trailing comma. So are a good object padded with 300 spaces and a NUL
    // kept inside by the explicit length of 16.
    const std::string casos[] = {
        "",
        "null",
        "[]",
        "{}",
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":1)",        // unclosed
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":1}x)",      // after the object
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":1}{})",
        R"({"tipo":"sala","codigo":"ABCDE","jugador":1})",        // five letters
        R"({"tipo":"sala","codigo":"abcdef","jugador":1})",       // lower case
        R"({"tipo":"sala","codigo":"ABCDE1","jugador":1})",
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":2})",       // the maker is player 1
        R"({"tipo":"dentro","codigo":"ABCDEF","jugador":1})",
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":"1"})",
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":1000})",
        R"({"tipo":"sala","codigo":"ABCDEF"})",                   // a key missing
        R"({"tipo":"sala","codigo":"ABCDEF","jugador":1,"mas":1})",  // a key too many
        R"({"tipo":"sala","tipo":"sala","codigo":"ABCDEF","jugador":1})",
        R"({"tipo":"companero","codigo":"ABCDEF"})",
        R"({"tipo":"error"})",
        R"({"tipo":"error","motivo":""})",
        R"({"tipo":"error","motivo":"Sala_Llena"})",
        R"({"tipo":"error","motivo":"sala\"llena"})",
        R"({"tipo":"error","motivo":"sala\u006cllena"})",
        R"({"tipo":"error","motivo":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"})",  // 33 letters
        R"({"tipo":"error","motivo":5})",
        R"({"tipo":"desconocido"})",
        R"({"tipo":1})",
        R"({tipo:"solo"})",
        R"({"tipo":"solo",})",
        R"({"tipo":"solo"} )" + std::string(300, ' '),  // over the size limit
        std::string("{\"tipo\":\"so\0lo\"}", 16),
    };
    // The text is printed with any failure, so the row that was wrongly accepted can be found.
    for (const std::string& t : casos) EXPECT_FALSE(leerControl(t)) << t;
}

// A known motivo becomes a fixed English sentence. An unknown one is echoed inside the
// explanation, so the player still sees it.
TEST(RedMensajeSala, LosMotivosSeExplican) {
    EXPECT_EQ(explicarMotivo("sala_llena"), "the room is full");
    EXPECT_NE(explicarMotivo("sin_sala").find("no room"), std::string::npos);
    EXPECT_NE(explicarMotivo("otro_motivo").find("otro_motivo"), std::string::npos);
}

}  // namespace
