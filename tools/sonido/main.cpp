// Makes every sound of the game: renders the tunes of tools/sonido/musica and
// the effects of Efectos.cpp, brings them to matching loudness and encodes
// them into resources/music/. Run from the repository root; the WAV files it
// passes to the encoder stay in tools/build/sonido_wav/.
//
//   tools/build/sonido                 everything
//   tools/build/sonido NAME...         only the named files (e.g. sonido_boss)
//   tools/build/sonido --imagen ...    also draws each sound to a PNG beside its WAV
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Audio.h"
#include "Efectos.h"
#include "Imagen.h"
#include "Partitura.h"

namespace {

const char* const MUSICA = "tools/sonido/musica/";
const char* const TEMPORAL = "tools/build/sonido_wav/";
const char* const DESTINO = "resources/music/";

// Music sits 18 dB under full scale. The game turns some tracks down
// (`volumenJuego`), so those are made louder, up to what the limiter allows,
// to keep every track about as loud as the others when played.
constexpr double RMS_MUSICA = -18.0;
constexpr double RMS_MAXIMO = -12.5;
constexpr double TECHO = 0.74; // peak ceiling, leaving room for the encoder's overshoot
constexpr double RMS_EFECTO = -11.0;
constexpr int KBPS_MUSICA = 80;
constexpr int KBPS_EFECTO = 96;

bool imagenes = false;

// The game plays the gigachad hurry track at pitch 0.75 (slower and lower),
// so it is rendered that much faster and higher.
const double TONO_PRISA_GIGACHAD = 12.0 * std::log2(1.0 / 0.75);
constexpr double PRISA = 1.4; // how much faster the hurry tracks run

struct PistaMusica {
    const char* archivo;
    const char* partitura;
    double factorTempo;
    double semitonos;
    double volumenJuego;
    bool bucle;
};

const std::vector<PistaMusica>& pistas() {
    static const std::vector<PistaMusica> TABLA = {
        {"sonido_main_menu", "titulo.txt", 1.0, 0.0, 1.0, true},
        {"sonido_pantalla_final", "final.txt", 1.0, 0.0, 1.0, true},
        {"sonido_niveles", "niveles.txt", 1.0, 0.0, 1.0, true},
        {"sonido_prisa", "niveles.txt", PRISA, 0.0, 0.5, true},
        {"sonido_boss", "boss.txt", 1.0, 0.0, 1.0, true},
        {"sonido_niveles_alternativo", "alternativo.txt", 1.0, 0.0, 0.25, true},
        {"sonido_prisa_alternativo", "alternativo.txt", PRISA, 0.0, 0.5, true},
        {"sonido_boss_alternativo", "boss_alternativo.txt", 1.0, 0.0, 0.25, true},
        {"sonido_niveles_gigachad", "gigachad.txt", 1.0, 0.0, 0.5, true},
        {"sonido_prisa_gigachad", "gigachad.txt", PRISA / 0.75, TONO_PRISA_GIGACHAD, 1.0, true},
        {"sonido_boss_gigachad", "boss_gigachad.txt", 1.0, 0.0, 0.15, true},
        {"sonido_gameover", "gameover.txt", 1.0, 0.0, 1.0, false},
    };
    return TABLA;
}

bool guardar(const std::string& nombre, const std::vector<float>& s, int kbps) {
    std::string wav = std::string(TEMPORAL) + nombre + ".wav";
    std::string mp3 = std::string(DESTINO) + nombre + ".mp3";
    if (!escribirWav(wav, s) || !codificarMp3(wav, mp3, kbps)) {
        std::fprintf(stderr, "sonido: could not write %s\n", mp3.c_str());
        return false;
    }
    if (imagenes) dibujarSonido(s, std::string(TEMPORAL) + nombre + ".png");
    std::printf("  %-28s %6.2f s  rms %6.1f dBFS  peak %5.3f\n", nombre.c_str(),
                static_cast<double>(s.size()) / FRECUENCIA_MUESTREO, rmsDb(s), pico(s));
    return true;
}

// Trims the silent tail of a one-shot sound.
void recortar(std::vector<float>& s) {
    while (!s.empty() && std::fabs(s.back()) < 1e-4f) s.pop_back();
}

bool hacerPista(const PistaMusica& pista) {
    Partitura partitura;
    if (!leerPartitura(std::string(MUSICA) + pista.partitura, partitura)) return false;
    Interpretacion como;
    como.factorTempo = pista.factorTempo;
    como.semitonos = pista.semitonos;
    como.bucle = pista.bucle;
    std::vector<float> s = interpretar(partitura, como);
    if (pista.bucle) {
        double objetivo = std::min(RMS_MAXIMO, RMS_MUSICA - 20.0 * std::log10(pista.volumenJuego));
        masterizar(s, objetivo, TECHO, true);
    } else {
        recortar(s);
        masterizarEfecto(s, RMS_EFECTO, TECHO);
    }
    return guardar(pista.archivo, s, pista.bucle ? KBPS_MUSICA : KBPS_EFECTO);
}

bool hacerEfecto(const Efecto& efecto) {
    std::vector<float> s = renderizarEfecto(efecto);
    masterizarEfecto(s, RMS_EFECTO, TECHO);
    return guardar(efecto.archivo, s, KBPS_EFECTO);
}

} // namespace

int main(int argc, char** argv) {
    std::set<std::string> pedidos(argv + 1, argv + argc);
    imagenes = pedidos.erase("--imagen") > 0;
    auto toca = [&](const std::string& nombre) { return pedidos.empty() || pedidos.count(nombre) > 0; };
    std::filesystem::create_directories(TEMPORAL);
    std::filesystem::create_directories(DESTINO);
    bool bien = true;
    for (const PistaMusica& p : pistas())
        if (toca(p.archivo)) bien = hacerPista(p) && bien;
    for (const Efecto& e : efectos())
        if (toca(e.archivo)) bien = hacerEfecto(e) && bien;
    return bien ? 0 : 1;
}
