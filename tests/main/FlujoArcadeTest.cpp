// The cabinet around the play, driven through the real game with real keys
// and mouse: coins, the title, the start and join rules, the options button
// and the end screen back to a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "harness/AjustesGuardados.h"
#include "harness/Carpeta.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

namespace {

std::string leerArchivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The game keeps its high score in config.ini of the working folder: the
// player's own file is put back after each test.
class FlujoArcade : public testing::Test {
protected:
    AjustesGuardados ajustesDelJugador;
    void TearDown() override {
        entrada::soltarTodo();
        ventana::frameVacio();
    }

    static std::unique_ptr<Juego> nuevoJuego() {
        auto juego = std::make_unique<Juego>();
        SetTargetFPS(0);
        return juego;
    }
    // A key pressed for one game frame, then released.
    static void tocar(Juego& juego, int tecla) {
        ventana::tocar(juego, tecla);
        ventana::frameVacio();
    }
    // The slot sees the key go down and, a frame later, up again.
    static void meterMoneda(Juego& juego) {
        tocar(juego, juego.creditos.teclaMoneda);
        juego.paso();
    }
    static void clicEnOpciones() {
        entrada::moverRaton(10, GetScreenHeight() - 10);
        entrada::pulsarBoton();
    }
    // Frames until the player has flown in and plays (false if it never does).
    static bool esperarAlJugador(Juego& juego, const Jugador& j) {
        for (int i = 0; i < 600 && j.entrada != 0; ++i) juego.paso();
        return j.entrada == 0;
    }
    // A player struck down with its last life; the death runs in the frames that follow.
    static void perderUltimaVida(Jugador& j) {
        j.vidas = 0;
        j.muerto = true;
        j.animacion = ANIM_MORIR;
        j.columna = 0;
    }
    static bool esperarFinDeMuerte(Juego& juego, const Jugador& j) {
        for (int i = 0; i < 600 && !j.muerteTerminada && juego.estadoJuego != ESTADO_FINAL; ++i) juego.paso();
        return j.muerteTerminada;
    }
    static bool muestraTitulo(const Juego& juego, int imagen) {
        return juego.menuPrincipal.imagenActual.id == juego.menuPrincipal.imagenesTitulo[imagen].id;
    }
};

}  // namespace

// A settings file as a game's end leaves it: the file, then the starting
// table headed by the game's score.
static std::string conTablaInicial(const std::string& archivo, const std::string& primera) {
    return archivo + "\r\n[high_scores]\r\n1=" + primera +
           "\r\n2=SPU 30000\r\n3=MOR 20000\r\n4=ROS 15000\r\n5=BOL 10000\r\n6=FAN 8000\r\n7=BLA 6000"
           "\r\n8=ROB 5000\r\n9=BOS 4000\r\n10=GLO 3000\r\n";
}

TEST_F(FlujoArcade, MonedasEnElTitulo) {
    auto juego = nuevoJuego();
    ventana::correrFrames(*juego, 15);
    ventana::guardarCaptura("titulo_0_creditos");
    EXPECT_TRUE(muestraTitulo(*juego, 1));

    // A coin key held for many frames is one credit.
    entrada::pulsar(juego->creditos.teclaMoneda);
    ventana::correrFrames(*juego, 20);
    entrada::soltar(juego->creditos.teclaMoneda);
    ventana::correrFrames(*juego, 2);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    EXPECT_TRUE(muestraTitulo(*juego, 3));
    ventana::guardarCaptura("titulo_1_credito");

    meterMoneda(*juego);
    juego->paso();
    EXPECT_EQ(juego->creditos.creditos, 2u);
    EXPECT_TRUE(muestraTitulo(*juego, 4));
    ventana::guardarCaptura("titulo_2_creditos");
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
}

TEST_F(FlujoArcade, ReglasDeInicioEnElTitulo) {
    struct Caso {
        unsigned int creditos;
        bool tecla1P, tecla2P;
        int estado;
        unsigned int quedan;
        bool dosJugadores;
    };
    const Caso casos[] = {
        {0, true, false, ESTADO_TITULO, 0, false},  {1, false, true, ESTADO_TITULO, 1, false},
        {1, true, false, ESTADO_NIVEL_1, 0, false}, {2, true, false, ESTADO_NIVEL_1, 1, false},
        {2, true, true, ESTADO_NIVEL_1, 1, false},  {2, false, true, ESTADO_NIVEL_1, 0, true},
        {3, false, true, ESTADO_NIVEL_1, 1, true},
    };
    for (const Caso& caso : casos) {
        auto juego = nuevoJuego();
        juego->creditos.creditos = caso.creditos;
        if (caso.tecla1P) entrada::pulsar(juego->teclaJugar1);
        if (caso.tecla2P) entrada::pulsar(juego->teclaJugar2);
        juego->paso();
        entrada::soltarTodo();
        ventana::frameVacio();

        const std::string nombre = std::to_string(caso.creditos) + " credits, 1P " +
                                   std::to_string(caso.tecla1P) + ", 2P " + std::to_string(caso.tecla2P);
        EXPECT_EQ(juego->estadoJuego, caso.estado) << nombre;
        EXPECT_EQ(juego->creditos.creditos, caso.quedan) << nombre;
        const bool empezo = caso.estado == ESTADO_NIVEL_1;
        EXPECT_EQ(juego->mundo->marcador.jugador1Activo, empezo) << nombre;
        EXPECT_EQ(juego->mundo->marcador.jugador2Activo, caso.dosJugadores) << nombre;
        EXPECT_EQ(juego->contadorVida.dosJugadores, caso.dosJugadores) << nombre;
        EXPECT_EQ(juego->pantallaFinal.dosJugadores, caso.dosJugadores) << nombre;
    }
}

TEST_F(FlujoArcade, BotonDeOpcionesYVueltaConEnter) {
    auto juego = nuevoJuego();
    juego->menuPrincipal.muteEffects = true;
    clicEnOpciones();
    juego->paso();
    entrada::soltarBoton();
    EXPECT_EQ(juego->estadoJuego, ESTADO_OPCIONES);

    // The coin key is dead on the options screen.
    meterMoneda(*juego);
    EXPECT_EQ(juego->creditos.creditos, 0u);

    tocar(*juego, KEY_ENTER);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    meterMoneda(*juego);
    EXPECT_EQ(juego->creditos.creditos, 1u);

    // A start in the same frame as the click wins.
    clicEnOpciones();
    tocar(*juego, juego->teclaJugar1);
    entrada::soltarBoton();
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
}

TEST_F(FlujoArcade, JugadorDosSeUneUnaSolaVez) {
    auto juego = nuevoJuego();
    Marcador& marcador = juego->mundo->marcador;
    meterMoneda(*juego);
    tocar(*juego, juego->teclaJugar1);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);

    // No credit: no join, and no prompt.
    tocar(*juego, juego->teclaJugar2);
    EXPECT_FALSE(marcador.jugador2Activo);
    EXPECT_FALSE(juego->contadorVida.mostrarAviso);

    meterMoneda(*juego);
    juego->paso();
    EXPECT_TRUE(juego->contadorVida.mostrarAviso);
    marcador.sumarPuntos(true, 1230);
    ventana::correrFrames(*juego, 5);
    ventana::guardarCaptura("juego_marcador_y_aviso");

    tocar(*juego, juego->teclaJugar2);
    EXPECT_TRUE(marcador.jugador2Activo);
    EXPECT_TRUE(juego->contadorVida.dosJugadores);
    EXPECT_TRUE(juego->pantallaFinal.dosJugadores);
    EXPECT_EQ(juego->creditos.creditos, 0u);

    // Once in, start-2P spends nothing more.
    meterMoneda(*juego);
    tocar(*juego, juego->teclaJugar2);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    marcador.sumarPuntos(false, 870);
    juego->paso();
    ventana::guardarCaptura("juego_dos_jugadores");
}

TEST_F(FlujoArcade, PantallaFinalYNuevaPartida) {
    const std::string ajustes =
        "[P1]\r\nleft=263\r\n; keep me\r\n[global]\r\ncoin=53\r\nextra=1\r\n[score]\r\nhigh_score=41000\r\n";
    std::ofstream("config.ini", std::ios::binary) << ajustes;
    auto juego = nuevoJuego();
    Marcador& marcador = juego->mundo->marcador;
    ASSERT_EQ(marcador.record, 41000u);
    const auto bloquesNivel1 = juego->mapa.bloques.size();

    juego->creditos.creditos = 2;
    tocar(*juego, juego->teclaJugar2);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    marcador.sumarPuntos(true, 50000);
    marcador.sumarPuntos(false, 700);
    // The game ends on level 3 (as the game-over test decides).
    juego->pantallaFinal.nivelAlcanzado = 3;
    juego->estadoJuego = ESTADO_FINAL;

    ventana::correrFrames(*juego, 299);
    EXPECT_EQ(juego->estadoJuego, ESTADO_FINAL);
    EXPECT_FALSE(juego->pantallaFinal.mostrarGameOver);
    ventana::guardarCaptura("final_resultados");
    // Closing the game now would not store the record: only the end does.
    EXPECT_EQ(leerArchivo("config.ini"), ajustes);

    juego->paso();
    EXPECT_TRUE(juego->pantallaFinal.mostrarGameOver);
    meterMoneda(*juego);  // coins still count here
    ventana::correrFrames(*juego, 100);
    ventana::guardarCaptura("final_game_over");
    ventana::correrFrames(*juego, 197);
    EXPECT_EQ(juego->estadoJuego, ESTADO_FINAL);
    juego->paso();
    EXPECT_EQ(juego->estadoJuego, ESTADO_INICIALES) << "50000 enters the table";
    EXPECT_EQ(juego->iniciales.jugador, 1);
    std::string esperado = ajustes;
    esperado.replace(esperado.find("41000"), 5, "50000");
    EXPECT_EQ(leerArchivo("config.ini"), conTablaInicial(esperado, "AAA 50000"))
        << "the high score and the table, the score under the last initials, are stored as the game ends";
    ASSERT_TRUE(ventana::hastaElTitulo(*juego));

    // A new game is ready: level 1, scores 0, nobody in, the record kept and stored.
    EXPECT_EQ(marcador.puntosJ1, 0u);
    EXPECT_EQ(marcador.puntosJ2, 0u);
    EXPECT_FALSE(marcador.jugador1Activo);
    EXPECT_FALSE(marcador.jugador2Activo);
    EXPECT_FALSE(juego->contadorVida.dosJugadores);
    EXPECT_FALSE(juego->pantallaFinal.dosJugadores);
    EXPECT_FALSE(juego->pantallaFinal.juegoCompletado);
    EXPECT_EQ(marcador.record, 50000u);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    EXPECT_EQ(juego->mapa.bloques.size(), bloquesNivel1);
    EXPECT_FALSE(juego->mundo->nivelTerminado);
    const std::string conTabla = leerArchivo("config.ini");
    EXPECT_EQ(conTabla.rfind(esperado, 0), 0u) << conTabla;
    EXPECT_NE(conTabla.find("1=AAA 50000"), std::string::npos) << conTabla;
}

TEST_F(FlujoArcade, PartidasDeUnoYDosJugadoresHastaVolverAlTitulo) {
    const std::string ajustes = "[global]\r\ncoin=53\r\n; mine\r\n[score]\r\nhigh_score=41000\r\n";
    std::ofstream("config.ini", std::ios::binary) << ajustes;
    auto juego = nuevoJuego();
    Marcador& marcador = juego->mundo->marcador;
    for (int i = 0; i < 3; ++i) meterMoneda(*juego);

    // One player: over as soon as player 1 has finished dying with no lives
    // left, though credits remain.
    tocar(*juego, juego->teclaJugar1);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    ASSERT_TRUE(esperarAlJugador(*juego, juego->jugador1));
    juego->mundo->sumarPuntos(true, 45000);
    perderUltimaVida(juego->jugador1);
    juego->paso();
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);  // still dying
    esperarFinDeMuerte(*juego, juego->jugador1);
    if (juego->estadoJuego != ESTADO_FINAL) juego->paso();
    ASSERT_EQ(juego->estadoJuego, ESTADO_FINAL);
    EXPECT_EQ(juego->pantallaFinal.nivelAlcanzado, 1);
    EXPECT_FALSE(juego->pantallaFinal.dosJugadores);
    EXPECT_EQ(juego->creditos.creditos, 2u);

    ventana::correrFrames(*juego, 600);
    ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES);
    std::string esperado = ajustes;
    esperado.replace(esperado.find("41000"), 5, "45000");
    EXPECT_EQ(leerArchivo("config.ini"), conTablaInicial(esperado, "AAA 45000"));
    ASSERT_TRUE(ventana::hastaElTitulo(*juego));
    EXPECT_EQ(juego->jugador1.vidas, 2);
    EXPECT_FALSE(juego->jugador1.muerteTerminada);
    EXPECT_EQ(marcador.puntosJ1, 0u);
    EXPECT_EQ(marcador.record, 45000u);

    // Two players: the game goes on while either still has lives or is still dying.
    tocar(*juego, juego->teclaJugar2);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    EXPECT_EQ(juego->creditos.creditos, 0u);
    ASSERT_TRUE(esperarAlJugador(*juego, juego->jugador1));
    ASSERT_TRUE(esperarAlJugador(*juego, juego->jugador2));
    perderUltimaVida(juego->jugador2);
    ASSERT_TRUE(esperarFinDeMuerte(*juego, juego->jugador2));
    ventana::correrFrames(*juego, 5);
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    perderUltimaVida(juego->jugador1);
    juego->paso();
    EXPECT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    esperarFinDeMuerte(*juego, juego->jugador1);
    if (juego->estadoJuego != ESTADO_FINAL) juego->paso();
    ASSERT_EQ(juego->estadoJuego, ESTADO_FINAL);
    EXPECT_TRUE(juego->pantallaFinal.dosJugadores);

    ventana::correrFrames(*juego, 600);
    ASSERT_TRUE(ventana::hastaElTitulo(*juego));
    EXPECT_EQ(juego->jugador2.vidas, 2);
    EXPECT_FALSE(marcador.jugador2Activo);
    EXPECT_FALSE(juego->contadorVida.dosJugadores);
}

// A player out of the game is nobody to the world: enemies go after the one
// who still plays, the hurry-up still comes, and the next game starts clean.
TEST_F(FlujoArcade, QuienSaleDeLaPartidaYaNoCuentaEnElMundo) {
    auto juego = nuevoJuego();
    GestorPompas& mundo = *juego->mundo;
    const auto ausente = [](const EstadoJugador& e) { return e.rect.x == -1 && e.rect.y == -1 && !e.fuera; };
    const auto prisaEmpezada = [&mundo] {
        return std::any_of(mundo.enemigos.begin(), mundo.enemigos.end(),
                           [](const auto& e) { return e->tipo == TIPO_INVENCIBLE; });
    };
    // Frames until the chaser comes; the player left keeps blinking, so no enemy ends it first.
    const auto jugarHastaLaPrisa = [&](Jugador& queda) {
        for (int i = 0; i < 2400 && !prisaEmpezada(); ++i) {
            queda.parpadeo = 1000;
            juego->paso();
        }
        return prisaEmpezada();
    };
    juego->creditos.creditos = 3;
    tocar(*juego, juego->teclaJugar2);
    ASSERT_TRUE(esperarAlJugador(*juego, juego->jugador1));
    ASSERT_TRUE(esperarAlJugador(*juego, juego->jugador2));

    perderUltimaVida(juego->jugador1);
    ASSERT_TRUE(esperarFinDeMuerte(*juego, juego->jugador1));
    juego->paso();
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    EXPECT_TRUE(ausente(mundo.estadoJ1));
    ASSERT_FALSE(mundo.enemigos.empty());
    for (const auto& e : mundo.enemigos) {
        const Rectangle objetivo = e->elegirObjetivo(mundo.estadoJ1.rect, mundo.estadoJ2.rect);
        EXPECT_EQ(objetivo.x, mundo.estadoJ2.rect.x);
        EXPECT_EQ(objetivo.y, mundo.estadoJ2.rect.y);
    }
    EXPECT_TRUE(jugarHastaLaPrisa(juego->jugador2)) << "the hurry-up never came for the player left";

    // Player 2 goes too: game over, then a one-player game.
    juego->jugador2.parpadeo = 0;
    perderUltimaVida(juego->jugador2);
    for (int i = 0; i < 600 && juego->estadoJuego != ESTADO_FINAL; ++i) juego->paso();
    ASSERT_EQ(juego->estadoJuego, ESTADO_FINAL);
    ventana::correrFrames(*juego, 600);
    ASSERT_TRUE(ventana::hastaElTitulo(*juego));
    tocar(*juego, juego->teclaJugar1);
    ASSERT_TRUE(esperarAlJugador(*juego, juego->jugador1));
    EXPECT_TRUE(ausente(mundo.estadoJ2));
    EXPECT_TRUE(jugarHastaLaPrisa(juego->jugador1)) << "the last game's player 2 still held the hurry-up back";
}

// A level-1 map that cannot be read when the new game starts ends the
// program, as a missing map does: the finished game's high score is stored
// before that.
TEST_F(FlujoArcade, SinMapaAlEmpezarDeNuevoElRecordYaEstaGuardado) {
    // The death test runs this body again in a fresh process (a fork of this
    // one would inherit the audio thread's locks and hang), which finds the
    // folder by the name this one gives it.
    const char* const heredada = std::getenv("SPUMORA_CARPETA_SIN_MAPA");
    const std::filesystem::path dir = heredada != nullptr ? heredada : carpeta::unica("record_sin_mapa");
    std::filesystem::create_directories(dir);
    setenv("SPUMORA_CARPETA_SIN_MAPA", dir.c_str(), 1);
    const std::string ruta = (dir / "config.ini").string();
    const auto terminarSinMapa = [&] {
        auto juego = nuevoJuego();
        Marcador& m = juego->mundo->marcador;
        m.rutaArchivo = ruta;
        m.sumarPuntos(true, 88000);
        // From here the game's folder holds no maps.
        if (chdir(dir.c_str()) != 0) std::exit(9);
        juego->pantallaFinal.nivelAlcanzado = 3;
        juego->estadoJuego = ESTADO_FINAL;
        ventana::correrFrames(*juego, 700);
        std::exit(0);
    };
    const std::string estilo = testing::FLAGS_gtest_death_test_style;
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(terminarSinMapa(), testing::ExitedWithCode(1), "cannot open the map file");
    testing::FLAGS_gtest_death_test_style = estilo;
    unsetenv("SPUMORA_CARPETA_SIN_MAPA");
    EXPECT_NE(leerArchivo(ruta).find("high_score=88000"), std::string::npos) << leerArchivo(ruta);
    std::filesystem::remove_all(dir);
}
