/*
 * Tests the string helpers: trimming whitespace only at the ends, lowering only ASCII letters, and
 * replacing every match of a pattern.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/Texto.h"

namespace {

TEST(Texto, RecortarQuitaSoloLosBlancosDeLosExtremos) {
    EXPECT_EQ(recortar(" \t\r\n\f\va b\v\f\n\r\t "), "a b");
    EXPECT_EQ(recortar(" \t\n"), "");
    EXPECT_EQ(recortar(""), "");
    EXPECT_EQ(recortar("x"), "x");
}

TEST(Texto, AMinusculasSoloCambiaLetrasAscii) {
    EXPECT_EQ(aMinusculas("IA_Mode[Z]@"), "ia_mode[z]@");
    // Bytes above 127 (here UTF-8 for an accented capital) stay untouched.
    EXPECT_EQ(aMinusculas("\xC3\x89X"), "\xC3\x89x");
}

TEST(Texto, SustituirNoVuelveAExaminarLoInsertado) {
    struct Caso {
        const char* texto;
        const char* patron;
        const char* reemplazo;
        const char* esperado;
    };
    // "aaa" becomes six a's because the scan resumes after each inserted copy and never matches
    // inside it. An empty pattern leaves the text unchanged instead of looping.
    const Caso casos[] = {
        {"a=b=c", "=", "\\=", "a\\=b\\=c"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"a\\=b", "\\=", "=", "a=b"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"xyx", "x", "", "y"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(sustituir(caso.texto, caso.patron, caso.reemplazo), caso.esperado);
    }
}

}  // namespace
