// Scenery generator: the eleven level folders (tiles, wall blocks, map), the
// title, options, join-prompt and end-screen pictures and the factory
// settings. Run from the repository root (make assets). Previews for the eye
// go to tools/build/escenas/ and are not part of the game.
#include <cstdio>
#include <fstream>
#include <string>

#include "lienzo.h"
#include "niveles.h"
#include "pantallas.h"

namespace {

const char* PREVISTAS = "tools/build/vistas_escenas";

void guardarYLiberar(Image img, const std::string& ruta) {
    guardar(img, ruta);
    UnloadImage(img);
}

bool generarNiveles() {
    bool bien = true;
    int numero = 1;
    for (const Nivel& nivel : niveles()) {
        Rejilla rejilla = leerRejilla("tools/escenas/niveles/" + nivel.fuente + ".txt");
        std::vector<Registro> registros = registrosDe(rejilla, nivel.jefe);
        for (const std::string& p : revisarNivel(nivel, rejilla, registros)) {
            std::fprintf(stderr, "escenas: %s: %s\n", nivel.fuente.c_str(), p.c_str());
            bien = false;
        }
        guardarYLiberar(baldosa25D(nivel.estilo), nivel.carpeta + "/bloque_pequeno.png");
        guardarYLiberar(baldosaPlana(nivel.estilo), nivel.carpeta + "/bloque_pequeno_old.png");
        guardarYLiberar(muro25D(nivel.estilo), nivel.carpeta + "/bloque_grande.png");
        guardarYLiberar(muroPlano(nivel.estilo), nivel.carpeta + "/bloque_grande_old.png");
        escribirMapa(registros, nivel.carpeta + "/mapa.txt");
        for (bool plano : {false, true})
            guardarYLiberar(vistaNivel(nivel, numero, registros, plano),
                            std::string(PREVISTAS) + "/" + nivel.fuente + (plano ? "_plano" : "_25d") + ".png");
        numero++;
    }
    return bien;
}

// Factory settings: every settings key with its default value.
void escribirAjustes() {
    std::ofstream out("config_default.ini", std::ios::binary);
    out << "; factory settings\n"
           "[P1]\nleft=263\nright=262\njump=265\nspit=32\n"
           "[P2]\nleft=65\nright=68\njump=87\nspit=83\n"
           "[global]\ncoin=53\nplay1=49\nplay2=50\nIA_mode=0\nalt_skins=0\nmap_2d=0\nGame_mode=0\npartner=1\n"
           "[screen]\nscreen_mode=0\nresolution=0\n"
           "[sound]\nmute_music=0\nalt_music=0\nvolumen=5\nmute_effects=0\n"
           // Pads: A (7) jumps, B (6) blows, Start (15) starts, Back (13) inserts a coin.
           "[gamepad]\np1_jump=7\np1_spit=6\np1_start=15\np1_coin=13\n"
           "p2_jump=7\np2_spit=6\np2_start=15\np2_coin=13\n";
}

}  // namespace

int main() {
    SetTraceLogLevel(LOG_WARNING);
    bool bien = generarNiveles();
    generarPantallas(PREVISTAS);
    escribirAjustes();
    if (!bien) {
        std::fprintf(stderr, "escenas: some level layouts need fixing\n");
        return 1;
    }
    return 0;
}
