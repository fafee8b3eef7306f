// `spumora --verify` on a ten-minute two-player game: the game played again
// frame by frame from the recorded intentions, every hash compared, without
// a picture. The game is the smart partner playing both players from level 1
// with lives enough to last ten minutes (the same lives given when recording
// and when verifying), so every level it reaches is in it. Also the size of
// that real recording per minute.
#include <benchmark/benchmark.h>

#include <memory>

#include "comun/AreaJuego.h"
#include "comun/IntencionEmpaquetada.h"
#include "jugador/Companero.h"
#include "main/Partida.h"
#include "main/ReproductorPartida.h"
#include "repeticion/ArchivoRepeticion.h"

namespace {

constexpr int kDiezMinutos = 10 * 60 * 60;
constexpr int kVidas = 99;

CabeceraRepeticion cabecera() {
    CabeceraRepeticion c;
    c.semilla = 2026;
    c.ancho = 800;
    c.alto = 450;
    c.j2PorOrdenador = true;
    c.companero = COMPANERO_LISTO;
    c.entrada = {0, 0};
    return c;
}

void darVidas(Partida& p) { p.jugador1.vidas = p.jugador2.vidas = kVidas; }

Partida& partida() {
    static const std::unique_ptr<Partida> p = [] {
        auto nueva = std::make_unique<Partida>();
        nueva->mapa.musica.musicaApagada = nueva->mapa.musica.sonidoApagado = true;
        nueva->mundo->silenciarEfectos = true;
        return nueva;
    }();
    return *p;
}

const Repeticion& diezMinutos() {
    static const Repeticion r = [] {
        Partida& p = partida();
        ReproductorPartida::prepararPartida(p, cabecera());
        darVidas(p);
        Repeticion grabada;
        grabada.empezar(cabecera());
        Companero companeros[2];
        for (int f = 0; f < kDiezMinutos && !p.terminada; ++f) {
            const Intencion i1 = companeros[0].decidir(p.jugador1, *p.mundo);
            const Intencion i2 = companeros[1].decidir(p.jugador2, *p.mundo);
            grabada.anotarFrame(intencion_empaquetada::empaquetar(i1), intencion_empaquetada::empaquetar(i2));
            p.activar();
            p.avanzar(i1, i2);
            if (grabada.frames() % Repeticion::FRAMES_POR_HASH == 0) grabada.anotarHash(grabada.frames(), p.huella());
            if (!p.terminada) {
                p.prepararDibujo();
                p.terminarDibujo();
            }
        }
        const Marcador& m = p.mundo->marcador;
        grabada.terminar({m.puntosJ1, m.puntosJ2});
        return grabada;
    }();
    return r;
}

void verificarDiezMinutos(benchmark::State& state) {
    const Repeticion& r = diezMinutos();
    Veredicto v;
    for (auto _ : state) {
        PartidaVerificable jugable = partidaVerificable(partida(), r.cabecera());
        darVidas(partida());
        v = verificar(r, jugable, "bench");
        benchmark::DoNotOptimize(v.estado);
    }
    fijarAreaJuego({});
    if (v.estado != Veredicto::COINCIDE) state.SkipWithError(v.linea.c_str());
    const double minutos = r.frames() / 3600.0;
    state.counters["game_minutes"] = minutos;
    state.counters["level_reached"] = partida().nivel;
    state.counters["KB_per_minute"] = static_cast<double>(ArchivoRepeticion::codificar(r).size()) / 1024.0 / minutos;
}

}  // namespace

BENCHMARK(verificarDiezMinutos)->Name("replay_verify_ten_minutes")->Iterations(3)->Unit(benchmark::kMillisecond);
