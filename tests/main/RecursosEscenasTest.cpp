// The scenery files the game loads: level tiles and maps, title, options,
// join prompt and end-screen pictures, and the factory settings. Pictures
// whose source rectangle is measured on one file and reused for others must
// share its pixel size.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "nivel/Mapa.h"
#include "raylib.h"

namespace {

const std::vector<std::string>& carpetasDeNivel() {
    static const std::vector<std::string> carpetas = {
        "resources/mapa_nivel_1", "resources/mapa_nivel_2", "resources/mapa_nivel_3", "resources/mapa_nivel_4",
        "resources/mapa_nivel_5", "resources/mapa_nivel_6", "resources/mapa_nivel_7", "resources/mapa_nivel_8",
        "resources/mapa_nivel_9", "resources/mapa_nivel_10", "resources/mapa_boss"};
    return carpetas;
}

struct Tamano {
    int ancho = 0, alto = 0;
    bool operator==(const Tamano& o) const { return ancho == o.ancho && alto == o.alto; }
};

// Size of a PNG, or 0 × 0 when it is missing or unreadable.
Tamano tamanoDe(const std::string& ruta) {
    Image img = LoadImage(ruta.c_str());
    Tamano t{img.data ? img.width : 0, img.data ? img.height : 0};
    UnloadImage(img);
    return t;
}

// Every file of a group exists and has the size of the first one, on which
// the game measures the source rectangle.
void grupoDelMismoTamano(const std::vector<std::string>& rutas) {
    const Tamano referencia = tamanoDe(rutas.front());
    ASSERT_GT(referencia.ancho, 0) << rutas.front();
    for (const std::string& ruta : rutas) {
        const Tamano t = tamanoDe(ruta);
        EXPECT_EQ(t.ancho, referencia.ancho) << ruta;
        EXPECT_EQ(t.alto, referencia.alto) << ruta;
    }
}

// How many pixels of each colour (as 0xRRGGBBAA) a part of a picture has;
// transparent ones are left out.
std::map<unsigned, int> coloresDe(const std::string& ruta, int x, int y, int w, int h) {
    std::map<unsigned, int> colores;
    Image img = LoadImage(ruta.c_str());
    for (int j = y; j < std::min(y + h, img.height); ++j)
        for (int i = x; i < std::min(x + w, img.width); ++i) {
            const Color c = GetImageColor(img, i, j);
            if (c.a > 0) ++colores[(unsigned)c.r << 24 | (unsigned)c.g << 16 | (unsigned)c.b << 8 | c.a];
        }
    UnloadImage(img);
    return colores;
}

}  // namespace

TEST(RecursosEscenas, GruposQueCompartenElRectanguloDeOrigen) {
    grupoDelMismoTamano({"resources/main_menu/menu_1.png", "resources/main_menu/menu_2.png",
                         "resources/main_menu/menu_3.png", "resources/main_menu/menu_4.png",
                         "resources/main_menu/menu_5.png"});
    grupoDelMismoTamano({"resources/Push2P/Push2P_1.png", "resources/Push2P/Push2P_2.png"});
    grupoDelMismoTamano({"resources/gameover/pantalla_gameover_p1.png", "resources/gameover/pantalla_gameover_p2.png",
                         "resources/gameover/pantalla_clear_p1.png", "resources/gameover/pantalla_clear_p2.png"});
    // Tiles and wall blocks are measured once on level 1 and reused by every level.
    for (const char* tipo : {"bloque_pequeno.png", "bloque_pequeno_old.png", "bloque_grande.png", "bloque_grande_old.png"}) {
        SCOPED_TRACE(tipo);
        std::vector<std::string> rutas;
        for (const std::string& carpeta : carpetasDeNivel()) rutas.push_back(carpeta + "/" + tipo);
        grupoDelMismoTamano(rutas);
    }
}

TEST(RecursosEscenas, ImagenesSueltas) {
    const Tamano boton = tamanoDe("resources/main_menu/options.png");
    EXPECT_GT(boton.ancho, 0);
    EXPECT_EQ(boton.ancho, boton.alto) << "the options button is drawn into a square";
    for (const char* ruta : {"resources/main_menu/controls.png", "resources/gameover/pantalla_gameover.png",
                             "resources/gameover/pantalla_gameover_tarjeta.png"})
        EXPECT_GT(tamanoDe(ruta).ancho, 0) << ruta;
}

TEST(RecursosEscenas, CadaMapaCabeEnElTablero) {
    for (const std::string& carpeta : carpetasDeNivel()) {
        SCOPED_TRACE(carpeta);
        const std::vector<Bloque> bloques = Mapa::leerMapa(carpeta + "/mapa.txt");
        ASSERT_FALSE(bloques.empty());
        // The black band over the score line starts at the first block's left edge.
        EXPECT_EQ(bloques.front().columna, 1.0f);
        for (const Bloque& b : bloques) {
            EXPECT_GE(b.columna, 1.0f);
            EXPECT_LE(b.columna + b.ancho - 1, 28.0f);
            EXPECT_GE(b.fila, 1.0f);
            EXPECT_LE(b.fila + b.alto - 1, 26.0f);
            EXPECT_GE(b.ancho, 1);
            EXPECT_GE(b.alto, 1);
            // Ceiling and floor blocks stretch by their height: keep them one row high.
            if (b.fila == 1.0f || b.fila == 26.0f) {
                EXPECT_EQ(b.alto, 1);
            }
        }
    }
}

TEST(RecursosEscenas, ElMapaDelJefeEmpiezaConElTechoYAcabaConElSuelo) {
    // The boss and its bottles meet only the first and the last block.
    const std::vector<Bloque> bloques = Mapa::leerMapa("resources/mapa_boss/mapa.txt");
    ASSERT_GE(bloques.size(), 2u);
    const Bloque& techo = bloques.front();
    const Bloque& suelo = bloques.back();
    EXPECT_EQ(techo.columna, 1.0f);
    EXPECT_EQ(techo.fila, 1.0f);
    EXPECT_EQ(techo.ancho, 28);
    EXPECT_EQ(suelo.columna, 1.0f);
    EXPECT_EQ(suelo.fila, 26.0f);
    EXPECT_EQ(suelo.ancho, 28);
}

TEST(RecursosEscenas, LosJugadoresAparecenSobreSuelo) {
    // Both players drop from rows 22-24 above columns 2-3 and 26-27.
    for (const std::string& carpeta : carpetasDeNivel()) {
        SCOPED_TRACE(carpeta);
        const std::vector<Bloque> bloques = Mapa::leerMapa(carpeta + "/mapa.txt");
        for (int columna : {2, 3, 26, 27}) {
            bool apoyo = false;
            for (const Bloque& b : bloques)
                apoyo = apoyo || (b.columna <= columna && columna <= b.columna + b.ancho - 1 && b.fila >= 25);
            EXPECT_TRUE(apoyo) << "column " << columna;
        }
    }
}

TEST(RecursosEscenas, AjustesDeFabricaConTodasLasClaves) {
    std::ifstream archivo("config_default.ini");
    ASSERT_TRUE(archivo.is_open());
    std::map<std::string, std::string> valores;  // "section.key" -> value
    std::string linea, seccion;
    while (std::getline(archivo, linea)) {
        if (linea.empty() || linea[0] == ';') continue;
        if (linea[0] == '[') {
            seccion = linea.substr(1, linea.find(']') - 1);
            continue;
        }
        const size_t igual = linea.find('=');
        ASSERT_NE(igual, std::string::npos) << linea;
        valores[seccion + "." + linea.substr(0, igual)] = linea.substr(igual + 1);
    }
    const std::set<std::string> claves = {
        "P1.left", "P1.right", "P1.jump", "P1.spit", "P2.left", "P2.right", "P2.jump", "P2.spit",
        "global.coin", "global.play1", "global.play2", "global.IA_mode", "global.alt_skins", "global.map_2d",
        "global.Game_mode", "global.partner", "screen.screen_mode", "screen.resolution", "sound.mute_music", "sound.alt_music",
        "sound.volumen", "sound.mute_effects", "gamepad.p1_jump", "gamepad.p1_spit", "gamepad.p1_start",
        "gamepad.p1_coin", "gamepad.p2_jump", "gamepad.p2_spit", "gamepad.p2_start", "gamepad.p2_coin"};
    for (const std::string& clave : claves) {
        ASSERT_TRUE(valores.count(clave)) << clave;
        const std::string& v = valores[clave];
        EXPECT_TRUE(!v.empty() && v.find_first_not_of("0123456789") == std::string::npos) << clave << "=" << v;
    }
    EXPECT_EQ(valores.size(), claves.size());
    // Keys the menus keep for themselves (F11 the full screen's) are never bound.
    for (const char* clave : {"P1.left", "P1.right", "P1.jump", "P1.spit", "P2.left", "P2.right", "P2.jump",
                              "P2.spit", "global.coin", "global.play1", "global.play2"}) {
        const std::string& v = valores[clave];
        EXPECT_TRUE(v != "256" && v != "257" && v != "259" && v != "300") << clave;
    }
}

TEST(RecursosEscenas, NingunNivelUsaLosColoresDeLosJugadoresNiDeSusPompas) {
    // Each skin of each player: the standing picture and the young empty
    // bubble. What every skin shares (outline, eyes, glints) is no one's own.
    std::vector<std::map<unsigned, int>> jugador, pompa;
    for (const char* sufijo : {"", "2", "4", "5"}) {
        const std::string carpeta = "resources/Players/Gloppin/";
        jugador.push_back(coloresDe(carpeta + "animation_set" + sufijo + ".png", 0, 0, 16, 16));
        pompa.push_back(coloresDe(carpeta + "pompa" + sufijo + ".png", 0, 16, 16, 16));
    }
    const auto deTodos = [&](unsigned c) {
        for (size_t k = 0; k < jugador.size(); ++k)
            if (!jugador[k].count(c) && !pompa[k].count(c)) return false;
        return true;
    };
    // The body is the commonest colour of its own; a bubble's rim and shade are its own colours.
    std::set<unsigned> propios;
    for (size_t k = 0; k < jugador.size(); ++k) {
        std::pair<unsigned, int> cuerpo{0, 0};
        for (const auto& [c, n] : jugador[k])
            if (!deTodos(c) && n > cuerpo.second) cuerpo = {c, n};
        ASSERT_GT(cuerpo.second, 0) << "skin " << k;
        propios.insert(cuerpo.first);
        for (const auto& entrada : pompa[k])
            if (!deTodos(entrada.first)) propios.insert(entrada.first);
    }
    ASSERT_GE(propios.size(), 8u) << "four bodies and four bubbles";
    for (const std::string& carpeta : carpetasDeNivel())
        for (const char* archivo : {"bloque_grande.png", "bloque_pequeno.png", "bloque_grande_old.png",
                                    "bloque_pequeno_old.png"}) {
            const std::string ruta = carpeta + "/" + archivo;
            for (const auto& entrada : coloresDe(ruta, 0, 0, 1 << 16, 1 << 16))
                EXPECT_FALSE(propios.count(entrada.first))
                    << ruta << " uses a player's colour 0x" << std::hex << entrada.first;
        }
}
