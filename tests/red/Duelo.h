#pragma once
// Two machines playing the toy game online, in one process, over the
// in-memory link made worse by the impairment wrapper, on a clock the test
// moves by hand: minutes of play take milliseconds and repeat exactly.
#include <array>
#include <memory>

#include "red/Azar.h"
#include "red/BucleLocal.h"
#include "red/SesionRollback.h"
#include "red/TransporteDegradado.h"
#include "red/JuegoDeJuguete.h"

namespace duelo {

struct Lado {
    std::unique_ptr<juguete::Juego> juego;
    std::unique_ptr<red::TransporteDegradado> enlace;
    std::unique_ptr<red::SesionRollback> sesion;
    red::Azar azar{0};
    std::uint8_t intencion = 0;
    int framesQueQueda = 0;
    red::Milisegundos arranque = 0;     // when this machine starts
    red::Milisegundos microsPorFrame = 16667;
    long pasos = 0;

    // A person's keys: an intention held for a few frames, then another.
    std::uint8_t siguienteIntencion() {
        if (framesQueQueda-- <= 0) {
            intencion = static_cast<std::uint8_t>(azar.menorQue(32));
            framesQueQueda = static_cast<int>(azar.entre(2, 30));
        }
        return intencion;
    }
};

struct Opciones {
    red::Degradacion degradacion;
    std::uint64_t semilla = 1;
    red::AjustesSesion ajustes;
    std::array<std::int32_t, 2> fallaDesde{-1, -1};
    std::array<red::Milisegundos, 2> arranque{0, 0};
    std::array<red::Milisegundos, 2> microsPorFrame{16667, 16667};
};

class Duelo {
public:
    explicit Duelo(const Opciones& o) : ajustes_(o.ajustes) {
        auto [a, b] = red::BucleLocal::par();
        std::unique_ptr<red::Transporte> extremos[2] = {std::move(a), std::move(b)};
        for (int i = 0; i < 2; ++i) {
            Lado& l = lados[i];
            l.juego = std::make_unique<juguete::Juego>(o.fallaDesde[i]);
            l.enlace = std::make_unique<red::TransporteDegradado>(std::move(extremos[i]), tiempo, o.degradacion,
                                                                  o.semilla * 2 + i);
            l.azar = red::Azar(o.semilla * 7 + i);
            l.arranque = o.arranque[i];
            l.microsPorFrame = o.microsPorFrame[i];
        }
    }

    // Runs the clock on to `hasta` ms, each machine stepping at its own pace
    // once it has started; cada(ms) is called at every whole second.
    template <typename CadaSegundo>
    void correr(red::Milisegundos hasta, CadaSegundo cada) {
        for (; tiempo.ahora() < hasta; tiempo.avanzar(1)) {
            for (int i = 0; i < 2; ++i) {
                Lado& l = lados[i];
                if (tiempo.ahora() < l.arranque) continue;
                if (!l.sesion) {
                    red::AjustesSesion a = ajustes_;
                    a.jugadorLocal = i;
                    l.sesion = std::make_unique<red::SesionRollback>(*l.juego, *l.enlace, tiempo, a);
                }
                while ((tiempo.ahora() - l.arranque) * 1000 >= l.pasos * l.microsPorFrame) {
                    l.sesion->paso(l.siguienteIntencion(), 0);
                    ++l.pasos;
                }
            }
            if (tiempo.ahora() % 1000 == 0) cada(tiempo.ahora());
        }
    }
    void correr(red::Milisegundos hasta) {
        correr(hasta, [](red::Milisegundos) {});
    }

    red::TiempoVirtual tiempo;
    std::array<Lado, 2> lados;

private:
    red::AjustesSesion ajustes_;
};

}  // namespace duelo
