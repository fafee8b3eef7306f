// A whole game through the real game object: every level change and set-up
// from level 1 to the boss, the won end screen and the new game after it; the
// hurry-up with its chaser and warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "main/TablaNiveles.h"

namespace {

// config.ini of the working folder gets the high score: the player's own file
// is put back after each test.
class SecuenciaNiveles : public testing::Test {
protected:
    std::optional<std::string> copia;
    std::unique_ptr<Juego> juego;

    void SetUp() override {
        if (std::filesystem::exists("config.ini")) {
            std::ifstream f("config.ini", std::ios::binary);
            std::stringstream s;
            s << f.rdbuf();
            copia = s.str();
        }
        std::filesystem::remove("config.ini");
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
    }
    void TearDown() override {
        juego.reset();
        entrada::soltarTodo();
        ventana::frameVacio();
        std::filesystem::remove("config.ini");
        if (copia) std::ofstream("config.ini", std::ios::binary) << *copia;
    }

    void tocar(int tecla) {
        entrada::pulsar(tecla);
        juego->paso();
        entrada::soltar(tecla);
        juego->paso();
    }
    // One coin and start-1P: level 1 with player 1 flying in.
    void empezarPartida() {
        tocar(juego->creditos.teclaMoneda);
        tocar(juego->teclaJugar1);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    }
    std::vector<int> tiposEnemigos() const {
        std::vector<int> tipos;
        for (const auto& e : juego->mundo->enemigos) tipos.push_back(e->tipo);
        return tipos;
    }
    static std::vector<int> tiposRoster(int nivel) {
        std::vector<int> tipos;
        for (const EnemigoDeRoster& e : datosNivel(nivel).roster) tipos.push_back(e.tipo);
        return tipos;
    }
};

}  // namespace

TEST_F(SecuenciaNiveles, UnaPartidaDelNivel1AlJefeYDeVueltaAlTitulo) {
    empezarPartida();
    Juego& j = *juego;
    GestorPompas& m = *j.mundo;
    j.jugador1.vidas = 9;
    ventana::correrFrames(j, 320);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(testing::Message() << "level " << n);
        // Nobody dies while the levels go by.
        j.jugador1.vidas = 9;
        ASSERT_EQ(j.estadoJuego, n);
        m.frutas.push_back(std::make_shared<Frutas>(500, Rectangle{200, 300, 32, 32}, Vector2{16, 16}, 450, 800));
        m.nivelTerminado = true;

        // The change: the next level is loaded and starts scrolling in.
        j.paso();
        EXPECT_EQ(j.estadoJuego, n);
        EXPECT_FALSE(j.rondaActiva);
        EXPECT_FALSE(m.nivelTerminado);
        EXPECT_TRUE(m.enemigos.empty());
        EXPECT_EQ(m.enemigosRestantes, datosNivel(n + 1).enemigosADerrotar);
        EXPECT_EQ(m.limitePrisa, datosNivel(n + 1).limitePrisa);
        EXPECT_EQ(m.generador.tipoNivel, n);
        EXPECT_TRUE(j.mapa.cambiando);
        EXPECT_TRUE(j.marco.cambiando);
        EXPECT_EQ(j.jugador1.nivel, n);
        EXPECT_EQ(j.jugador1.entrada, 2);
        EXPECT_TRUE(j.contadorVida.ocultarAviso);
        EXPECT_EQ(j.mapa.musica.musicaJefe, n == 10);
        for (const TramoAgua& t : m.agua.tramos)
            EXPECT_EQ(t.cantidadBloques, static_cast<int>(j.mapa.bloquesSiguientes.size()));

        // One frame later: the next roster glides in and the banner is armed.
        j.paso();
        EXPECT_EQ(j.estadoJuego, n + 1);
        EXPECT_TRUE(j.rondaActiva);
        EXPECT_EQ(tiposEnemigos(), tiposRoster(n + 1));
        EXPECT_TRUE(m.frutas.empty());
        EXPECT_EQ(j.mapa.textoRonda,
                  n + 1 == NIVEL_JEFE ? "BOSS ROUND\nREADY !" : "ROUND " + std::to_string(n + 1) + "\nREADY !");
        EXPECT_EQ(j.jugador1.rondaJefe, n + 1 == NIVEL_JEFE);

        // The wall shows the new number only once the scroll is over.
        ventana::correrFrames(j, 60);
        EXPECT_EQ(j.marco.textoNivel, std::to_string(n));
        ventana::correrFrames(j, 80);
        EXPECT_FALSE(j.mapa.cambiando);
        EXPECT_EQ(j.marco.textoNivel, std::to_string(n + 1));
        EXPECT_EQ(j.mapa.bloques.size(), Mapa::leerMapa(datosNivel(n + 1).ruta("mapa.txt")).size());
        // The banner is seen out before the level ends, as in play.
        ventana::correrFrames(j, 180);
        EXPECT_FALSE(j.mapa.rondaActiva);
        if (n == 9) ventana::guardarCaptura("nivel_10");
    }
    ventana::guardarCaptura("nivel_jefe");
    // The boss level never hurries.
    EXPECT_EQ(m.limitePrisa, 180000000);

    // The boss is beaten: the results show every level cleared.
    m.nivelTerminado = true;
    j.paso();
    EXPECT_EQ(j.estadoJuego, ESTADO_FINAL);
    EXPECT_TRUE(j.pantallaFinal.juegoCompletado);
    EXPECT_EQ(j.pantallaFinal.nivelAlcanzado, NIVEL_JEFE);
    EXPECT_TRUE(m.frutas.empty());

    // The next game starts from level 1 with its own music and robots.
    for (int i = 0; i < 700 && j.estadoJuego != ESTADO_TITULO; ++i) j.paso();
    ASSERT_EQ(j.estadoJuego, ESTADO_TITULO);
    EXPECT_FALSE(j.mapa.musica.musicaJefe);
    EXPECT_EQ(m.generador.tipoNivel, 0);
    EXPECT_EQ(tiposEnemigos(), tiposRoster(1));
    EXPECT_EQ(j.marco.textoNivel, "1");
    EXPECT_FALSE(j.jugador1.rondaJefe);
}

TEST_F(SecuenciaNiveles, LaPrisaSueltaAlPerseguidorConSuAvisoYSuMusica) {
    empezarPartida();
    Juego& j = *juego;
    GestorPompas& m = *j.mundo;
    m.contadorPrisa = m.limitePrisa - 1;
    for (int i = 0; i < 5; ++i) j.paso();
    int perseguidores = 0;
    for (const auto& e : m.enemigos) perseguidores += e->tipo == TIPO_INVENCIBLE;
    // The ghosts of other levels throw balls of the same kind; level 1 has none.
    EXPECT_EQ(perseguidores, 1);
    EXPECT_FALSE(m.prisaActivada);
    EXPECT_TRUE(j.mapa.musica.avisoActivo);
    EXPECT_TRUE(j.mapa.musica.musicaPrisa);
    ventana::correrFrames(j, 30);
    ventana::guardarCaptura("prisa");
    // The warning goes after its time; the hurry track stays.
    ventana::correrFrames(j, 200);
    EXPECT_FALSE(j.mapa.musica.avisoVisible);
    EXPECT_TRUE(j.mapa.musica.musicaPrisa);
}
