// The rollback session between two copies of a toy game over a link made
// worse on purpose, on a hand-moved clock.
#include "red/SesionRollback.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "red/Duelo.h"

namespace {

using red::EstadoSesion;
using red::Milisegundos;

constexpr Milisegundos kTresMinutos = 180000;

struct Red {
    const char* nombre;
    red::Degradacion degradacion;
    Milisegundos esperaMaxima;  // the longest the game may wait for the other
};

// Three minutes of play on each link: every second's hash agrees, every frame
// is played once for the first time (replays are silent), the corrections
// stay within the prediction limit, and the input messages keep to the budget.
TEST(RedSesion, LosHashesCoincidenCadaSegundoEnCadaRed) {
    const Red redes[] = {
        {"sin degradar", {0, 0, 0}, 0},
        {"40 ± 10 ms, 5 %", {40, 10, 5}, 499},
        {"100 ± 30 ms, 15 %", {100, 30, 15}, 3000},
    };
    for (const Red& r : redes) {
        SCOPED_TRACE(r.nombre);
        duelo::Opciones o;
        o.degradacion = r.degradacion;
        o.semilla = 26;
        duelo::Duelo d(o);
        // At every second both have confirmed (nearly) the same hashes, and
        // where both have one they agree.
        d.correr(kTresMinutos, [&](Milisegundos ahora) {
            const auto& a = d.lados[0].sesion->hashesConfirmados();
            const auto& b = d.lados[1].sesion->hashesConfirmados();
            for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
                ASSERT_EQ(a[i].hash, b[i].hash) << "frame " << a[i].frame << " at " << ahora << " ms";
            ASSERT_GE(std::min(a.size(), b.size()) + 2, static_cast<std::size_t>(ahora / 1000)) << ahora << " ms";
        });
        for (int i = 0; i < 2; ++i) {
            const duelo::Lado& l = d.lados[i];
            const red::EstadisticasSesion& e = l.sesion->estadisticas();
            SCOPED_TRACE(i == 0 ? "host" : "guest");
            EXPECT_EQ(l.sesion->estado(), EstadoSesion::Jugando);
            EXPECT_GE(e.hashesComparados, 175u);
            EXPECT_GE(l.sesion->frame(), 180 * 60 - 60);
            EXPECT_EQ(l.juego->framesNuevos, l.sesion->frame());
            EXPECT_EQ(static_cast<std::uint64_t>(l.juego->framesRepetidos), e.framesRepetidos);
            EXPECT_LE(e.rollbackMasProfundo, 8);
            EXPECT_LE(e.esperaMasLarga, r.esperaMaxima);
            const double bytesPorSegundo = static_cast<double>(e.bytesEntrada) / (kTresMinutos / 1000.0);
            EXPECT_LE(bytesPorSegundo, 4096.0);
            EXPECT_EQ(l.sesion->cuentas().rechazados(), 0u);
            std::printf("[ red ] %s, %s: deepest rollback %d frames (%llu rollbacks, %llu frames replayed), "
                        "longest wait %lld ms, input %.0f B/s, all messages %.0f B/s, %llu frames skipped\n",
                        r.nombre, i == 0 ? "host" : "guest", e.rollbackMasProfundo,
                        static_cast<unsigned long long>(e.rollbacks),
                        static_cast<unsigned long long>(e.framesRepetidos), static_cast<long long>(e.esperaMasLarga),
                        bytesPorSegundo, static_cast<double>(e.bytesEnviados) / (kTresMinutos / 1000.0),
                        static_cast<unsigned long long>(e.framesSaltados));
        }
        if (r.degradacion.retardo > 0) {
            EXPECT_GT(d.lados[0].sesion->estadisticas().rollbackMasProfundo, 0);
        }
    }
}

// The local intention waits retardoEntrada frames: on a perfect link, one
// frame of delay is enough for the other's intentions always to be there in
// time, and none means guessing.
TEST(RedSesion, ElRetardoDeEntradaEvitaLasCorrecciones) {
    for (int retardo = 0; retardo <= 4; ++retardo) {
        SCOPED_TRACE(retardo);
        duelo::Opciones o;
        o.ajustes.retardoEntrada = retardo;
        duelo::Duelo d(o);
        d.correr(20000);
        const auto& a = d.lados[0].sesion->hashesConfirmados();
        const auto& b = d.lados[1].sesion->hashesConfirmados();
        ASSERT_GE(a.size(), 19u);
        ASSERT_GE(b.size(), 19u);
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) EXPECT_EQ(a[i].hash, b[i].hash);
        if (retardo == 0) {
            EXPECT_GT(d.lados[0].sesion->estadisticas().rollbacks, 0u);
        } else {
            EXPECT_EQ(d.lados[0].sesion->estadisticas().rollbacks + d.lados[1].sesion->estadisticas().rollbacks, 0u);
        }
    }
}

// With no one on the other side the game plays as far as it may guess, then
// waits: quietly at first, with the sign after half a second, and after three
// seconds of silence it goes on alone with the stand-in's intentions.
TEST(RedSesion, SinElOtroPrediceHastaElLimiteYLuegoEspera) {
    for (int limite : {1, 8}) {
        SCOPED_TRACE(limite);
        duelo::Opciones o;
        o.ajustes.maxPrediccion = limite;
        o.arranque = {0, 1000000};
        duelo::Duelo d(o);
        d.correr(limite * 17 + 10);
        const red::SesionRollback& s = *d.lados[0].sesion;
        EXPECT_EQ(s.frame(), limite);
        EXPECT_FALSE(s.esperando());
        d.correr(limite * 17 + 400);
        EXPECT_EQ(s.frame(), limite);
        EXPECT_FALSE(s.esperando());
        d.correr(limite * 17 + 700);
        EXPECT_TRUE(s.esperando());
        d.correr(3000);
        EXPECT_EQ(s.estado(), EstadoSesion::Jugando);
        d.correr(3100);
        EXPECT_EQ(s.estado(), EstadoSesion::Desconectado);
        EXPECT_FALSE(s.esperando());
        const auto antes = s.frame();
        d.correr(4100);
        EXPECT_NEAR(s.frame() - antes, 60, 1);
    }
}

// A link cut halfway, or a player who quits: the other learns it (within three
// seconds for a cut) and plays on alone at full pace.
TEST(RedSesion, UnCorteOUnaSalidaDejanAlOtroJugandoSolo) {
    struct Caso {
        bool salir;
        EstadoSesion esperado;
        Milisegundos antesDe;  // after the cut or the quit
    };
    const Caso casos[] = {{false, EstadoSesion::Desconectado, 3000 + 50 + 17}, {true, EstadoSesion::Abandonado, 50 + 17}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.salir ? "quit" : "cut");
        duelo::Opciones o;
        o.degradacion = {40, 10, 5};
        duelo::Duelo d(o);
        constexpr Milisegundos kCorte = 60000;
        d.correr(kCorte);
        if (c.salir) d.lados[0].sesion->salir();
        else for (auto& l : d.lados) l.enlace->cortar();
        const int ultimo = c.salir ? 1 : 0;
        Milisegundos visto[2] = {-1, -1};
        std::int32_t frameAlVerlo[2] = {0, 0};
        while (d.tiempo.ahora() < kCorte + 5000) {
            d.correr(d.tiempo.ahora() + 1);
            for (int i = ultimo; i < 2; ++i)
                if (visto[i] < 0 && d.lados[i].sesion->estado() == c.esperado) {
                    visto[i] = d.tiempo.ahora();
                    frameAlVerlo[i] = d.lados[i].sesion->frame();
                }
        }
        for (int i = ultimo; i < 2; ++i) {
            ASSERT_GE(visto[i], 0) << i;
            EXPECT_LE(visto[i] - kCorte, c.antesDe) << i;
            const auto framesSolo = static_cast<std::int32_t>((kCorte + 5000 - visto[i]) * 60 / 1000);
            EXPECT_NEAR(d.lados[i].sesion->frame() - frameAlVerlo[i], framesSolo, 2) << i;
            if (!c.salir) {
                EXPECT_GE(visto[i] - kCorte, 3000 - 50) << i;
            }
        }
        if (c.salir) {
            EXPECT_EQ(d.lados[0].sesion->estado(), EstadoSesion::Terminada);
        }
    }
}

// A machine that starts late, or whose frames come a little slower, is not
// left behind: the one ahead skips a frame now and then until both play the
// same frame at the same time.
TEST(RedSesion, ElQueVaDelanteCedeFramesHastaIgualarse) {
    struct Caso {
        const char* nombre;
        Milisegundos arranqueInvitado;
        Milisegundos microsInvitado;
    };
    const Caso casos[] = {{"guest starts 400 ms late", 400, 16667}, {"guest's frames 1 % slower", 0, 16834}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        duelo::Opciones o;
        o.degradacion = {30, 5, 2};
        o.arranque = {0, c.arranqueInvitado};
        o.microsPorFrame = {16667, c.microsInvitado};
        duelo::Duelo d(o);
        int mayorDiferencia = 0;
        d.correr(60000, [&](Milisegundos ahora) {
            if (ahora >= 20000)
                mayorDiferencia = std::max(mayorDiferencia, std::abs(d.lados[0].sesion->frame() - d.lados[1].sesion->frame()));
        });
        EXPECT_LE(mayorDiferencia, 3);
        EXPECT_GT(d.lados[0].sesion->estadisticas().framesSaltados, 0u);
        EXPECT_EQ(d.lados[0].sesion->estado(), EstadoSesion::Jugando);
    }
}

// One copy of the game drifts (as with a field left out of the state): both
// machines end the game as out of sync at the first hash after the drift.
TEST(RedSesion, UnJuegoQueSeDesviaTerminaDesincronizadoEnAmbos) {
    duelo::Opciones o;
    o.degradacion = {40, 10, 5};
    o.fallaDesde = {-1, 500};
    duelo::Duelo d(o);
    d.correr(12000);
    for (const auto& l : d.lados) {
        EXPECT_EQ(l.sesion->estado(), EstadoSesion::Desincronizado);
        ASSERT_FALSE(l.sesion->hashesConfirmados().empty());
        EXPECT_LE(l.sesion->hashesConfirmados().back().frame, 600u);
    }
    const auto& a = d.lados[0].sesion->hashesConfirmados();
    const auto& b = d.lados[1].sesion->hashesConfirmados();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        EXPECT_EQ(a[i].hash == b[i].hash, a[i].frame <= 500) << a[i].frame;
}

}  // namespace
