/*
 * Tests for nombreTecla, which turns an integer key code into the name shown to the player. One
 * table checks each range of codes at its ends. A second test checks that codes in the gaps
 * between ranges, and codes far outside them, read "Undefined".
 */
#include "menus/NombresTeclas.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(NombresTeclas, NombreDeCadaClaseDeTecla) {
    struct Caso {
        int codigo;
        const char* nombre;
    };
    // The cases take the first and last code of each range: printable characters, digits, letters,
    // control keys, function keys, keypad and modifiers.
    const Caso casos[] = {
        {32, "Space"},         {39, "'"},           {92, "''"},          {96, "`"},
        {48, "0"},             {57, "9"},           {65, "A"},           {90, "Z"},
        {256, "Esc"},          {257, "Enter"},      {259, "Backspace"},  {262, "Cursor right"},
        {263, "Cursor left"},  {264, "Cursor down"}, {265, "Cursor up"}, {284, "Pause"},
        {290, "F1"},           {299, "F10"},        {301, "F12"},        {320, "Keypad 0"},
        {329, "Keypad 9"},     {330, "Keypad ."},   {335, "Keypad Enter"}, {336, "Keypad ="},
        {340, "Shift left"},   {347, "Super right"}, {348, "KB menu"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        EXPECT_EQ(nombreTecla(caso.codigo), caso.nombre);
    }
}

// Codes without a name read "Undefined" — never a name from outside the table.
TEST(NombresTeclas, CodigoSinNombreDaUnaAlternativaLegible) {
    // These cover gaps just inside and between the ranges, plus INT_MIN and INT_MAX, which any
    // table lookup must reject before indexing.
    for (int codigo : {0, -1, 1, 31, 33, 58, 62, 64, 97, 255, 270, 285, 302, 319, 337, 339, 349, 511,
                       512, 100000, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(nombreTecla(codigo), "Undefined");
    }
    // This sweep covers every code from −600 to 599, so a hole in the table would show up as an
    // empty name.
    for (int codigo = -600; codigo < 600; ++codigo) EXPECT_FALSE(nombreTecla(codigo).empty()) << codigo;
}

}  // namespace
