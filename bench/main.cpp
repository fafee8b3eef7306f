// How fast and how lean the game runs, against its targets:
//   - one play frame's logic in the busiest scene (median per frame);
//   - the hash, the save and the restore of the whole game in that scene;
//   - one whole frame of that scene, drawing included, at 800 × 450 and at
//     1920 × 1080, beside a bare raylib loop that draws the same quads, texts
//     and rectangles in the same run;
//   - start-up to the first presented frame (a fresh process each time);
//   - peak resident memory of a whole game (a fresh process);
//   - memory of saving the settings into a hostile 10 MB config.ini made of
//     section headers (a fresh process);
//   - the time per megabyte of reading hostile settings files (a 1.6 MB key
//     of "\\=" escapes, 10 MB of section headers) against an eighth of them;
//   - the process's CPU share at the game's own frame rate in play, paused,
//     and with the window out of focus.
// The results end in a table (Markdown) with the target of each measure.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Dibujos.h"
#include "EnLinea.h"
#include "Escena.h"
#include "comun/AreaJuego.h"
#include "config/Ajustes.h"
#include "config/ArchivoIni.h"
#include "harness/AjustesGuardados.h"
#include "harness/Entrada.h"
#include "harness/JugadorAleatorio.h"
#include "harness/Ventana.h"
#include "main/Juego.h"

namespace {

using Reloj = std::chrono::steady_clock;

double segundosDesde(Reloj::time_point t0) { return std::chrono::duration<double>(Reloj::now() - t0).count(); }

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A figure of this process's /proc status in kilobytes: "VmHWM:" (peak
// resident memory) or "VmRSS:" (resident now).
long memoriaKB(const std::string& campo) {
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind(campo, 0) == 0) return std::strtol(linea.c_str() + campo.size(), nullptr, 10);
    return 0;
}
long picoResidenteKB() { return memoriaKB("VmHWM:"); }

bool jugando(int estado) { return estado >= ESTADO_NIVEL_1 && estado <= ESTADO_JEFE; }

// SPUMORA_BENCH_BREVE set: every benchmark runs a few iterations only (the
// test run does so, so that the benchmarks keep building and running); the
// figures then mean nothing.
bool breve() { return std::getenv("SPUMORA_BENCH_BREVE") != nullptr; }
int iteraciones(int completas) { return breve() ? std::max(1, completas / 100) : completas; }

// ---------------------------------------------------------------------------
// Child processes: what a player meets from the shell.

// Start-up: from exec to the first frame on screen, as the game's main does it.
int arranque(int tubo) {
    abrirVentana();
    {
        auto juego = std::make_unique<Juego>();
        juego->paso();
        const char listo = 'x';
        if (write(tubo, &listo, 1) != 1) return 1;
    }
    cerrarVentana();
    return 0;
}

// The same for a bare raylib window that opens the audio device and draws one
// full-window texture in its first frame: what the window, the GL driver (which
// compiles its texture path at the first textured frame) and the audio device
// cost before the game does anything.
int arranqueDesnudo(int tubo) {
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(800, 450, "Spumora");
    InitAudioDevice();
    const Texture2D imagen = LoadTexture("resources/main_menu/menu_1.png");
    BeginDrawing();
    ClearBackground(BLACK);
    DrawTexturePro(imagen, {0, 0, static_cast<float>(imagen.width), static_cast<float>(imagen.height)},
                   {0, 0, 800, 450}, {0, 0}, 0, WHITE);
    EndDrawing();
    const char listo = 'x';
    if (write(tubo, &listo, 1) != 1) return 1;
    UnloadTexture(imagen);
    if (IsAudioDeviceReady()) CloseAudioDevice();
    CloseWindow();
    return 0;
}

// Starts a two-player game with the cabinet's own keys, player 2 the computer's.
void empezarPartida(Juego& juego) {
    juego.opciones.ajustes.gameMode = 1;
    juego.aplicarAjustes();
    juego.creditos.creditos = 2;
    entrada::pulsar(juego.teclaJugar2);
    juego.paso();
    entrada::soltar(juego.teclaJugar2);
    ventana::correrFrames(juego, 2);
}

// A player struck down with its last life.
void perderUltimaVida(Jugador& j) {
    j.vidas = 0;
    j.muerto = true;
    j.animacion = ANIM_MORIR;
    j.columna = 0;
}

// A whole game, coin to the title again, in the peak of memory it reaches: a
// restless player 1 and the computer's player 2 play every level in turn, each
// ended after ten seconds of play, up to the boss; there both lose their last
// life, and the end screen leads back to the title.
int partidaEntera(int tubo) {
    abrirVentana();
    {
        auto juego = std::make_unique<Juego>();
        SetTargetFPS(0);
        empezarPartida(*juego);
        JugadorAleatorio jugador(12345);
        int framesNivel = 0, nivelesTerminados = 0, nivelMaximo = 0;
        bool perdida = false;
        for (long f = 0; f < 60L * 60 * 60; ++f) {
            jugador.antesDelPaso(*juego);
            const int antes = juego->estadoJuego;
            juego->paso();
            if (antes == ESTADO_FINAL && juego->estadoJuego != ESTADO_FINAL) break;
            if (!jugando(juego->estadoJuego) || perdida) continue;
            nivelMaximo = std::max(nivelMaximo, juego->estadoJuego);
            // Struck down once both have flown in and play (nobody dies in flight).
            const bool enJuego = juego->jugador1.entrada == 0 && juego->jugador2.entrada == 0;
            if (juego->estadoJuego == ESTADO_JEFE || nivelesTerminados == ESTADO_JEFE) {
                if (enJuego) {
                    perderUltimaVida(juego->jugador1);
                    perderUltimaVida(juego->jugador2);
                    perdida = true;
                }
                continue;
            }
            juego->jugador1.vidas = std::max(juego->jugador1.vidas, 1);
            juego->jugador2.vidas = std::max(juego->jugador2.vidas, 1);
            if (++framesNivel % (breve() ? 60 : 600) == 0) {
                juego->mundo->nivelTerminado = true;
                ++nivelesTerminados;
            }
        }
        std::printf("partida entera: hasta el nivel %d\n", nivelMaximo);
    }
    cerrarVentana();
    const std::string pico = std::to_string(picoResidenteKB());
    return write(tubo, pico.c_str(), pico.size()) == static_cast<ssize_t>(pico.size()) ? 0 : 1;
}

// The settings saved, as the options screen does, into a config.ini of 10 MB
// of distinct section headers (a file a broken machine may hold): what the
// save adds to the resident memory at its peak. Writes the file's size and
// that growth in kilobytes.
int ajustesHostiles(int tubo) {
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("spumora_bench_ajustes_" + std::to_string(getpid()));
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "config.ini").string();
    long bytes = 0;
    {
        std::ofstream archivo(ruta, std::ios::binary);
        for (long i = 0; bytes < (breve() ? 1L : 10L) * 1000 * 1000; ++i) {
            const std::string cabecera = "[s" + std::to_string(i) + "]\n";
            archivo << cabecera;
            bytes += static_cast<long>(cabecera.size());
        }
    }
    const long antes = memoriaKB("VmRSS:");
    const bool guardado = guardarAjustes(ajustesDeFabrica(), ruta);
    const long crecimiento = picoResidenteKB() - antes;
    std::filesystem::remove_all(carpeta);
    if (!guardado) return 1;
    const std::string salida = std::to_string(bytes / 1024) + " " + std::to_string(crecimiento);
    return write(tubo, salida.c_str(), salida.size()) == static_cast<ssize_t>(salida.size()) ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Reading hostile settings files: a key of many "\\=" escapes and a file of
// section headers, each at full size and at an eighth of it. Read in linear
// time, a byte of the large file costs what a byte of the small one does.

double segundosDeHilo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct ArchivoHostil {
    const char* nombre;
    std::size_t bytes;  // full size
    std::string (*hacer)(std::size_t bytes);
};

std::string claveDeEscapes(std::size_t bytes) {
    std::string t = "[a]\n";
    t.reserve(bytes + 8);
    while (t.size() < bytes) t += "\\=";
    return t + "=1\n";
}

std::string cabeceras(std::size_t bytes) {
    std::string t;
    t.reserve(bytes + 16);
    for (long i = 0; t.size() < bytes; ++i) t += "[s" + std::to_string(i) + "]\n";
    return t;
}

const ArchivoHostil ARCHIVOS_HOSTILES[] = {
    {"a 1.6 MB key of \"\\=\" escapes", 1600 * 1000, claveDeEscapes},
    {"10 MB of section headers", 10 * 1000 * 1000, cabeceras},
};

// Seconds per megabyte of reading each file: [file][0 small, 1 full].
double segundosPorMB[2][2] = {};

void leerAjustesHostiles(benchmark::State& state) {
    const int archivo = static_cast<int>(state.range(0));
    const int completo = static_cast<int>(state.range(1));
    const ArchivoHostil& hostil = ARCHIVOS_HOSTILES[archivo];
    const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / ("spumora_bench_lectura_" + std::to_string(getpid()) + ".ini");
    const std::size_t bytes = breve() ? hostil.bytes / 10 : hostil.bytes;
    const std::string texto = hostil.hacer(completo ? bytes : bytes / 8);
    std::ofstream(ruta, std::ios::binary) << texto;
    std::vector<double> muestras;
    for (auto _ : state) {
        DocumentoIni documento;
        // The CPU time of the reading thread: other work on the machine does not count.
        const double c0 = segundosDeHilo();
        ArchivoIni(ruta.string()).leer(documento);
        const double s = segundosDeHilo() - c0;
        state.SetIterationTime(s);
        muestras.push_back(s);
        benchmark::DoNotOptimize(documento.tamano());
    }
    std::filesystem::remove(ruta);
    segundosPorMB[archivo][completo] = mediana(muestras) / (static_cast<double>(texto.size()) / 1e6);
    state.counters["mediana_ms"] = mediana(muestras) * 1e3;
    state.counters["ms_por_MB"] = segundosPorMB[archivo][completo] * 1e3;
}

// Runs this program again in a child mode; returns what it wrote and the
// seconds from the start to its first byte.
std::string enHijo(const char* modo, double& segundosPrimerByte) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const auto t0 = Reloj::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        const std::string fd = std::to_string(tubo[1]);
        execl("/proc/self/exe", "spumora_bench", modo, fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    std::string salida;
    char buffer[64];
    segundosPrimerByte = 0;
    for (ssize_t n; (n = read(tubo[0], buffer, sizeof buffer)) > 0;) {
        if (salida.empty()) segundosPrimerByte = segundosDesde(t0);
        salida.append(buffer, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int estado = 0;
    waitpid(pid, &estado, 0);
    return salida;
}

// ---------------------------------------------------------------------------
// The benchmarks, in the one window of this process.

Juego* juego = nullptr;

struct Resultados {
    double logicaMediana = 0, logicaP99 = 0;
    double copia[3] = {};  // hash, save, restore of the game (medians)
    double juego800 = 0, desnudo800 = 0, juego1080 = 0, desnudo1080 = 0;
    double escalado[2] = {};  // 800 × 450 shown in 1920 × 1080, and the other way round
    dibujos::Cuenta cuenta800, cuenta1080;
    double arranque = 0, arranqueDesnudo = 0;
    long picoKB = 0;
    long ajustesKB = 0, guardarAjustesKB = 0;
    double cpu[3] = {};  // share of one core: playing, paused, unfocused
} resultados;

// The game plays at the window's size, as a game begun in that window does.
void ajustarVentana(int ancho, int alto) {
    fijarAreaJuego({ancho, alto});
    if (GetScreenWidth() == ancho && GetScreenHeight() == alto) return;
    SetWindowSize(ancho, alto);
    for (int i = 0; i < 100 && (GetScreenWidth() != ancho || GetScreenHeight() != alto); ++i) ventana::frameVacio();
    // A few game frames let every object take the new size.
    escena::montarCargada(*juego);
    ventana::correrFrames(*juego, 3);
}

// Times one step of the busiest scene per iteration; the scene thins out as
// it plays, so it is built again, outside the timed part, once in a while.
template <class Paso>
std::vector<double> medirEnLaEscena(benchmark::State& state, Paso paso) {
    escena::montarCargada(*juego);
    std::vector<double> muestras;
    int edad = 0;
    for (auto _ : state) {
        if (++edad == escena::FRAMES_VIGENTE) {
            escena::montarCargada(*juego);
            edad = 0;
        }
        const auto t0 = Reloj::now();
        paso();
        const double s = segundosDesde(t0);
        state.SetIterationTime(s);
        muestras.push_back(s);
    }
    return muestras;
}

void logicaDeUnFrame(benchmark::State& state) {
    ajustarVentana(800, 450);
    std::vector<double> muestras = medirEnLaEscena(state, [] {
        juego->actualizar();
        juego->estadoJuego = juego->siguienteEstado;
    });
    resultados.logicaMediana = mediana(muestras);
    std::sort(muestras.begin(), muestras.end());
    resultados.logicaP99 = muestras.empty() ? 0 : muestras[muestras.size() * 99 / 100];
    state.counters["mediana_us"] = resultados.logicaMediana * 1e6;
    state.counters["p99_us"] = resultados.logicaP99 * 1e6;
}

// The whole game in the busiest scene, one frame in: 0 its hash, 1 its save
// into a copy already made once (as a ring of saved frames reuses them), 2 its
// restore from that copy.
void copiaDeLaPartida(benchmark::State& state) {
    ajustarVentana(800, 450);
    escena::montarCargada(*juego);
    ventana::correrFrames(*juego, 1);
    Partida& partida = juego->partida;
    CopiaPartida copia;
    partida.guardar(copia);
    const auto que = state.range(0);
    std::uint64_t huella = 0;
    std::vector<double> muestras;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        if (que == 0)
            huella ^= partida.huella();
        else if (que == 1)
            partida.guardar(copia);
        else
            partida.restaurar(copia);
        const double s = segundosDesde(t0);
        state.SetIterationTime(s);
        muestras.push_back(s);
    }
    benchmark::DoNotOptimize(huella);
    resultados.copia[que] = mediana(muestras);
    state.counters["mediana_us"] = resultados.copia[que] * 1e6;
}

// What the scene holds half-way through its life, and a picture of it
// (tests/out/bench_escena_<size>.png) to look at.
void describirEscena(int ancho, int alto) {
    escena::montarCargada(*juego);
    ventana::correrFrames(*juego, escena::FRAMES_VIGENTE / 2);
    const GestorPompas& m = *juego->mundo;
    std::printf("escena %dx%d a mitad de vida: estado %d, %zu enemigos, %zu pompas, %zu frutas, %zu rayos, agua %s\n",
                ancho, alto, juego->estadoJuego, m.enemigos.size(), m.pompas.size(), m.frutas.size(), m.rayos.size(),
                m.agua.activa ? "activa" : "parada");
    for (const Jugador* j : {&juego->jugador1, &juego->jugador2})
        std::printf("  jugador en %.0f,%.0f (%.0fx%.0f), animacion %d, entrada %d, vidas %d, muerto %d, IA %d\n",
                    j->destino.x, j->destino.y, j->destino.width, j->destino.height, j->animacion, j->entrada,
                    j->vidas, j->muerto, j->controladoPorIA);
    ventana::guardarCaptura("bench_escena_" + std::to_string(ancho) + "x" + std::to_string(alto));
}

void frameDelJuego(benchmark::State& state) {
    const int ancho = static_cast<int>(state.range(0)), alto = static_cast<int>(state.range(1));
    ajustarVentana(ancho, alto);
    describirEscena(ancho, alto);
    const std::vector<double> muestras = medirEnLaEscena(state, [] { juego->paso(); });
    (ancho == 800 ? resultados.juego800 : resultados.juego1080) = mediana(muestras);
    state.counters["mediana_ms"] = mediana(muestras) * 1e3;
}

// A game begun at one size in a window of another (full screen toggled in
// play): the whole frame, the game drawn at its own size into a picture and
// that shown fitted to the window.
void frameEscalado(benchmark::State& state) {
    const int ancho = static_cast<int>(state.range(0)), alto = static_cast<int>(state.range(1));
    const int anchoVentana = static_cast<int>(state.range(2)), altoVentana = static_cast<int>(state.range(3));
    ajustarVentana(ancho, alto);
    SetWindowSize(anchoVentana, altoVentana);
    for (int i = 0; i < 100 && (GetScreenWidth() != anchoVentana || GetScreenHeight() != altoVentana); ++i)
        ventana::frameVacio();
    const std::vector<double> muestras = medirEnLaEscena(state, [] { juego->paso(); });
    ventana::guardarCaptura("bench_escalado_" + std::to_string(ancho) + "x" + std::to_string(alto));
    resultados.escalado[ancho == 800 ? 0 : 1] = mediana(muestras);
    state.counters["mediana_ms"] = mediana(muestras) * 1e3;
}

// The same frames drawn by a bare loop: the scene's draw calls taken down over
// one life of the scene, then replayed in turn.
void frameDesnudo(benchmark::State& state) {
    const int ancho = static_cast<int>(state.range(0)), alto = static_cast<int>(state.range(1));
    ajustarVentana(ancho, alto);
    escena::montarCargada(*juego);
    dibujos::empezar();
    for (int i = 0; i < escena::FRAMES_VIGENTE; ++i) {
        juego->paso();
        dibujos::nuevoFrame();
    }
    const std::vector<dibujos::Frame> frames = dibujos::terminar();
    const dibujos::Cuenta cuenta = dibujos::contar(frames);
    std::vector<double> muestras;
    std::size_t k = 0;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        BeginDrawing();
        ClearBackground(BLACK);
        dibujos::repetir(frames[k++ % frames.size()]);
        EndDrawing();
        const double s = segundosDesde(t0);
        state.SetIterationTime(s);
        muestras.push_back(s);
    }
    (ancho == 800 ? resultados.desnudo800 : resultados.desnudo1080) = mediana(muestras);
    (ancho == 800 ? resultados.cuenta800 : resultados.cuenta1080) = cuenta;
    state.counters["mediana_ms"] = mediana(muestras) * 1e3;
    state.counters["cuadros"] = static_cast<double>(cuenta.cuadros);
    state.counters["textos"] = static_cast<double>(cuenta.textos);
}

void arranqueHastaElPrimerFrame(benchmark::State& state) {
    const bool desnudo = state.range(0) == 1;
    std::vector<double> muestras;
    for (auto _ : state) {
        double s = 0;
        enHijo(desnudo ? "--arranque-desnudo" : "--arranque", s);
        state.SetIterationTime(s);
        muestras.push_back(s);
    }
    (desnudo ? resultados.arranqueDesnudo : resultados.arranque) = mediana(muestras);
    state.counters["mediana_ms"] = mediana(muestras) * 1e3;
}

void memoriaDeUnaPartida(benchmark::State& state) {
    for (auto _ : state) {
        double s = 0;
        resultados.picoKB = std::strtol(enHijo("--partida", s).c_str(), nullptr, 10);
    }
    state.counters["pico_MB"] = resultados.picoKB / 1024.0;
}

void memoriaDeGuardarAjustesHostiles(benchmark::State& state) {
    for (auto _ : state) {
        double s = 0;
        const std::string salida = enHijo("--ajustes-hostiles", s);
        char* resto = nullptr;
        resultados.ajustesKB = std::strtol(salida.c_str(), &resto, 10);
        resultados.guardarAjustesKB = std::strtol(resto, nullptr, 10);
    }
    state.counters["archivo_MB"] = resultados.ajustesKB / 1024.0;
    state.counters["crecimiento_MB"] = resultados.guardarAjustesKB / 1024.0;
}

double segundosDeCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool focoDelBanco = true;

// The CPU time of the whole process over the wall time while the game runs
// at its own pace for a few seconds: 0 playing the busy scene, 1 paused in
// it, 2 with the window out of focus (which also pauses).
void cpuPorModo(benchmark::State& state) {
    const int modo = static_cast<int>(state.range(0));
    ajustarVentana(800, 450);
    escena::montarCargada(*juego);
    SetTargetFPS(Juego::FPS_JUEGO);
    if (modo == 1) {
        entrada::pulsar(KEY_P);
        juego->paso();
        entrada::soltar(KEY_P);
    }
    focoDelBanco = modo != 2;
    ventana::correrFrames(*juego, 10);
    double parte = 0;
    bool pausado = false;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        const double c0 = segundosDeCpu();
        while (segundosDesde(t0) < (breve() ? 0.2 : 4.0)) juego->paso();
        parte = (segundosDeCpu() - c0) / segundosDesde(t0);
        pausado = juego->pausado;
        state.SetIterationTime(segundosDesde(t0));
    }
    focoDelBanco = true;
    juego->paso();
    if (juego->pausado) {
        entrada::pulsar(KEY_P);
        juego->paso();
        entrada::soltar(KEY_P);
    }
    SetTargetFPS(0);
    resultados.cpu[modo] = parte;
    state.counters["pausado"] = pausado;
    state.counters["cpu_pct"] = parte * 100;
}

const char* cumple(bool si) { return si ? "yes" : "**no**"; }

void imprimirTabla() {
    const Resultados& r = resultados;
    const double ratio800 = r.desnudo800 > 0 ? r.juego800 / r.desnudo800 : 0;
    const double ratio1080 = r.desnudo1080 > 0 ? r.juego1080 / r.desnudo1080 : 0;
    std::printf("\n| Measure | Result | Target | Met |\n|---|---|---|---|\n");
    std::printf("| Play-frame logic, busiest scene (median; p99 %.1f µs) | %.1f µs | ≤ 50 µs | %s |\n",
                r.logicaP99 * 1e6, r.logicaMediana * 1e6, cumple(r.logicaMediana <= 50e-6));
    const char* copias[] = {"Hash", "Save", "Restore"};
    const double objetivos[] = {10e-6, 50e-6, 50e-6};
    for (int i = 0; i < 3; ++i)
        std::printf("| %s of the whole game, busiest scene (median) | %.1f µs | ≤ %.0f µs | %s |\n", copias[i],
                    r.copia[i] * 1e6, objetivos[i] * 1e6, cumple(r.copia[i] <= objetivos[i]));
    const auto fila = [](const char* tamano, double j, double d, double ratio, const dibujos::Cuenta& c) {
        std::printf("| Whole frame %s: game %.2f ms, bare loop %.2f ms (%ld quads, %ld texts of %ld letters, "
                    "%ld rectangles) | %.2f × bare | ≤ 1.25 × bare | %s |\n",
                    tamano, j * 1e3, d * 1e3, c.cuadros, c.textos, c.letras, c.rectangulos, ratio,
                    cumple(ratio <= 1.25));
    };
    fila("800 × 450", r.juego800, r.desnudo800, ratio800, r.cuenta800);
    fila("1920 × 1080", r.juego1080, r.desnudo1080, ratio1080, r.cuenta1080);
    std::printf("| Whole frame of an 800 × 450 game fitted to a 1920 × 1080 window (%.2f ms drawn there directly) "
                "| %.2f ms | — | — |\n",
                r.juego1080 * 1e3, r.escalado[0] * 1e3);
    std::printf("| Whole frame of a 1920 × 1080 game fitted to an 800 × 450 window (%.2f ms drawn there directly) "
                "| %.2f ms | — | — |\n",
                r.juego800 * 1e3, r.escalado[1] * 1e3);
    const double ratioArranque = r.arranqueDesnudo > 0 ? r.arranque / r.arranqueDesnudo : 0;
    std::printf("| Start-up to the first presented frame (median): game %.0f ms, bare raylib window with audio "
                "and one full-window texture %.0f ms | %.2f × bare | ≤ 1.1 × bare | %s |\n",
                r.arranque * 1e3, r.arranqueDesnudo * 1e3, ratioArranque,
                cumple(ratioArranque > 0 && ratioArranque <= 1.1));
    std::printf("| Peak resident memory of a whole game | %.1f MB | ≤ 150 MB | %s |\n", r.picoKB / 1024.0,
                cumple(r.picoKB <= 150 * 1024));
    const double veces = r.ajustesKB > 0 ? static_cast<double>(r.guardarAjustesKB) / r.ajustesKB : 0;
    std::printf("| Memory a settings save adds at its peak, config.ini of %.1f MB of section headers | %.1f MB "
                "(%.1f × the file) | ≤ 10 × the file | %s |\n",
                r.ajustesKB / 1024.0, r.guardarAjustesKB / 1024.0, veces, cumple(r.ajustesKB > 0 && veces <= 10));
    for (int a = 0; a < 2; ++a) {
        const double pequeno = segundosPorMB[a][0], grande = segundosPorMB[a][1];
        const double ratio = pequeno > 0 ? grande / pequeno : 0;
        std::printf("| Reading %s (CPU time): %.0f ms per MB, an eighth of it %.0f ms per MB | %.2f × | ≤ 3 × "
                    "(linear; quadratic gives 8 ×) | %s |\n",
                    ARCHIVOS_HOSTILES[a].nombre, grande * 1e3, pequeno * 1e3, ratio, cumple(ratio > 0 && ratio <= 3));
    }
    std::printf("| CPU share at 60 fps in play, busiest scene, 800 × 450 | %.1f %% of a core | — | — |\n",
                r.cpu[0] * 100);
    const char* modos[] = {"", "paused", "unfocused (10 fps, paused)"};
    for (int m = 1; m < 3; ++m)
        std::printf("| CPU share %s | %.1f %% (%.2f × play) | ≤ 0.25 × play | %s |\n", modos[m], r.cpu[m] * 100,
                    r.cpu[0] > 0 ? r.cpu[m] / r.cpu[0] : 0, cumple(r.cpu[m] <= r.cpu[0] / 4));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--arranque") == 0) return arranque(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--arranque-desnudo") == 0) return arranqueDesnudo(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--partida") == 0) return partidaEntera(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--ajustes-hostiles") == 0) return ajustesHostiles(std::atoi(argv[2]));

    benchmark::Initialize(&argc, argv);
    // The games of the bench (and of its child processes) start from the
    // factory settings; the maintainer's config.ini is put back at the end.
    AjustesGuardados ajustesDelJugador;
    SetTraceLogLevel(LOG_WARNING);
    abrirVentana();
    // The hidden window has no focus to lose but where cpu_por_modo says so.
    Juego::lectorFoco = [] { return focoDelBanco; };
    {
        auto propio = std::make_unique<Juego>();
        juego = propio.get();
        SetTargetFPS(0);
        // The scene is built on top of a two-player game begun as a player does.
        empezarPartida(*juego);

        benchmark::RegisterBenchmark("logica_de_un_frame", logicaDeUnFrame)
            ->UseManualTime()->Iterations(iteraciones(20000))->Unit(benchmark::kMicrosecond);
        // 0: hash; 1: save; 2: restore.
        benchmark::RegisterBenchmark("copia_de_la_partida", copiaDeLaPartida)
            ->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(iteraciones(5000))->Unit(benchmark::kMicrosecond);
        for (auto [ancho, alto, veces] : {std::tuple{800, 450, 1200}, std::tuple{1920, 1080, 480}}) {
            benchmark::RegisterBenchmark("frame_del_juego", frameDelJuego)
                ->Args({ancho, alto})->UseManualTime()->Iterations(iteraciones(veces))->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("frame_desnudo", frameDesnudo)
                ->Args({ancho, alto})->UseManualTime()->Iterations(iteraciones(veces))->Unit(benchmark::kMillisecond);
        }
        // A game of one size in a window of the other.
        for (auto [ancho, alto, anchoVentana, altoVentana, veces] :
             {std::tuple{800, 450, 1920, 1080, 480}, std::tuple{1920, 1080, 800, 450, 480}})
            benchmark::RegisterBenchmark("frame_escalado", frameEscalado)
                ->Args({ancho, alto, anchoVentana, altoVentana})->UseManualTime()->Iterations(iteraciones(veces))
                ->Unit(benchmark::kMillisecond);
        // 0: the game; 1: a bare raylib window.
        benchmark::RegisterBenchmark("arranque", arranqueHastaElPrimerFrame)
            ->Arg(0)->Arg(1)->UseManualTime()->Iterations(iteraciones(10))->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("memoria_de_una_partida", memoriaDeUnaPartida)
            ->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("memoria_de_guardar_ajustes_hostiles", memoriaDeGuardarAjustesHostiles)
            ->Iterations(1)->Unit(benchmark::kMillisecond);
        // Which file (0 escapes, 1 headers), and 0 an eighth of it or 1 all of it.
        benchmark::RegisterBenchmark("leer_ajustes_hostiles", leerAjustesHostiles)
            ->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Iterations(breve() ? 1 : 5)
            ->Unit(benchmark::kMillisecond);
        // 0: playing; 1: paused; 2: out of focus.
        benchmark::RegisterBenchmark("cpu_por_modo", cpuPorModo)
            ->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
        enlinea::registrar(*juego);
        benchmark::RunSpecifiedBenchmarks();
        juego = nullptr;
    }
    cerrarVentana();
    benchmark::Shutdown();
    imprimirTabla();
    enlinea::imprimirFilas();
    return 0;
}
