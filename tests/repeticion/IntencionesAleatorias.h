#pragma once
// A person's hands on the controls, as one intention byte a frame: a
// direction held for a stretch of frames, now and then a jump (pressed for one
// frame, then held for a while) or a blow. Seeded: the same seed gives the
// same bytes. Used to make replays of a given length for tests and benchmarks.
#include <cstdint>
#include <random>

#include "comun/IntencionEmpaquetada.h"
#include "repeticion/Repeticion.h"

class IntencionesAleatorias {
public:
    explicit IntencionesAleatorias(std::uint32_t semilla) : azar(semilla) {}

    std::uint8_t siguiente() {
        if (--restanteDireccion <= 0) {
            direccion = entre(0, 2);
            restanteDireccion = entre(10, 90);
        }
        Intencion i;
        i.izquierda = direccion == 1;
        i.derecha = direccion == 2;
        i.saltar = entre(0, 39) == 0;
        if (i.saltar) restanteSalto = entre(5, 30);
        i.saltoMantenido = restanteSalto-- > 0;
        i.soplar = entre(0, 29) == 0;
        return intencion_empaquetada::empaquetar(i);
    }

private:
    int entre(int minimo, int maximo) { return std::uniform_int_distribution<int>(minimo, maximo)(azar); }

    std::mt19937 azar;
    int direccion = 0;
    int restanteDireccion = 0;
    int restanteSalto = 0;
};

// A toy deterministic game driven by intention bytes: its state is a running
// mix of every byte it was given, its score grows with the blows.
struct JuegoDeJuguete {
    std::uint64_t estado = 1469598103934665603ull;
    std::array<std::uint32_t, 2> puntos = {0, 0};
    int entradas = 0;

    std::uint64_t jugar(std::uint8_t j1, std::uint8_t j2) {
        for (std::uint8_t b : {j1, j2}) estado = (estado ^ b) * 1099511628211ull;
        puntos[0] += (j1 >> 3) & 1u;
        puntos[1] += (j2 >> 3) & 1u;
        return estado;
    }
};

// A two-player game of `frames` frames of random hands played by the toy
// game, recorded as the game records: bytes, a hash every 60 frames, scores.
inline Repeticion grabarJuguete(int frames, std::uint32_t semilla, const CabeceraRepeticion& cabecera = {}) {
    IntencionesAleatorias j1(semilla), j2(semilla + 1);
    JuegoDeJuguete juego;
    Repeticion r;
    r.empezar(cabecera);
    for (int n = 0; n < frames; ++n) {
        const std::uint8_t a = j1.siguiente(), b = j2.siguiente();
        r.anotarFrame(a, b);
        const std::uint64_t hash = juego.jugar(a, b);
        if ((n + 1) % Repeticion::FRAMES_POR_HASH == 0) r.anotarHash(n + 1, hash);
    }
    r.terminar(juego.puntos);
    return r;
}
