// Recordings of the computer playing both players, for the regression
// replays of the tests (tests/repeticiones/) and the title's demo
// (resources/demo/). `make replays` writes them again; each recording comes
// from a fixed seed, so a run on the same game writes the same files.
//
// A test recording starts on its level and lasts until the level is cleared,
// the game is lost or its time is up. A demo recording plays its level for
// its time and must show what it is there for (printed beside it).
#include <cstdio>
#include <memory>
#include <string>

#include "comun/AreaJuego.h"
#include "comun/IntencionEmpaquetada.h"
#include "jugador/Companero.h"
#include "main/Juego.h"
#include "main/Partida.h"
#include "main/ReproductorPartida.h"
#include "repeticion/ArchivoRepeticion.h"

namespace {

constexpr int FPS = 60;

struct Encargo {
    const char* ruta;
    int nivel;
    std::uint64_t semilla;
    int segundos;
    bool hastaSuperarlo;  // ends when its level is cleared
};

const Encargo kEncargos[] = {
    {"tests/repeticiones/nivel01.spr", 1, 101, 40, true},
    {"tests/repeticiones/nivel02.spr", 2, 102, 40, true},
    {"tests/repeticiones/nivel03.spr", 3, 103, 40, true},
    {"tests/repeticiones/nivel04.spr", 4, 104, 40, true},
    {"tests/repeticiones/nivel05.spr", 5, 105, 40, true},
    {"tests/repeticiones/nivel06.spr", 6, 106, 40, true},
    {"tests/repeticiones/nivel07.spr", 7, 107, 40, true},
    {"tests/repeticiones/nivel08.spr", 8, 108, 40, true},
    {"tests/repeticiones/nivel09.spr", 9, 109, 40, true},
    {"tests/repeticiones/nivel10.spr", 10, 110, 40, true},
    {"tests/repeticiones/jefe.spr", 11, 111, 40, true},
    {"resources/demo/demo1.spr", 1, 7, 45, false},
    {"resources/demo/demo2.spr", 8, 108, 45, false},
    {"resources/demo/demo3.spr", 9, 109, 45, false},
};

// What a recording showed, for the demo's choice.
struct Vistos {
    bool trampa = false, estallido = false, fruta = false, cadena = false, agua = false, rayo = false;
    int nivelAlFinal = 0;
};

void mirar(const Partida& p, Vistos& v) {
    const GestorPompas& m = *p.mundo;
    for (const auto& pompa : m.pompas) {
        v.trampa = v.trampa || pompa->enemigo != nullptr;
        v.estallido = v.estallido || pompa->reventadaPor != 0;
    }
    v.fruta = v.fruta || !m.frutas.empty();
    v.cadena = v.cadena || m.cadenaJ1 > 1 || m.cadenaJ2 > 1;
    v.agua = v.agua || m.agua.activa;
    v.rayo = v.rayo || !m.rayos.empty();
}

Repeticion grabar(Partida& partida, const Encargo& e, Vistos& vistos) {
    CabeceraRepeticion c;
    c.semilla = e.semilla;
    c.ancho = anchoJuego();
    c.alto = altoJuego();
    c.j2PorOrdenador = true;
    c.companero = COMPANERO_LISTO;
    c.nivel = e.nivel;
    c.entrada = {0, 0};
    ReproductorPartida::prepararPartida(partida, c);
    Repeticion r;
    r.empezar(c);
    Companero companeros[2];
    const int maximo = e.segundos * FPS;
    for (int f = 0; f < maximo && !partida.terminada; ++f) {
        if (e.hastaSuperarlo && partida.nivel != e.nivel) break;
        const Intencion i1 = companeros[0].decidir(partida.jugador1, *partida.mundo);
        const Intencion i2 = companeros[1].decidir(partida.jugador2, *partida.mundo);
        r.anotarFrame(intencion_empaquetada::empaquetar(i1), intencion_empaquetada::empaquetar(i2));
        partida.activar();
        partida.avanzar(i1, i2);
        if (r.frames() % Repeticion::FRAMES_POR_HASH == 0) r.anotarHash(r.frames(), partida.huella());
        if (!partida.terminada) {
            partida.prepararDibujo();
            partida.terminarDibujo();
        }
        mirar(partida, vistos);
    }
    vistos.nivelAlFinal = partida.nivel;
    const Marcador& m = partida.mundo->marcador;
    r.terminar({m.puntosJ1, m.puntosJ2});
    return r;
}

}  // namespace

int main() {
    SetTraceLogLevel(LOG_WARNING);
    if (!abrirVentanaOculta(800, 450)) return 1;
    int fallos = 0;
    {
        auto partida = std::make_unique<Partida>();
        partida->mapa.musica.musicaApagada = partida->mapa.musica.sonidoApagado = true;
        partida->mundo->silenciarEfectos = true;
        for (const Encargo& e : kEncargos) {
            Vistos v;
            const Repeticion r = grabar(*partida, e, v);
            const bool escrita = ArchivoRepeticion(e.ruta).escribir(r);
            fallos += escrita ? 0 : 1;
            std::printf("%-32s level %2d, %5.1f s, scores %u and %u, ended on level %d;%s%s%s%s%s%s\n", e.ruta, e.nivel,
                        r.frames() / static_cast<double>(FPS), r.puntos()[0], r.puntos()[1], v.nivelAlFinal,
                        v.trampa ? " trap" : "", v.estallido ? " pop" : "", v.fruta ? " fruit" : "",
                        v.cadena ? " chain" : "", v.agua ? " water" : "", v.rayo ? " lightning" : "");
        }
    }
    cerrarVentana();
    return fallos == 0 ? 0 : 1;
}
