// Long play of the real game: a restless player 1 at the keys, player 2 left to
// the computer, coins and start keys whenever the title waits, game after game.
// Nothing may crash, no list may keep growing and the memory the process holds
// must stay flat once the first games have loaded what they need.
//
// It runs only when SPUMORA_RESISTENCIA_FRAMES gives its length in frames
// (`make soak`: an hour of game time; the test run: ten minutes).
// SPUMORA_SEMILLA repeats the keys of an earlier run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include "comun/Recursos.h"
#include "harness/AjustesGuardados.h"
#include "harness/JugadorAleatorio.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's own calls (its header does not come with every compiler).
extern "C" void __sanitizer_purge_allocator();
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr long FRAMES_MINUTO = 60L * 60;

// Frames from the environment; 0 when unset or not a positive number.
long framesPedidos() {
    const char* texto = std::getenv("SPUMORA_RESISTENCIA_FRAMES");
    if (texto == nullptr) return 0;
    char* fin = nullptr;
    const long n = std::strtol(texto, &fin, 10);
    return fin != texto && n > 0 ? n : 0;
}

std::uint32_t semillaPedida() {
    const char* texto = std::getenv("SPUMORA_SEMILLA");
    if (texto != nullptr) return static_cast<std::uint32_t>(std::strtoul(texto, nullptr, 10));
    return std::random_device{}();
}

// Resident memory of this process in kilobytes. A sanitizer build first hands
// back what its allocator holds only to catch late uses (the quarantine of
// freed blocks, which fills slowly for hours), so that what remains is what
// the game keeps.
long residenteKB() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_purge_allocator();
#endif
    long paginas = 0, residentes = 0;
    std::ifstream("/proc/self/statm") >> paginas >> residentes;
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the program itself holds on the heap right now, in kilobytes: what
// resident memory would show of a slow leak, without the allocator's and the
// libraries' own caches around it.
long montonKB() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

// The most each list of the world has held, and the bound it must stay under.
struct Lista {
    const char* nombre;
    std::size_t limite;
    std::size_t maximo = 0;
};

// Bounds well above anything play produces, far below a list that grows for
// good: the level's own bubbles stop at 48 and blown ones burst on their own;
// a roster has at most eight enemies with their balls and bottles.
enum { POMPAS, ENEMIGOS, FRUTAS, PUNTOS, RAYOS, RECURSOS, LISTAS };

void medir(const Juego& juego, Lista (&listas)[LISTAS]) {
    const GestorPompas& m = *juego.mundo;
    const std::size_t puntos = static_cast<std::size_t>(
        std::count_if(m.frutas.begin(), m.frutas.end(), [](const auto& f) { return f && f->animacion != 0; }));
    const std::size_t tamanos[LISTAS] = {m.pompas.size(), m.enemigos.size(), m.frutas.size(),
                                         puntos,          m.rayos.size(),    static_cast<std::size_t>(
                                                                                 Recursos::cantidadCargada())};
    for (int i = 0; i < LISTAS; ++i) listas[i].maximo = std::max(listas[i].maximo, tamanos[i]);
}

bool jugando(int estado) { return estado >= ESTADO_NIVEL_1 && estado <= ESTADO_JEFE; }

}  // namespace

TEST(Resistencia, PartidaTrasPartidaSinCrecer) {
    const long frames = framesPedidos();
    if (frames == 0) GTEST_SKIP() << "SPUMORA_RESISTENCIA_FRAMES gives the length in frames";
    const std::uint32_t semilla = semillaPedida();
    std::printf("resistencia: %ld frames, SPUMORA_SEMILLA=%u\n", frames, semilla);

    AjustesGuardados ajustesDelJugador;
    auto juego = std::make_unique<Juego>();
    SetTargetFPS(0);
    juego->opciones.ajustes.gameMode = 1;  // player 2 is the computer's
    juego->aplicarAjustes();
    ASSERT_TRUE(juego->jugador2.controladoPorIA);

    Lista listas[LISTAS] = {{"pompas", 200}, {"enemigos", 40},        {"frutas", 80},
                            {"puntos de frutas", 80}, {"rayos", 40}, {"recursos", 400}};
    // Memory is measured from the first ten minutes on, once a minute (a
    // shorter run only reports it: its first minutes still warm up). A level reached for the first time loads its
    // pictures, so the minutes in which the resource cache grew are left out:
    // the growth is what the other minutes add up to.
    const long inicioPlano = 10 * FRAMES_MINUTO;
    long residenteInicial = 0, residentePrevio = 0, crecimiento = 0, crecimientoMaximo = 0;
    int recursosPrevios = 0;
    int partidas = 0, partidasTerminadas = 0, uniones = 0, nivelMaximo = 0;
    // The longest a level has been on screen: one that never ends means a game
    // nobody can finish (an enemy waiting by a player long gone, say).
    long framesEnNivel = 0, nivelMasLargo = 0;
    JugadorAleatorio jugador(semilla);
    const auto inicio = std::chrono::steady_clock::now();

    for (long f = 1; f <= frames; ++f) {
        jugador.antesDelPaso(*juego);
        const int antes = juego->estadoJuego;
        const bool dosAntes = juego->contadorVida.dosJugadores;
        juego->paso();
        if (jugando(antes) && !dosAntes && juego->contadorVida.dosJugadores) ++uniones;
        if (antes == ESTADO_TITULO && jugando(juego->estadoJuego)) ++partidas;
        if (jugando(antes) && juego->estadoJuego == ESTADO_FINAL) ++partidasTerminadas;
        if (jugando(juego->estadoJuego)) nivelMaximo = std::max(nivelMaximo, juego->estadoJuego);
        framesEnNivel = jugando(juego->estadoJuego) && juego->estadoJuego == antes ? framesEnNivel + 1 : 0;
        nivelMasLargo = std::max(nivelMasLargo, framesEnNivel);
        medir(*juego, listas);
        if (f == inicioPlano) {
            residenteInicial = residentePrevio = residenteKB();
            recursosPrevios = Recursos::cantidadCargada();
        }
        if (f % FRAMES_MINUTO == 0) {
            const long residente = residenteKB();
            if (f > inicioPlano) {
                if (Recursos::cantidadCargada() == recursosPrevios) crecimiento += residente - residentePrevio;
                crecimientoMaximo = std::max(crecimientoMaximo, crecimiento);
                residentePrevio = residente;
                recursosPrevios = Recursos::cantidadCargada();
            }
            const GestorPompas& m = *juego->mundo;
            std::printf("minuto %3ld: estado %2d, pompas %3zu, enemigos %2zu, frutas %2zu, rayos %2zu, "
                        "%ld kB residentes, %ld kB en el monton\n",
                        f / FRAMES_MINUTO, juego->estadoJuego, m.pompas.size(), m.enemigos.size(), m.frutas.size(),
                        m.rayos.size(), residente, montonKB());
            std::fflush(stdout);
        }
    }
    jugador.soltarTodo();
    ventana::frameVacio();

    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("resistencia: %.0f s, %d monedas, %d partidas, %d terminadas, %d uniones del jugador 2, "
                "nivel maximo %d, el nivel mas largo %.1f minutos\n",
                segundos, jugador.monedas, partidas, partidasTerminadas, uniones, nivelMaximo,
                static_cast<double>(nivelMasLargo) / FRAMES_MINUTO);
    for (const Lista& l : listas) {
        std::printf("  maximo de %-17s %4zu (limite %zu)\n", l.nombre, l.maximo, l.limite);
        EXPECT_LE(l.maximo, l.limite) << l.nombre;
    }
    std::printf("  memoria residente: %ld kB en el frame %ld, %ld kB al final; crecimiento sin recursos nuevos: "
                "%ld kB como maximo\n",
                residenteInicial, inicioPlano, residentePrevio, crecimientoMaximo);
    if (frames > inicioPlano) {
        EXPECT_LT(crecimientoMaximo, 2 * 1024) << "resident memory kept growing";
    }
    // A level of random play ends within a couple of minutes, by the
    // hurry-up's chaser if by nothing else.
    EXPECT_LT(nivelMasLargo, 5 * FRAMES_MINUTO) << "a level went on with nothing left to end it";
    // Games must really cycle: played to the end and begun again.
    EXPECT_GE(partidasTerminadas, 1);
    EXPECT_GE(partidas, 2);
}
