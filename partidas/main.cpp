// Both players driven by the smart partner, game after game from fixed seeds,
// unpaced and undrawn: how far teams of two computer partners get, how long
// each level takes them and how long either stood still. `make partner`.
//
// Each game is capped in game time (PARTNER_MINUTES, 15 by default); the
// seeds are 1 … PARTNER_SEEDS (20 by default), or PARTNER_SEED alone;
// PARTNER_LEVEL starts them on a later level. To
// watch why teams fail: PARTNER_LOG=1 prints each lost life with what was
// near, PARTNER_SHOTS=N draws the games and saves a picture every N seconds
// (partner_<seed>_<level>_<second>.png beside the program), PARTNER_BESIDE=1
// plays the smart partner beside the classic computer player.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "enemigos/Enemigo.h"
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

const char* nombreMeta(int m) {
    static const char* nombres[] = {"none", "enemy", "bubble", "fruit", "special", "stroll", "flee"};
    return m >= 0 && m < 7 ? nombres[m] : "?";
}

// A lost life and what was around: the nearest enemies, their kind and mood.
void contarMuerte(const Juego& juego, int jugador, unsigned semilla, int nivel, int segundos) {
    const Jugador& j = jugador == 0 ? juego.jugador1 : juego.jugador2;
    std::printf("  seed %u level %d t %ds: P%d lost a life at %.0f,%.0f goal %s;", semilla, nivel, segundos,
                jugador + 1, j.destino.x, j.destino.y, nombreMeta(juego.companeros[jugador].meta()));
    for (const auto& e : juego.mundo->enemigos) {
        if (!e || e->quitar) continue;
        const float dx = e->destino.x - j.destino.x, dy = e->destino.y - j.destino.y;
        if (dx * dx + dy * dy > 120 * 120) continue;
        std::printf(" [type %d at %.0f,%.0f%s%s%s]", e->tipo, e->destino.x, e->destino.y, e->enfadado ? " angry" : "",
                    e->muriendo ? " dying" : "", e->entrada > 0 ? " entering" : "");
    }
    std::printf("\n");
    std::fflush(stdout);
}

struct Nivel {
    int alcanzado = 0;
    int superado = 0;
    std::vector<double> segundos;  // of the teams that cleared it
    int quietoMasLargo = 0;        // frames, either partner
};

struct Resultado {
    int nivelMaximo = 0;
    bool completada = false;
};

Resultado jugar(unsigned semilla, int framesMaximos, std::vector<Nivel>& niveles, const std::string& ajustes) {
    std::srand(semilla);
    auto juego = std::make_unique<Juego>(ajustes);
    juego->opciones.ajustes.gameMode = 1;
    juego->opciones.ajustes.partner = COMPANERO_LISTO;
    juego->aplicarAjustes();
    // PARTNER_BESIDE=1: player 1 is the classic computer player standing in
    // for a person, player 2 the smart partner beside it.
    juego->ambosCompaneros = entero("PARTNER_BESIDE", 0) == 0;
    juego->jugador1.controladoPorIA = true;
    // Two credits and the two-player start, as at the cabinet.
    juego->creditos.creditos = 2;
    entrada::pulsar(juego->teclaJugar2);
    juego->paso();
    entrada::soltar(juego->teclaJugar2);
    // The game took its seed from the clock: the run's own makes it repeatable.
    juego->partida.azar.sembrar(semilla);
    juego->paso();
    // PARTNER_LEVEL=n starts the teams on level n: the first is cleared at once.
    const int primero = entero("PARTNER_LEVEL", 1);
    if (primero > 1 && primero <= NIVEL_JEFE) {
        juego->estadoJuego = primero - 1;
        juego->mundo->nivelTerminado = true;
    }
    Resultado p;
    int nivel = 0, inicio = 0;
    const bool registro = entero("PARTNER_LOG", 0) > 0;
    const int fotos = entero("PARTNER_SHOTS", 0) * FPS;
    bool muerto[2] = {false, false};
    for (int f = 0; f < framesMaximos && jugando(juego->estadoJuego); ++f) {
        if (fotos > 0) {
            juego->paso();
            if ((f - inicio) % fotos == 0 && nivel > 0)
                TakeScreenshot(("partner_" + std::to_string(semilla) + "_" + std::to_string(nivel) + "_" +
                                std::to_string((f - inicio) / FPS) + ".png")
                                   .c_str());
        } else {
            pasoSinDibujo(*juego);
        }
        for (int i = 0; i < 2 && registro; ++i) {
            const bool m = (i == 0 ? juego->jugador1 : juego->jugador2).muerto;
            if (m && !muerto[i]) contarMuerte(*juego, i, semilla, nivel, (f - inicio) / FPS);
            muerto[i] = m;
            const Companero& c = juego->companeros[i];
            if (c.quieto() == 2 * FPS) {
                const Jugador& j = i == 0 ? juego->jugador1 : juego->jugador2;
                std::printf("  seed %u level %d t %ds: P%d still for 2 s at %.0f,%.0f goal %s\n", semilla, nivel,
                            (f - inicio) / FPS, i + 1, j.destino.x, j.destino.y, nombreMeta(c.meta()));
            }
        }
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
    const int sola = entero("PARTNER_SEED", 0);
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
        if (sola > 0 && s != sola) continue;
        const Resultado p = jugar(static_cast<unsigned>(s), minutos * 60 * FPS, niveles, ajustes);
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
