#include "menus/Pistas.h"

#include <gtest/gtest.h>

#include <string>

#include "comun/FamiliaMando.h"
#include "config/Textos.h"
#include "harness/Entrada.h"
#include "harness/MandoVirtual.h"
#include "harness/Ventana.h"
#include "menus/MenuPrincipal.h"

namespace {

// A pad of each family by its USB identity, as SDL reads it.
struct PadDePrueba {
    unsigned short vendedor, producto;
    const char* nombre;
    FamiliaMando familia;
};
constexpr PadDePrueba PADS[] = {
    {0x045e, 0x028e, "Pad de prueba L", FAMILIA_LETRAS},
    {0x054c, 0x09cc, "Pad de prueba F", FAMILIA_FORMAS},
    {0x057e, 0x2009, "Pad de prueba C", FAMILIA_LETRAS_CAMBIADAS},
};

}  // namespace

// Each family is told by SDL's controller type of the pad in hand; with no
// pad the prompts name keys only.
TEST(Pistas, CadaMandoVirtualMuestraSuFamilia) {
    ASSERT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(familiaEnUso(), FAMILIA_NINGUNA);
    const Ajustes a = ajustesDeFabrica();
    EXPECT_EQ(textoPista(pistaDe(PISTA_MONEDA, a, familiaEnUso())), "5");
    for (const PadDePrueba& p : PADS) {
        SCOPED_TRACE(p.nombre);
        MandoVirtual mando(p.vendedor, p.producto, p.nombre);
        ASSERT_TRUE(IsGamepadAvailable(0));
        EXPECT_EQ(familiaDelMando(0), p.familia);
        EXPECT_EQ(familiaEnUso(), p.familia);
        const Pista saltar = pistaDe(PISTA_SALTAR, a, familiaEnUso());
        EXPECT_EQ(saltar.familia, p.familia);
        EXPECT_EQ(saltar.boton, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
        EXPECT_GE(columnaGlifo(saltar.boton), 0) << "the jump button has its picture";
    }
    ventana::frameVacio();
    EXPECT_EQ(familiaEnUso(), FAMILIA_NINGUNA) << "unplugged, back to keys";
}

// In a browser only the pad's name is known; the USB vendor in it decides.
TEST(Pistas, LaFamiliaSaleDelNombreQueDaElNavegador) {
    struct Caso {
        const char* nombre;
        FamiliaMando familia;
    };
    const Caso casos[] = {
        {"054c-09cc-Wireless Controller", FAMILIA_FORMAS},
        {"Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)", FAMILIA_FORMAS},
        {"057e-2009-Pro Controller", FAMILIA_LETRAS_CAMBIADAS},
        {"Pro Controller (STANDARD GAMEPAD Vendor: 057E Product: 2009)", FAMILIA_LETRAS_CAMBIADAS},
        {"045e-028e-Controller", FAMILIA_LETRAS},
        {"", FAMILIA_LETRAS},
    };
    for (const Caso& c : casos) EXPECT_EQ(familiaDeNombre(c.nombre), c.familia) << c.nombre;
}

// The title's hint line names the keys of the settings: a remapped coin key
// shows remapped, the starts appear with their credits, and a pad in hand
// adds its buttons.
TEST(Pistas, ElTituloNombraLasTeclasAjustadas) {
    Textos::usar(Textos::INGLES);
    MenuPrincipal titulo(10, 70);
    Ajustes a = ajustesDeFabrica();
    a.teclas[TECLA_MONEDA] = KEY_F2;
    EXPECT_EQ(titulo.textoPistas(a, 0, FAMILIA_NINGUNA, 0), "COIN F2   OPTIONS O");
    EXPECT_EQ(titulo.textoPistas(a, 1, FAMILIA_NINGUNA, 0), "COIN F2   1 PLAYER 1   OPTIONS O");
    a.teclas[TECLA_JUGAR_2] = KEY_KP_2;
    EXPECT_EQ(titulo.textoPistas(a, 2, FAMILIA_FORMAS, 0),
              "COIN F2 / Share   1 PLAYER 1 / Options   2 PLAYERS Keypad 2 / Options   OPTIONS O / Triangle");
    EXPECT_EQ(titulo.textoPistas(a, 1, FAMILIA_LETRAS_CAMBIADAS, 0), "COIN F2 / -   1 PLAYER 1 / +   OPTIONS O / Y");
    Textos::usar(Textos::ESPANOL);
    EXPECT_EQ(titulo.textoPistas(a, 1, FAMILIA_NINGUNA, 0), "MONEDA F2   1 JUGADOR 1   OPCIONES O");
    Textos::usar(Textos::INGLES);
}

// Escape on the title asks first; a second press within two seconds quits,
// a later one asks again.
TEST(Pistas, EscapeEnElTituloPreguntaAntesDeSalir) {
    struct Caso {
        double primera, segunda;
        bool sale;
    };
    const Caso casos[] = {{10.0, 10.5, true}, {10.0, 11.99, true}, {10.0, 12.0, false}, {10.0, 30.0, false}};
    for (const Caso& c : casos) {
        MenuPrincipal titulo(10, 70);
        EXPECT_FALSE(titulo.escapeSale(c.primera));
        EXPECT_TRUE(titulo.confirmandoSalida(c.primera));
        EXPECT_EQ(titulo.textoPistas(ajustesDeFabrica(), 0, FAMILIA_NINGUNA, c.primera), "PRESS ESC AGAIN TO QUIT");
        EXPECT_EQ(titulo.escapeSale(c.segunda), c.sale) << c.primera << " then " << c.segunda;
        if (!c.sale) {
            EXPECT_TRUE(titulo.confirmandoSalida(c.segunda)) << "a late press asks again";
        }
    }
}

// O on the keyboard and Y on a pad ask for the options, unless the settings
// gave them to the coin or a start.
TEST(Pistas, OYElBotonYPidenLasOpciones) {
    const Ajustes fabrica = ajustesDeFabrica();
    const auto pideConTecla = [](const Ajustes& a) {
        entrada::pulsar(KEY_O);
        const bool pide = MenuPrincipal::opcionesPedidas(a);
        entrada::soltar(KEY_O);
        ventana::frameVacio();
        return pide;
    };
    EXPECT_FALSE(MenuPrincipal::opcionesPedidas(fabrica));
    EXPECT_TRUE(pideConTecla(fabrica));
    Ajustes monedaEnO = fabrica;
    monedaEnO.teclas[TECLA_MONEDA] = KEY_O;
    EXPECT_FALSE(pideConTecla(monedaEnO));

    MandoVirtual mando;
    ASSERT_TRUE(IsGamepadAvailable(0));
    const auto pideConBoton = [&](const Ajustes& a) {
        mando.pulsar(GAMEPAD_BUTTON_RIGHT_FACE_UP);
        ventana::frameVacio();
        const bool pide = MenuPrincipal::opcionesPedidas(a);
        mando.soltar(GAMEPAD_BUTTON_RIGHT_FACE_UP);
        ventana::frameVacio();
        return pide;
    };
    EXPECT_TRUE(pideConBoton(fabrica));
    Ajustes startEnY = fabrica;
    startEnY.botones[BOTON_START_J1] = GAMEPAD_BUTTON_RIGHT_FACE_UP;
    EXPECT_FALSE(pideConBoton(startEnY));
}

// For a person to look at: tests/out/titulo_pistas_en.png and _es.png, the
// title at 800 × 450 with a credit, a pad of the shapes family and the
// hints; titulo_salir_es.png with the question Escape asks.
TEST(Pistas, CapturasDelTituloConSusPistas) {
    MenuPrincipal titulo(10, 70);
    Ajustes a = ajustesDeFabrica();
    for (int idioma = 0; idioma < Textos::NUM_IDIOMAS; ++idioma) {
        Textos::usar(idioma);
        BeginDrawing();
        ClearBackground(BLACK);
        titulo.actualizar(2);
        titulo.dibujar();
        titulo.dibujarPistas(a, 2, FAMILIA_FORMAS, 0);
        EndDrawing();
        ventana::guardarCaptura(std::string("titulo_pistas_") + Textos::codigo(idioma));
    }
    titulo.escapeSale(GetTime());
    BeginDrawing();
    ClearBackground(BLACK);
    titulo.dibujar();
    titulo.dibujarPistas(a, 0, FAMILIA_NINGUNA, GetTime());
    EndDrawing();
    ventana::guardarCaptura("titulo_salir_es");
    Textos::usar(Textos::INGLES);
}

// The pause card and the score line name the keys of the settings too.
TEST(Pistas, LaPausaYElMarcadorNombranSusTeclas) {
    Textos::usar(Textos::INGLES);
    Ajustes a = ajustesDeFabrica();
    a.teclas[TECLA_MONEDA] = KEY_KP_5;
    a.teclas[TECLA_JUGAR_2] = KEY_F3;
    EXPECT_EQ(textoLinea(lineaPausa(a, FAMILIA_NINGUNA)), "CONTINUE P   QUIT TO TITLE Q");
    EXPECT_EQ(textoLinea(lineaPausa(a, FAMILIA_LETRAS)), "CONTINUE P / Start   QUIT TO TITLE Q / Back");
    EXPECT_EQ(pistaMarcador(a, 0, FAMILIA_NINGUNA), "COIN Keypad 5");
    EXPECT_EQ(pistaMarcador(a, 1, FAMILIA_NINGUNA), "JOIN F3");
    Textos::usar(Textos::ESPANOL);
    EXPECT_EQ(textoLinea(lineaPausa(a, FAMILIA_NINGUNA)), "SEGUIR P   SALIR AL TÍTULO Q");
    EXPECT_EQ(pistaMarcador(a, 0, FAMILIA_NINGUNA), "MONEDA Numérico 5");
    Textos::usar(Textos::INGLES);
}
