// A game is a function of its seed and its players' intentions: going back a
// few frames and playing them again gives the same game, and another process
// plays the same game from the same seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "comun/AreaJuego.h"
#include "config/AjustesCarpeta.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "pompas/EnemigoPrueba.h"

namespace {

constexpr int FPS = 60;
constexpr int MAX_ATRAS = 8;

// Frames asked for in the environment (a slow sanitizer build plays fewer),
// or the given number.
long framesPedidos(long porOmision) {
    const char* texto = std::getenv("SPUMORA_SINCRONIA_FRAMES");
    if (texto == nullptr) return porOmision;
    char* fin = nullptr;
    const long n = std::strtol(texto, &fin, 10);
    return fin != texto && n > 0 ? n : porOmision;
}

// Player 1 as a person at the keys: a direction held for a stretch or none,
// jumps and blows now and then, some held a while. The engine's raw output is
// fixed by the standard, so a seed gives the same intentions everywhere.
class IntencionesAleatorias {
public:
    explicit IntencionesAleatorias(std::uint32_t semilla) : azar(semilla) {}

    Intencion siguiente() {
        if (--tramo <= 0) {
            direccion = entre(0, 4);  // 0 stands, 1-2 left, 3-4 right
            tramo = entre(10, 150);
        }
        Intencion i;
        i.izquierda = direccion == 1 || direccion == 2;
        i.derecha = direccion >= 3;
        if (salto == 0 && entre(0, 44) == 0) {
            salto = entre(2, 30);
            i.saltar = true;
        }
        if (salto > 0) {
            --salto;
            i.saltoMantenido = true;
        }
        if (soplo == 0 && entre(0, 19) == 0) {
            soplo = entre(1, 12);
            i.soplar = true;
        }
        if (soplo > 0) --soplo;
        return i;
    }

private:
    int entre(int minimo, int maximo) { return minimo + static_cast<int>(azar() % (maximo - minimo + 1)); }

    std::mt19937 azar;
    int tramo = 0, direccion = 0, salto = 0, soplo = 0;
};

// What a run of play gave: the state's hash after every second of game time,
// and the first frame whose replay gave another hash (-1: none).
struct Recorrido {
    std::vector<std::uint64_t> porSegundo;
    long primerDistinto = -1;
};

class Sincronia : public testing::Test {
protected:
    CarpetaDeJuego carpeta;
    std::unique_ptr<Juego> juego;

    void SetUp() override {
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
    }

    // A two-player game from the seed: player 2 the computer's, player 1 the
    // intentions above. A lost game is followed at once by the next one, from
    // a seed that follows from the last.
    void empezar(std::uint64_t semilla) {
        Partida& p = juego->partida;
        p.reiniciar();
        p.jugador1.controladoPorIA = false;
        p.jugador2.controladoPorIA = true;
        p.empezar(2, semilla);
    }
    void paso(const Intencion& intencion) {
        Partida& p = juego->partida;
        if (p.terminada) {
            p.reiniciar();
            p.empezar(2, p.azar.semilla + 1);
        }
        p.fotograma(intencion, Intencion{});
    }

    // Plays `frames` frames (after `preparar` has changed the new game, when
    // given). With `rebobinar`, after each frame the game goes
    // back 1 to 8 frames (a seeded choice), plays them again with the same
    // intentions and compares each hash with the first time's; it stops at
    // the first difference.
    Recorrido jugar(std::uint32_t semilla, long frames, bool rebobinar,
                    const std::function<void(Partida&)>& preparar = nullptr) {
        Partida& p = juego->partida;
        empezar(semilla);
        if (preparar) preparar(p);
        IntencionesAleatorias jugador(semilla);
        std::mt19937 eleccion(semilla + 1);
        std::array<CopiaPartida, MAX_ATRAS + 1> copias;  // the state after frame f in [f % 9]
        std::vector<Intencion> intenciones(1);
        std::vector<std::uint64_t> huellas{p.huella()};
        p.guardar(copias[0]);
        Recorrido r;
        for (long f = 1; f <= frames; ++f) {
            intenciones.push_back(jugador.siguiente());
            paso(intenciones[f]);
            huellas.push_back(p.huella());
            if (f % FPS == 0) r.porSegundo.push_back(huellas[f]);
            p.guardar(copias[f % (MAX_ATRAS + 1)]);
            if (!rebobinar) continue;
            const long atras = std::min<long>(f, 1 + eleccion() % MAX_ATRAS);
            p.restaurar(copias[(f - atras) % (MAX_ATRAS + 1)]);
            for (long g = f - atras + 1; g <= f; ++g) {
                paso(intenciones[g]);
                if (p.huella() != huellas[g]) {
                    r.primerDistinto = g;
                    return r;
                }
            }
        }
        return r;
    }
};

// An enemy that walks by a counter its copies forget: a game saved with it
// does not come back as it was.
class EnemigoOlvidadizo : public EnemigoPrueba {
public:
    EnemigoOlvidadizo() : EnemigoPrueba(TIPO_INVENCIBLE, {-500, -500, 32, 32}) {}
    int pasos = 0;
    void actualizar(const Rectangle&, const Rectangle&) override { destino.x = static_cast<float>(-500 - ++pasos); }
    std::shared_ptr<Enemigo> clonar() const override {
        auto copia = std::make_shared<EnemigoOlvidadizo>(*this);
        copia->pasos = 0;
        return copia;
    }
};

// The hashes per second of the game every test here plays, written for the
// process that asked (SPUMORA_HUELLAS names the file; otherwise nothing runs).
const char* const ENV_HUELLAS = "SPUMORA_HUELLAS";
constexpr std::uint32_t SEMILLA_PROCESOS = 4242;
constexpr long FRAMES_PROCESOS = 90L * FPS;

}  // namespace

// Ten minutes of game time through every level it reaches; at every frame the
// game goes back up to eight frames and plays them again to the same hashes.
TEST_F(Sincronia, VolverAtrasYRepetirDaLasMismasHuellas) {
    const long frames = framesPedidos(10L * 60 * FPS);
    const Recorrido r = jugar(20261215, frames, true);
    EXPECT_EQ(r.primerDistinto, -1) << "the replay differs first at frame " << r.primerDistinto;
    EXPECT_EQ(static_cast<long>(r.porSegundo.size()), frames / FPS);
}

// The same check finds a state that a saved game does not hold: with the
// enemy above in the world, it names a frame among the first few.
TEST_F(Sincronia, UnContadorQueNoSeGuardaSeDescubre) {
    const Recorrido r = jugar(7, 600, true, [](Partida& p) {
        p.mundo->enemigos.push_back(std::make_shared<EnemigoOlvidadizo>());
    });
    EXPECT_GE(r.primerDistinto, 2) << "the state before the first update is the same without the counter";
    EXPECT_LE(r.primerDistinto, 30);
}

// The same seed and intentions from a fresh game give the same hashes every
// second, whatever was played before in this process.
TEST_F(Sincronia, LaMismaSemillaDaLasMismasHuellas) {
    const Recorrido primera = jugar(99, 120L * FPS, false);
    jugar(5, 30L * FPS, false);
    const Recorrido segunda = jugar(99, 120L * FPS, false);
    EXPECT_EQ(primera.porSegundo, segunda.porSegundo);
    const Recorrido otra = jugar(100, 120L * FPS, false);
    EXPECT_NE(primera.porSegundo, otra.porSegundo);
}

// Run by the test below in a child process; alone it does nothing.
TEST_F(Sincronia, HuellasParaOtroProceso) {
    const char* ruta = std::getenv(ENV_HUELLAS);
    if (ruta == nullptr) GTEST_SKIP() << "only run from Sincronia.DosProcesosDanLasMismasHuellas";
    std::ofstream salida(ruta);
    for (std::uint64_t h : jugar(SEMILLA_PROCESOS, FRAMES_PROCESOS, false).porSegundo) salida << h << '\n';
    ASSERT_TRUE(salida.good());
}

// No address, clock or uninitialised value gets into the state: a game played
// in another process gives the same hashes.
TEST_F(Sincronia, DosProcesosDanLasMismasHuellas) {
    if (std::getenv(ENV_HUELLAS) != nullptr) GTEST_SKIP() << "already the child";
    const Recorrido aqui = jugar(SEMILLA_PROCESOS, FRAMES_PROCESOS, false);
    char programa[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", programa, sizeof programa - 1), 0);
    const std::string ruta = carpeta.ruta("huellas.txt");
    const std::string orden = "cd '" + carpeta.anterior.string() + "' && " + ENV_HUELLAS + "='" + ruta + "' '" +
                              programa + "' --gtest_filter=Sincronia.HuellasParaOtroProceso > /dev/null 2>&1";
    ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
    std::ifstream entrada(ruta);
    std::vector<std::uint64_t> alli;
    for (std::uint64_t h; entrada >> h;) alli.push_back(h);
    EXPECT_EQ(static_cast<long>(alli.size()), FRAMES_PROCESOS / FPS);
    EXPECT_EQ(alli, aqui.porSegundo);
}

namespace {

// A game's play size (the window's when it starts) and the size the window
// takes in the middle of it.
struct TamanoJugado {
    AreaJuego area;
    AreaJuego otraVentana;
};

}  // namespace

// A window that changes size in the middle of a game (full screen toggled, the
// window dragged) changes nothing of it: at 800 × 450, 1024 × 768 and
// 1920 × 1080 the same seed and intentions give the same hashes every second
// with the change as without it, with games at the other sizes played in
// between. A game that followed the window instead is told apart from the
// second of the change.
TEST_F(Sincronia, ElTamanoDeLaVentanaNoCambiaLaPartida) {
    constexpr std::uint32_t SEMILLA = 31;
    const long frames = framesPedidos(60L * FPS);
    const long cambio = frames / 2 + 7;
    const TamanoJugado tamanos[] = {{{800, 450}, {1920, 1080}}, {{1024, 768}, {800, 450}}, {{1920, 1080}, {1024, 768}}};
    struct VentanaDeVuelta {
        ~VentanaDeVuelta() {
            fijarAreaJuego({});
            ventana::restaurarTamano();
        }
    } deVuelta;
    const auto jugarA = [&](const TamanoJugado& t, bool fijada, bool cambiar) {
        SetWindowSize(t.area.ancho, t.area.alto);
        fijarAreaJuego(fijada ? t.area : AreaJuego{});
        empezar(SEMILLA);
        IntencionesAleatorias jugador(SEMILLA);
        std::vector<std::uint64_t> porSegundo;
        for (long f = 1; f <= frames; ++f) {
            if (cambiar && f == cambio) {
                SetWindowSize(t.otraVentana.ancho, t.otraVentana.alto);
                EXPECT_EQ(GetScreenWidth(), t.otraVentana.ancho) << "the window did not change";
            }
            paso(jugador.siguiente());
            if (f % FPS == 0) porSegundo.push_back(juego->partida.huella());
        }
        return porSegundo;
    };
    std::vector<std::vector<std::uint64_t>> quieta;
    for (const TamanoJugado& t : tamanos) quieta.push_back(jugarA(t, true, false));
    for (std::size_t i = 0; i < std::size(tamanos); ++i) {
        SCOPED_TRACE(std::to_string(tamanos[i].area.ancho) + "x" + std::to_string(tamanos[i].area.alto));
        EXPECT_EQ(jugarA(tamanos[i], true, true), quieta[i]);
    }
    const std::vector<std::uint64_t> siguiendo = jugarA(tamanos[0], false, true);
    const auto primerSegundoDistinto = std::mismatch(siguiendo.begin(), siguiendo.end(), quieta[0].begin()).first;
    EXPECT_EQ(primerSegundoDistinto - siguiendo.begin(), cambio / FPS) << "a game that follows the window";
}
