#include "EnLinea.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "Escena.h"
#include "comun/AreaJuego.h"
#include "harness/Ventana.h"
#include "main/Juego.h"
#include "main/PartidaEnLinea.h"
#include "red/Azar.h"
#include "red/BucleLocal.h"
#include "red/SesionRollback.h"
#include "red/TransporteDegradado.h"

namespace enlinea {

namespace {

using Reloj = std::chrono::steady_clock;

Juego* juego = nullptr;

struct Resultados {
    double rollback = 0;         // median, seconds
    double bytesPorSegundo = 0;  // message bytes per player
    double conCabeceras = 0;     // with the UDP and IP headers of each datagram
    double p99 = 0, mediana = 0; // frame time of the session's step, seconds
    int profundo = 0;
    bool sincronizados = false;
    double segundosJuego = 0;
} resultados;

double segundos(Reloj::time_point t0) { return std::chrono::duration<double>(Reloj::now() - t0).count(); }

// Restore, then eight frames saved and played again, as a correction of eight
// frames does, from the same moment of the busiest scene every time.
void rollbackDe8Frames(benchmark::State& state) {
    escena::montarCargada(*juego);
    ventana::correrFrames(*juego, 1);
    PartidaEnLinea partida(juego->partida);
    std::vector<std::unique_ptr<red::Instantanea>> copias;
    for (int i = 0; i < 9; ++i) copias.push_back(partida.nuevaInstantanea());
    partida.guardar(*copias[0]);
    std::vector<double> muestras;
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        partida.restaurar(*copias[0]);
        for (int f = 0; f < 8; ++f) {
            partida.guardar(*copias[static_cast<std::size_t>(f) + 1]);
            partida.avanzar(static_cast<std::uint8_t>(f & 3), 8, true);
        }
        benchmark::DoNotOptimize(partida.hash());
        const double s = segundos(t0);
        state.SetIterationTime(s);
        muestras.push_back(s);
    }
    partida.restaurar(*copias[0]);
    std::sort(muestras.begin(), muestras.end());
    resultados.rollback = muestras.empty() ? 0 : muestras[muestras.size() / 2];
    state.counters["mediana_ms"] = resultados.rollback * 1e3;
}

// A person's keys for the session test: held for a few frames, then others.
struct Manos {
    red::Azar azar;
    std::uint8_t intencion = 0;
    int quedan = 0;
    std::uint8_t siguiente() {
        if (quedan-- <= 0) {
            intencion = static_cast<std::uint8_t>(azar.menorQue(32));
            quedan = static_cast<int>(azar.entre(2, 30));
        }
        return intencion;
    }
};

// Two machines in this process, the bench's game and a second one, over the
// 100 ± 30 ms link losing 15 %, for a minute of the clock: each step of the
// session is timed on the real clock.
void sesionEn100ms(benchmark::State& state) {
    const red::Degradacion red{100, 30, 15};
    std::vector<double> pasos;
    // The second game is built at the window size the bench's game was built
    // at: what a game builds from the window must be the same on both.
    SetWindowSize(800, 450);
    for (int i = 0; i < 100 && (GetScreenWidth() != 800 || GetScreenHeight() != 450); ++i) ventana::frameVacio();
    for (auto _ : state) {
        auto otra = std::make_unique<Partida>();
        Partida* partidas[2] = {&juego->partida, otra.get()};
        red::TiempoVirtual tiempo;
        auto [a, b] = red::BucleLocal::par();
        std::unique_ptr<red::Transporte> extremos[2] = {std::move(a), std::move(b)};
        std::unique_ptr<PartidaEnLinea> juegos[2];
        std::unique_ptr<red::TransporteDegradado> enlaces[2];
        std::unique_ptr<red::SesionRollback> sesiones[2];
        Manos manos[2] = {{red::Azar(5), 0, 0}, {red::Azar(6), 0, 0}};
        ReglasEnLinea reglas;
        reglas.semilla = 99;
        for (int i = 0; i < 2; ++i) {
            juegos[i] = std::make_unique<PartidaEnLinea>(*partidas[i]);
            juegos[i]->empezar(reglas, true);
            enlaces[i] = std::make_unique<red::TransporteDegradado>(std::move(extremos[i]), tiempo, red, 40 + i);
            red::AjustesSesion ajustes;
            ajustes.jugadorLocal = i;
            sesiones[i] = std::make_unique<red::SesionRollback>(*juegos[i], *enlaces[i], tiempo, ajustes);
        }
        constexpr red::Milisegundos kDuracion = 60000;
        long pasosDados[2] = {0, 0};
        const auto t0 = Reloj::now();
        for (; tiempo.ahora() < kDuracion; tiempo.avanzar(1))
            for (int i = 0; i < 2; ++i)
                while (tiempo.ahora() * 60 >= pasosDados[i] * 1000) {
                    const auto p0 = Reloj::now();
                    sesiones[i]->paso(manos[i].siguiente());
                    pasos.push_back(segundos(p0));
                    ++pasosDados[i];
                }
        state.SetIterationTime(segundos(t0));
        resultados.sincronizados = true;
        for (int i = 0; i < 2; ++i) {
            const red::EstadisticasSesion& e = sesiones[i]->estadisticas();
            resultados.sincronizados = resultados.sincronizados && sesiones[i]->estado() == red::EstadoSesion::Jugando &&
                                       e.hashesComparados > 0;
            resultados.bytesPorSegundo = std::max(resultados.bytesPorSegundo, e.bytesEnviados / 60.0);
            resultados.conCabeceras =
                std::max(resultados.conCabeceras, static_cast<double>(e.bytesEnviados + 28 * e.mensajesEnviados) / 60.0);
            resultados.profundo = std::max(resultados.profundo, e.rollbackMasProfundo);
        }
        resultados.segundosJuego = static_cast<double>(sesiones[0]->frame()) / 60.0;
    }
    // The bench's own game goes back to following the window.
    fijarAreaJuego({0, 0});
    std::sort(pasos.begin(), pasos.end());
    if (!pasos.empty()) {
        resultados.p99 = pasos[pasos.size() * 99 / 100];
        resultados.mediana = pasos[pasos.size() / 2];
    }
    state.counters["p99_ms"] = resultados.p99 * 1e3;
    state.counters["B_s"] = resultados.bytesPorSegundo;
    state.counters["rollback_max"] = resultados.profundo;
}

const char* cumple(bool si) { return si ? "yes" : "**no**"; }

}  // namespace

void registrar(Juego& j) {
    juego = &j;
    benchmark::RegisterBenchmark("enlinea_rollback_8_frames", rollbackDe8Frames)
        ->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("enlinea_sesion_100ms_15", sesionEn100ms)
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

void imprimirFilas() {
    const Resultados& r = resultados;
    std::printf("| Online: an 8-frame rollback of the whole game, busiest scene (median) | %.2f ms | ≤ 2 ms | %s |\n",
                r.rollback * 1e3, cumple(r.rollback <= 2e-3));
    std::printf("| Online: bytes sent per second per player, 100 ± 30 ms link losing 15 %% (messages; with UDP/IP "
                "headers %.0f B/s) | %.0f B/s | ≤ 4 KB/s | %s |\n",
                r.conCabeceras, r.bytesPorSegundo, cumple(r.bytesPorSegundo <= 4096));
    std::printf("| Online: a frame's session step (rollbacks included), 100 ± 30 ms link losing 15 %%, %.0f s of "
                "play, deepest rollback %d, hashes %s (99th percentile; median %.3f ms) | %.2f ms | ≤ 20 ms | %s |\n",
                r.segundosJuego, r.profundo, r.sincronizados ? "agreeing" : "**not agreeing**", r.mediana * 1e3,
                r.p99 * 1e3, cumple(r.p99 <= 20e-3 && r.sincronizados));
}

}  // namespace enlinea
