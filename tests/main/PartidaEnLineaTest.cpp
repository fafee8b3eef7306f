// The game played online: a new game owes nothing to the last one, two
// machines agree frame by frame over a bad link and the replay of what they
// played plays back the same, and frames played again make no sound.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/AjustesCarpeta.h"
#include "main/Juego.h"
#include "main/JuegoEnLinea.h"
#include "red/Azar.h"
#include "red/BucleLocal.h"
#include "red/TransporteDegradado.h"
#include "repeticion/Verificacion.h"

namespace {

constexpr int FPS = 60;

class EnLinea : public testing::Test {
protected:
    CarpetaDeJuego carpeta;
    std::unique_ptr<Juego> juego;

    void SetUp() override {
        juego = std::make_unique<Juego>();
        SetTargetFPS(0);
    }

    // Hashes every second of `segundos` of play from the seed.
    static std::vector<std::uint64_t> jugar(PartidaEnLinea& p, int frames) {
        std::vector<std::uint64_t> h;
        for (int f = 0; f < frames; ++f) {
            p.avanzar(static_cast<std::uint8_t>(f / 20 % 32), static_cast<std::uint8_t>(f / 13 % 32), false);
            if ((f + 1) % FPS == 0) h.push_back(p.hash());
        }
        return h;
    }
};

// Whatever the last game left (its round banner half shown, a long game
// behind it), a game from the same seed plays the same: the guest's game,
// fresh, and the host's, after games of its own, must agree.
TEST_F(EnLinea, UnaPartidaNuevaNoHeredaLaAnterior) {
    PartidaEnLinea partida(juego->partida);
    ReglasEnLinea reglas;
    reglas.semilla = 31;
    partida.empezar(reglas);
    const std::vector<std::uint64_t> primera = jugar(partida, 10 * FPS);
    for (int antes : {20, 90, 40 * FPS}) {
        ReglasEnLinea otras = reglas;
        otras.semilla = 8;
        partida.empezar(otras);
        jugar(partida, antes);
        partida.empezar(reglas);
        EXPECT_EQ(jugar(partida, 10 * FPS), primera) << "after " << antes << " frames of another game";
    }
}

// Two machines in this process (the test's game and a second one) over a
// link 100 ± 30 ms long that loses 15 %, on a clock moved by hand: the host
// offers its rules, both play 40 s agreeing on every compared hash, then the
// guest leaves and the host plays on with the computer partner. The host's
// replay plays back to its own hashes and scores.
TEST_F(EnLinea, DosMaquinasCoincidenYLaRepeticionSeReproduce) {
    auto otra = std::make_unique<Partida>();
    red::TiempoVirtual tiempo;
    auto [a, b] = red::BucleLocal::par();
    const red::Degradacion d{100, 30, 15};
    red::TransporteDegradado enlaces[2] = {{std::move(a), tiempo, d, 1}, {std::move(b), tiempo, d, 2}};
    ReglasEnLinea reglas;
    reglas.semilla = 4;
    reglas.modoEnemigos = 1;
    JuegoEnLinea anfitrion(juego->partida, enlaces[0], tiempo, true, reglas);
    JuegoEnLinea invitado(*otra, enlaces[1], tiempo, false, ReglasEnLinea{});
    JuegoEnLinea* lados[2] = {&anfitrion, &invitado};
    red::Azar manos(3);
    std::uint8_t intencion[2] = {0, 0};
    constexpr red::Milisegundos kJuntos = 40000, kSolo = 45000;
    for (; tiempo.ahora() < kSolo; tiempo.avanzar(1)) {
        if (tiempo.ahora() == kJuntos) invitado.salir();
        if (tiempo.ahora() * FPS % 1000 >= FPS) continue;  // a frame every 1000/60 ms
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && tiempo.ahora() >= kJuntos) continue;
            if (manos.menorQue(12) == 0) intencion[i] = static_cast<std::uint8_t>(manos.menorQue(32));
            lados[i]->paso(intencion[i]);
        }
    }
    for (const JuegoEnLinea* l : lados) {
        ASSERT_NE(l->sesion(), nullptr);
        EXPECT_EQ(l->fase(), JuegoEnLinea::Fase::Jugando);
        EXPECT_GE(l->sesion()->estadisticas().hashesComparados, 30u);
        EXPECT_GT(l->sesion()->estadisticas().rollbacks, 0u) << "the link never made a guess wrong";
    }
    EXPECT_EQ(invitado.reglas().modoEnemigos, 1) << "the guest plays by the host's rules";
    EXPECT_TRUE(anfitrion.solo());
    EXPECT_GT(anfitrion.partida().frame(), 42 * FPS) << "the host plays on alone";

    const Repeticion r = anfitrion.repeticion();
    EXPECT_GE(r.frames(), anfitrion.partida().frame() - 20);
    PartidaEnLinea repetida(*otra);
    repetida.empezar(ReglasEnLinea::deCabecera(r.cabecera()));
    PartidaVerificable v;
    v.jugarFrame = [&repetida](std::uint8_t j1, std::uint8_t j2) {
        repetida.avanzar(j1, j2, false);
        return repetida.hash();
    };
    v.puntos = [&otra] { return std::array<std::uint32_t, 2>{otra->mundo->marcador.puntosJ1, otra->mundo->marcador.puntosJ2}; };
    const Veredicto veredicto = verificar(r, v, "online");
    EXPECT_EQ(veredicto.estado, Veredicto::COINCIDE) << veredicto.linea;
    EXPECT_EQ(veredicto.hashesComparados, r.frames() / FPS);
}

// The hurry-up's ghost sound, raised in a frame played for the first time
// and in one played again: only the first sounds.
TEST_F(EnLinea, UnFrameRepetidoNoSuena) {
    if (!IsAudioDeviceReady()) GTEST_SKIP() << "no audio device";
    PartidaEnLinea partida(juego->partida);
    partida.empezar(ReglasEnLinea{});
    jugar(partida, 5);
    Partida& p = juego->partida;
    p.mapa.musica.sonidoApagado = false;
    for (bool repeticion : {true, false}) {
        StopSound(p.mapa.musica.sonidoFantasma);
        p.mapa.musica.avisoActivo = false;
        p.mundo->prisaActivada = true;
        partida.avanzar(0, 0, repeticion);
        EXPECT_EQ(IsSoundPlaying(p.mapa.musica.sonidoFantasma), !repeticion) << "played again: " << repeticion;
    }
    StopSound(p.mapa.musica.sonidoFantasma);
}

}  // namespace
