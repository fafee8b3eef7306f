// A new player through the real game with nothing but the screen: the
// title's hints follow the settings and the pad in hand, the options open,
// change and close by keyboard or pad alone, and the assists reach play.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comun/Asistencias.h"
#include "comun/FamiliaMando.h"
#include "config/Textos.h"
#include "main/PartidaEnCarpeta.h"

namespace {

// A pad of each family by its USB identity, as SDL reads it, and the title's
// hint with it in hand.
struct PadDePrueba {
    unsigned short vendedor, producto;
    const char* nombre;
    FamiliaMando familia;
    const char* pista;
};
constexpr PadDePrueba PADS[] = {
    {0x045e, 0x028e, "Pad de prueba L", FAMILIA_LETRAS, "COIN 5 / Back   OPTIONS O / Y"},
    {0x054c, 0x09cc, "Pad de prueba F", FAMILIA_FORMAS, "COIN 5 / Share   OPTIONS O / Triangle"},
    {0x057e, 0x2009, "Pad de prueba C", FAMILIA_LETRAS_CAMBIADAS, "COIN 5 / -   OPTIONS O / Y"},
};

class Acceso : public PartidaEnCarpeta {
protected:
    void TearDown() override {
        Textos::usar(Textos::INGLES);
        PartidaEnCarpeta::TearDown();
    }

    // The title's hint line as the game draws it now.
    std::string pistaTitulo() const {
        return juego->menuPrincipal.textoPistas(juego->opciones.ajustes, static_cast<int>(juego->creditos.creditos),
                                                familiaEnUso(), GetTime());
    }
    // What player 2's corner of the score line shows in turn with "INSERT
    // COIN" (two of its blink periods at most).
    std::string pistaMarcador() {
        const Marcador& m = juego->mundo->marcador;
        juego->paso();
        for (int i = 0; i < 2 * m.periodoParpadeo + 1 && m.etiquetaJ2 == m.textos[0]; ++i) juego->paso();
        return m.etiquetaJ2;
    }
    // Down (a key or the d-pad) until the options screen's focus is on an item.
    void irA(int opcion, MandoVirtual* mando = nullptr) {
        const int fila = MenuOpciones::filaDeOpcionMenu(opcion);
        for (int n = 0; juego->opciones.foco != fila && n < MenuOpciones::NUM_FILAS; ++n)
            mando != nullptr ? boton(*mando, GAMEPAD_BUTTON_LEFT_FACE_DOWN) : tecla(KEY_DOWN);
        ASSERT_EQ(juego->opciones.foco, fila);
    }
    // The bottom band of the title, where the hints are, as drawn by the
    // last frame.
    std::vector<unsigned char> bandaDePistas() const {
        Image pantalla = LoadImageFromScreen();
        ImageFormat(&pantalla, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        const int desde = pantalla.height * 13 / 14 + 1;
        const auto* pixeles = static_cast<const unsigned char*>(pantalla.data);
        std::vector<unsigned char> banda(pixeles + desde * pantalla.width * 4,
                                         pixeles + pantalla.height * pantalla.width * 4);
        UnloadImage(pantalla);
        return banda;
    }
};

}  // namespace

// Keyboard only: O opens the options, the coin key is remapped, the language
// and the flashes changed, ENTER saves and returns; the title's hint and the
// score line then name the new coin key, which puts a credit in, and the
// start key the title then names begins level 1. The flashes reach the
// lightning and the hurry-up warning.
TEST_F(Acceso, SoloConElTecladoLaPistaNombraLaMonedaCambiadaYLlevaAlNivel1) {
    arrancar();
    frames(1);
    EXPECT_EQ(pistaTitulo(), "COIN 5   OPTIONS O");
    EXPECT_EQ(pistaMarcador(), "COIN 5");
    tecla(KEY_O);
    ASSERT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
    for (int n = 0; MenuOpciones::teclaDeFila(juego->opciones.foco) != TECLA_MONEDA && n < MenuOpciones::NUM_FILAS;
         ++n)
        tecla(KEY_DOWN);
    tecla(KEY_SPACE);
    tecla(KEY_F2);
    irA(OPCION_DESTELLOS);
    tecla(KEY_RIGHT);
    tecla(KEY_RIGHT);
    irA(OPCION_IDIOMA);
    tecla(KEY_RIGHT);
    tecla(KEY_ENTER);
    ASSERT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->opciones.ajustes.teclas[TECLA_MONEDA], KEY_F2);
    EXPECT_EQ(juego->mapa.musica.destellos, DESTELLOS_NINGUNO);
    EXPECT_EQ(juego->mundo->destellos, DESTELLOS_NINGUNO);

    EXPECT_EQ(pistaTitulo(), "MONEDA F2   OPCIONES O");
    EXPECT_EQ(pistaMarcador(), "MONEDA F2");
    tecla(KEY_FIVE);
    EXPECT_EQ(juego->creditos.creditos, 0u) << "the old coin key no longer counts";
    tecla(KEY_F2);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    EXPECT_EQ(pistaTitulo(), "MONEDA F2   1 JUGADOR 1   OPCIONES O");
    EXPECT_EQ(pistaMarcador(), "MONEDA F2") << "no game to join on the title";
    tecla(KEY_F2);
    tecla(KEY_ONE);
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    EXPECT_EQ(pistaMarcador(), "UNIRSE 2") << "a credit left: player 2 can join";
}

// With a pad of each family in hand the title draws that family's marks: the
// hint band differs between no pad and each family, and the hint, the score
// line, the options' footer and rows name the buttons as the pad marks them.
// The pad alone then opens the options, leaves them, puts a coin in and
// starts.
TEST_F(Acceso, UnMandoDeCadaFamiliaPoneSusMarcasYSoloConElLlegaAlNivel1) {
    arrancar();
    ASSERT_FALSE(IsGamepadAvailable(0));
    frames(1);
    std::vector<std::vector<unsigned char>> bandas = {bandaDePistas()};
    for (const PadDePrueba& p : PADS) {
        SCOPED_TRACE(p.nombre);
        MandoVirtual mando(p.vendedor, p.producto, p.nombre);
        frames(1);
        EXPECT_EQ(familiaEnUso(), p.familia);
        EXPECT_EQ(pistaTitulo(), p.pista);
        EXPECT_EQ(pistaMarcador(), std::string(p.pista).substr(0, std::string(p.pista).find("   ")));
        bandas.push_back(bandaDePistas());
        for (std::size_t otra = 0; otra + 1 < bandas.size(); ++otra)
            EXPECT_NE(bandas.back(), bandas[otra]) << "the same hints as drawing " << otra;
        capturar(std::string("titulo_mando_") + std::to_string(p.familia));
    }

    MandoVirtual mando(PADS[1].vendedor, PADS[1].producto, PADS[1].nombre);
    frames(1);
    boton(mando, GAMEPAD_BUTTON_RIGHT_FACE_UP);
    ASSERT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
    boton(mando, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    ASSERT_EQ(juego->estadoJuego, ESTADO_TITULO);
    boton(mando, GAMEPAD_BUTTON_MIDDLE_LEFT);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    EXPECT_EQ(pistaTitulo(), "COIN 5 / Share   1 PLAYER 1 / Options   OPTIONS O / Triangle");
    const MenuOpciones& opciones = juego->opciones;
    ElementoMenu pie[2];
    opciones.lineasPie(pie);
    EXPECT_NE(pie[1].texto.find("ENTER or Options"), std::string::npos) << pie[1].texto;
    EXPECT_NE(pie[1].texto.find("ESC or Circle"), std::string::npos) << pie[1].texto;
    int filaSalto = 0;
    while (filaSalto < MenuOpciones::NUM_FILAS && MenuOpciones::botonDeFila(filaSalto) != BOTON_SALTAR_J1) ++filaSalto;
    const std::string salto = opciones.elementoFila(filaSalto).texto;
    EXPECT_EQ(salto.substr(salto.rfind(": ")), ": Cross") << salto;
    boton(mando, GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
}

// Below full speed a level runs the same frames, each one later: the
// hurry-up comes after as many frames of play at every speed, the game asks
// for fewer steps a second while a level is on screen (60 on the title), and
// a game played slower enters the table marked with its speed.
TEST_F(Acceso, MasDespacioLaPrisaLlegaTrasLosMismosFotogramasYLaTablaLoMarca) {
    struct Caso {
        int velocidad, pasosPorSegundo;
    };
    const Caso casos[] = {{0, 60}, {1, 45}, {2, 30}};
    int framesANormal = -1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.velocidad);
        arrancar();
        juego->opciones.ajustes.velocidad = c.velocidad;
        juego->aplicarAjustes();
        frames(1);
        EXPECT_EQ(juego->pasosPorSegundo(), Juego::FPS_JUEGO) << "the title at full rate";
        empezarConTeclado();
        EXPECT_EQ(juego->pasosPorSegundo(), c.pasosPorSegundo);
        EXPECT_EQ(juego->fpsObjetivo, c.pasosPorSegundo);
        EXPECT_DOUBLE_EQ(juego->periodoPasoMs(), 1000.0 / c.pasosPorSegundo);
        GestorPompas& m = *juego->mundo;
        m.contadorPrisa = m.limitePrisa - 100;
        int n = 0;
        for (; n < 400 && !juego->mapa.musica.avisoActivo; ++n) juego->paso();
        if (framesANormal < 0) framesANormal = n;
        EXPECT_LT(n, 400);
        EXPECT_EQ(n, framesANormal) << "the same frames of play";

        // The game ends with a score for the table.
        m.sumarPuntos(true, 400000 + 1000 * c.velocidad);
        juego->pantallaFinal.nivelAlcanzado = 1;
        juego->estadoJuego = ESTADO_FINAL;
        for (int i = 0; i < 1000 && juego->estadoJuego == ESTADO_FINAL; ++i) juego->paso();
        ASSERT_TRUE(ventana::hastaElTitulo(*juego));
        EXPECT_EQ(juego->records.entradas[0].puntos, 400000u + 1000 * c.velocidad);
        EXPECT_EQ(juego->records.entradas[0].velocidad, porcentajeVelocidad(c.velocidad));
    }
    std::ifstream archivo("config.ini");
    const std::string guardado((std::istreambuf_iterator<char>(archivo)), {});
    EXPECT_NE(guardado.find(" 402000 @50"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find(" 401000 @75"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find(" 400000"), std::string::npos) << guardado;
    EXPECT_EQ(guardado.find(" 400000 @"), std::string::npos) << "full speed unmarked\n" << guardado;
}

// For a person to look at (run by hand with --gtest_also_run_disabled_tests):
// tests/out/recorrido_<language>_<n>_<screen>.png, every screen of a visit by
// a pad of the shapes family alone, in each language, at 800 × 450.
TEST_F(Acceso, DISABLED_RecorridoConUnMandoEnCadaIdioma) {
    for (int idioma = 0; idioma < Textos::NUM_IDIOMAS; ++idioma) {
        arrancar();
        MandoVirtual mando(PADS[1].vendedor, PADS[1].producto, PADS[1].nombre);
        int numero = 0;
        const auto foto = [&](const char* pantalla) {
            capturar(std::string("recorrido_") + Textos::codigo(idioma) + "_" + std::to_string(++numero) + "_" +
                     pantalla);
        };
        frames(2);
        boton(mando, GAMEPAD_BUTTON_RIGHT_FACE_UP);
        ASSERT_EQ(juego->estadoJuego, ESTADO_OPCIONES);
        irA(OPCION_IDIOMA, &mando);
        if (idioma == Textos::ESPANOL) boton(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
        if (idioma == Textos::ESPANOL) {
            irA(OPCION_VELOCIDAD, &mando);
            boton(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
            boton(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
        }
        irA(OPCION_DESTELLOS, &mando);
        boton(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
        frames(1);
        foto("opciones");
        boton(mando, GAMEPAD_BUTTON_MIDDLE_RIGHT);
        ASSERT_EQ(juego->estadoJuego, ESTADO_TITULO);
        frames(1);
        foto("titulo");
        tecla(KEY_ESCAPE);
        frames(1);
        foto("titulo_salir");
        WaitTime(MenuPrincipal::segundosConfirmacion);  // until the question is gone
        juego->framesInactivo = Juego::FRAMES_ARTE;
        frames(1);
        foto("titulo_tabla");
        boton(mando, GAMEPAD_BUTTON_MIDDLE_LEFT);
        frames(1);
        foto("titulo_credito");
        boton(mando, GAMEPAD_BUTTON_MIDDLE_LEFT);
        frames(1);
        foto("titulo_dos_creditos");
        boton(mando, GAMEPAD_BUTTON_MIDDLE_RIGHT);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        esperarEnSuelo(juego->jugador1);
        frames(125);
        foto("juego");
        GestorPompas& m = *juego->mundo;
        m.contadorPrisa = m.limitePrisa - 2;
        frames(30);
        foto("prisa");
        boton(mando, GAMEPAD_BUTTON_MIDDLE_RIGHT);
        ASSERT_TRUE(juego->pausado);
        frames(2);
        foto("pausa");
        m.sumarPuntos(true, 123450);
        boton(mando, GAMEPAD_BUTTON_MIDDLE_LEFT);
        ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES);
        frames(2);
        foto("iniciales");
        for (int i = 0; i < 3; ++i) boton(mando, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
        ASSERT_EQ(juego->estadoJuego, ESTADO_RECORDS);
        // On the blink's lit half, the new line shown.
        frames(1);
        while (static_cast<int>(GetTime() * 4.0) % 2 != 0) WaitTime(0.05);
        frames(1);
        foto("records");
        ASSERT_TRUE(ventana::hastaElTitulo(*juego));
        boton(mando, GAMEPAD_BUTTON_MIDDLE_LEFT);
        boton(mando, GAMEPAD_BUTTON_MIDDLE_RIGHT);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        juego->pantallaFinal.nivelAlcanzado = 1;
        juego->estadoJuego = ESTADO_FINAL;
        frames(60);
        foto("final");
    }
}
