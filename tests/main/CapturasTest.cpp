// Not a test: pictures for a person to look at, made by tools/capturas.sh
// (disabled in the normal run). Every level in both map looks and both player
// skins with the two players on their floors, the screens around the levels,
// the boss level, and a contact sheet of every picture in resources/, all in
// tests/out/capturas/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "enemigos/Boss.h"
#include "frutas/Frutas.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "nivel/TablaNiveles.h"

namespace {

const char* const CARPETA = "tests/out/capturas";

void colocar(Jugador& j, float x) {
    j.entrada = 0;
    j.destino = {x, 380, 32, 32};
    j.enAire = j.cayendo = true;
}

// A game showing level n with no enemies yet.
std::unique_ptr<Juego> juegoEnNivel(int n) {
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    const DatosNivel& d = datosNivel(n);
    juego->estadoJuego = ESTADO_NIVEL_1;
    juego->marco.reiniciar(d.ruta("bloque_grande.png"), n);
    juego->mapa.reiniciar(d.ruta("bloque_pequeno.png"), d.ruta("mapa.txt"));
    juego->mundo->enemigos.clear();
    return juego;
}

}  // namespace

TEST(Capturas, DISABLED_CadaNivelEnAmbosEstilosYPieles) {
    std::filesystem::create_directories(CARPETA);
    for (int n = 1; n <= NIVEL_JEFE; ++n)
        for (bool plano : {false, true})
            for (bool alternativo : {false, true}) {
                auto juego = juegoEnNivel(n);
                juego->marco.estiloPlano = juego->mapa.estiloPlano = plano;
                juego->contadorVida.dosJugadores = true;
                juego->mundo->marcador.jugador1Activo = juego->mundo->marcador.jugador2Activo = true;
                juego->ponerAspecto(alternativo);
                colocar(juego->jugador1, 100);
                colocar(juego->jugador2, 700);
                // each player's own bubble above it, floating empty
                for (const Jugador* j : {&juego->jugador1, &juego->jugador2})
                    juego->mundo->pompas.push_back(std::make_shared<Pompa>(
                        j->pompas[alternativo ? 1 : 0], Rectangle{j->destino.x, 320, 32, 32}, 0, 0, 6000, false));
                ventana::correrFrames(*juego, 60);
                const std::string nombre = "capturas/nivel_" + std::string(n < 10 ? "0" : "") + std::to_string(n) +
                                           (plano ? "_plano" : "_25d") + (alternativo ? "_alt" : "");
                ventana::guardarCaptura(nombre);
            }
}

// The screens around the levels at three window sizes: options, the results
// with both players' panels in the boss row, the GAME OVER card; and the boss
// level with the boss, a taken fruit's points and a chain bonus.
TEST(Capturas, DISABLED_PantallasYJefe) {
    std::filesystem::create_directories(CARPETA);
    const int tamanos[][2] = {{800, 450}, {1024, 768}, {1920, 1080}};
    for (const auto& t : tamanos) {
        const std::string sufijo = "_" + std::to_string(t[0]) + "x" + std::to_string(t[1]);
        auto juego = std::make_unique<Juego>();
        SetTargetFPS(0);
        SetWindowSize(t[0], t[1]);
        ventana::frameVacio();
        juego->estadoJuego = juego->siguienteEstado = ESTADO_OPCIONES;
        ventana::correrFrames(*juego, 3);
        ventana::guardarCaptura("capturas/opciones" + sufijo);
        PantallaFinal& f = juego->pantallaFinal;
        f.nivelAlcanzado = NIVEL_JEFE;
        f.juegoCompletado = f.dosJugadores = true;
        juego->estadoJuego = juego->siguienteEstado = ESTADO_FINAL;
        ventana::correrFrames(*juego, 3);
        ventana::guardarCaptura("capturas/resultados" + sufijo);
        f.contadorFrames = static_cast<std::uint32_t>(f.duracionFase) - 1;
        ventana::correrFrames(*juego, 3);
        ventana::guardarCaptura("capturas/game_over" + sufijo);
    }
    ventana::restaurarTamano();
    auto juego = juegoEnNivel(NIVEL_JEFE);
    GestorPompas& m = *juego->mundo;
    auto jefe = crearJefe(m);
    jefe->destino.y = 60;
    m.enemigos.push_back(jefe);
    colocar(juego->jugador1, 100);
    auto fruta = std::make_shared<Frutas>(1000, Rectangle{300, 300, 32, 32}, Vector2{16, 16}, 450, 800);
    fruta->cogidaJ1 = true;
    m.frutas.push_back(fruta);
    for (int puntos : {500, 8000}) {
        m.frutas.push_back(std::make_shared<Frutas>(puntos, Rectangle{360.0f + puntos / 100, 300, 32, 32},
                                                    Vector2{16, 16}, 450, 800));
        m.frutas.back()->cogidaJ2 = true;
    }
    // a chain of five pops, as the world shows it
    m.origenPuntosJ1 = {359, 10, 47, 15};
    m.destinoPuntosJ1 = {560, 300, 4 * 47, 2.25f * 15};
    m.tiempoPuntosJ1 = 300;
    juego->mapa.musica.iniciarAviso();
    ventana::correrFrames(*juego, 20);
    ventana::guardarCaptura("capturas/jefe");
}

TEST(Capturas, DISABLED_HojaDeContactos) {
    std::vector<std::string> rutas;
    for (const auto& f : std::filesystem::recursive_directory_iterator("resources"))
        if (f.path().extension() == ".png") rutas.push_back(f.path().string());
    std::sort(rutas.begin(), rutas.end());
    const int celda = 128, columnas = 12, filas = (static_cast<int>(rutas.size()) + columnas - 1) / columnas;
    Image hoja = GenImageColor(columnas * celda, filas * (celda + 12), Color{40, 40, 48, 255});
    for (size_t i = 0; i < rutas.size(); ++i) {
        Image img = LoadImage(rutas[i].c_str());
        const float f = std::min(1.0f * (celda - 4) / img.width, 1.0f * (celda - 4) / img.height);
        const float k = f >= 1 ? std::max(1.0f, static_cast<float>(static_cast<int>(f))) : f;
        const int x = static_cast<int>(i % columnas) * celda, y = static_cast<int>(i / columnas) * (celda + 12);
        ImageDraw(&hoja, img, {0, 0, 1.0f * img.width, 1.0f * img.height},
                  {x + 2.0f, y + 2.0f, img.width * k, img.height * k}, WHITE);
        std::string nombre = std::filesystem::path(rutas[i]).parent_path().filename().string() + "/" +
                             std::filesystem::path(rutas[i]).stem().string();
        ImageDrawText(&hoja, nombre.substr(0, 24).c_str(), x + 2, y + celda, 10, RAYWHITE);
        UnloadImage(img);
    }
    std::filesystem::create_directories(CARPETA);
    ExportImage(hoja, (std::string(CARPETA) + "/hoja_de_contactos.png").c_str());
    UnloadImage(hoja);
}
