// The high-score table and the demo inside the real game: initials after a
// game, the table after it and on the title, and the demo the cabinet plays
// when left alone, which never touches the stored scores.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "config/AjustesCarpeta.h"
#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

namespace {

class RecordsYDemo : public testing::Test {
protected:
    CarpetaDeJuego carpeta;
    std::unique_ptr<Juego> juego;

    void SetUp() override {
        ASSERT_FALSE(carpeta.camino.empty());
        std::ifstream fabrica(carpeta.anterior / "config_default.ini", std::ios::binary);
        carpeta.escribir("config_default.ini", std::string(std::istreambuf_iterator<char>(fabrica), {}));
    }
    void TearDown() override {
        juego.reset();
        entrada::soltarTodo();
        ventana::restaurarTamano();
    }

    void arrancar() {
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
    }
    void frame() { juego->paso(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void tecla(int codigo) {
        entrada::pulsar(codigo);
        frame();
        entrada::soltar(codigo);
        frame();
    }
    // A game for one or two that ends at once with these scores, through its
    // end screen.
    void terminarPartida(unsigned int puntosJ1, int jugadores = 1, unsigned int puntosJ2 = 0) {
        juego->creditos.creditos = 2;
        tecla(jugadores == 2 ? juego->teclaJugar2 : juego->teclaJugar1);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
        juego->mundo->sumarPuntos(true, puntosJ1);
        if (jugadores == 2) juego->mundo->sumarPuntos(false, puntosJ2);
        juego->pantallaFinal.nivelAlcanzado = 1;
        juego->estadoJuego = ESTADO_FINAL;
        for (int i = 0; i < 1000 && juego->estadoJuego == ESTADO_FINAL; ++i) frame();
    }
    void esperarDemo() {
        for (int i = 0; i < Juego::FRAMES_HASTA_DEMO + 2 && !juego->enDemo; ++i) frame();
        ASSERT_TRUE(juego->enDemo);
        frame();
        ASSERT_GE(juego->estadoJuego, ESTADO_NIVEL_1);
        ASSERT_LE(juego->estadoJuego, ESTADO_JEFE);
    }
    // Saved under the repository's tests/out, not in the game's folder.
    void capturar(const std::string& nombre) {
        std::filesystem::current_path(carpeta.anterior);
        ventana::guardarCaptura(nombre);
        std::filesystem::current_path(carpeta.camino);
    }
};

// Both players of a game enter the table: player 1 writes with the arrows and
// confirms with ENTER, jump and blow; player 2, offered those initials, lets
// the time run out and keeps them. The table, stored, is there at the next start.
TEST_F(RecordsYDemo, CadaJugadorQueEntraEscribeSusIniciales) {
    arrancar();
    terminarPartida(25000, 2, 12000);
    ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES);
    EntradaIniciales& e = juego->iniciales;
    EXPECT_EQ(e.jugador, 1);
    EXPECT_EQ(std::string(e.letras, 3), "AAA");
    tecla(KEY_RIGHT);
    tecla(KEY_RIGHT);
    tecla(KEY_ENTER);
    tecla(KEY_LEFT);
    capturar("iniciales");
    tecla(KEY_UP);     // player 1's jump
    EXPECT_EQ(e.posicion, 2);
    tecla(KEY_SPACE);  // and blow
    ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES);
    EXPECT_EQ(e.jugador, 2);
    EXPECT_EQ(std::string(e.letras, 3), "CZA") << "the last initials are offered";
    tecla(KEY_D);  // player 2's right
    EXPECT_EQ(e.letras[0], 'D');
    frames(EntradaIniciales::FRAMES_LIMITE);
    ASSERT_EQ(juego->estadoJuego, ESTADO_RECORDS);
    EXPECT_EQ(juego->ultimasIniciales, "CZA");

    const auto& t = juego->records.entradas;
    EXPECT_EQ(t[1].iniciales, "CZA");
    EXPECT_EQ(t[1].puntos, 25000u);
    EXPECT_EQ(t[4].iniciales, "CZA") << "time ran out: the initials offered are kept";
    EXPECT_EQ(t[4].puntos, 12000u);
    EXPECT_EQ(juego->puestoResaltado, 4);
    capturar("records_tras_partida");
    const std::string archivo = carpeta.leer("config.ini");
    EXPECT_NE(archivo.find("2=CZA 25000"), std::string::npos) << archivo;
    EXPECT_NE(archivo.find("5=CZA 12000"), std::string::npos) << archivo;
    EXPECT_NE(archivo.find("high_score=30000"), std::string::npos) << archivo;

    frames(Juego::FRAMES_RECORDS);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    juego.reset();
    arrancar();
    EXPECT_EQ(juego->records.entradas[4].iniciales, "CZA");
}

// A finished game's scores are stored before the reset reads level 1 again
// (a map unreadable there ends the program): while the player still writes
// the initials, the file already holds the entry, under the last initials,
// and the high score. Signed, the entry is renamed, not entered twice.
TEST_F(RecordsYDemo, LosPuntosSeGuardanAntesDeReiniciarLaPartida) {
    arrancar();
    terminarPartida(45000);
    ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES);
    std::string archivo = carpeta.leer("config.ini");
    EXPECT_NE(archivo.find("1=AAA 45000"), std::string::npos) << archivo;
    EXPECT_NE(archivo.find("high_score=45000"), std::string::npos) << archivo;
    tecla(KEY_RIGHT);
    for (int i = 0; i < 3; ++i) tecla(KEY_ENTER);
    ASSERT_EQ(juego->estadoJuego, ESTADO_RECORDS);
    EXPECT_EQ(juego->puestoResaltado, 0);
    archivo = carpeta.leer("config.ini");
    EXPECT_NE(archivo.find("1=BAA 45000"), std::string::npos) << archivo;
    EXPECT_EQ(archivo.find("AAA 45000"), std::string::npos) << archivo;
    EXPECT_NE(archivo.find("2=SPU 30000"), std::string::npos) << archivo;
}

// ESC skips the end screen at once, and on the initials signs with the
// letters as they stand: those chosen, and the offered ones after them.
TEST_F(RecordsYDemo, EscPasaALaPantallaSiguienteYGuardaLasIniciales) {
    arrancar();
    juego->creditos.creditos = 1;
    tecla(juego->teclaJugar1);
    ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    juego->mundo->sumarPuntos(true, 45000);
    juego->pantallaFinal.nivelAlcanzado = 1;
    juego->estadoJuego = ESTADO_FINAL;
    frames(2);
    tecla(KEY_ESCAPE);
    ASSERT_EQ(juego->estadoJuego, ESTADO_INICIALES) << "the end screen is skipped";
    tecla(KEY_RIGHT);
    tecla(KEY_ENTER);
    tecla(KEY_RIGHT);
    tecla(KEY_RIGHT);
    tecla(KEY_ESCAPE);
    ASSERT_EQ(juego->estadoJuego, ESTADO_RECORDS) << "the initials are signed";
    EXPECT_EQ(juego->records.entradas[0].iniciales, "BCA");
    EXPECT_EQ(juego->ultimasIniciales, "BCA");
    const std::string archivo = carpeta.leer("config.ini");
    EXPECT_NE(archivo.find("1=BCA 45000"), std::string::npos) << archivo;
}

// A score below the table goes straight to the table, which a key leaves.
TEST_F(RecordsYDemo, SinPuestoLaTablaSeMuestraYUnaTeclaLaDeja) {
    carpeta.escribir("config.ini", "[score]\nhigh_score=30000\n");
    arrancar();
    terminarPartida(500);
    ASSERT_EQ(juego->estadoJuego, ESTADO_RECORDS);
    EXPECT_EQ(juego->puestoResaltado, -1);
    frames(10);
    tecla(KEY_B);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->records.entradas[9].puntos, 2000u);
}

// Left alone with no credit, the title shows its art, then the table, and
// then plays the demo: a recorded game of the computer playing both players,
// "DEMO" on screen. A key
// ends it at once; a coin ends it with the credit given; and none of it
// reaches the high score, the table or config.ini.
TEST_F(RecordsYDemo, LaDemoLlegaSolaYSeVaConUnaTeclaOUnaMoneda) {
    carpeta.escribir("config.ini", "; mine\n[score]\nhigh_score=31000\n");
    const std::string antes = carpeta.leer("config.ini");
    arrancar();
    frames(Juego::FRAMES_ARTE - 1);
    EXPECT_FALSE(juego->tablaEnTitulo());
    frames(2);
    EXPECT_TRUE(juego->tablaEnTitulo());
    capturar("records_en_titulo");
    frames(Juego::FRAMES_TABLA);
    EXPECT_FALSE(juego->tablaEnTitulo());

    esperarDemo();
    EXPECT_TRUE(juego->viendoRepeticion());
    EXPECT_TRUE(juego->jugador2.controladoPorIA);
    EXPECT_TRUE(juego->mundo->marcador.jugador2Activo);
    frames(240);
    capturar("demo");
    juego->mundo->sumarPuntos(true, 90000);  // whatever the demo scores
    tecla(KEY_A);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_FALSE(juego->enDemo);
    EXPECT_FALSE(juego->viendoRepeticion());
    EXPECT_FALSE(juego->jugador1.controladoPorIA);
    EXPECT_FALSE(juego->jugador2.controladoPorIA);
    EXPECT_EQ(juego->mundo->marcador.record, 31000u);
    EXPECT_EQ(juego->mundo->marcador.puntosJ1, 0u);
    EXPECT_EQ(juego->records.entradas[0].puntos, 31000u);

    esperarDemo();
    tecla(juego->creditos.teclaMoneda);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    frames(Juego::FRAMES_HASTA_DEMO + 10);
    EXPECT_FALSE(juego->enDemo) << "no demo with a credit in";
    EXPECT_EQ(carpeta.leer("config.ini"), antes);
}

// The demo plays the recordings of resources/demo in turn, each to its end
// and the same every time it comes round; then the table, then the title.
TEST_F(RecordsYDemo, LasDemosSeSucedenIgualesYAcabanEnLaTabla) {
    carpeta.escribir("config.ini", "[score]\nhigh_score=30000\n");
    const std::string antes = carpeta.leer("config.ini");
    arrancar();
    struct Vista {
        int nivel = 0;
        int frames = 0;
        Rectangle posiciones[2] = {};
        unsigned int puntos = 0;
    };
    std::vector<Vista> vistas;
    for (int vez = 0; vez < 4; ++vez) {
        SCOPED_TRACE(vez);
        // The wait on the title is the test above's.
        juego->framesInactivo = Juego::FRAMES_HASTA_DEMO - 2;
        esperarDemo();
        Vista v;
        v.nivel = juego->estadoJuego;
        frames(600);
        v.posiciones[0] = juego->jugador1.destino;
        v.posiciones[1] = juego->jugador2.destino;
        v.puntos = juego->mundo->marcador.puntosJ1 + juego->mundo->marcador.puntosJ2;
        v.frames = 601;
        vistas.push_back(v);
        if (vez == 3) break;  // the first one again: its start is enough
        for (; v.frames < 120 * 60 && juego->enDemo; ++v.frames) frame();
        EXPECT_FALSE(juego->enDemo);
        EXPECT_EQ(juego->estadoJuego, ESTADO_RECORDS);
        frames(Juego::FRAMES_RECORDS + 1);
        EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
        EXPECT_EQ(juego->mundo->marcador.record, 30000u);
        vistas.back().frames = v.frames;
    }
    ASSERT_EQ(juego->demos.size(), 3u);
    for (int vez = 0; vez < 3; ++vez) {
        // Each shows its whole recording (30 to 60 seconds), from its own level.
        EXPECT_EQ(vistas[vez].frames, juego->demos[vez].frames()) << vez;
        EXPECT_GE(vistas[vez].frames, 30 * 60);
        EXPECT_LE(vistas[vez].frames, 60 * 60);
        EXPECT_EQ(vistas[vez].nivel, juego->demos[vez].cabecera().nivel) << vez;
    }
    EXPECT_NE(vistas[0].nivel, vistas[1].nivel);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(vistas[0].posiciones[j].x, vistas[3].posiciones[j].x);
        EXPECT_EQ(vistas[0].posiciones[j].y, vistas[3].posiciones[j].y);
    }
    EXPECT_EQ(vistas[0].puntos, vistas[3].puntos);
    EXPECT_EQ(carpeta.leer("config.ini"), antes);
}

}  // namespace
