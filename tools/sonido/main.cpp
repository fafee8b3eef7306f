// Makes every sound of the game: renders the tunes of tools/sonido/musica and
// the effects of Efectos.cpp, brings them to matching loudness and encodes
// them into resources/music/. Run from the repository root; the WAV files it
// passes to the encoder stay in tools/build/sonido_wav/.
//
//   tools/build/sonido                 everything
//   tools/build/sonido NAME...         only the named files (e.g. sonido_boss)
//   tools/build/sonido --imagen ...    also draws each sound to a PNG beside its WAV
//   tools/build/sonido --medir         measures resources/music/ as the game plays it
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
#include "raylib.h"

namespace {

const char* const MUSICA = "tools/sonido/musica/";
const char* const TEMPORAL = "tools/build/sonido_wav/";
const char* const DESTINO = "resources/music/";

// Loudness (sonoridadDb) as the game plays each sound: the music group
// quieter than the effects. The game turns some tracks down (`volumenJuego`),
// so those files are made that much louder; the quietest (0.15) sets how low
// the music group must sit for that file to stay unclipped once encoded.
constexpr double MUSICA_JUGADA = -29.0;
constexpr double EFECTO_JUGADO = -19.0;
constexpr double TOLERANCIA = 1.0;  // dB either side of a group's target
constexpr double PERDIDA_MP3 = 0.5; // the encoder takes about this much off
constexpr double TECHO = 0.74; // peak ceiling, leaving room for the encoder's overshoot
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
    std::printf("  %-28s %6.2f s  loudness %6.1f dBFS  peak %5.3f\n", nombre.c_str(),
                static_cast<double>(s.size()) / FRECUENCIA_MUESTREO, sonoridadDb(s), pico(s));
    return true;
}

// Trims the silent tail of a one-shot sound.
void recortar(std::vector<float>& s) {
    while (!s.empty() && std::fabs(s.back()) < 1e-4f) s.pop_back();
}

double volumenDb(double volumen) { return 20.0 * std::log10(volumen); }

bool hacerPista(const PistaMusica& pista) {
    Partitura partitura;
    if (!leerPartitura(std::string(MUSICA) + pista.partitura, partitura)) return false;
    Interpretacion como;
    como.factorTempo = pista.factorTempo;
    como.semitonos = pista.semitonos;
    como.bucle = pista.bucle;
    std::vector<float> s = interpretar(partitura, como);
    if (!pista.bucle) recortar(s);
    masterizar(s, MUSICA_JUGADA + PERDIDA_MP3 - volumenDb(pista.volumenJuego), TECHO, pista.bucle);
    return guardar(pista.archivo, s, pista.bucle ? KBPS_MUSICA : KBPS_EFECTO);
}

bool hacerEfecto(const Efecto& efecto) {
    std::vector<float> s = renderizarEfecto(efecto);
    masterizar(s, EFECTO_JUGADO + PERDIDA_MP3, TECHO, false);
    return guardar(efecto.archivo, s, KBPS_EFECTO);
}

// Loudness of an encoded file as the game plays it.
double medirMp3(const std::string& nombre, double volumen) {
    const std::string ruta = std::string(DESTINO) + nombre + ".mp3";
    Wave w = LoadWave(ruta.c_str());
    if (w.frameCount == 0) return -120.0;
    WaveFormat(&w, FRECUENCIA_MUESTREO, 32, 1);
    float* m = LoadWaveSamples(w);
    std::vector<float> s(m, m + w.frameCount);
    UnloadWaveSamples(m);
    UnloadWave(w);
    return sonoridadDb(s) + volumenDb(volumen);
}

// Measures every file of resources/music/ as played, against its group's
// target; false when one is off by more than the tolerance.
bool medir() {
    bool bien = true;
    auto linea = [&](const char* grupo, const std::string& nombre, double volumen, double objetivo) {
        const double l = medirMp3(nombre, volumen);
        const bool fuera = std::fabs(l - objetivo) > TOLERANCIA;
        std::printf("  %-8s %-28s %6.1f dB (target %5.1f, %+4.1f)%s\n", grupo, nombre.c_str(), l, objetivo,
                    l - objetivo, fuera ? "  OFF" : "");
        bien = bien && !fuera;
    };
    for (const PistaMusica& p : pistas()) linea("music", p.archivo, p.volumenJuego, MUSICA_JUGADA);
    for (const Efecto& e : efectos()) linea("effect", e.archivo, 1.0, EFECTO_JUGADO);
    return bien;
}

} // namespace

int main(int argc, char** argv) {
    std::set<std::string> pedidos(argv + 1, argv + argc);
    imagenes = pedidos.erase("--imagen") > 0;
    if (pedidos.erase("--medir") > 0) {
        SetTraceLogLevel(LOG_WARNING);
        return medir() ? 0 : 1;
    }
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
