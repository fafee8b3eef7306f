// A whole game through the real game object: every level cleared by bolts of
// the world's own kind, each level change and set-up from level 1 to the
// boss, the boss beaten, the won end screen and the new game after it; the
// hurry-up with its chaser and warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "harness/AjustesGuardados.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "enemigos/Boss.h"
#include "frutas/Frutas.h"
#include "nivel/TablaNiveles.h"
#include "pompas/Pompa.h"

namespace {

class SecuenciaNiveles : public testing::Test {
protected:
    AjustesGuardados ajustesDelJugador;
    std::unique_ptr<Juego> juego;

    void SetUp() override {
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
    }
    void TearDown() override {
        juego.reset();
        entrada::soltarTodo();
        ventana::frameVacio();
    }

    void tocar(int tecla) {
        ventana::tocar(*juego, tecla);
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
    // The game goes on as long as the test needs: a player struck down gets
    // its lives back.
    void sobrevivir() { juego->jugador1.vidas = 9; }
    // A bolt of the world's own kind, set down on an enemy: it kills it (or
    // wounds the boss) on its first flight step.
    void lanzarRayo(const Enemigo& e) {
        GestorPompas& m = *juego->mundo;
        m.rayos.emplace_back(m.texturaRayo, e.destino, m.sonidoRayo);
    }
    static bool vivo(const Enemigo& e) { return !e.quitar && !e.muriendo && e.tipo >= 0; }
    // Bolts at every enemy still standing until the level's quota is met,
    // then frames until the world reports the level over.
    bool limpiarNivel() {
        GestorPompas& m = *juego->mundo;
        for (int i = 0; i < 20000 && !m.nivelTerminado; ++i) {
            sobrevivir();
            if (i % 40 == 0)
                for (const auto& e : m.enemigos)
                    if (vivo(*e)) lanzarRayo(*e);
            juego->paso();
        }
        return m.nivelTerminado;
    }
    // Worn down by bolts, trapped for its ten seconds, angry and worn down
    // again; then player 1 touches it where it drifts.
    bool derrotarJefe() {
        GestorPompas& m = *juego->mundo;
        const auto jefe = m.enemigos.empty() ? nullptr : std::dynamic_pointer_cast<Boss>(m.enemigos[0]);
        if (!jefe || jefe->tipo != TIPO_JEFE) return false;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!jefe->tocado && std::chrono::steady_clock::now() < limite) {
            sobrevivir();
            if (jefe->derrotado) {
                juego->jugador1.destino.x = jefe->destino.x;
                juego->jugador1.destino.y = jefe->destino.y;
            } else if (vivo(*jefe) && m.rayos.empty()) {
                lanzarRayo(*jefe);
            }
            juego->paso();
        }
        return jefe->tocado;
    }
    static std::vector<int> tiposRoster(int nivel) {
        std::vector<int> tipos;
        for (const EnemigoDeRoster& e : datosNivel(nivel).roster) tipos.push_back(e.tipo);
        return tipos;
    }
};

}  // namespace

TEST_F(SecuenciaNiveles, UnaPartidaGanadaDelNivel1AlJefeYDeVueltaAlTitulo) {
    empezarPartida();
    Juego& j = *juego;
    GestorPompas& m = *j.mundo;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(testing::Message() << "level " << n);
        ASSERT_EQ(j.estadoJuego, n);
        ASSERT_TRUE(limpiarNivel()) << m.enemigosRestantes << " enemies left";
        if (n == 1 || n == 5 || n == 8) ventana::guardarCaptura("nivel_" + std::to_string(n) + "_limpio");
        m.frutas.push_back(std::make_shared<Frutas>(500, Rectangle{200, 300, 32, 32}, Vector2{16, 16}, 450, 800));

        // The change: the next level is loaded and starts scrolling in.
        j.paso();
        EXPECT_EQ(j.estadoJuego, n);
        EXPECT_FALSE(j.partida.rondaActiva);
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

        // One frame later: the banner is armed; the next roster waits for
        // its map to stand.
        j.paso();
        EXPECT_EQ(j.estadoJuego, n + 1);
        EXPECT_TRUE(j.partida.rondaActiva);
        EXPECT_TRUE(m.enemigos.empty());
        EXPECT_TRUE(m.frutas.empty());
        EXPECT_EQ(j.mapa.textoRonda,
                  n + 1 == NIVEL_JEFE ? "BOSS ROUND\nREADY !" : "ROUND " + std::to_string(n + 1) + "\nREADY !");
        EXPECT_EQ(j.jugador1.rondaJefe, n + 1 == NIVEL_JEFE);

        // The wall shows the new number only once the scroll is over.
        ventana::correrFrames(j, 60);
        EXPECT_EQ(j.marco.textoNivel, std::to_string(n));
        EXPECT_TRUE(m.enemigos.empty()) << "no enemy over the old map";
        ventana::correrFrames(j, 80);
        EXPECT_FALSE(j.mapa.cambiando);
        EXPECT_EQ(j.marco.textoNivel, std::to_string(n + 1));
        EXPECT_EQ(j.mapa.bloques.size(), Mapa::leerMapa(datosNivel(n + 1).ruta("mapa.txt")).size());
        // (The boss's own bottles follow its roster.)
        const std::vector<int> roster = tiposRoster(n + 1);
        std::vector<int> tipos = tiposEnemigos();
        tipos.resize(std::min(tipos.size(), roster.size()));
        EXPECT_EQ(tipos, roster) << "the roster glides in once the map stands";
        if (n == 9) ventana::guardarCaptura("nivel_10");
    }
    ventana::guardarCaptura("nivel_jefe");
    // The boss level never hurries.
    EXPECT_EQ(m.limitePrisa, 180000000);

    // The boss is worn down twice, then touched: it falls for 10000 points.
    const unsigned int antes = m.marcador.puntosJ1;
    ASSERT_TRUE(derrotarJefe());
    EXPECT_GE(m.marcador.puntosJ1 - antes, 10000u);
    for (int i = 0; i < 2000 && j.estadoJuego == ESTADO_JEFE; ++i) {
        sobrevivir();
        j.paso();
    }
    EXPECT_EQ(j.estadoJuego, ESTADO_FINAL);
    EXPECT_TRUE(j.pantallaFinal.juegoCompletado);
    EXPECT_EQ(j.pantallaFinal.nivelAlcanzado, NIVEL_JEFE);
    EXPECT_TRUE(m.frutas.empty());
    ventana::correrFrames(j, 10);
    ventana::guardarCaptura("final_ganado");

    // The next game starts from level 1 with its own music and robots.
    ASSERT_TRUE(ventana::hastaElTitulo(j));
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

TEST_F(SecuenciaNiveles, AguaYRayosEnUnNivel) {
    // For a person to look at: tests/out/agua_y_rayo.png.
    empezarPartida();
    Juego& j = *juego;
    GestorPompas& m = *j.mundo;
    ventana::correrFrames(j, 200);
    m.agua.iniciar(300, 100, true);
    m.rayos.emplace_back(m.texturaRayo, Rectangle{600, 140, 32, 32}, m.sonidoRayo);
    m.rayos.back().haciaIzquierda = true;
    ventana::correrFrames(j, 12);
    ventana::guardarCaptura("agua_y_rayo");
    EXPECT_TRUE(m.agua.activa);
    EXPECT_EQ(m.rayos.size(), 1u);
    // The stream runs down to the floor and out of the bottom; the bolt flies
    // out of the side.
    ventana::correrFrames(j, 600);
    EXPECT_TRUE(m.rayos.empty());
}

// A minimised window reports a size of 0 × 0: for those frames play waits,
// and when the window comes back every object is where it was (one frame of
// movement at most), its size unchanged.
TEST_F(SecuenciaNiveles, UnaVentanaDeTamanoCeroDejaTodoEnSuSitio) {
    empezarPartida();
    Juego& j = *juego;
    GestorPompas& m = *j.mundo;
    ventana::correrFrames(j, 300);
    sobrevivir();
    m.rayos.emplace_back(m.texturaRayo, Rectangle{600, 140, 32, 32}, m.sonidoRayo);
    m.pompas.push_back(std::make_shared<Pompa>(Texture2D{}, Rectangle{60, 200, 32, 32}, 0.0f, 0.0f, VIDA_ETERNA, false));
    m.frutas.push_back(std::make_shared<Frutas>(500, Rectangle{400, 440, 32, 32}, Vector2{16, 16}, 450, 800));
    const auto fotografia = [&] {
        std::vector<Rectangle> r{j.jugador1.destino};
        for (const auto& e : m.enemigos) r.push_back(e->destino);
        for (const auto& p : m.pompas) r.push_back(p->destino);
        for (const auto& f : m.frutas) r.push_back(f->destino);
        for (const Rayo& y : m.rayos) r.push_back(y.destino);
        return r;
    };
    const std::vector<Rectangle> antes = fotografia();
    SetWindowSize(0, 0);
    ASSERT_EQ(GetScreenWidth(), 0);
    ventana::correrFrames(j, 5);
    SetWindowSize(800, 450);
    ventana::correrFrames(j, 1);
    const std::vector<Rectangle> despues = fotografia();
    ASSERT_EQ(despues.size(), antes.size());
    for (std::size_t i = 0; i < antes.size(); ++i) {
        SCOPED_TRACE("object " + std::to_string(i));
        EXPECT_NEAR(despues[i].x, antes[i].x, 12);
        EXPECT_NEAR(despues[i].y, antes[i].y, 12);
        EXPECT_FLOAT_EQ(despues[i].width, antes[i].width);
        EXPECT_FLOAT_EQ(despues[i].height, antes[i].height);
    }
}
