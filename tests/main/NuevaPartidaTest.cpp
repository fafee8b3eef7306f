// A game quit from the pause, whatever it was doing, leaves the next game as
// a new start of the program would have it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "enemigos/Enemigo.h"
#include "main/PartidaEnCarpeta.h"

namespace {

using Campos = std::vector<std::pair<std::string, std::string>>;

template <class T>
std::string texto(const T& valor) {
    std::ostringstream s;
    s << valor;
    return s.str();
}

std::string texto(const Rectangle& r) {
    return texto(r.x) + "," + texto(r.y) + " " + texto(r.width) + "x" + texto(r.height);
}

// What the players see and hear of a game, field by field (with the hash of
// everything the game's outcome depends on), so a difference names itself.
Campos campos(const Juego& j) {
    const Partida& p = j.partida;
    const MusicaNivel& musica = p.mapa.musica;
    Campos c = {
        {"huella", texto(p.huella())},
        {"estado", texto(j.estadoJuego)},
        {"nivel", texto(p.nivel)},
        {"rondaActiva", texto(p.rondaActiva)},
        {"enemigos", texto(p.mundo->enemigos.size())},
        {"nivelTerminado", texto(p.mundo->nivelTerminado)},
        {"contadorPrisa", texto(p.mundo->contadorPrisa)},
        {"musicaPrisa", texto(musica.musicaPrisa)},
        {"musicaJefe", texto(musica.musicaJefe)},
        {"avisoPrisa", texto(musica.avisoActivo || musica.avisoVisible)},
        {"pista", texto(musica.pistaActual() == musica.pistas[musica.variante == 0 ? 0 : musica.variante == 1 ? 1 : 2][0])},
        {"mapaCambiando", texto(p.mapa.cambiando)},
        {"mapaDesplazamiento", texto(p.mapa.desplazamiento)},
        {"marcoCambiando", texto(p.marco.cambiando)},
        {"marcoDesplazamiento", texto(p.marco.desplazamiento)},
        {"numeroEnLaPared", p.marco.textoNivel},
        {"letrero", p.mapa.textoRonda},
        {"letreroVisible", texto(p.mapa.rondaVisible)},
        {"contadorLetrero", texto(p.mapa.contadorRonda)},
        {"dosJugadores", texto(p.contadorVida.dosJugadores)},
        {"pausado", texto(j.pausado)},
    };
    for (const Jugador* jugador : {&p.jugador1, &p.jugador2}) {
        const std::string n = jugador == &p.jugador1 ? "j1." : "j2.";
        c.insert(c.end(), {{n + "destino", texto(jugador->destino)},
                           {n + "origen", texto(jugador->origen)},
                           {n + "entrada", texto(static_cast<int>(jugador->entrada))},
                           {n + "entradaContador", texto(jugador->entradaContador)},
                           {n + "muerto", texto(jugador->muerto)},
                           {n + "enAgua", texto(jugador->enAgua)},
                           {n + "vidas", texto(jugador->vidas)}});
    }
    return c;
}

// Moments of the new game that are compared: its first frame, the flight, the
// banner, the player standing.
constexpr int MOMENTOS[] = {1, 60, 150, 320};

class NuevaPartida : public PartidaEnCarpeta {
protected:
    void SetUp() override { Partida::semillaFija = 20261215; }
    void TearDown() override {
        Partida::semillaFija = 0;
        PartidaEnCarpeta::TearDown();
    }

    void empezar() {
        tecla(juego->creditos.teclaMoneda);
        tecla(juego->teclaJugar1);
        ASSERT_EQ(juego->estadoJuego, ESTADO_NIVEL_1);
    }
    std::vector<Campos> momentos() {
        std::vector<Campos> vistos;
        int hecho = 0;
        for (int m : MOMENTOS) {
            frames(m - hecho);
            hecho = m;
            vistos.push_back(campos(*juego));
        }
        return vistos;
    }

public:
    // What the cases do to the game.
    void framesDe(int n) { frames(n); }
    void enPie() { esperarEnSuelo(juego->jugador1); }
    // The world reports the level cleared on the next frame.
    void limpiar() {
        enPie();
        juego->mundo->nivelTerminado = true;
    }
};

struct Caso {
    const char* nombre;
    // Plays the game into the state, and says whether it got there.
    std::function<bool(Juego&, NuevaPartida&)> llevar;
};

}  // namespace

// A coin and a start after a game quit by Q from the pause: every field the
// players can see or hear, and the hash of the game, equal a start right
// after the program's, at several moments of the new game.
TEST_F(NuevaPartida, SalirDeLaPausaDejaLaMismaPartidaQueUnArranque) {
    arrancar();
    empezar();
    const std::vector<Campos> nueva = momentos();

    const Caso casos[] = {
        {"flying in", [](Juego& j, NuevaPartida& t) { t.framesDe(60); return j.jugador1.entrada == 1 && j.jugador1.duplicado(); }},
        {"the frame a level is cleared", [](Juego& j, NuevaPartida& t) { t.limpiar(); return j.mundo->nivelTerminado; }},
        {"between a cleared level and its set-up",
         [](Juego& j, NuevaPartida& t) {
             t.limpiar();
             t.framesDe(1);
             return !j.partida.rondaActiva;
         }},
        {"scrolling to level 2",
         [](Juego& j, NuevaPartida& t) {
             t.limpiar();
             t.framesDe(30);
             return j.mapa.cambiando && j.partida.nivel == 2;
         }},
        {"the banner of level 2",
         [](Juego& j, NuevaPartida& t) {
             t.framesDe(320);  // level 1's own banner is over
             t.limpiar();
             t.framesDe(200);
             return j.mapa.rondaVisible && j.partida.nivel == 2;
         }},
        {"hurry-up",
         [](Juego& j, NuevaPartida& t) {
             t.enPie();
             j.mundo->contadorPrisa = j.mundo->limitePrisa - 2;
             t.framesDe(10);
             return j.mapa.musica.musicaPrisa && j.mapa.musica.avisoVisible;
         }},
        {"the boss coming in",
         [](Juego& j, NuevaPartida& t) {
             t.enPie();
             j.estadoJuego = 10;
             j.mundo->nivelTerminado = true;
             t.framesDe(40);
             return j.partida.nivel == 11 && j.mapa.musica.musicaJefe && j.jugador1.rondaJefe;
         }},
        {"dead",
         [](Juego& j, NuevaPartida& t) {
             t.enPie();
             for (int i = 0; i < 200 && !j.jugador1.muerto; ++i) {
                 for (const auto& e : j.mundo->enemigos) {
                     e->destino = j.jugador1.destino;
                     e->destino.x += 8;  // an edge inside the player's
                 }
                 t.framesDe(1);
             }
             t.framesDe(10);
             return j.jugador1.muerto;
         }},
        {"in the water",
         [](Juego& j, NuevaPartida& t) {
             t.enPie();
             for (int i = 0; i < 60 && !j.jugador1.enAgua; ++i) {
                 if (!j.mundo->agua.activa) j.mundo->agua.iniciar(j.jugador1.destino.x, j.jugador1.destino.y - 40, true);
                 t.framesDe(1);
             }
             return j.jugador1.enAgua;
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        arrancar();
        empezar();
        ASSERT_TRUE(caso.llevar(*juego, *this)) << "the game never got there";
        tecla(KEY_P);
        ASSERT_TRUE(juego->pausado);
        tecla(KEY_Q);
        ASSERT_TRUE(ventana::hastaElTitulo(*juego));
        empezar();
        const std::vector<Campos> despues = momentos();
        for (std::size_t m = 0; m < nueva.size(); ++m)
            for (std::size_t i = 0; i < nueva[m].size(); ++i)
                EXPECT_EQ(despues[m][i].second, nueva[m][i].second)
                    << nueva[m][i].first << " at frame " << MOMENTOS[m] << " of the new game";
    }
}
