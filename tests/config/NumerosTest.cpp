/*
 * Tests the three text-to-number readers against one shared table. The 64-bit reader skips leading
 * whitespace and takes an optional single sign. It reads decimal digits up to the first other
 * character and ignores the rest, so "0x10" gives 0 and "1e5" gives 1. Text with no digits, or a
 * value outside the range, fails. The 32-bit and unsigned readers follow the same rules with
 * narrower ranges; the unsigned one also refuses negatives but accepts "-0".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/Numeros.h"

namespace {

// One expectation per width. A single valor64 serves all widths, because a narrower reader that
// accepts must read the same number.
struct CasoNumero {
    std::string texto;
    bool valido64;
    long long valor64;
    bool valido32;
    bool validoNatural;
};

// One row per input: whether each width accepts it; valor64 is the number read
// (the narrower widths read the same number when they accept it).
const CasoNumero kCasos[] = {
    {"0", true, 0, true, true},
    {"42", true, 42, true, true},
    {"+5", true, 5, true, true},
    {"-7", true, -7, true, false},
    {"-0", true, 0, true, true},
    {"  \t\n\r\f\v12", true, 12, true, true},
    {"263 ; left arrow", true, 263, true, true},
    {"42abc", true, 42, true, true},
    {"0x10", true, 0, true, true},
    {"1e5", true, 1, true, true},
    {"000000000000000000000000000001", true, 1, true, true},
    {"", false, 0, false, false},
    {"   ", false, 0, false, false},
    {"abc", false, 0, false, false},
    {"+", false, 0, false, false},
    {"-", false, 0, false, false},
    {"- 5", false, 0, false, false},
    {"+-5", false, 0, false, false},
    {"--5", false, 0, false, false},
    {"x12", false, 0, false, false},
    {std::string("\0" "12", 3), false, 0, false, false},
    {"2147483647", true, 2147483647LL, true, true},
    {"2147483648", true, 2147483648LL, false, true},
    {"-2147483648", true, -2147483648LL, true, false},
    {"-2147483649", true, -2147483649LL, false, false},
    {"4294967295", true, 4294967295LL, false, true},
    {"4294967296", true, 4294967296LL, false, false},
    {"9223372036854775807", true, 9223372036854775807LL, false, false},
    {"-9223372036854775808", true, -9223372036854775807LL - 1, false, false},
    {"9223372036854775808", false, 0, false, false},
    {"-9223372036854775809", false, 0, false, false},
    {"99999999999999999999999999", false, 0, false, false},
};

TEST(Numeros, TablaDeConversiones) {
    for (const CasoNumero& caso : kCasos) {
        SCOPED_TRACE("texto: \"" + caso.texto + "\"");
        // A sentinel shows that a failed conversion leaves the output alone.
        long long v64 = -99;
        EXPECT_EQ(leerEntero(caso.texto, v64), caso.valido64);
        EXPECT_EQ(v64, caso.valido64 ? caso.valor64 : -99);

        int v32 = -99;
        EXPECT_EQ(leerEntero32(caso.texto, v32), caso.valido32);
        // The cast is only compared when the 32-bit read succeeded, so the value is known to fit.
        EXPECT_EQ(v32, caso.valido32 ? static_cast<int>(caso.valor64) : -99);

        // 77 is used here because the unsigned output cannot hold the -99 sentinel.
        std::uint32_t natural = 77;
        EXPECT_EQ(leerNatural32(caso.texto, natural), caso.validoNatural);
        EXPECT_EQ(natural, caso.validoNatural ? static_cast<std::uint32_t>(caso.valor64) : 77u);
    }
}

}  // namespace
