// Not a test: pictures for a person to look at, made by tools/capturas.sh
// (disabled in the normal run). Every level in both map looks and both player
// skins with the two players on their floors, and a contact sheet of every
// picture in resources/, all in tests/out/capturas/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace

TEST(Capturas, DISABLED_CadaNivelEnAmbosEstilosYPieles) {
    std::filesystem::create_directories(CARPETA);
    for (int n = 1; n <= NIVEL_JEFE; ++n)
        for (bool plano : {false, true})
            for (bool alternativo : {false, true}) {
                auto juego = std::make_unique<Juego>();
                SetTargetFPS(0);
                const DatosNivel& d = datosNivel(n);
                juego->estadoJuego = ESTADO_NIVEL_1;
                juego->marco.reiniciar(d.ruta("bloque_grande.png"), n);
                juego->mapa.reiniciar(d.ruta("bloque_pequeno.png"), d.ruta("mapa.txt"));
                juego->marco.estiloPlano = juego->mapa.estiloPlano = plano;
                juego->mundo->enemigos.clear();
                juego->contadorVida.dosJugadores = true;
                juego->mundo->marcador.jugador2Activo = true;
                for (Jugador* j : {&juego->jugador1, &juego->jugador2}) j->aspectoAlternativo = alternativo;
                colocar(juego->jugador1, 100);
                colocar(juego->jugador2, 700);
                ventana::correrFrames(*juego, 60);
                const std::string nombre = "capturas/nivel_" + std::string(n < 10 ? "0" : "") + std::to_string(n) +
                                           (plano ? "_plano" : "_25d") + (alternativo ? "_alt" : "");
                ventana::guardarCaptura(nombre);
            }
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
