// Both players driven by the smart partner, game after game from fixed seeds,
// unpaced and undrawn: how far teams of two computer partners get, how long
// each level takes them and how long either stood still. `make partner`.
//
// Each game is capped in game time (PARTNER_MINUTES, 15 by default); the
// seeds are 1 … PARTNER_SEEDS (20 by default).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness/Entrada.h"
#include "main/Juego.h"
#include "nivel/TablaNiveles.h"

namespace {

constexpr int FPS = Juego::FPS_JUEGO;

int entero(const char* nombre, int porDefecto) {
    const char* v = std::getenv(nombre);
    const int n = v != nullptr ? std::atoi(v) : 0;
    return n > 0 ? n : porDefecto;
}

bool jugando(int estado) { return estado >= ESTADO_NIVEL_1 && estado <= ESTADO_JEFE; }

// One frame of the game without drawing it: the same steps as a drawn frame
// around an empty picture.
void pasoSinDibujo(Juego& juego) {
    juego.actualizar();
    juego.prepararDibujo();
    juego.terminarDibujo();
    juego.estadoJuego = juego.siguienteEstado;
}

struct Nivel {
    int alcanzado = 0;
    int superado = 0;
    std::vector<double> segundos;  // of the teams that cleared it
    int quietoMasLargo = 0;        // frames, either partner
};

struct Partida {
    int nivelMaximo = 0;
    bool completada = false;
};

Partida jugar(unsigned semilla, int framesMaximos, std::vector<Nivel>& niveles, const std::string& ajustes) {
    std::srand(semilla);
    auto juego = std::make_unique<Juego>(ajustes);
    juego->opciones.ajustes.gameMode = 1;
    juego->opciones.ajustes.partner = COMPANERO_LISTO;
    juego->aplicarAjustes();
    juego->ambosCompaneros = true;
    juego->jugador1.controladoPorIA = true;
    // Two credits and the two-player start, as at the cabinet.
    juego->creditos.creditos = 2;
    entrada::pulsar(juego->teclaJugar2);
    juego->paso();
    entrada::soltar(juego->teclaJugar2);
    juego->paso();
    Partida p;
    int nivel = 0, inicio = 0;
    for (int f = 0; f < framesMaximos && jugando(juego->estadoJuego); ++f) {
        pasoSinDibujo(*juego);
        const int estado = juego->estadoJuego;
        if (estado != nivel && jugando(estado)) {
            if (nivel > 0) {
                niveles[nivel].superado++;
                niveles[nivel].segundos.push_back(static_cast<double>(f - inicio) / FPS);
            }
            nivel = estado;
            inicio = f;
            niveles[nivel].alcanzado++;
            for (Companero& c : juego->companeros) c.quietoMasLargo = 0;
        }
        if (nivel > 0)
            for (const Companero& c : juego->companeros)
                niveles[nivel].quietoMasLargo = std::max(niveles[nivel].quietoMasLargo, c.quietoMasLargo);
    }
    if (juego->pantallaFinal.juegoCompletado && nivel > 0) {
        niveles[nivel].superado++;
        p.completada = true;
    }
    p.nivelMaximo = nivel;
    return p;
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main() {
    const int semillas = entero("PARTNER_SEEDS", 20);
    const int minutos = entero("PARTNER_MINUTES", 15);
    SetTraceLogLevel(LOG_WARNING);
    abrirVentana();
    SetTargetFPS(0);
    Juego::lectorFoco = [] { return true; };
    Juego::ritmoPropio = false;
    // A scratch settings file: the player's own is never touched.
    const std::string carpeta = (std::filesystem::temp_directory_path() / "spumora_partner").string();
    std::filesystem::create_directories(carpeta);
    const std::string ajustes = carpeta + "/config.ini";
    std::filesystem::remove(ajustes);

    std::vector<Nivel> niveles(NIVEL_JEFE + 1);
    int cincoSuperados = 0, jefeAlcanzado = 0, completadas = 0;
    for (int s = 1; s <= semillas; ++s) {
        const Partida p = jugar(static_cast<unsigned>(s), minutos * 60 * FPS, niveles, ajustes);
        std::printf("seed %2d: reached level %d%s\n", s, p.nivelMaximo, p.completada ? ", boss defeated" : "");
        std::fflush(stdout);
        if (p.nivelMaximo > 5) ++cincoSuperados;
        if (p.nivelMaximo >= NIVEL_JEFE) ++jefeAlcanzado;
        if (p.completada) ++completadas;
    }
    std::printf("\n| Level | Reached | Cleared | Median time (s) | Longest idle (s) |\n|---|---|---|---|---|\n");
    int quieto = 0;
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        const Nivel& v = niveles[n];
        quieto = std::max(quieto, v.quietoMasLargo);
        std::printf("| %s | %d | %d | %.1f | %.1f |\n", n == NIVEL_JEFE ? "Boss" : std::to_string(n).c_str(),
                    v.alcanzado, v.superado, mediana(v.segundos), static_cast<double>(v.quietoMasLargo) / FPS);
    }
    std::printf("\neach game capped at %d minutes of game time; boss defeated in %d of %d\n", minutos, completadas,
                semillas);
    std::printf("partner: levels 1-5 cleared in %d of %d, boss reached in %d of %d, longest idle %.1f s\n",
                cincoSuperados, semillas, jefeAlcanzado, semillas, static_cast<double>(quieto) / FPS);
    cerrarVentana();
    return 0;
}
