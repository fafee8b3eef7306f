// Rooms on the real rooms server (server/, run by Node on 127.0.0.1 on a
// free port) and the checks on what a server sends, with a connection faked
// in memory and with a misbehaving server.
#include "red/TransporteSala.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>

#include "red/CanalWebSocket.h"
#include "red/Encuentro.h"
#include "red/JuegoDeJuguete.h"
#include "red/Paquete.h"
#include "red/ServidorNode.h"
#include "red/PartidaRealDeDos.h"
#include "red/SesionRollback.h"

namespace {

using namespace red;

using Recibidos = std::vector<std::vector<std::uint8_t>>;

// Turns every end's wheel until cond holds: at most 1000 rounds of 5 ms
// (wide, for a loaded machine; a pass takes a few).
template <typename Cond>
bool hasta(std::initializer_list<TransporteSala*> salas, Cond cond) {
    // Each round services every room first and then tests cond. Failure after about 5 s returns
    // false, so the ASSERT fails instead of hanging. An empty list leaves all servicing to cond.
    for (int i = 0; i < 1000; ++i) {
        for (TransporteSala* s : salas) s->atender();
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class SalaServidor : public ::testing::Test {
protected:
    // Each test starts its own Node server, and an empty url means it did not start.
    void SetUp() override { ASSERT_FALSE(servidor.url().empty()) << "the rooms server did not start (is node installed?)"; }

    // A room made on the server with both players in it.
    void salaDeDos(std::unique_ptr<TransporteSala>& a, std::unique_ptr<TransporteSala>& b) {
        std::string error;
        a = TransporteSala::crearSala(servidor.url(), tiempo, error);
        ASSERT_TRUE(a) << error;
        // The creator must reach EsperandoCompanero before the room has a code the joiner can use.
        ASSERT_TRUE(hasta({a.get()}, [&] { return a->estado() != EstadoSala::Conectando; })) << a->error();
        ASSERT_EQ(a->estado(), EstadoSala::EsperandoCompanero) << a->error();
        b = TransporteSala::unirseASala(servidor.url(), a->codigo(), tiempo, error);
        ASSERT_TRUE(b) << error;
        ASSERT_TRUE(hasta({a.get(), b.get()}, [&] {
            return a->estado() == EstadoSala::Juntos && b->estado() == EstadoSala::Juntos;
        })) << a->error() << " / " << b->error();
    }

    // Port 0 lets the server take a free port, which url() then reports.
    prueba::ServidorNode servidor{{"server/principal.mjs", "--port", "0", "--host", "127.0.0.1"}};
    TiempoReal tiempo;
};

TEST_F(SalaServidor, DosJugadoresEnUnaSalaSeMandanDatagramasYLosDemasSonRechazados) {
    std::unique_ptr<TransporteSala> a, b;
    salaDeDos(a, b);
    EXPECT_TRUE(codigoSalaValido(a->codigo()));
    EXPECT_EQ(b->codigo(), a->codigo());
    // The room's creator is player 1 and the joiner is player 2.
    EXPECT_EQ(a->jugador(), 1);
    EXPECT_EQ(b->jugador(), 2);

    Recibidos enA, enB;
    for (std::uint8_t i = 0; i < 20; ++i) ASSERT_TRUE(b->enviar({0xB5, i}));
    // A datagram of exactly kMaxTamanoPaquete is accepted, and one byte more makes enviar return
    // false.
    ASSERT_TRUE(a->enviar(std::vector<std::uint8_t>(kMaxTamanoPaquete, 7)));
    EXPECT_FALSE(a->enviar(std::vector<std::uint8_t>(kMaxTamanoPaquete + 1, 7)));
    ASSERT_TRUE(hasta({}, [&] {
        while (auto d = a->recibir()) enA.push_back(*d);
        while (auto d = b->recibir()) enB.push_back(*d);
        return enA.size() >= 20 && enB.size() >= 1;
    }));
    // A relay over TCP: everything arrives, in order.
    ASSERT_EQ(enA.size(), 20u);
    for (std::uint8_t i = 0; i < 20; ++i) EXPECT_EQ(enA[i], (std::vector<std::uint8_t>{0xB5, i}));
    ASSERT_EQ(enB.size(), 1u);
    EXPECT_EQ(enB[0], std::vector<std::uint8_t>(kMaxTamanoPaquete, 7));

    // A third player, and one with a code no room has, are told why.
    std::string otroCodigo = a->codigo();
    // Changing the first letter keeps the code well-formed but makes it one no room has.
    otroCodigo[0] = otroCodigo[0] == 'A' ? 'B' : 'A';
    struct Caso {
        std::string codigo;
        const char* motivo;
    };
    for (const Caso& c : {Caso{a->codigo(), "full"}, Caso{otroCodigo, "no room"}}) {
        std::string error;
        auto tercero = TransporteSala::unirseASala(servidor.url(), c.codigo, tiempo, error);
        // Joining still returns an object at first. The refusal arrives later from the server and
        // closes the room with a reason, after which enviar is refused.
        ASSERT_TRUE(tercero) << error;
        ASSERT_TRUE(hasta({tercero.get()}, [&] { return tercero->estado() == EstadoSala::Cerrada; }));
        EXPECT_NE(tercero->error().find(c.motivo), std::string::npos) << tercero->error();
        EXPECT_FALSE(tercero->enviar({0xB5, 1}));
    }

    // The guest leaves: the host is told, and what it sends goes nowhere.
    b.reset();
    ASSERT_TRUE(hasta({a.get()}, [&] { return a->estado() == EstadoSala::CompaneroFuera; }));
    EXPECT_FALSE(a->enviar({0xB5, 1}));
    // Nothing the server sent during the whole exchange was counted as rejected.
    EXPECT_EQ(a->cuentas().rechazados(), 0u);
}

// The whole way: greeting and two rollback sessions of the toy game through
// the room, on the real clock, for 120 frames each (about 2 s).
TEST_F(SalaServidor, DosSesionesJueganPorLaSala) {
    std::unique_ptr<TransporteSala> a, b;
    salaDeDos(a, b);
    partida_real::Resultado r;
    partida_real::jugar(*a, *b, tiempo, 9, 9, 3, r);
    EXPECT_EQ(r.semillaRecibida, 9u);
    partida_real::comprobarQueCoinciden(r);
    ASSERT_TRUE(r.sesiones[0] && r.sesiones[1]);
    // Neither the two sessions nor the two rooms may have rejected anything the other side sent.
    for (const auto& s : r.sesiones) EXPECT_EQ(s->cuentas().rechazados(), 0u);
    EXPECT_EQ(a->cuentas().rechazados() + b->cuentas().rechazados(), 0u);
}

TEST_F(SalaServidor, CuandoElServidorSeVaAmbosLoSaben) {
    std::unique_ptr<TransporteSala> a, b;
    salaDeDos(a, b);
    const std::string url = servidor.url();
    // Once the server stops, both rooms must close, and each must report "gone" in its error.
    servidor.parar();
    ASSERT_TRUE(hasta({a.get(), b.get()}, [&] {
        return a->estado() == EstadoSala::Cerrada && b->estado() == EstadoSala::Cerrada;
    }));
    for (const auto* s : {a.get(), b.get()}) EXPECT_NE(s->error().find("gone"), std::string::npos) << s->error();
    EXPECT_FALSE(a->enviar({0xB5, 1}));
    EXPECT_FALSE(a->recibir());

    // Nobody listens there any more.
    std::string error;
    // With nothing listening, the failure can come at once, with error set and no object, or
    // later, with the room closing. Either way the reason must say "cannot connect".
    auto tarde = TransporteSala::crearSala(url, tiempo, error);
    if (tarde) {
        ASSERT_TRUE(hasta({tarde.get()}, [&] { return tarde->estado() == EstadoSala::Cerrada; }));
        error = tarde->error();
    }
    EXPECT_NE(error.find("cannot connect"), std::string::npos) << error;
}

TEST(SalaUrl, LasUrlsQueNoSirvenDanUnMotivoSinConectar) {
    TiempoVirtual tiempo;
    struct Caso {
        const char* url;
        const char* codigo;  // nullptr: make a room
        const char* motivo;
    };
    // Each of these URLs is refused while it is being read, before any connection is made. That is
    // why no server runs and the clock is virtual.
    const Caso casos[] = {
        {"http://127.0.0.1:1/", nullptr, "ws://"},
        {"wss://127.0.0.1:1/", nullptr, "TLS"},
        {"ws://127.0.0.1:1/", "ABC", "six letters"},
    };
    for (const Caso& c : casos) {
        std::string error;
        auto s = c.codigo ? TransporteSala::unirseASala(c.url, c.codigo, tiempo, error)
                          : TransporteSala::crearSala(c.url, tiempo, error);
        EXPECT_FALSE(s) << c.url;
        EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
    }
}

// A connection in memory: the test says what the server sends.
class CanalFalso : public CanalWeb {
public:
    // Here atender does nothing, enviar keeps every message and succeeds, and recibir hands out
    // the queued messages first in, first out. texto queues a text message (flag false) and
    // binario queues a binary one (flag true).
    void atender() override {}
    EstadoCanal estado() const override { return estado_; }
    const std::string& motivoCierre() const override { return motivo_; }
    bool enviar(const MensajeWeb& m) override { return enviados.push_back(m), true; }
    std::optional<MensajeWeb> recibir() override {
        if (porLlegar.empty()) return std::nullopt;
        MensajeWeb m = porLlegar.front();
        porLlegar.pop_front();
        return m;
    }
    void texto(const std::string& t) { porLlegar.push_back({false, std::vector<std::uint8_t>(t.begin(), t.end())}); }
    void binario(std::vector<std::uint8_t> d) { porLlegar.push_back({true, std::move(d)}); }

    EstadoCanal estado_ = EstadoCanal::Abierto;
    std::string motivo_;
    std::deque<MensajeWeb> porLlegar;
    std::vector<MensajeWeb> enviados;
};

TEST(SalaCanal, LoQueElServidorNoDebeMandarSeDescartaYSeCuenta) {
    TiempoVirtual tiempo;
    auto propio = std::make_unique<CanalFalso>();
    CanalFalso& canal = *propio;
    // An empty code makes a room, so the first atender must send exactly the create-room request.
    TransporteSala sala(std::move(propio), "", tiempo);
    sala.atender();
    ASSERT_EQ(canal.enviados.size(), 1u);
    EXPECT_EQ(std::string(canal.enviados[0].datos.begin(), canal.enviados[0].datos.end()), pedirCrearSala());

    // Before the room is made: garbage, the joiner's answer, a player's
    // datagram, the partner's arrival.
    canal.texto("{\"tipo\":\"sala\",\"codigo\":\"abcdef\",\"jugador\":1}");
    // The test expects two bad controls: the room with a lowercase code and the 2000 braces. It
    // expects two out of turn: the joiner's "dentro" and "companero" before any room. The binary
    // datagram before Juntos is the one dropped.
    canal.texto(std::string(2000, '{'));
    canal.texto(R"({"tipo":"dentro","codigo":"ABCDEF","jugador":2})");
    canal.texto(R"({"tipo":"companero"})");
    canal.binario({0xB5, 1});
    sala.atender();
    EXPECT_EQ(sala.estado(), EstadoSala::Conectando);
    EXPECT_EQ(sala.cuentas().controlesMalos, 2u);
    EXPECT_EQ(sala.cuentas().fueraDeTurno, 2u);
    EXPECT_EQ(sala.cuentas().datagramasDescartados, 1u);

    canal.texto(R"({"tipo":"sala","codigo":"QWERTY","jugador":1})");
    // The first valid room sets QWERTY. The second room and the error with no request pending each
    // add one to fueraDeTurno, taking it from 2 to 4.
    canal.texto(R"({"tipo":"sala","codigo":"ZZZZZZ","jugador":1})");  // a second room: out of turn
    canal.texto(R"({"tipo":"error","motivo":"sala_llena"})");           // no request pending
    sala.atender();
    EXPECT_EQ(sala.estado(), EstadoSala::EsperandoCompanero);
    EXPECT_EQ(sala.codigo(), "QWERTY");
    EXPECT_EQ(sala.cuentas().fueraDeTurno, 4u);

    canal.texto(R"({"tipo":"companero"})");
    canal.binario(std::vector<std::uint8_t>(kMaxTamanoPaquete + 1, 0));
    canal.binario({0xB5, 2});
    // No atender is called first, so recibir itself works through the queued messages. That is how
    // "companero" makes the room Juntos, and how the oversized binary is dropped before {0xB5, 2}
    // comes out.
    EXPECT_EQ(sala.recibir(), (std::vector<std::uint8_t>{0xB5, 2}));
    EXPECT_EQ(sala.estado(), EstadoSala::Juntos);
    EXPECT_EQ(sala.cuentas().datagramasDescartados, 2u);

    // A flood between two frames keeps only what a frame can use.
    for (int i = 0; i < 400; ++i) canal.binario({0xB5, 3});
    sala.atender();
    int llegados = 0;
    while (sala.recibir()) ++llegados;
    EXPECT_LT(llegados, 400);
    EXPECT_EQ(sala.cuentas().datagramasDescartados, 2u + 400u - static_cast<unsigned>(llegados));

    // A "fin" message with reason "vida" closes the room, and the error says it "lived its time".
    canal.texto(R"({"tipo":"fin","motivo":"vida"})");
    sala.atender();
    EXPECT_EQ(sala.estado(), EstadoSala::Cerrada);
    EXPECT_NE(sala.error().find("lived its time"), std::string::npos);
}

TEST(SalaCanal, UnServidorQueNoContestaSeDaPorPerdido) {
    TiempoVirtual tiempo;
    auto propio = std::make_unique<CanalFalso>();
    propio->estado_ = EstadoCanal::Abriendo;
    TransporteSala sala(std::move(propio), "QWERTY", tiempo);
    // The channel never opens. At exactly kEsperaServidor the room is still waiting, and only one
    // millisecond more closes it with "did not answer".
    tiempo.avanzar(TransporteSala::kEsperaServidor);
    sala.atender();
    EXPECT_EQ(sala.estado(), EstadoSala::Conectando);
    tiempo.avanzar(1);
    sala.atender();
    EXPECT_EQ(sala.estado(), EstadoSala::Cerrada);
    EXPECT_NE(sala.error().find("did not answer"), std::string::npos) << sala.error();
}

// The desktop client against a server that opens and then breaks the
// protocol as the path asks.
TEST(SalaCanal, LosMarcosMalosCierranLaConexionConSuMotivo) {
    // Each path makes this server break the protocol in a different way.
    prueba::ServidorNode malo({"tests/red/servidor_malo.mjs"});
    ASSERT_FALSE(malo.url().empty());
    struct Caso {
        const char* ruta;
        const char* motivo;
    };
    const Caso casos[] = {
        {"reservado", "reserved"},     {"enmascarado", "masked"},   {"grande", "too large"},
        {"partido", "split"},          {"desconocido", "unknown"},  {"ping_largo", "long ping"},
        {"http", "did not open"},      {"aceptacion", "handshake"},
    };
    for (const Caso& c : casos) {
        std::string error;
        auto url = leerUrlSala(malo.url() + c.ruta, error);
        ASSERT_TRUE(url) << error;
        auto canal = CanalWebSocket::abrir(*url, error);
        ASSERT_TRUE(canal) << error;
        // The loop polls for up to 1000 rounds of 5 ms, about 5 s, for the channel to close. Once
        // it is closed, recibir yields nothing and enviar fails.
        for (int i = 0; i < 1000 && canal->estado() != EstadoCanal::Cerrado; ++i) {
            canal->atender();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(canal->estado(), EstadoCanal::Cerrado) << c.ruta;
        EXPECT_NE(canal->motivoCierre().find(c.motivo), std::string::npos) << c.ruta << ": " << canal->motivoCierre();
        EXPECT_FALSE(canal->recibir()) << c.ruta;
        EXPECT_FALSE(canal->enviar({true, {1}})) << c.ruta;
    }
}

}  // namespace
