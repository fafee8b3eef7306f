// Every platform of every level can be reached by a player. The jump is
// measured on the real player at 800 × 450 (walking step, the rise and fall
// of a jump frame by frame, steering and running speed in the air); a search
// then plays jumps and walk-offs from the spawn points over each map and
// names the first platform no path lands on. Enemies never start inside a
// block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness/Entrada.h"
#include "jugador/JuegoEnFixtura.h"
#include "nivel/TablaNiveles.h"
#include "nivel/Mapa.h"

namespace {

constexpr float ANCHO = 32, ALTO = 32;  // the player at 800 × 450
constexpr float PARED_IZQ = 50, PARED_DER = 750;
constexpr float FONDO = 1.05f * 450, REENTRADA = -0.025f * 450;

// What the real player does, frame by frame.
struct Envolvente {
    float paso = 0;     // walking, per frame
    float carrera = 0;  // in the air after a running take-off, above take-off height
    float guiado = 0;   // in the air, steering from a standing take-off or below take-off height
    float frenado = 0;  // braking against a running take-off
    std::vector<float> salto;  // y change per frame from take-off until back at take-off height
    float caida = 0;           // y change per frame falling below take-off height or off an edge
};

bool entre(float a, float v, float b) { return a < v && v < b; }

bool sobre(const Bloque& b, float x) {
    return entre(b.izquierda, x - ANCHO / 2, b.derecha) || entre(b.izquierda, x + ANCHO / 2, b.derecha) ||
           entre(b.izquierda, x, b.derecha);
}

bool solapa(const Bloque& b, float x, float y) {
    return x - ANCHO / 2 < b.derecha && b.izquierda < x + ANCHO / 2 && y - ALTO / 2 < b.abajo && b.arriba < y + ALTO / 2;
}

// The feet come down into a block that was just below them the frame before.
bool aterriza(const Bloque& b, float y, float ny) {
    return y + 0.49f * ALTO <= b.arriba && entre(b.arriba, y + ALTO / 2 + ALTO / 6, b.abajo) &&
           ny + 0.49f * ALTO > b.arriba;
}

// A move through the air: per frame, the horizontal step and whether the
// jump profile or the steady fall applies.
struct Trayecto {
    std::vector<float> dx, dy;
};

class Buscador {
public:
    Buscador(const std::vector<Bloque>& bloques, const Envolvente& e) : b(bloques), env(e) { construirTrayectos(); }

    // Indices of the blocks landed on from the two spawn points.
    std::vector<bool> alcanzados() {
        std::vector<bool> visto(b.size(), false);
        for (float x : {100.0f, 700.0f}) volar(x, 400, caidaLibre, 1, visto);
        while (!pendientes.empty()) {
            const auto [i, x] = pendientes.front();
            pendientes.pop();
            desde(i, x, visto);
        }
        return visto;
    }

private:
    const std::vector<Bloque>& b;
    Envolvente env;
    std::vector<Trayecto> saltos, caidas;
    Trayecto caidaLibre;
    std::set<std::pair<int, int>> estados;
    std::queue<std::pair<int, float>> pendientes;

    void construirTrayectos() {
        const int n = static_cast<int>(env.salto.size());
        const int largo = 320;
        auto perfil = [&](int t) { return t < n ? env.salto[t] : env.caida; };
        // Standing jumps steered for the first k frames; running jumps held,
        // or braked from frame k and let go below take-off height.
        for (int k : {0, 12, 48, largo}) {
            Trayecto s;
            for (int t = 0; t < largo; ++t) {
                s.dx.push_back(t < k ? env.guiado : 0);
                s.dy.push_back(perfil(t));
            }
            saltos.push_back(s);
        }
        for (int k : {20, largo}) {
            Trayecto s;
            for (int t = 0; t < largo; ++t) {
                const bool arriba = t < n;
                s.dx.push_back(arriba ? (t < k ? env.carrera : env.frenado) : (k == largo ? env.guiado : 0));
                s.dy.push_back(perfil(t));
            }
            saltos.push_back(s);
        }
        for (int k : {0, 16, largo}) {
            Trayecto s;
            for (int t = 0; t < largo; ++t) {
                s.dx.push_back(t < k ? env.guiado : 0);
                s.dy.push_back(env.caida);
            }
            caidas.push_back(s);
        }
        caidaLibre = caidas.front();
    }

    void anotar(int i, float x, std::vector<bool>& visto) {
        visto[i] = true;
        const int xq = static_cast<int>(x / 16) * 16;
        if (estados.insert({i, xq}).second) pendientes.push({i, x});
    }

    // Plays a path from (x, y) with direction d (+1 right, -1 left); lands on
    // the first block top the feet come down onto.
    void volar(float x, float y, const Trayecto& tr, int d, std::vector<bool>& visto) {
        for (size_t t = 0; t < tr.dx.size(); ++t) {
            float nx = std::clamp(x + d * tr.dx[t], PARED_IZQ + ANCHO / 2, PARED_DER - ANCHO / 2);
            // A block met from the side with the head or the feet inside its height stops the drift.
            for (const Bloque& p : b)
                if (solapa(p, nx, y) && !solapa(p, x, y) &&
                    (entre(p.arriba, y - ALTO / 2.1f, p.abajo) || entre(p.arriba, y + 0.49f * ALTO, p.abajo)))
                    nx = nx > x ? p.izquierda - ANCHO / 2 : p.derecha + ANCHO / 2;
            x = nx;
            float ny = y + tr.dy[t];
            if (tr.dy[t] > 0) {
                int mejor = -1;
                for (size_t i = 0; i < b.size(); ++i)
                    if (sobre(b[i], x) && aterriza(b[i], y, ny) &&
                        (mejor < 0 || b[i].arriba < b[mejor].arriba))
                        mejor = static_cast<int>(i);
                if (mejor >= 0) {
                    anotar(mejor, x, visto);
                    return;
                }
            }
            if (ny > FONDO) ny = REENTRADA;
            y = ny;
        }
    }

    // From a standing place: walk both ways (walking off an edge falls),
    // and jump from every place walked over.
    void desde(int i, float x0, std::vector<bool>& visto) {
        const Bloque& p = b[i];
        const float y = p.arriba - ALTO / 2;
        for (int d : {-1, 1}) {
            float x = x0;
            for (int paso = 0; paso < 800; ++paso) {
                const float nx = x + d * env.paso;
                bool choca = nx - ANCHO / 2 < PARED_IZQ || nx + ANCHO / 2 > PARED_DER;
                for (const Bloque& q : b) choca = choca || (&q != &p && solapa(q, nx, y) && !solapa(q, x, y));
                if (choca) break;
                x = nx;
                if (!sobre(p, x)) {
                    for (const Trayecto& c : caidas) volar(x, y, c, d, visto);
                    break;
                }
                if (paso % 8 == 0) anotar(i, x, visto);
            }
            for (const Trayecto& s : saltos) volar(x0, y, s, d, visto);
        }
    }
};

// A block whose top a player can stand on somewhere (not the ceiling, not
// covered by another block).
bool tieneSuelo(const std::vector<Bloque>& bloques, size_t i) {
    const Bloque& p = bloques[i];
    if (p.fila == 1.0f) return false;
    for (float x = p.izquierda - ANCHO / 2 + 1; x < p.derecha + ANCHO / 2; x += 2) {
        if (!sobre(p, x) || x - ANCHO / 2 < PARED_IZQ || x + ANCHO / 2 > PARED_DER) continue;
        bool libre = true;
        for (size_t j = 0; j < bloques.size(); ++j) libre = libre && (j == i || !solapa(bloques[j], x, p.arriba - ALTO / 2 - 0.5f));
        if (libre) return true;
    }
    return false;
}

class AlcanceMapas : public JuegoEnFixtura {
protected:
    AlcanceMapas() : JuegoEnFixtura("alcance") {}

    // A level's map in the game, its blocks placed in the 800 × 450 window.
    const std::vector<Bloque>& cargar(const DatosNivel& nivel) {
        juego->mapa.reiniciar(nivel.ruta("bloque_pequeno.png"), nivel.ruta("mapa.txt"));
        return juego->mapa.bloques;
    }

    // The player's jump on a test level: a shelf (columns 1-6 of row 6) high
    // over the floor, so every jump and fall runs its whole course.
    Envolvente medir() {
        nivel("1 26 28 1\n1 6 6 1\n");
        Jugador& j = juego->jugador1;
        Envolvente e;
        dejarCaerJugador(j, 80, 60);
        const float suelo = j.destino.y;

        float x = j.destino.x;
        entrada::pulsar(KEY_RIGHT);
        frames(1);
        e.paso = j.destino.x - x;
        // A running jump: the drift while above take-off height.
        entrada::pulsar(KEY_UP);
        x = j.destino.x;
        frames(1);
        entrada::soltar(KEY_UP);
        frames(1);
        e.carrera = j.destino.x - x - e.paso;  // the take-off frame itself moved one step
        entrada::pulsar(KEY_LEFT);
        entrada::soltar(KEY_RIGHT);
        x = j.destino.x;
        frames(1);
        e.frenado = j.destino.x - x;
        entrada::soltar(KEY_LEFT);
        while (j.enAire) frames(1);

        // A standing jump, straight up and back onto the shelf.
        dejarCaerJugador(j, 80, 60);
        entrada::pulsar(KEY_UP);
        float y = j.destino.y;
        frames(1);
        entrada::soltar(KEY_UP);
        e.salto.push_back(j.destino.y - y);
        // Up to the last frame above take-off height; from there it falls.
        while (j.enAire && e.salto.size() < 300) {
            y = j.destino.y;
            frames(1);
            if (j.destino.y >= suelo - 0.01f) break;
            e.salto.push_back(j.destino.y - y);
        }
        while (j.enAire) frames(1);
        // Off the shelf's edge: the fall, steered.
        dejarCaerJugador(j, 180, 60);
        entrada::pulsar(KEY_RIGHT);
        while (!j.enAire) frames(1);
        frames(2);
        x = j.destino.x;
        y = j.destino.y;
        frames(1);
        e.guiado = j.destino.x - x;
        e.caida = j.destino.y - y;
        entrada::soltar(KEY_RIGHT);
        return e;
    }
};

std::string nombre(const Bloque& p) {
    std::ostringstream s;
    s << "column " << p.columna << ", row " << p.fila << ", " << p.ancho << " wide";
    return s.str();
}

// The first block (in list order) with a top to stand on that no path lands on; -1 when none.
int primeraInalcanzable(const std::vector<Bloque>& bloques, const Envolvente& env) {
    const std::vector<bool> visto = Buscador(bloques, env).alcanzados();
    for (size_t i = 0; i < bloques.size(); ++i)
        if (!visto[i] && tieneSuelo(bloques, i)) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST_F(AlcanceMapas, LaEnvolventeDelSaltoYSuLimite) {
    const Envolvente env = medir();
    // Two pixels a step, a rise of about 87 pixels, about 160 pixels covered
    // by a running jump.
    EXPECT_FLOAT_EQ(env.paso, 2);
    float subida = 0, alto = 0;
    for (float dy : env.salto) alto = std::max(alto, subida -= dy);
    EXPECT_NEAR(alto, 87, 2);
    EXPECT_NEAR(env.carrera * env.salto.size(), 164, 8);
    EXPECT_GT(env.guiado, 0);
    EXPECT_GT(env.caida, 0);

    // The search finds the edge of the jump: five rows up is reached, six is
    // not; a step four rows up across one column is reached, across eleven
    // it is not; a platform over a floor gap is reached by falling through
    // the gap and back in at the top, and is out of reach without the gap.
    struct Caso {
        const char* mapa;
        int inalcanzable;
    };
    const Caso casos[] = {
        {"1 26 28 1\n1 21 8 1\n", -1},
        {"1 26 28 1\n1 20 8 1\n", 1},
        {"1 26 28 1\n1 21 8 1\n10 17 8 1\n", -1},
        {"1 26 28 1\n1 21 8 1\n20 17 8 1\n", 2},
        {"1 26 12 1\n17 26 12 1\n13 8 4 1\n", -1},
        {"1 26 28 1\n13 8 4 1\n", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mapa);
        nivel(c.mapa);
        EXPECT_EQ(primeraInalcanzable(juego->mapa.bloques, env), c.inalcanzable);
    }
}

TEST_F(AlcanceMapas, CadaPlataformaSeAlcanzaDesdeLaAparicion) {
    const Envolvente env = medir();
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        const DatosNivel& nivel = datosNivel(n);
        SCOPED_TRACE(nivel.carpeta);
        const std::vector<Bloque>& bloques = cargar(nivel);
        ASSERT_FALSE(bloques.empty());
        const int i = primeraInalcanzable(bloques, env);
        EXPECT_EQ(i, -1) << "first platform no jump reaches: block " << i << " ("
                         << nombre(bloques[std::max(i, 0)]) << ")";
    }
}

TEST_F(AlcanceMapas, NingunEnemigoApareceDentroDeUnBloque) {
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        const DatosNivel& nivel = datosNivel(n);
        SCOPED_TRACE(nivel.carpeta);
        const std::vector<Bloque>& bloques = cargar(nivel);
        ASSERT_FALSE(bloques.empty());
        for (const EnemigoDeRoster& e : nivel.roster) {
            // The boss flies in from above the ceiling and meets only the first and last blocks.
            if (e.tipo == TIPO_JEFE) continue;
            const Rectangle r = e.aparicion;
            for (const Bloque& p : bloques)
                EXPECT_FALSE(r.x - r.width / 2 < p.derecha && p.izquierda < r.x + r.width / 2 &&
                             r.y - r.height / 2 < p.abajo && p.arriba < r.y + r.height / 2)
                    << "enemy at " << r.x << "," << r.y << " inside " << nombre(p);
        }
    }
}

// A player who has just landed can defend himself: a bubble blown from either
// landing point, toward the middle, travels instead of bursting on a step
// hanging at head height.
TEST_F(AlcanceMapas, DesdeLaLlegadaLaPompaSaleHaciaElCentro) {
    Jugador& j = juego->jugador1;
    mundo->enemigos.clear();  // nothing comes to end the player's test
    for (int n = 1; n <= NIVEL_JEFE; ++n) {
        const DatosNivel& nivel = datosNivel(n);
        SCOPED_TRACE(nivel.carpeta);
        cargar(nivel);
        for (const Rectangle& llegada : {juego->jugador1.aparicion, juego->jugador2.aparicion}) {
            SCOPED_TRACE(llegada.x);
            const bool haciaDerecha = llegada.x < 400;
            dejarCaerJugador(j, llegada.x, llegada.y);
            ventana::tocar(*juego, haciaDerecha ? KEY_RIGHT : KEY_LEFT);
            frames(40);  // any earlier blow has finished
            mundo->pompas.clear();
            const float x = j.destino.x;
            ventana::tocar(*juego, KEY_SPACE);
            frames(8);
            if (mundo->pompas.empty()) {
                ADD_FAILURE() << "the bubble burst at once and is gone";
                continue;
            }
            const Pompa& p = *mundo->pompas[0];
            EXPECT_FALSE(p.explotando()) << "the bubble burst at once";
            EXPECT_GT(std::fabs(p.destino.x - x), 40) << "the bubble did not leave the player";
        }
    }
}
