#include "menus/MenuOpciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "comun/Asistencias.h"
#include "comun/Letras.h"
#include "config/AjustesCarpeta.h"
#include "config/Textos.h"
#include "harness/MandoVirtual.h"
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

    void TearDown() override {
        restaurarPantalla(volumenPrevio);
        Textos::usar(Textos::INGLES);
    }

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
        {0, MOUSE_BUTTON_RIGHT, 6, 1280, 800, "Resolution: 1280x800"},
        {5, MOUSE_BUTTON_LEFT, 6, 1280, 800, "Resolution: 1280x800"},
        {6, MOUSE_BUTTON_LEFT, 0, 800, 450, "Resolution: 800x450"},
        {6, MOUSE_BUTTON_RIGHT, 5, 1920, 1080, "Resolution: 1920x1080"},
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
    EXPECT_EQ(menu->elementoControl(TECLA_IZQUIERDA_J1).texto, "Left P1: Q");
    EXPECT_EQ(texto(*menu, OPCION_RESOLUCION), "Resolution: 900x600");
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetScreenHeight(), 768);
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.8f); }
    EXPECT_EQ(carpeta.leer("config_default.ini"), FABRICA_DE_PRUEBA) << "the factory file is only read";
}

// ---------------------------------------------------------------- saving

// A save that cannot be made says so on standard error and keeps the
// settings as they are; the next good save clears the error.
TEST_F(MenuOpcionesTest, GuardadoFallidoLoDiceYNoCambiaNada) {
    clic(OPCION_MAPA);
    const Ajustes cambiados = menu->ajustes;
    const std::string buena = menu->rutaAjustes;
    // Under a file where a folder should be: nothing can be written there.
    menu->rutaAjustes = carpeta.ruta("config_default.ini/config.ini");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(menu->guardar());
    const std::string errores = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errores, "Spumora: could not save \"" + menu->rutaAjustes + "\"\n");
    EXPECT_EQ(menu->errorGuardado, "Could not save config.ini");
    EXPECT_EQ(menu->ajustes, cambiados);
    menu->rutaAjustes = buena;
    EXPECT_TRUE(menu->guardar());
    EXPECT_TRUE(menu->errorGuardado.empty());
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
        {OPCION_MODO_IA, &Ajustes::iaMode, "AI mode: Original", "AI mode: Hard"},
        {OPCION_ASPECTO, &Ajustes::altSkins, "Alternative skins: OFF", "Alternative skins: ON"},
        {OPCION_MAPA, &Ajustes::map2d, "Map style: 2.5D", "Map style: 2D"},
        {OPCION_MUSICA, &Ajustes::muteMusic, "Music: ON", "Music: OFF"},
        {OPCION_EFECTOS, &Ajustes::muteEffects, "Sound effects: ON", "Sound effects: OFF"},
        {OPCION_IA_J2, &Ajustes::gameMode, "AI P2: OFF", "AI P2: ON"},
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
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Alternative music: OFF");
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 1);
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Alternative music: ON");
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 0);

    clic(OPCION_ASPECTO);
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 2);
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Alternative music: ON");
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_EQ(menu->ajustes.altMusic, 0);
    EXPECT_EQ(texto(*menu, OPCION_MUSICA_ALTERNATIVA), "Alternative music: OFF");
}

TEST_F(MenuOpcionesTest, VolumenEntreCeroYDiez) {
    EXPECT_EQ(texto(*menu, OPCION_VOLUMEN), "Volume: 50 %");
    for (int i = 0; i < 7; ++i) clic(OPCION_VOLUMEN_MAS);
    EXPECT_EQ(menu->ajustes.volumen, 10);
    EXPECT_EQ(texto(*menu, OPCION_VOLUMEN), "Volume: 100 %");
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 1.0f); }
    clic(OPCION_VOLUMEN_MENOS);
    EXPECT_EQ(menu->ajustes.volumen, 9);
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.9f); }
    for (int i = 0; i < 12; ++i) clic(OPCION_VOLUMEN_MENOS);
    EXPECT_EQ(menu->ajustes.volumen, 0);
    EXPECT_EQ(texto(*menu, OPCION_VOLUMEN), "Volume: 00 %");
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

// A new window size moves every item: whatever comes under the held button
// does not act, only the press's own item did.
TEST_F(MenuOpcionesTest, UnaPulsacionCambiaUnSoloElemento) {
    for (int i = 1; i < TablaResoluciones::cantidad; ++i) {
        SCOPED_TRACE(i);
        Ajustes esperado = menu->ajustes;
        esperado.resolution = i;
        apuntar(menu->elementoOpcion(OPCION_RESOLUCION).zona);
        entrada::pulsarBoton();
        for (int f = 0; f < 4; ++f) frame();
        entrada::soltarBoton();
        esperar();
        EXPECT_EQ(menu->ajustes, esperado);
        EXPECT_EQ(GetScreenWidth(), TablaResoluciones::de(i).ancho);
    }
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
    EXPECT_EQ(menu->elementoControl(TECLA_SALTAR_J2).texto, "Jump P2: W");
    apuntar(zona);
    frame();
    EXPECT_EQ(menu->controlSeleccionado, TECLA_SALTAR_J2);

    // The frame of the key: the item already reads the new key and the footer
    // shows the hints; from the next frame on the prompt is back.
    apuntar(zona);
    entrada::pulsar(KEY_UP);
    frame();
    EXPECT_EQ(menu->ajustes.teclas[TECLA_SALTAR_J2], KEY_UP);
    EXPECT_EQ(menu->elementoControl(TECLA_SALTAR_J2).texto, "Jump P2: Cursor up");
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
        {TECLA_JUGAR_2, KEY_ESCAPE, KEY_TWO},            // ESC ends the wait instead
        {TECLA_MONEDA, KEY_KP_5, KEY_KP_5},
        {TECLA_ESCUPIR_J1, KEY_RIGHT_CONTROL, KEY_RIGHT_CONTROL},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.control) + " <- " + std::to_string(caso.tecla));
        teclaSobreControl(caso.control, caso.tecla);
        EXPECT_EQ(menu->ajustes.teclas[caso.control], caso.esperada);
    }
    EXPECT_EQ(menu->ajustes.teclas[TECLA_IZQUIERDA_J2], KEY_A);
    EXPECT_EQ(menu->elementoControl(TECLA_JUGAR_2).texto, "Play 2P: 2");
    EXPECT_EQ(menu->elementoControl(TECLA_MONEDA).texto, "Insert coin: Keypad 5");
    EXPECT_EQ(menu->elementoControl(TECLA_ESCUPIR_J1).texto, "Blow P1: Control right");
}

// P pauses the game wherever it plays: a control waiting for its key refuses
// it and says why in the footer, keeps waiting, and takes the next key.
TEST_F(MenuOpcionesTest, PNoSeAsignaYElPieDiceElPorque) {
    const Rectangle zona = menu->elementoControl(TECLA_SALTAR_J1).zona;
    apuntar(zona);
    frame();
    ASSERT_EQ(menu->controlSeleccionado, TECLA_SALTAR_J1);
    apuntar(zona);
    entrada::pulsar(KEY_P);
    frame();
    entrada::soltar(KEY_P);
    EXPECT_EQ(menu->ajustes.teclas[TECLA_SALTAR_J1], KEY_UP);
    EXPECT_EQ(menu->controlSeleccionado, TECLA_SALTAR_J1) << "still waiting";
    ElementoMenu pie[2];
    menu->lineasPie(pie);
    EXPECT_NE(pie[1].texto.find("P pauses the game"), std::string::npos) << pie[1].texto;
    apuntar(zona);
    entrada::pulsar(KEY_W);
    frame();
    entrada::soltar(KEY_W);
    EXPECT_EQ(menu->ajustes.teclas[TECLA_SALTAR_J1], KEY_W);
    EXPECT_TRUE(menu->avisoTecla.empty());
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

// At every window size and in every language the menu fits: every item,
// group title, button and footer line inside the window, no two of them
// overlapping, the font the same for all and no smaller in larger windows,
// and "-" and "+" at least a letter wide and high.
TEST_F(MenuOpcionesTest, ElMenuCabeSinSolaparseEnCadaResolucion) {
    // From the smallest window to the largest.
    std::vector<int> orden;
    for (int i = 0; i < TablaResoluciones::cantidad; ++i) orden.push_back(i);
    std::sort(orden.begin(), orden.end(), [](int a, int b) {
        const Resolucion &ra = TablaResoluciones::de(a), &rb = TablaResoluciones::de(b);
        return ra.ancho * ra.alto < rb.ancho * rb.alto;
    });
    for (int idioma = 0; idioma < Textos::NUM_IDIOMAS; ++idioma) {
    Textos::usar(idioma);
    SCOPED_TRACE(Textos::codigo(idioma));
    int tamanoAnterior = 0;
    for (int i : orden) {
        const Resolucion& r = TablaResoluciones::de(i);
        menu->ajustes.resolution = i;
        aplicarModoVentana(0, i);
        esperar();
        ASSERT_EQ(GetScreenWidth(), r.ancho);
        SCOPED_TRACE(r.etiqueta);
        const DisenoOpciones& d = menu->diseno();
        // Text is drawn at whole multiples of the game's font: at least its
        // own size, and never a smaller multiple in a larger window.
        EXPECT_GE(Letras::escala(d.tamano), tamanoAnterior) << "a larger window never gets smaller text";
        tamanoAnterior = Letras::escala(d.tamano);

        std::vector<ElementoMenu> todos;
        for (int f = 0; f < MenuOpciones::NUM_FILAS; ++f) todos.push_back(menu->elementoFila(f));
        for (int g = 0; g < NUM_GRUPOS; ++g) todos.push_back(menu->elementoGrupo(g));
        for (int o : {OPCION_VOLUMEN_MENOS, OPCION_VOLUMEN_MAS}) {
            const ElementoMenu b = menu->elementoOpcion(o);
            EXPECT_GE(b.zona.width, Letras::medir("W", d.tamano));
            EXPECT_GE(b.zona.height, d.tamano);
            todos.push_back(b);
        }
        ElementoMenu pie[2];
        menu->lineasPie(pie);
        todos.push_back(pie[0]);
        todos.push_back(pie[1]);
        // The longest prompt of all, the coin key's.
        apuntar(menu->elementoControl(TECLA_MONEDA).zona);
        frame();
        ASSERT_EQ(menu->controlSeleccionado, TECLA_MONEDA);
        menu->lineasPie(pie);
        EXPECT_EQ(pie[0].texto, Textos::texto("opciones.aviso_tecla") + " " + Textos::texto("opciones.moneda"));
        todos.push_back(pie[0]);
        apuntarFuera();
        frame();

        for (std::size_t a = 0; a < todos.size(); ++a) {
            const Rectangle& z = todos[a].zona;
            SCOPED_TRACE(todos[a].texto);
            EXPECT_GE(z.x, 0);
            EXPECT_GE(z.y, 0);
            EXPECT_LE(z.x + z.width, r.ancho);
            EXPECT_LE(z.y + z.height, r.alto);
            EXPECT_GE(z.width, Letras::medir(todos[a].texto.c_str(), d.tamano) * (todos[a].texto.size() > 1))
                << "the text fits its item";
            // The two prompts share the footer's first line.
            for (std::size_t b = a + 1; b < todos.size(); ++b) {
                if (a == todos.size() - 3 && b == todos.size() - 1) continue;
                EXPECT_FALSE(CheckCollisionRecs(z, todos[b].zona)) << todos[b].texto;
            }
        }
    }
    }
    Textos::usar(Textos::INGLES);
}

// The background's bubbles, sparkles and block row show at every window
// size, and none of them runs under a text, a focus bar or a button.
TEST_F(MenuOpcionesTest, ElFondoNoPasaPorDebajoDelTexto) {
    // ring and highlight colours of the bubbles and sparkles, and the blocks
    const Color ADORNOS[] = {{120, 170, 250, 255}, {170, 240, 250, 255}, {200, 150, 250, 255}, {255, 190, 225, 255},
                             {50, 200, 210, 255},  {244, 244, 250, 255}, {255, 244, 150, 255}, {250, 110, 190, 255}};
    const auto adorno = [&](const unsigned char* p) {
        for (const Color& c : ADORNOS)
            if (p[0] == c.r && p[1] == c.g && p[2] == c.b) return true;
        return false;
    };
    for (int i = 0; i < TablaResoluciones::cantidad; ++i) {
        aplicarModoVentana(0, i);
        esperar();
        const int W = GetScreenWidth(), H = GetScreenHeight();
        SCOPED_TRACE(std::to_string(W) + "x" + std::to_string(H));
        std::vector<Rectangle> zonas;
        for (int fila = 0; fila < MenuOpciones::NUM_FILAS; ++fila) zonas.push_back(menu->elementoFila(fila).zona);
        for (int g = 0; g < NUM_GRUPOS; ++g) zonas.push_back(menu->elementoGrupo(g).zona);
        for (int o : {OPCION_VOLUMEN_MENOS, OPCION_VOLUMEN_MAS}) zonas.push_back(menu->elementoOpcion(o).zona);
        ElementoMenu pie[2];
        for (int k = 0, n = menu->lineasPie(pie); k < n; ++k) zonas.push_back(pie[k].zona);
        Image pantalla = LoadImageFromScreen();
        ASSERT_EQ(pantalla.width, W);
        const auto pixel = [&](int x, int y) { return static_cast<const unsigned char*>(pantalla.data) + 4 * (y * W + x); };
        int adornos = 0, bajoTexto = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (!adorno(pixel(x, y))) continue;
                ++adornos;
                for (const Rectangle& z : zonas)
                    if (CheckCollisionPointRec({x + 0.5f, y + 0.5f}, z)) {
                        ++bajoTexto;
                        break;
                    }
            }
        EXPECT_GT(adornos, 0) << "the background picture is drawn";
        EXPECT_EQ(bajoTexto, 0);
        UnloadImage(pantalla);
    }
}

}  // namespace

// ---------------------------------------------------------------- pad alone

// With nothing but a pad: the d-pad reaches the language and the flashes, A
// and Right change them (the language at once), Start saves and leaves as
// ENTER does; B leaves as ESC does, with everything back as it was.
TEST_F(MenuOpcionesTest, UnMandoSoloCambiaIdiomaYDestellosYGuardaConStartOSaleConB) {
    SalidaOpciones salida = OPCIONES_SIGUE;
    frame = [this, &salida] {
        const SalidaOpciones s = menu->actualizar();
        if (s != OPCIONES_SIGUE) salida = s;
        BeginDrawing();
        menu->dibujar();
        EndDrawing();
    };
    MandoVirtual mando;
    ASSERT_TRUE(IsGamepadAvailable(0));
    apuntarFuera();
    frame();
    const auto boton = [&](int codigo) {
        mando.pulsar(codigo);
        ventana::frameVacio();
        frame();
        mando.soltar(codigo);
        ventana::frameVacio();
        frame();
    };
    const auto irA = [&](int opcion) {
        const int fila = MenuOpciones::filaDeOpcionMenu(opcion);
        for (int pasos = 0; menu->foco != fila && pasos < MenuOpciones::NUM_FILAS; ++pasos)
            boton(GAMEPAD_BUTTON_LEFT_FACE_DOWN);
        ASSERT_EQ(menu->foco, fila);
    };
    menu->abrir();
    irA(OPCION_IDIOMA);
    boton(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(menu->ajustes.idioma, Textos::ESPANOL);
    EXPECT_EQ(texto(*menu, OPCION_IDIOMA), "Idioma: Español") << "the screen speaks the new language at once";
    irA(OPCION_DESTELLOS);
    boton(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(menu->ajustes.destellos, DESTELLOS_SUAVES);
    EXPECT_EQ(texto(*menu, OPCION_DESTELLOS), "Destellos: Suaves");
    EXPECT_EQ(salida, OPCIONES_SIGUE);
    boton(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_EQ(salida, OPCIONES_GUARDADAS);
    Ajustes enArchivo;
    leerAjustes(enArchivo, carpeta.ruta("config.ini"), carpeta.ruta("config_default.ini"));
    EXPECT_EQ(enArchivo, menu->ajustes);
    EXPECT_EQ(enArchivo.idioma, Textos::ESPANOL);

    // Back in, a change, then B: nothing kept, nothing saved.
    salida = OPCIONES_SIGUE;
    menu->abrir();
    irA(OPCION_IDIOMA);
    boton(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    ASSERT_EQ(Textos::actual(), Textos::INGLES);
    boton(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    EXPECT_EQ(salida, OPCIONES_DESCARTADAS);
    EXPECT_EQ(menu->ajustes, enArchivo);
    EXPECT_EQ(Textos::actual(), Textos::ESPANOL);
    Textos::usar(Textos::INGLES);
}

// A pad button that waits for its new button takes Start or B like any
// other, instead of leaving the screen.
TEST_F(MenuOpcionesTest, UnBotonQueEsperaTomaStartYBSinSalir) {
    SalidaOpciones salida = OPCIONES_SIGUE;
    frame = [this, &salida] {
        const SalidaOpciones s = menu->actualizar();
        if (s != OPCIONES_SIGUE) salida = s;
        BeginDrawing();
        EndDrawing();
    };
    MandoVirtual mando;
    ASSERT_TRUE(IsGamepadAvailable(0));
    apuntarFuera();
    frame();
    for (int codigo : {GAMEPAD_BUTTON_MIDDLE_RIGHT, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT}) {
        menu->foco = 0;
        while (MenuOpciones::botonDeFila(menu->foco) != BOTON_SALTAR_J1) ++menu->foco;
        tecla(KEY_SPACE);
        ASSERT_TRUE(menu->esperandoTecla);
        mando.pulsar(codigo);
        ventana::frameVacio();
        frame();
        mando.soltar(codigo);
        ventana::frameVacio();
        frame();
        EXPECT_EQ(menu->ajustes.botones[BOTON_SALTAR_J1], codigo);
        EXPECT_EQ(salida, OPCIONES_SIGUE);
    }
}
