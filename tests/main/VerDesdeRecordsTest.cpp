// Watching a game from the records table: a place picked with the keys or a
// pad plays the newest stored game behind it, which can be paused, sped up
// and left, and which changes nothing the cabinet keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/AreaJuego.h"
#include "config/AjustesCarpeta.h"
#include "config/Textos.h"
#include "harness/Entrada.h"
#include "harness/MandoVirtual.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "main/PartidaQueSeGraba.h"
#include "repeticion/ArchivoRepeticion.h"

namespace {

struct Guardada {
    std::string ruta;
    Repeticion repeticion;
};

class VerDesdeRecords : public PartidaQueSeGraba {
protected:
    void tecla(int codigo) {
        ventana::tocar(*juego, codigo);
        ventana::frameVacio();
    }
    void boton(MandoVirtual& mando, int codigo) {
        mando.pulsar(codigo);
        ventana::frameVacio();
        juego->paso();
        mando.soltar(codigo);
        ventana::frameVacio();
    }

    // A game played by the computer, quit from the pause, its first
    // player's initials then written into its file as the table would.
    Guardada grabar(int jugadores, int frames, const std::string& iniciales) {
        juego->creditos.creditos = jugadores;
        tecla(jugadores == 2 ? juego->teclaJugar2 : juego->teclaJugar1);
        EXPECT_TRUE(jugando(*juego));
        for (int f = 0; f < frames && jugando(*juego); ++f) pasoSinDibujo(*juego);
        tecla(KEY_P);
        tecla(KEY_Q);
        EXPECT_TRUE(ventana::hastaElTitulo(*juego));
        Guardada g{juego->grabador.ruta(), juego->grabador.repeticion()};
        g.repeticion.anotarIniciales(0, iniciales);
        EXPECT_TRUE(ArchivoRepeticion(g.ruta).escribir(g.repeticion));
        return g;
    }
    // Saved under the repository's tests/out, not in the game's folder.
    void capturar(const std::string& nombre) {
        std::filesystem::current_path(carpeta.anterior);
        ventana::guardarCaptura(nombre);
        std::filesystem::current_path(carpeta.camino);
    }
    void aLaTabla() {
        juego->siguienteEstado = juego->estadoJuego = ESTADO_RECORDS;
        juego->framesRecords = 0;
    }
};

// Two stored games and an older file that claims the second one's place:
// Down twice and ENTER watch the newest game of that place, "REPLAY" and its
// initials on the score line; P stops it and goes on; at 4× it ends with the
// recorded scores, every hash matched. High score, table, credits and
// config.ini are as before, and a place without a game says so.
TEST_F(VerDesdeRecords, ElSegundoPuestoVeSuPartidaSinCambiarNada) {
    const Guardada uno = grabar(1, 700, "UNO");
    const Guardada dos = grabar(2, 900, "DOS");
    ASSERT_NE(uno.ruta, dos.ruta);
    ASSERT_GT(dos.repeticion.puntos()[0] + dos.repeticion.puntos()[1], 0u);
    // Older, with the same score and initials as the second game.
    Repeticion impostora = uno.repeticion;
    impostora.terminar(dos.repeticion.puntos());
    impostora.anotarIniciales(0, "DOS");
    const std::string rutaVieja = replays + "/20200101-000000.spr";
    ASSERT_TRUE(ArchivoRepeticion(rutaVieja).escribir(impostora));
    std::filesystem::last_write_time(rutaVieja,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));

    auto& tabla = juego->records.entradas;
    tabla[0] = {"UNO", uno.repeticion.puntos()[0], 100};
    tabla[1] = {"DOS", dos.repeticion.puntos()[0], 100};
    tabla[2] = {"NON", 12345, 100};
    const auto tablaAntes = tabla;
    juego->creditos.creditos = 1;
    juego->mundo->marcador.record = 77777;
    const std::string ajustes = carpeta.leer("config.ini");
    ASSERT_FALSE(ajustes.empty());

    aLaTabla();
    tecla(KEY_DOWN);
    tecla(KEY_DOWN);
    EXPECT_EQ(juego->puestoElegido, 1);
    EXPECT_EQ(juego->estadoJuego, ESTADO_RECORDS) << "picking does not leave the table";
    juego->paso();
    capturar("records_puesto_elegido");
    tecla(KEY_ENTER);
    ASSERT_TRUE(juego->viendoRepeticion());
    EXPECT_EQ(juego->rutaVista, dos.ruta) << "the newest game of that place";
    EXPECT_EQ(juego->mundo->marcador.letrero, "REPLAY");
    EXPECT_EQ(juego->mundo->marcador.textos[2], "DOS ");

    ventana::correrFrames(*juego, 120);
    tecla(KEY_P);
    ASSERT_TRUE(juego->pausado);
    const std::uint64_t quieta = juego->partida.huella();
    ventana::correrFrames(*juego, 30);
    EXPECT_EQ(juego->partida.huella(), quieta) << "paused, nothing moves";
    tecla(KEY_P);
    EXPECT_FALSE(juego->pausado);
    tecla(KEY_RIGHT);
    tecla(KEY_RIGHT);
    tecla(KEY_RIGHT);
    EXPECT_EQ(juego->velocidadRepeticion, 4);
    ventana::correrFrames(*juego, 2);
    EXPECT_EQ(juego->mundo->marcador.letrero, "REPLAY 4X");
    capturar("repeticion_desde_records");
    for (int i = 0; i < 60 * 60 && juego->viendoRepeticion(); ++i) juego->paso();
    ASSERT_FALSE(juego->viendoRepeticion());
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->ultimaVista.frames, dos.repeticion.frames());
    EXPECT_EQ(juego->ultimaVista.puntos, dos.repeticion.puntos());
    EXPECT_EQ(juego->ultimaVista.segundoDistinto, 0);
    EXPECT_EQ(juego->mundo->marcador.letrero, "");
    EXPECT_EQ(juego->mundo->marcador.textos[2], "1UP ");

    EXPECT_EQ(juego->mundo->marcador.record, 77777u);
    EXPECT_EQ(juego->creditos.creditos, 1u);
    ASSERT_EQ(tabla.size(), tablaAntes.size());
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        EXPECT_EQ(tabla[i].iniciales, tablaAntes[i].iniciales) << i;
        EXPECT_EQ(tabla[i].puntos, tablaAntes[i].puntos) << i;
    }
    EXPECT_EQ(carpeta.leer("config.ini"), ajustes);

    aLaTabla();
    for (int i = 0; i < 3; ++i) tecla(KEY_DOWN);
    tecla(KEY_ENTER);
    EXPECT_EQ(juego->estadoJuego, ESTADO_RECORDS);
    EXPECT_FALSE(juego->viendoRepeticion());
    EXPECT_GT(juego->framesAviso, 0);
    EXPECT_EQ(juego->aviso[0], Textos::texto("records.sin_repeticion"));
}

// At 1×, 2× and 4× the same game reaches its end, with the same scores and
// every hash matched, in that fraction of the drawn frames.
TEST_F(VerDesdeRecords, LaVelocidadAcortaLosFramesDibujados) {
    const Guardada g = grabar(2, 900, "VEL");
    const int total = g.repeticion.frames();
    ASSERT_GT(total, 600);
    ASSERT_GT(g.repeticion.puntos()[0] + g.repeticion.puntos()[1], 0u);
    struct Caso {
        int derechas;
        int velocidad;
    };
    for (const Caso c : {Caso{0, 1}, Caso{1, 2}, Caso{2, 4}, Caso{4, 4}}) {
        SCOPED_TRACE(c.derechas);
        juego->verRepeticion(g.repeticion);
        int dibujados = 0;
        for (int i = 0; i < c.derechas; ++i, ++dibujados) tecla(KEY_RIGHT);
        EXPECT_EQ(juego->velocidadRepeticion, c.velocidad);
        for (; dibujados < 2 * total && juego->viendoRepeticion(); ++dibujados) juego->paso();
        ASSERT_FALSE(juego->viendoRepeticion());
        EXPECT_EQ(juego->ultimaVista.frames, total);
        EXPECT_EQ(juego->ultimaVista.puntos, g.repeticion.puntos());
        EXPECT_EQ(juego->ultimaVista.segundoDistinto, 0);
        const int esperados = (total + c.velocidad - 1) / c.velocidad;
        EXPECT_GE(dibujados, esperados);
        EXPECT_LE(dibujados, esperados + c.derechas);
    }
}

// With a pad: the d-pad picks, A watches, the d-pad's left slows it down and
// Back leaves for the title. Left alone, a picked table still times out.
TEST_F(VerDesdeRecords, ConElMandoYSinTocarNada) {
    MandoVirtual mando;
    ventana::frameVacio();
    const Guardada g = grabar(1, 700, "PAD");
    juego->records.entradas[0] = {"PAD", g.repeticion.puntos()[0], 100};
    aLaTabla();
    boton(mando, GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    boton(mando, GAMEPAD_BUTTON_LEFT_FACE_UP);
    EXPECT_EQ(juego->puestoElegido, 0);
    boton(mando, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    ASSERT_TRUE(juego->viendoRepeticion());
    EXPECT_EQ(juego->rutaVista, g.ruta);
    boton(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(juego->velocidadRepeticion, 2);
    boton(mando, GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    EXPECT_EQ(juego->velocidadRepeticion, 1);
    boton(mando, GAMEPAD_BUTTON_MIDDLE_LEFT);
    EXPECT_FALSE(juego->viendoRepeticion());
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);

    aLaTabla();
    boton(mando, GAMEPAD_BUTTON_LEFT_FACE_DOWN);
    ventana::correrFrames(*juego, Juego::FRAMES_RECORDS + 1);
    EXPECT_EQ(juego->estadoJuego, ESTADO_TITULO);
    EXPECT_EQ(juego->puestoElegido, -1);
}

}  // namespace
