// Online play's cost on the toy game of the network tests (the real game's
// rollback is measured once it saves and restores itself):
//   - a correction of 8 frames: restore, then 8 frames saved and played;
//   - the session's whole work per frame, both machines, over each test link;
//   - bytes sent per second per player over each link.
// Run alone with --benchmark_filter=red_.
#include <benchmark/benchmark.h>

#include <chrono>

#include "red/Duelo.h"

namespace {

using Reloj = std::chrono::steady_clock;

const red::Degradacion kRedes[] = {{0, 0, 0}, {40, 10, 5}, {100, 30, 15}};

void red_rollback_8_frames(benchmark::State& state) {
    juguete::Juego juego;
    auto copias = std::vector<std::unique_ptr<red::Instantanea>>();
    for (int i = 0; i < 9; ++i) copias.push_back(juego.nuevaInstantanea());
    for (auto _ : state) {
        juego.restaurar(*copias[0]);
        for (int f = 0; f < 8; ++f) {
            juego.guardar(*copias[f + 1]);
            juego.avanzar(static_cast<std::uint8_t>(f), 3, true);
        }
        benchmark::DoNotOptimize(juego.hash());
    }
}
BENCHMARK(red_rollback_8_frames);

// One minute of play on a link (arg: 0 none, 1: 40 ± 10 ms 5 %, 2: 100 ± 30
// ms 15 %): wall time per frame of both machines' sessions and games, and the
// bytes each player sends.
void red_sesion_por_frame(benchmark::State& state) {
    const red::Degradacion d = kRedes[state.range(0)];
    double segundos = 0, frames = 0, bytesEntrada = 0, bytes = 0, profundo = 0, repetidos = 0;
    for (auto _ : state) {
        duelo::Opciones o;
        o.degradacion = d;
        o.semilla = 7;
        duelo::Duelo duelo(o);
        const auto t0 = Reloj::now();
        duelo.correr(60000);
        segundos += std::chrono::duration<double>(Reloj::now() - t0).count();
        for (const auto& l : duelo.lados) {
            const auto& e = l.sesion->estadisticas();
            frames += l.sesion->frame();
            bytesEntrada += static_cast<double>(e.bytesEntrada) / 60.0 / 2;
            bytes += static_cast<double>(e.bytesEnviados + 28 * e.mensajesEnviados) / 60.0 / 2;
            profundo = std::max<double>(profundo, e.rollbackMasProfundo);
            repetidos += static_cast<double>(e.framesRepetidos);
        }
        state.SetIterationTime(std::chrono::duration<double>(Reloj::now() - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_por_frame"] = segundos / frames * 1e6;
    state.counters["entrada_B_s"] = bytesEntrada / n;
    state.counters["con_udp_ip_B_s"] = bytes / n;
    state.counters["rollback_max"] = profundo;
    state.counters["repetidos_por_frame"] = repetidos / frames;
}
BENCHMARK(red_sesion_por_frame)->DenseRange(0, 2)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
