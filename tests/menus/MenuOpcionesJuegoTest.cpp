// The options screen inside the real game: start-up reads the settings and
// sizes the window, ENTER saves and hands the settings to the game's objects,
// and a new start finds them again.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "config/AjustesCarpeta.h"
#include "config/Textos.h"
#include "main/Juego.h"
#include "menus/MenuOpcionesManejo.h"

namespace {

class OpcionesEnElJuego : public ::testing::Test, protected ManejoMenu {
protected:
    CarpetaDeJuego carpeta;
    std::unique_ptr<Juego> juego;
    float volumenPrevio = 1.0f;

    void SetUp() override {
        ASSERT_FALSE(carpeta.camino.empty());
        volumenPrevio = GetMasterVolume();
        carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
        frame = [this] { juego->paso(); };
    }

    void TearDown() override {
        juego.reset();
        restaurarPantalla(volumenPrevio);
    }

    // A new game object, as at a start of the program, on its title screen.
    void arrancarEnTitulo() {
        juego.reset();
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
        menu = &juego->opciones;
    }
    // The same, shown its options screen.
    void arrancar() {
        arrancarEnTitulo();
        juego->estadoJuego = ESTADO_OPCIONES;
    }

    // A left click on the title's options button.
    void clicEnBotonDeOpciones() {
        apuntar(juego->menuPrincipal.boton(GetScreenHeight()));
        entrada::pulsarBoton();
        frame();
        entrada::soltarBoton();
        frame();
    }

    // From the title: a coin and the 1P key, then frames until player 1 has
    // flown in and stands on the floor.
    void empezarPartidaDeUnJugador() {
        tecla(juego->creditos.teclaMoneda);
        tecla(juego->teclaJugar1);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        const Jugador& j1 = juego->jugador1;
        for (int i = 0; i < 600 && (j1.entrada != 0 || j1.enAire); ++i) frame();
        ASSERT_EQ(j1.entrada, 0);
        ASSERT_FALSE(j1.enAire);
    }
    // How far player 1 walks while a key is held for a few frames.
    float pasosCon(int codigo) {
        const float x = juego->jugador1.destino.x;
        entrada::pulsar(codigo);
        for (int i = 0; i < 5; ++i) frame();
        entrada::soltar(codigo);
        frame();
        return juego->jugador1.destino.x - x;
    }

    // Saved under the repository's tests/out, not in the game's folder.
    void capturar(const std::string& nombre) {
        std::filesystem::current_path(carpeta.anterior);
        ventana::guardarCaptura(nombre);
        std::filesystem::current_path(carpeta.camino);
    }

    void enter() {
        apuntarFuera();
        entrada::pulsar(KEY_ENTER);
        frame();
        entrada::soltar(KEY_ENTER);
    }
};

TEST_F(OpcionesEnElJuego, CambiosGuardadosConEnterSiguenEnElSiguienteArranque) {
    const std::string record = "; the player's file\r\n[score]\r\nhigh_score = 4321\r\n";
    carpeta.escribir("config.ini", record);
    arrancarEnTitulo();
    ASSERT_EQ(juego->opciones.ajustes.resolution, 2) << "config.ini has no settings: the factory file's";
    ASSERT_EQ(GetScreenWidth(), 900);
    ASSERT_TRUE(juego->mapa.estiloPlano);
    esperar();
    clicEnBotonDeOpciones();
    ASSERT_EQ(juego->estadoJuego, ESTADO_OPCIONES);

    clic(OPCION_RESOLUCION);  // 1024x768
    clic(OPCION_MAPA);        // 2.5D
    teclaSobreControl(TECLA_IZQUIERDA_J1, KEY_J);
    EXPECT_TRUE(juego->mapa.estiloPlano) << "the map follows only after ENTER";
    enter();
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_FALSE(juego->mapa.estiloPlano);
    const std::string guardado = carpeta.leer("config.ini");
    EXPECT_EQ(guardado.rfind(record, 0), 0u) << guardado;
    EXPECT_NE(guardado.find("[P1]\r\nleft=74\r\n"), std::string::npos) << guardado;

    // The next start, from a window of another size.
    juego.reset();
    ventana::restaurarTamano();
    arrancarEnTitulo();
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetScreenHeight(), 768);
    EXPECT_FALSE(juego->mapa.estiloPlano);
    EXPECT_FALSE(juego->marco.estiloPlano);
    EXPECT_EQ(juego->opciones.ajustes.teclas[TECLA_IZQUIERDA_J1], KEY_J);
    EXPECT_EQ(juego->opciones.elementoControl(TECLA_IZQUIERDA_J1).texto, "Left P1: J");

    // In play, player 1 walks left with J and no longer with the old key.
    esperar();
    empezarPartidaDeUnJugador();
    EXPECT_EQ(pasosCon(KEY_Q), 0) << "the factory left key of the tests";
    EXPECT_LT(pasosCon(KEY_J), -5);
}

TEST_F(OpcionesEnElJuego, ElArranqueDaALaVentanaSuTamanoYSuModo) {
    const int monitorAncho = GetMonitorWidth(GetCurrentMonitor());
    const int monitorAlto = GetMonitorHeight(GetCurrentMonitor());
    struct Caso {
        const char* pantalla;
        bool completa;
        int ancho;
        int alto;
    };
    const Caso casos[] = {
        {"[screen]\nscreen_mode=0\nresolution=3\n", false, 1024, 768},
        {"[screen]\nscreen_mode=1\nresolution=3\n", true, monitorAncho, monitorAlto},
        {"[screen]\nscreen_mode=2\nresolution=3\n", false, monitorAncho, monitorAlto},
        {"[screen]\nscreen_mode=0\nresolution=99\n", false, 900, 600},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        carpeta.escribir("config.ini", caso.pantalla);
        arrancar();
        esperar();
        EXPECT_EQ(IsWindowFullscreen(), caso.completa);
        EXPECT_EQ(GetScreenWidth(), caso.ancho);
        EXPECT_EQ(GetScreenHeight(), caso.alto);
        juego.reset();
        restaurarPantalla(volumenPrevio);
    }
}

TEST_F(OpcionesEnElJuego, EnterEntregaLasTeclasDeSaltoALasPompas) {
    ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), RUTA_AJUSTES));
    arrancar();
    EXPECT_EQ(juego->jugador1.teclas.saltar, KEY_UP);
    EXPECT_EQ(juego->jugador2.teclas.saltar, KEY_W);
    teclaSobreControl(TECLA_SALTAR_J1, KEY_RIGHT_SHIFT);
    teclaSobreControl(TECLA_SALTAR_J2, KEY_TAB);
    EXPECT_EQ(juego->jugador1.teclas.saltar, KEY_UP) << "the game gets new keys with ENTER";
    enter();
    EXPECT_EQ(juego->jugador1.teclas.saltar, KEY_RIGHT_SHIFT);
    EXPECT_EQ(juego->jugador2.teclas.saltar, KEY_TAB);
}

// "IA P2" hands player 2 to the computer when the screen is left, and back.
TEST_F(OpcionesEnElJuego, EnterEntregaElJugadorDosALaMaquina) {
    ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), RUTA_AJUSTES));
    arrancar();
    EXPECT_FALSE(juego->jugador2.controladoPorIA);
    clic(OPCION_IA_J2);
    EXPECT_FALSE(juego->jugador2.controladoPorIA) << "only after ENTER";
    enter();
    EXPECT_TRUE(juego->jugador2.controladoPorIA);
    EXPECT_FALSE(juego->jugador1.controladoPorIA);
    juego->estadoJuego = ESTADO_OPCIONES;
    clic(OPCION_IA_J2);
    enter();
    EXPECT_FALSE(juego->jugador2.controladoPorIA);
}

TEST_F(OpcionesEnElJuego, EnterEntregaElSonidoYLaMusicaAlMapaYAlMundo) {
    ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), RUTA_AJUSTES));
    arrancar();
    const MusicaNivel& musica = juego->mapa.musica;
    EXPECT_FALSE(musica.musicaApagada);
    EXPECT_FALSE(musica.sonidoApagado);
    EXPECT_FALSE(juego->mundo->silenciarEfectos);
    EXPECT_EQ(musica.variante, 0);

    clic(OPCION_MUSICA);
    clic(OPCION_EFECTOS);
    clic(OPCION_ASPECTO);
    clic(OPCION_MUSICA_ALTERNATIVA);
    EXPECT_FALSE(musica.musicaApagada);
    EXPECT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
    enter();
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_TRUE(musica.musicaApagada);
    EXPECT_TRUE(musica.sonidoApagado);
    EXPECT_TRUE(juego->mundo->silenciarEfectos);
    EXPECT_EQ(musica.variante, 2);

    // The screen keeps its values between visits.
    juego->estadoJuego = ESTADO_OPCIONES;
    clic(OPCION_ASPECTO);
    enter();
    EXPECT_EQ(musica.variante, 2) << "alt_music stays 2 once chosen with the skins";
    juego->estadoJuego = ESTADO_OPCIONES;
    clic(OPCION_MUSICA_ALTERNATIVA);
    clic(OPCION_MUSICA_ALTERNATIVA);
    enter();
    EXPECT_EQ(musica.variante, 1);
}

// ENTER saves and leaves even with a control under the mouse (it is never
// assigned), and even where the file cannot be written.
TEST_F(OpcionesEnElJuego, EnterSobreUnControlOSinPoderEscribirTambienSale) {
    const std::string original = "[score]\r\nhigh_score=77\r\n[p1]\r\nleft=263\r\n";
    carpeta.escribir("config.ini", original);
    arrancar();
    teclaSobreControl(TECLA_SALTAR_J1, KEY_H);
    apuntar(juego->opciones.elementoControl(TECLA_SALTAR_J1).zona);
    entrada::pulsar(KEY_ENTER);
    frame();
    entrada::soltar(KEY_ENTER);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->opciones.ajustes.teclas[TECLA_SALTAR_J1], KEY_H);
    Ajustes enArchivo;
    leerAjustes(enArchivo, RUTA_AJUSTES);
    EXPECT_EQ(enArchivo, juego->opciones.ajustes);

    const std::string antes = carpeta.leer("config.ini");
    juego->estadoJuego = ESTADO_OPCIONES;
    clic(OPCION_MODO_IA);
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit anterior = limite;
    limite.rlim_cur = 0;
    auto senalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    enter();
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senalAnterior);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(carpeta.leer("config.ini"), antes);

    // Said on the screen for a few seconds; the new setting is in effect all
    // the same (the factory file's IA_mode=1 was clicked to 0).
    EXPECT_EQ(juego->aviso[0], "Could not save config.ini");
    EXPECT_EQ(juego->opciones.ajustes.iaMode, 0);
    EXPECT_EQ(juego->partida.modoEnemigos, 0);
    capturar("aviso_guardado_fallido");
    for (int i = 0; i < Juego::FRAMES_AVISO - 2; ++i) frame();
    EXPECT_GT(juego->framesAviso, 0);
    frame();
    frame();
    EXPECT_EQ(juego->framesAviso, 0);
}

TEST_F(OpcionesEnElJuego, SinConfigIniEnterLoCreaConLosValoresDeFabrica) {
    arrancar();
    EXPECT_FALSE(carpeta.existe("config.ini"));
    enter();
    ASSERT_TRUE(carpeta.existe("config.ini"));
    Ajustes enArchivo;
    leerAjustes(enArchivo, RUTA_AJUSTES, "no_existe.ini");
    Ajustes fabrica;
    leerAjustes(fabrica, RUTA_AJUSTES_FABRICA);
    EXPECT_EQ(enArchivo, fabrica);
}

// Without the mouse: Down through every item, Space and a new key on each
// key control (F11 is the full screen's and no control's), Space and ESC on
// each pad button (a pad's own test changes them), Right on each setting;
// ENTER saves, and the next start has every change in effect.
TEST_F(OpcionesEnElJuego, SoloConElTecladoCadaOpcionCambiaSeGuardaYSigueAlArrancar) {
    ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), RUTA_AJUSTES));
    arrancar();
    esperar();
    ASSERT_EQ(juego->opciones.foco, 0);
    int nuevaTecla = KEY_F1;
    for (int fila = 0; fila < MenuOpciones::NUM_FILAS; ++fila) {
        const std::string antes = juego->opciones.elementoFila(fila).texto;
        SCOPED_TRACE(antes);
        ASSERT_EQ(juego->opciones.foco, fila);
        const int control = MenuOpciones::teclaDeFila(fila), boton = MenuOpciones::botonDeFila(fila);
        if (control >= 0) {
            tecla(KEY_SPACE);
            EXPECT_EQ(juego->opciones.controlSeleccionado, control) << "waits for the key";
            tecla(nuevaTecla);
            EXPECT_EQ(juego->opciones.controlSeleccionado, -1);
            nuevaTecla = nuevaTecla == KEY_F10 ? KEY_F12 : nuevaTecla + 1;
        } else if (boton >= 0) {
            tecla(KEY_SPACE);
            EXPECT_EQ(juego->opciones.botonSeleccionado, boton) << "waits for the pad";
            tecla(KEY_A);
            EXPECT_EQ(juego->opciones.botonSeleccionado, boton) << "a key is no pad button";
            tecla(KEY_ESCAPE);
            EXPECT_EQ(juego->opciones.botonSeleccionado, -1);
            EXPECT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
            tecla(KEY_DOWN);
            continue;
        } else {
            tecla(KEY_RIGHT);
        }
        EXPECT_NE(juego->opciones.elementoFila(fila).texto, antes);
        tecla(KEY_DOWN);
    }
    EXPECT_EQ(juego->opciones.foco, 0) << "Down from the last item wraps round";
    EXPECT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
    const Ajustes cambiados = juego->opciones.ajustes;
    EXPECT_EQ(cambiados.teclas[TECLA_JUGAR_2], KEY_F12);
    EXPECT_EQ(cambiados.screenMode, 1);
    EXPECT_EQ(cambiados.volumen, 6);
    enter();
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);

    juego.reset();
    if (IsWindowFullscreen()) ToggleFullscreen();
    ventana::restaurarTamano();
    arrancarEnTitulo();
    esperar();
    Ajustes esperados = cambiados;
    esperados.altMusic = 2;  // the alternative music read beside the alternative skins
    EXPECT_EQ(juego->opciones.ajustes, esperados);
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(juego->jugador1.teclas.izquierda, KEY_F1);
    EXPECT_EQ(juego->jugador2.teclas.soplar, KEY_F8);
    EXPECT_EQ(juego->jugador1.teclas.saltar, KEY_F3);
    EXPECT_EQ(juego->creditos.teclaMoneda, KEY_F9);
    EXPECT_EQ(juego->teclaJugar1, KEY_F10);
    EXPECT_EQ(juego->partida.modoEnemigos, 1);
    EXPECT_TRUE(juego->mapa.estiloPlano);
    EXPECT_TRUE(juego->jugador2.controladoPorIA);
    EXPECT_TRUE(juego->jugador1.aspectoAlternativo);
    EXPECT_TRUE(juego->mapa.musica.musicaApagada);
    EXPECT_TRUE(juego->mundo->silenciarEfectos);
}

// ESC leaves without saving: the file stays byte for byte, and the window,
// the volume and every setting go back to how the screen was entered. While a
// control waits for its key, ESC only ends the wait.
TEST_F(OpcionesEnElJuego, EscVuelveAlTituloSinGuardarNada) {
    const std::string original = "; mine\n[score]\nhigh_score=77\n[screen]\nresolution=2\n";
    carpeta.escribir("config.ini", original);
    arrancarEnTitulo();
    esperar();
    clicEnBotonDeOpciones();
    ASSERT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
    const Ajustes alEntrar = juego->opciones.ajustes;

    clic(OPCION_RESOLUCION);
    clic(OPCION_VOLUMEN_MENOS);
    clic(OPCION_MAPA);
    ASSERT_EQ(GetScreenWidth(), 1024);
    apuntarFuera();
    juego->opciones.foco = MenuOpciones::filaDeOpcionMenu(OPCION_IA_J2);
    tecla(KEY_SPACE);
    EXPECT_EQ(juego->opciones.ajustes.gameMode, 1);
    juego->opciones.foco = TECLA_SALTAR_J1;
    tecla(KEY_SPACE);
    ASSERT_EQ(juego->opciones.controlSeleccionado, TECLA_SALTAR_J1);
    tecla(KEY_ESCAPE);
    EXPECT_EQ(juego->estadoJuego, ESTADO_OPCIONES) << "ESC ended the wait only";
    EXPECT_EQ(juego->opciones.controlSeleccionado, -1);
    EXPECT_EQ(juego->opciones.ajustes.teclas[TECLA_SALTAR_J1], alEntrar.teclas[TECLA_SALTAR_J1]);

    tecla(KEY_ESCAPE);
    esperar();
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(carpeta.leer("config.ini"), original);
    EXPECT_EQ(juego->opciones.ajustes, alEntrar);
    EXPECT_EQ(GetScreenWidth(), 900);
    EXPECT_FALSE(juego->jugador2.controladoPorIA);
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.8f); }
    EXPECT_FALSE(juego->terminado()) << "ESC on the options screen does not quit";
}

// A pointer that moves takes the focus; one at rest leaves it to the keys.
TEST_F(OpcionesEnElJuego, ElRatonQueSeMueveLlevaElFoco) {
    ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), RUTA_AJUSTES));
    arrancar();
    esperar();
    apuntar(juego->opciones.elementoOpcion(OPCION_MAPA).zona);
    frame();
    const int filaMapa = juego->opciones.foco;
    EXPECT_EQ(juego->opciones.elementoFila(filaMapa).texto, "Map style: 2.5D");
    apuntar(juego->opciones.elementoOpcion(OPCION_VOLUMEN_MAS).zona);
    frame();
    EXPECT_EQ(juego->opciones.elementoFila(juego->opciones.foco).texto, "Volume: 50 %");
    tecla(KEY_DOWN);
    tecla(KEY_LEFT);
    EXPECT_EQ(juego->opciones.elementoFila(juego->opciones.foco).texto, "Sound effects: OFF");
    EXPECT_EQ(juego->opciones.ajustes.volumen, 5);
    frame();
    EXPECT_EQ(juego->opciones.elementoFila(juego->opciones.foco).texto, "Sound effects: OFF");
}

// For a person to look at: tests/out/opciones_800x450.png (and _es in Spanish),
// opciones_1024x768.png and opciones_1920x1080.png.
TEST_F(OpcionesEnElJuego, CapturasDeLaPantallaDeOpciones) {
    ASSERT_TRUE(guardarAjustes(ajustesDeFabrica(), RUTA_AJUSTES));
    arrancar();
    apuntar(juego->opciones.elementoControl(TECLA_SALTAR_J2).zona);
    frame();
    apuntar(juego->opciones.elementoControl(TECLA_SALTAR_J2).zona);
    frame();
    EXPECT_EQ(juego->opciones.controlSeleccionado, TECLA_SALTAR_J2);
    capturar("opciones_800x450");
    Textos::usar(Textos::ESPANOL);
    frame();
    frame();
    capturar("opciones_800x450_es");
    Textos::usar(Textos::INGLES);
    frame();

    // The window takes its new size a frame later: wait before aiming again.
    const auto siguienteResolucion = [this] {
        clic(OPCION_RESOLUCION);
        esperar();
    };
    for (int i = 0; i < 3; ++i) siguienteResolucion();
    ASSERT_EQ(GetScreenWidth(), 1024);
    apuntar(juego->opciones.elementoOpcion(OPCION_VOLUMEN_MAS).zona);
    frame();
    frame();
    capturar("opciones_1024x768");

    for (int i = 0; i < 2; ++i) siguienteResolucion();
    ASSERT_EQ(GetScreenWidth(), 1920);
    ASSERT_FALSE(IsWindowFullscreen());
    apuntarFuera();
    tecla(KEY_UP);
    tecla(KEY_UP);
    frame();
    capturar("opciones_1920x1080");
}

}  // namespace
