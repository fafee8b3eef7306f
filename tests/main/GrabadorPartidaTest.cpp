// Every game played at the cabinet is kept as a replay that plays the same
// game again: however it ends, whoever joins when; demos and watched replays
// leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comun/AreaJuego.h"
#include "config/AjustesCarpeta.h"
#include "harness/BotonCerrar.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "main/PartidaQueSeGraba.h"
#include "main/ReproductorPartida.h"
#include "repeticion/ArchivoRepeticion.h"

namespace {

class GrabadorPartidaTest : public PartidaQueSeGraba {
protected:
    // A game started with the cabinet's key for one or two players.
    void empezar(int jugadores, int creditos) {
        juego->creditos.creditos = creditos;
        ventana::tocar(*juego, jugadores == 2 ? juego->teclaJugar2 : juego->teclaJugar1);
        ventana::frameVacio();
        ASSERT_TRUE(jugando(*juego));
    }
    void jugar(int frames) {
        for (int f = 0; f < frames && jugando(*juego); ++f) pasoSinDibujo(*juego);
    }
    std::vector<std::string> archivos() const {
        std::vector<std::string> lista;
        for (const auto& e : std::filesystem::directory_iterator(replays)) lista.push_back(e.path().string());
        return lista;
    }

    // The file written for the last game, played again on a game of its own.
    Veredicto verificarUltima() {
        Repeticion r;
        std::string error;
        EXPECT_TRUE(ArchivoRepeticion(juego->grabador.ruta()).leer(r, error)) << error;
        EXPECT_EQ(r, juego->grabador.repeticion());
        return verificar(r, partidaVerificable(juego->partida, r.cabecera()), "last.spr");
    }
};

// Lost, or quit from the pause: one game after another in the same cabinet,
// each file played again gives every hash and the scores.
TEST_F(GrabadorPartidaTest, CadaFinDePartidaDejaUnaRepeticionQueSeJuegaIgual) {
    struct Caso {
        const char* nombre;
        int jugadores;
        bool companeros;  // the smart partner plays, else nobody touches the keys
        std::function<void(Juego&)> acabar;
    };
    const Caso casos[] = {
        // A player left standing loses every life to the level's enemies.
        {"lost", 1, false,
         [](Juego& j) {
             for (int i = 0; i < 60 * 60 * 10 && j.estadoJuego != ESTADO_FINAL; ++i) pasoSinDibujo(j);
             ASSERT_EQ(j.estadoJuego, ESTADO_FINAL);
         }},
        {"quit", 2, true,
         [](Juego& j) {
             ventana::tocar(j, KEY_P);
             ventana::frameVacio();
             ventana::tocar(j, KEY_Q);
             ventana::frameVacio();
         }},
    };
    std::size_t guardadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        juego->ambosCompaneros = c.companeros;
        empezar(c.jugadores, c.jugadores);
        jugar(610);
        const Marcador puntos = juego->mundo->marcador;
        const int frames = juego->grabador.repeticion().frames();
        c.acabar(*juego);
        ASSERT_FALSE(juego->grabador.grabando());
        ASSERT_FALSE(juego->grabador.ruta().empty());
        EXPECT_EQ(archivos().size(), ++guardadas);
        const Repeticion& r = juego->grabador.repeticion();
        EXPECT_GE(r.frames(), frames);
        EXPECT_GE(r.hashes().size(), 10u);
        EXPECT_EQ(r.cabecera().entrada[1], c.jugadores == 2 ? 0 : CabeceraRepeticion::NUNCA);
        EXPECT_GE(r.puntos()[0], puntos.puntosJ1);
        const Veredicto v = verificarUltima();
        EXPECT_EQ(v.estado, Veredicto::COINCIDE) << v.linea;
        EXPECT_EQ(v.hashesComparados, static_cast<int>(r.hashes().size()));
        // Back to a new game on the title for the next case.
        ventana::hastaElTitulo(*juego);
        juego->siguienteEstado = juego->estadoJuego = ESTADO_TITULO;
    }
}

// Closing the window in the middle of a game keeps it (in a child process:
// the close request stays with the window).
TEST_F(GrabadorPartidaTest, CerrarLaVentanaGuardaLaPartida) {
    // A fresh process: a forked one could not draw with the parent's driver.
    const std::string estilo = testing::FLAGS_gtest_death_test_style;
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            empezar(2, 2);
            jugar(400);
            ventana::pulsarBotonCerrar();
            juego->paso();
            const bool cerrada = juego->terminado();
            const bool guardada = !juego->grabador.ruta().empty() && archivos().size() == 1;
            const Veredicto v = verificarUltima();
            std::fprintf(stderr, "%s %s %s\n", cerrada ? "closed" : "open", guardada ? "saved" : "lost",
                         v.estado == Veredicto::COINCIDE ? "matched" : v.linea.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "closed saved matched");
    testing::FLAGS_gtest_death_test_style = estilo;
}

// Player 2 joining in the middle is recorded at its frame, and the replay
// brings them in there.
TEST_F(GrabadorPartidaTest, ElJugador2QueSeUneEntraEnSuFrame) {
    empezar(1, 2);
    jugar(300);
    ASSERT_TRUE(juego->partida.enRonda());
    const int antes = juego->grabador.repeticion().frames();
    ventana::tocar(*juego, juego->teclaJugar2);
    ventana::frameVacio();
    ASSERT_TRUE(juego->mundo->marcador.jugador2Activo);
    EXPECT_EQ(juego->grabador.repeticion().cabecera().entrada[1], antes + 1);
    jugar(600);
    ventana::tocar(*juego, KEY_P);
    ventana::frameVacio();
    ventana::tocar(*juego, KEY_Q);
    ASSERT_FALSE(juego->grabador.ruta().empty());
    const Veredicto v = verificarUltima();
    EXPECT_EQ(v.estado, Veredicto::COINCIDE) << v.linea;
}

// The demo and a replay watched leave no file, and watching changes neither
// the high score nor the table.
TEST_F(GrabadorPartidaTest, LaDemoYUnaRepeticionVistaNoSeGraban) {
    empezar(2, 2);
    jugar(900);
    ventana::tocar(*juego, KEY_P);
    ventana::frameVacio();
    ventana::tocar(*juego, KEY_Q);
    ventana::frameVacio();
    ventana::hastaElTitulo(*juego);
    ASSERT_EQ(archivos().size(), 1u);
    const Repeticion grabada = juego->grabador.repeticion();
    ASSERT_GT(grabada.puntos()[0] + grabada.puntos()[1], 0u);

    juego->mundo->marcador.record = 1;
    const auto tabla = juego->records.entradas;
    juego->verRepeticion(grabada);
    juego->paso();
    ASSERT_TRUE(juego->viendoRepeticion());
    for (int i = 0; i < 2000 && juego->viendoRepeticion(); ++i) juego->paso();
    EXPECT_FALSE(juego->viendoRepeticion());
    EXPECT_EQ(juego->siguienteEstado, ESTADO_TITULO);
    EXPECT_EQ(juego->mundo->marcador.record, 1u);
    EXPECT_EQ(juego->records.entradas.size(), tabla.size());
    for (std::size_t i = 0; i < tabla.size(); ++i) EXPECT_EQ(juego->records.entradas[i].puntos, tabla[i].puntos);

    juego->paso();
    juego->framesInactivo = Juego::FRAMES_HASTA_DEMO - 1;
    juego->creditos.creditos = 0;
    juego->paso();
    ASSERT_TRUE(juego->enDemo);
    jugar(300);
    EXPECT_FALSE(juego->grabador.grabando());
    EXPECT_EQ(archivos().size(), 1u);
}

}  // namespace
