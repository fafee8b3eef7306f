#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/DocumentoIni.h"

namespace {

TEST(DocumentoIni, NombresYClavesSeNormalizanEnCadaAcceso) {
    DocumentoIni documento;
    documento.seccion(" Global ").valor("IA_mode") = " 1 ";
    EXPECT_TRUE(documento.contiene("GLOBAL"));
    EXPECT_TRUE(documento.contiene("\tglobal\r"));
    EXPECT_TRUE(documento.seccion("global").contiene(" ia_MODE"));
    // Values are kept exactly as assigned.
    EXPECT_EQ(documento.seccion("GLOBAL").valor("ia_mode"), " 1 ");
    EXPECT_EQ(documento.tamano(), 1u);
    EXPECT_EQ(documento.seccion("global").tamano(), 1u);
}

TEST(DocumentoIni, ContieneYBuscarNoAnaden) {
    DocumentoIni documento;
    EXPECT_FALSE(documento.contiene("p1"));
    EXPECT_EQ(documento.buscar("p1"), nullptr);
    SeccionIni& p1 = documento.seccion("p1");
    EXPECT_FALSE(p1.contiene("left"));
    EXPECT_EQ(p1.buscar("left"), nullptr);
    EXPECT_EQ(documento.tamano(), 1u);
    EXPECT_EQ(p1.tamano(), 0u);

    p1.valor("Left") = "263";
    ASSERT_NE(p1.buscar("LEFT"), nullptr);
    EXPECT_EQ(*p1.buscar("LEFT"), "263");
    EXPECT_EQ(documento.buscar(" P1 "), &p1);
}

TEST(DocumentoIni, RecorreEnOrdenDeInsercionConNombresGuardados) {
    DocumentoIni documento;
    documento.seccion("Sound").valor("Volumen") = "5";
    documento.seccion("P1").valor("b") = "2";
    documento.seccion("p1").valor("A") = "1";
    documento.seccion("sound").valor("volumen") = "7";  // keeps its first position

    std::vector<std::string> secciones;
    for (const auto& par : documento) secciones.push_back(par.first);
    EXPECT_EQ(secciones, (std::vector<std::string>{"Sound", "P1"}));

    std::vector<std::string> claves;
    for (const auto& par : documento.seccion("p1")) claves.push_back(par.first + "=" + par.second);
    EXPECT_EQ(claves, (std::vector<std::string>{"b=2", "A=1"}));
    EXPECT_EQ(documento.seccion("sound").valor("volumen"), "7");
}

// A reference taken before many appends must still reach the same entry
// (under the address sanitizer a dangling one would be reported as well).
TEST(DocumentoIni, ReferenciasSiguenValidasTrasAnadir) {
    DocumentoIni documento;
    SeccionIni& primera = documento.seccion("primera");
    std::string& valor = primera.valor("clave");
    valor = "original";
    for (int i = 0; i < 5000; ++i) {
        documento.seccion("s" + std::to_string(i)).valor("k") = "v";
        primera.valor("k" + std::to_string(i)) = "v";
    }
    EXPECT_EQ(&documento.seccion("primera"), &primera);
    EXPECT_EQ(&primera.valor("clave"), &valor);
    valor = "cambiado";
    EXPECT_EQ(documento.seccion("primera").valor("clave"), "cambiado");
}

// Past a few entries look-ups go through the index, and past a couple of
// thousand the entries fill blocks of one size: every name is found where it
// was added, in the list and in a copy, and a name never added is not.
TEST(DocumentoIni, ListasLargasEncuentranCadaNombre) {
    DocumentoIni documento;
    SeccionIni& seccion = documento.seccion("larga");
    const int cantidad = 5000;
    for (int i = 0; i < cantidad; ++i) seccion.valor("K" + std::to_string(i)) = std::to_string(i);
    const SeccionIni copia = seccion;
    for (const SeccionIni* lista : {static_cast<const SeccionIni*>(&seccion), &copia}) {
        ASSERT_EQ(lista->tamano(), static_cast<std::size_t>(cantidad));
        int numero = 0;
        for (const auto& par : *lista) {
            const std::string clave = "k" + std::to_string(numero);
            ASSERT_EQ(par.first, "K" + std::to_string(numero));
            ASSERT_EQ(lista->posicion(clave), static_cast<std::size_t>(numero));
            ASSERT_EQ(*lista->buscar(clave), std::to_string(numero));
            ++numero;
        }
        EXPECT_EQ(numero, cantidad);
        EXPECT_FALSE(lista->contiene("k" + std::to_string(cantidad)));
        EXPECT_EQ(lista->posicion("k-1"), SeccionIni::npos);
    }
}

TEST(DocumentoIni, VaciarYCopiar) {
    DocumentoIni documento;
    documento.seccion("a").valor("k") = "1";
    DocumentoIni copia = documento;
    copia.seccion("a").valor("k") = "2";
    copia.seccion("b");
    EXPECT_EQ(documento.seccion("a").valor("k"), "1");
    EXPECT_EQ(documento.tamano(), 1u);
    ASSERT_NE(copia.buscar("b"), nullptr);

    documento.vaciar();
    EXPECT_TRUE(documento.vacia());
    EXPECT_FALSE(documento.contiene("a"));
    documento.seccion("c").valor("x") = "y";
    EXPECT_EQ(documento.begin()->first, "c");
}

}  // namespace
