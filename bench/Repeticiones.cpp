// Replays: the file's size per minute of two-player play, and the time to
// read and decode a ten-minute two-player replay (the file part of
// `spumora --verify`). The intentions are those of two restless players
// (direction held for stretches, jumps and blows now and then), seeded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/IntencionesAleatorias.h"

namespace {

constexpr int kFramesPorMinuto = 60 * 60;

Repeticion partidaDeDos(int minutos) {
    CabeceraRepeticion c;
    c.entrada = {0, 0};
    return grabarJuguete(minutos * kFramesPorMinuto, 2026, c);
}

void tamanoPorMinuto(benchmark::State& state) {
    const int minutos = static_cast<int>(state.range(0));
    const Repeticion r = partidaDeDos(minutos);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = ArchivoRepeticion::codificar(r).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_KB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["KB_per_minute"] = static_cast<double>(bytes) / 1024.0 / minutos;
}

void leerDiezMinutos(benchmark::State& state) {
    const std::string ruta =
        (std::filesystem::temp_directory_path() / ("spumora_bench_" + std::to_string(getpid()) + ".spr")).string();
    const ArchivoRepeticion archivo(ruta);
    if (!archivo.escribir(partidaDeDos(10))) {
        state.SkipWithError("cannot write the replay");
        return;
    }
    for (auto _ : state) {
        Repeticion r;
        std::string error;
        if (!archivo.leer(r, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(r.frames());
    }
    std::filesystem::remove(ruta);
}

}  // namespace

BENCHMARK(tamanoPorMinuto)->Name("replay_size")->Arg(1)->Arg(10)->Arg(60)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(leerDiezMinutos)->Name("replay_read_ten_minutes")->Unit(benchmark::kMillisecond);
