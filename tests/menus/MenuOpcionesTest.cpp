#include "menus/MenuOpciones.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/AjustesCarpeta.h"
#include "menus/MenuOpcionesManejo.h"

namespace {

// The options screen on its own, worked with injected mouse and keys, frame
// by frame as the game runs it in state 12; its files live in a fresh folder.
class MenuOpcionesTest : public ::testing::Test, protected ManejoMenu {
protected:
    CarpetaTemporal carpeta;
    std::unique_ptr<MenuOpciones> propio;
    float volumenPrevio = 1.0f;

    void SetUp() override {
        ASSERT_FALSE(carpeta.camino.empty());
        volumenPrevio = GetMasterVolume();
        carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
        ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), carpeta.ruta("config.ini")));
        propio = std::make_unique<MenuOpciones>(carpeta.ruta("config.ini"), carpeta.ruta("config_default.ini"));
        menu = propio.get();
        frame = [this] {
            menu->actualizar();
            BeginDrawing();
            menu->dibujar();
            EndDrawing();
        };
        ASSERT_EQ(menu->ajustes, ajustesDeFabrica());
    }

    void TearDown() override { restaurarPantalla(volumenPrevio); }

    static int anchoMonitor() { return GetMonitorWidth(GetCurrentMonitor()); }
    static int altoMonitor() { return GetMonitorHeight(GetCurrentMonitor()); }
};

std::string texto(const MenuOpciones& menu, int opcion) { return menu.elementoOpcion(opcion).texto; }

// ---------------------------------------------------------------- window

TEST_F(MenuOpcionesTest, ResolucionAvanzaConIzquierdoYRetrocedeConDerecho) {
    struct Caso {
        int inicio;
        int boton;
        int esperado;
        int ancho;
        int alto;
        const char* texto;
    };
    const Caso casos[] = {
        {0, MOUSE_BUTTON_LEFT, 1, 800, 600, "Resolution: 800x600"},
        {0, MOUSE_BUTTON_RIGHT, 5, 1920, 1080, "Resolution: 1920x1080"},
        {5, MOUSE_BUTTON_LEFT, 0, 800, 450, "Resolution: 800x450"},
        {3, MOUSE_BUTTON_RIGHT, 2, 900, 600, "Resolution: 900x600"},
        {2, MOUSE_BUTTON_LEFT, 3, 1024, 768, "Resolution: 1024x768"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.inicio) + " -> " + caso.texto);
        menu->ajustes.resolution = caso.inicio;
        clic(OPCION_RESOLUCION, caso.boton);
        esperar();
        EXPECT_EQ(menu->ajustes.resolution, caso.esperado);
        EXPECT_EQ(texto(*menu, OPCION_RESOLUCION), caso.texto);
        EXPECT_EQ(GetScreenWidth(), caso.ancho);
        EXPECT_EQ(GetScreenHeight(), caso.alto);
    }
}

TEST_F(MenuOpcionesTest, ResolucionNoCambiaFueraDelModoVentana) {
    for (int modo : {1, 2}) {
        SCOPED_TRACE(modo);
        menu->ajustes.screenMode = modo;
        clic(OPCION_RESOLUCION);
        clic(OPCION_RESOLUCION, MOUSE_BUTTON_RIGHT);
        EXPECT_EQ(menu->ajustes.resolution, 0);
        EXPECT_EQ(GetScreenWidth(), 800);
        EXPECT_EQ(GetScreenHeight(), 450);
    }
}

TEST_F(MenuOpcionesTest, ModoDeVentanaCiclaYVuelveALaResolucionElegida) {
    clic(OPCION_RESOLUCION);  // 800x600
    struct Paso {
        int modo;
        const char* texto;
        bool completa;
        int ancho;  // 0: the monitor's size
        int alto;
    };
    const Paso pasos[] = {
        {1, "Window mode: Full-screen", true, 0, 0},
        {2, "Window mode: Full-windowed", false, 0, 0},
        {0, "Window mode: Windowed", false, 800, 600},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.texto);
        clic(OPCION_MODO_VENTANA);
        esperar();
        EXPECT_EQ(menu->ajustes.screenMode, paso.modo);
        EXPECT_EQ(texto(*menu, OPCION_MODO_VENTANA), paso.texto);
        EXPECT_EQ(IsWindowFullscreen(), paso.completa);
        EXPECT_EQ(GetScreenWidth(), paso.ancho ? paso.ancho : anchoMonitor());
        EXPECT_EQ(GetScreenHeight(), paso.alto ? paso.alto : altoMonitor());
    }
}

// BACKSPACE brings the windowed mode back into the record but leaves the
// window in full screen; the mode item then follows the real window state
// instead of toggling it the wrong way.
TEST_F(MenuOpcionesTest, TrasRetrocesoEnPantallaCompletaElModoSigueAlEstadoReal) {
    clic(OPCION_MODO_VENTANA);
    esperar();
    ASSERT_TRUE(IsWindowFullscreen());
    teclaFuera(KEY_BACKSPACE);
    esperar();
    EXPECT_EQ(menu->ajustes.screenMode, 0);
    EXPECT_EQ(menu->ajustes.resolution, 2);
    EXPECT_TRUE(IsWindowFullscreen()) << "BACKSPACE does not touch the window";

    clic(OPCION_MODO_VENTANA);
    esperar();
    EXPECT_EQ(menu->ajustes.screenMode, 1);
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), anchoMonitor());

    clic(OPCION_MODO_VENTANA);
    esperar();
    EXPECT_EQ(menu->ajustes.screenMode, 2);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), anchoMonitor());

    clic(OPCION_MODO_VENTANA);
    esperar();
    EXPECT_EQ(menu->ajustes.screenMode, 0);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 900);
    EXPECT_EQ(GetScreenHeight(), 600);
}

// ---------------------------------------------------------------- BACKSPACE

TEST_F(MenuOpcionesTest, RetrocesoRestauraLaFabricaSinCambiarLaVentana) {
    for (int i = 0; i < 3; ++i) clic(OPCION_RESOLUCION);  // 1024x768
    clic(OPCION_VOLUMEN_MAS);
    clic(OPCION_MAPA);
    teclaSobreControl(TECLA_SALTAR_J1, KEY_K);
    ASSERT_EQ(menu->ajustes.teclas[TECLA_SALTAR_J1], KEY_K);
    const Ajustes cambiados = menu->ajustes;

    // Over a control item BACKSPACE is neither assigned nor a restore.
    teclaSobreControl(TECLA_MONEDA, KEY_BACKSPACE);
    EXPECT_EQ(menu->ajustes, cambiados);

    teclaFuera(KEY_BACKSPACE);
    Ajustes fabrica;
    leerAjustes(fabrica, carpeta.ruta("config_default.ini"), carpeta.ruta("config_default.ini"));
    EXPECT_EQ(menu->ajustes, fabrica);
    EXPECT_EQ(menu->ajustes.teclas[TECLA_IZQUIERDA_J1], KEY_Q);
    EXPECT_EQ(menu->elementoControl(TECLA_IZQUIERDA_J1).texto, "Izquierda P1: Q");
    EXPECT_EQ(texto(*menu, OPCION_RESOLUCION), "Resolution: 900x600");
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetScreenHeight(), 768);
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.8f); }
    EXPECT_EQ(carpeta.leer("config_default.ini"), FABRICA_DE_PRUEBA) << "the factory file is only read";
}

// ---------------------------------------------------------------- options

TEST_F(MenuOpcionesTest, CadaOpcionAlternaConSuTexto) {
    struct Caso {
        int opcion;
        int Ajustes::*campo;
        const char* apagada;
        const char* encendida;
    };
    const Caso casos[] = {
        {OPCION_MODO_IA, &Ajustes::iaMode, "IA mode: Original", "IA mode: Dificil"},
        {OPCION_ASPECTO, &Ajustes::altSkins, "Alternative skins: OFF", "Alternative skins: ON"},
        {OPCION_MAPA, &Ajustes::map2d, "Tipo de mapa: 2.5D", "Tipo de mapa: 2D"},
        {OPCION_MUSICA, &Ajustes::muteMusic, "Musica: ON", "Musica: OFF"},
        {OPCION_EFECTOS, &Ajustes::muteEffects, "Efectos de sonido: ON", "Efectos de sonido: OFF"},
        {OPCION_IA_J2, &Ajustes::gameMode, "IA P2: OFF", "IA P2: ON"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.apagada);
        EXPECT_EQ(texto(*menu, caso.opcion), caso.apagada);
        const Ajustes antes = menu->ajustes;
        clic(caso.opcion);
        EXPECT_EQ(menu->ajustes.*caso.campo, 1);
        EXPECT_EQ(texto(*menu, caso.opcion), caso.encendida);
        Ajustes soloEse = antes;
        soloEse.*caso.campo = 1;
        EXPECT_EQ(menu->ajustes, soloEse) << "one click changes one setting";
        clic(caso.opcion);
        EXPECT_EQ(menu->ajustes.*caso.campo, 0);
        EXPECT_EQ(texto(*menu, caso.opcion), caso.apagada);
    }
}

TEST_F(MenuOpcionesTest, MusicaAlternativaEsLaTerceraConElAspectoAlternativo) {
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Musica alternativa: OFF");
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 1);
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Musica alternativa: ON");
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 0);

    clic(OPCION_ASPECTO);
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 2);
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Musica alternativa: ON");
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 0);
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Musica alternativa: OFF");
}

TEST_F(MenuOpcionesTest, VolumenEntreCeroYDiez) {
    EXPECT_EQ(texto(*menu, OPCION_VOLUMEN), "Volumen: 50 %");
    for (int i = 0; i < 7; ++i) clic(OPCION_VOLUMEN_MAS);
    EXPECT_EQ(menu->ajustes.volumen, 10);
    EXPECT_EQ(texto(*menu, OPCION_VOLUMEN), "Volumen: 100 %");
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 1.0f); }
    clic(OPCION_VOLUMEN_MENOS);
    EXPECT_EQ(menu->ajustes.volumen, 9);
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.9f); }
    for (int i = 0; i < 12; ++i) clic(OPCION_VOLUMEN_MENOS);
    EXPECT_EQ(menu->ajustes.volumen, 0);
    EXPECT_EQ(texto(*menu, OPCION_VOLUMEN), "Volumen: 00 %");
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.0f); }

    // The volume text itself is not a button.
    clic(OPCION_VOLUMEN);
    EXPECT_EQ(menu->ajustes.volumen, 0);
}

TEST_F(MenuOpcionesTest, MantenerElBotonActuaUnaSolaVez) {
    const Rectangle zona = menu->elementoOpcion(OPCION_MODO_IA).zona;
    apuntar(zona);
    entrada::pulsarBoton();
    for (int i = 0; i < 5; ++i) {
        apuntar(zona);
        frame();
    }
    EXPECT_EQ(menu->ajustes.iaMode, 1);
    apuntar(zona);
    entrada::soltarBoton();
    frame();
    clic(OPCION_MODO_IA);
    EXPECT_EQ(menu->ajustes.iaMode, 0);
}

// A player clicks where the item is now and lets go where the mouse is: an
// item whose text shrinks or moves when it acts is no longer under the mouse
// at the release, and must still take the next click.
TEST_F(MenuOpcionesTest, CadaClicCuentaAunqueElElementoSeMuevaAlActuar) {
    const auto clicSinReapuntar = [this](int opcion) {
        apuntar(menu->elementoOpcion(opcion).zona);
        entrada::pulsarBoton();
        frame();
        entrada::soltarBoton();
        frame();
    };
    menu->ajustes.volumen = 10;
    for (int esperado : {9, 8, 7}) {
        clicSinReapuntar(OPCION_VOLUMEN_MENOS);
        EXPECT_EQ(menu->ajustes.volumen, esperado);
    }
    for (int esperado : {1, 2, 0, 1}) {
        clicSinReapuntar(OPCION_MODO_VENTANA);
        esperar();
        EXPECT_EQ(menu->ajustes.screenMode, esperado);
    }
}

// The last column and row of pixels of an item belong to it, as on the title.
TEST_F(MenuOpcionesTest, ElBordeDerechoEInferiorDeCadaElementoCuenta) {
    for (int opcion = 0; opcion < NUM_OPCIONES; ++opcion) {
        if (opcion == OPCION_VOLUMEN || opcion == OPCION_RESOLUCION || opcion == OPCION_MODO_VENTANA) continue;
        SCOPED_TRACE("option " + std::to_string(opcion));
        const Ajustes antes = menu->ajustes;
        const Rectangle zona = menu->elementoOpcion(opcion).zona;
        entrada::moverRaton(static_cast<int>(zona.x + zona.width), static_cast<int>(zona.y + zona.height));
        entrada::pulsarBoton();
        frame();
        entrada::soltarBoton();
        frame();
        EXPECT_NE(menu->ajustes, antes);
    }
    for (int control = 0; control < NUM_TECLAS; ++control) {
        const Rectangle zona = menu->elementoControl(control).zona;
        entrada::moverRaton(static_cast<int>(zona.x + zona.width), static_cast<int>(zona.y + zona.height));
        frame();
        EXPECT_EQ(menu->controlSeleccionado, control);
    }
}

// What must stay silent: the rollover sound while the mouse goes from one
// control straight to another, and every sound once effects are off
// (switching them off included).
TEST_F(MenuOpcionesTest, SonidosQueNoSuenan) {
    apuntar(menu->elementoControl(TECLA_IZQUIERDA_J1).zona);
    frame();
    EXPECT_TRUE(menu->bloqueoRollover);
    StopSound(menu->sonidoRollover);
    apuntar(menu->elementoControl(TECLA_DERECHA_J1).zona);
    frame();
    EXPECT_EQ(menu->controlSeleccionado, TECLA_DERECHA_J1);
    EXPECT_FALSE(IsSoundPlaying(menu->sonidoRollover));
    apuntarFuera();
    frame();
    EXPECT_FALSE(menu->bloqueoRollover) << "a frame away from the controls lets it sound again";

    StopSound(menu->sonidoClic);
    clic(OPCION_EFECTOS);
    ASSERT_EQ(menu->ajustes.muteEffects, 1);
    EXPECT_FALSE(IsSoundPlaying(menu->sonidoClic));
    clic(OPCION_MODO_IA);
    clic(OPCION_IA_J2);
    EXPECT_FALSE(IsSoundPlaying(menu->sonidoClic));
    apuntar(menu->elementoControl(TECLA_MONEDA).zona);
    frame();
    EXPECT_FALSE(menu->bloqueoRollover);
    EXPECT_FALSE(IsSoundPlaying(menu->sonidoRollover));
}

// ---------------------------------------------------------------- controls

TEST_F(MenuOpcionesTest, ApuntarYPulsarAsignaLaTecla) {
    const Rectangle zona = menu->elementoControl(TECLA_SALTAR_J2).zona;
    EXPECT_EQ(menu->elementoControl(TECLA_SALTAR_J2).texto, "Saltar P2: W");
    apuntar(zona);
    frame();
    EXPECT_EQ(menu->controlSeleccionado, TECLA_SALTAR_J2);

    // The frame of the key: the item already reads the new key and the footer
    // shows the hints; from the next frame on the prompt is back.
    apuntar(zona);
    entrada::pulsar(KEY_UP);
    frame();
    EXPECT_EQ(menu->ajustes.teclas[TECLA_SALTAR_J2], KEY_UP);
    EXPECT_EQ(menu->elementoControl(TECLA_SALTAR_J2).texto, "Saltar P2: Cursor up");
    EXPECT_EQ(menu->controlSeleccionado, -1);
    entrada::soltar(KEY_UP);
    apuntar(zona);
    frame();
    EXPECT_EQ(menu->controlSeleccionado, TECLA_SALTAR_J2);

    struct Caso {
        int control;
        int tecla;
        int esperada;
    };
    const Caso casos[] = {
        {TECLA_IZQUIERDA_J1, KEY_ENTER, KEY_LEFT},       // ENTER saves instead
        {TECLA_IZQUIERDA_J1, KEY_BACKSPACE, KEY_LEFT},   // and BACKSPACE restores
        {TECLA_IZQUIERDA_J1, KEY_A, KEY_A},              // the same key twice is allowed
        {TECLA_JUGAR_2, KEY_ESCAPE, KEY_ESCAPE},         // even the quit key
        {TECLA_MONEDA, KEY_KP_5, KEY_KP_5},
        {TECLA_ESCUPIR_J1, KEY_RIGHT_CONTROL, KEY_RIGHT_CONTROL},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.control) + " <- " + std::to_string(caso.tecla));
        teclaSobreControl(caso.control, caso.tecla);
        EXPECT_EQ(menu->ajustes.teclas[caso.control], caso.esperada);
    }
    EXPECT_EQ(menu->ajustes.teclas[TECLA_IZQUIERDA_J2], KEY_A);
    EXPECT_EQ(menu->elementoControl(TECLA_JUGAR_2).texto, "Jugar 2P: Esc");
    EXPECT_EQ(menu->elementoControl(TECLA_MONEDA).texto, "Insertar moneda: Keypad 5");
    EXPECT_EQ(menu->elementoControl(TECLA_ESCUPIR_J1).texto, "Escupir P1: Control right");
}

// A key pressed with no control under the mouse assigns nothing; ENTER saves.
TEST_F(MenuOpcionesTest, SinControlBajoElRatonEnterGuardaYLoDemasSeIgnora) {
    teclaSobreControl(TECLA_DERECHA_J1, KEY_L);
    teclaFuera(KEY_M);
    Ajustes esperado = ajustesDeFabrica();
    esperado.teclas[TECLA_DERECHA_J1] = KEY_L;
    EXPECT_EQ(menu->ajustes, esperado);
    Ajustes enArchivo;
    leerAjustes(enArchivo, carpeta.ruta("config.ini"), carpeta.ruta("config_default.ini"));
    EXPECT_EQ(enArchivo, ajustesDeFabrica()) << "nothing saved before ENTER";

    teclaFuera(KEY_ENTER);
    leerAjustes(enArchivo, carpeta.ruta("config.ini"), carpeta.ruta("config_default.ini"));
    EXPECT_EQ(enArchivo, esperado);
}

TEST_F(MenuOpcionesTest, ElementosEnSuSitio) {
    struct Caso {
        Rectangle zona;
        float x;
        float y;
    };
    const MenuOpciones& m = *menu;
    const float volumen = MeasureText("Volumen: 50 %", 20);
    const float guion = MeasureText("-", 20);
    const Caso casos[] = {
        {m.elementoControl(0).zona, 20, 20},     {m.elementoControl(3).zona, 20, 110},
        {m.elementoControl(4).zona, 400, 20},    {m.elementoControl(7).zona, 400, 110},
        {m.elementoControl(8).zona, 20, 170},    {m.elementoControl(9).zona, 286, 170},
        {m.elementoControl(10).zona, 552, 170},  {m.elementoOpcion(OPCION_RESOLUCION).zona, 20, 200},
        {m.elementoOpcion(OPCION_MODO_VENTANA).zona, 400, 200},
        {m.elementoOpcion(OPCION_MODO_IA).zona, 20, 230},
        {m.elementoOpcion(OPCION_ASPECTO).zona, 286, 230},
        {m.elementoOpcion(OPCION_MAPA).zona, 552, 230},
        {m.elementoOpcion(OPCION_MUSICA).zona, 20, 260},
        {m.elementoOpcion(OPCION_MUSICA_ALTERNATIVA).zona, 20, 290},
        {m.elementoOpcion(OPCION_VOLUMEN).zona, 20, 320},
        {m.elementoOpcion(OPCION_VOLUMEN_MENOS).zona, 20 + volumen + guion, 320},
        {m.elementoOpcion(OPCION_VOLUMEN_MAS).zona, 20 + volumen + 3 * guion, 320},
        {m.elementoOpcion(OPCION_EFECTOS).zona, 420, 260},
        {m.elementoOpcion(OPCION_IA_J2).zona, 420, 290},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.x) + "," + std::to_string(caso.y));
        EXPECT_EQ(caso.zona.x, caso.x);
        EXPECT_EQ(caso.zona.y, caso.y);
        EXPECT_EQ(caso.zona.height, 20);
        EXPECT_GT(caso.zona.width, 0);
    }
    EXPECT_EQ(m.elementoControl(0).zona.width, MeasureText("Izquierda P1: Cursor left", 20));
}

// The background's dotted rules fall between the groups of items and its
// corner bubbles stay in the 20-pixel border, at every window size (a plain
// stretch ran the upper rule through the "Musica" row at 1024 x 768 and put
// the bubbles under the first and last lines).
TEST_F(MenuOpcionesTest, ElFondoNoPasaPorDebajoDelTexto) {
    constexpr Color REGLA{30, 50, 150, 255};   // the rules' dots (and the frame line)
    constexpr Color BRILLO{120, 170, 250, 255};  // only the corner bubbles have it
    const auto igual = [](const unsigned char* p, Color c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; };
    for (int i = 0; i < TablaResoluciones::cantidad; ++i) {
        const int W = GetScreenWidth(), H = GetScreenHeight();
        SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
        esperar();
        Image pantalla = LoadImageFromScreen();
        ASSERT_EQ(pantalla.width, W);
        const auto pixel = [&](int x, int y) { return static_cast<const unsigned char*>(pantalla.data) + 4 * (y * W + x); };

        // Rows with a rule dot right of every item, away from the frame.
        int reglaArriba = -1, reglaAbajo = -1;
        for (int y = 20; y < H - 20; ++y) {
            bool punto = false;
            for (int x = W - 60; x < W - 30 && !punto; ++x) punto = igual(pixel(x, y), REGLA);
            if (!punto) continue;
            if (y < H / 2)
                reglaArriba = y;
            else
                reglaAbajo = y;
        }
        EXPECT_GT(reglaArriba, 130) << "below the key table";
        EXPECT_LT(reglaArriba, 170) << "above the coin and start keys";
        EXPECT_GT(reglaAbajo, 340) << "below the volume row";
        EXPECT_LT(reglaAbajo, H - 60) << "above the footer";

        int brillos = 0, fueraDelBorde = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (!igual(pixel(x, y), BRILLO)) continue;
                ++brillos;
                if (x >= 20 && x < W - 20 && y >= 20 && y < H - 20) ++fueraDelBorde;
            }
        }
        EXPECT_GT(brillos, 0) << "the corner bubbles are drawn";
        EXPECT_EQ(fueraDelBorde, 0);
        UnloadImage(pantalla);
        clic(OPCION_RESOLUCION);
    }
}

}  // namespace
