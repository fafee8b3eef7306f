#include "nivel/GrafoNivel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <queue>
#include <utility>

namespace {

constexpr int SIEMPRE = 1000;
// Frames a move is played for before it counts as lost.
constexpr int FRAMES_VUELO = 320;
// Take-off places sampled along a stretch, this far apart.
constexpr float MUESTREO = 12;
// Frames charged for each move besides its time in the air: a short path of
// few moves beats a long chain of hops.
constexpr int COSTE_MOVIMIENTO = 20;
// The wrap at the bottom, as fractions of the play height.
constexpr float FONDO = 1.05f;
constexpr float REENTRADA = -0.025f;

bool entre(float a, float v, float b) { return a < v && v < b; }

}  // namespace

const std::vector<Maniobra>& GrafoNivel::maniobras() {
    // Walks off an edge (steered on, straight down, a little, back under the
    // ledge); standing jumps steered for some frames; running jumps held,
    // let go, or braked after a while.
    static const std::vector<Maniobra> lista = {
        {false, false, SIEMPRE, 0}, {false, false, 0, 0},  {false, false, 16, 0},     {false, false, 0, SIEMPRE},
        {true, false, 0, 0},        {true, false, 12, 0},  {true, false, 48, 0},      {true, false, SIEMPRE, 0},
        {true, true, SIEMPRE, 0},   {true, true, 0, 0},    {true, true, 20, SIEMPRE},
    };
    return lista;
}

bool GrafoNivel::solapa(const Bloque& b, float x, float y) const {
    const float w = cuerpo_.ancho, h = cuerpo_.alto;
    return x - w / 2 < b.derecha && b.izquierda < x + w / 2 && y - h / 2 < b.abajo && b.arriba < y + h / 2;
}

// A block in the way of a player standing at (x, y): the game probes the
// sides from just under the head to just over the feet.
bool GrafoNivel::estorba(const Bloque& b, float x, float y) const {
    const float w = cuerpo_.ancho, h = cuerpo_.alto;
    return x - w / 2 < b.derecha && b.izquierda < x + w / 2 && y - h / 2.1f < b.abajo && b.arriba < y + 0.49f * h;
}

// The player's left edge, right edge or centre is over the block.
bool GrafoNivel::sobre(const Bloque& b, float x) const {
    const float w = cuerpo_.ancho;
    return entre(b.izquierda, x - w / 2, b.derecha) || entre(b.izquierda, x + w / 2, b.derecha) ||
           entre(b.izquierda, x, b.derecha);
}

void GrafoNivel::construir(const std::vector<Bloque>& bloques, const CuerpoJugador& cuerpo) {
    bloques_ = bloques;
    cuerpo_ = cuerpo;
    hallarTramos();
    hallarAristas();
    calcularDistancias();
}

void GrafoNivel::hallarTramos() {
    tramos_.clear();
    const float w = cuerpo_.ancho, h = cuerpo_.alto;
    for (std::size_t i = 0; i < bloques_.size(); ++i) {
        const Bloque& b = bloques_[i];
        if (b.arriba - h < 0) continue;  // no room above it: the ceiling
        const float y = b.arriba - h / 2;
        bool abierto = false;
        Tramo t;
        for (float x = std::floor(b.izquierda - w / 2) + 1; x < b.derecha + w / 2; x += 1) {
            bool libre = sobre(b, x) && x - w / 2 >= cuerpo_.paredIzquierda && x + w / 2 <= cuerpo_.paredDerecha;
            for (std::size_t j = 0; libre && j < bloques_.size(); ++j) libre = j == i || !estorba(bloques_[j], x, y);
            if (libre && !abierto) {
                t = Tramo{static_cast<int>(i), b.arriba, x, x};
                abierto = true;
            } else if (libre) {
                t.hasta = x;
            } else if (abierto) {
                tramos_.push_back(t);
                abierto = false;
            }
        }
        if (abierto) tramos_.push_back(t);
    }
}

int GrafoNivel::tramoDeBloque(int bloque, float x) const {
    int mejor = -1;
    float mejorDistancia = 0;
    for (std::size_t i = 0; i < tramos_.size(); ++i) {
        const Tramo& t = tramos_[i];
        if (t.bloque != bloque) continue;
        const float d = x < t.desde ? t.desde - x : (x > t.hasta ? x - t.hasta : 0);
        if (mejor < 0 || d < mejorDistancia) {
            mejor = static_cast<int>(i);
            mejorDistancia = d;
        }
    }
    return mejor;
}

// The player's own rules of motion: a take-off frame, then per frame the
// steering in the air and the rise, the mirrored descent to take-off height
// and the steady fall below it.
GrafoNivel::Aterrizaje GrafoNivel::volar(float x, float y, int d, const Maniobra& m, std::vector<Punto>* camino) const {
    const float s = cuerpo_.paso, w = cuerpo_.ancho, h = cuerpo_.alto;
    const float fondo = FONDO * cuerpo_.altoJuego, reentrada = REENTRADA * cuerpo_.altoJuego;
    float alturaSubida = 0, v = 0;
    bool cayendo = true;
    bool carrera = false;      // the take-off carried the walking speed
    bool ultimaAdelante = true;
    if (m.salto) {
        if (m.carrera) x += d * s;
        carrera = m.carrera;
        y -= cuerpo_.impulso;
        alturaSubida = cuerpo_.impulso;
        v = cuerpo_.impulso - cuerpo_.gravedad;
        cayendo = false;
    }
    for (int t = 1; t <= FRAMES_VUELO; ++t) {
        const int tecla = t <= m.adelante ? 1 : (t <= m.adelante + m.atras ? -1 : 0);
        float dx = 0;
        if (alturaSubida <= 0 || !carrera) {
            dx = tecla * s / 2;
        } else if (tecla == 1) {
            dx = s;
            ultimaAdelante = true;
        } else if (tecla == -1) {
            dx = s / 3;  // braking only slows the drift
            ultimaAdelante = false;
        } else {
            dx = ultimaAdelante ? s : s / 3;
        }
        float nx = std::clamp(x + d * dx, cuerpo_.paredIzquierda + w / 2, cuerpo_.paredDerecha - w / 2);
        // A block met from the side with the head or the feet inside its height stops the drift.
        for (const Bloque& p : bloques_)
            if (solapa(p, nx, y) && !solapa(p, x, y) &&
                (entre(p.arriba, y - h / 2.1f, p.abajo) || entre(p.arriba, y + 0.49f * h, p.abajo)))
                nx = nx > x ? p.izquierda - w / 2 : p.derecha + w / 2;
        x = nx;
        float ny = y;
        const bool subiendo = v > 0 && !cayendo;
        if (m.salto && (subiendo || !cayendo || alturaSubida > 0)) {
            if (!subiendo) cayendo = true;
            alturaSubida += v;
            ny = y - v;
            v -= cuerpo_.gravedad;
        } else {
            ny = y + cuerpo_.impulso / 2;
            alturaSubida -= cuerpo_.impulso / 2;
        }
        if (camino != nullptr && t % 2 == 0) camino->push_back({x, ny});
        if (ny > y) {
            // The feet come down into a block that was just below them.
            int mejor = -1;
            for (std::size_t i = 0; i < bloques_.size(); ++i) {
                const Bloque& b = bloques_[i];
                const bool llega = y + 0.49f * h <= b.arriba && entre(b.arriba, y + h / 2 + h / 6, b.abajo) &&
                                   ny + 0.49f * h > b.arriba;
                if (sobre(b, x) && llega && (mejor < 0 || b.arriba < bloques_[mejor].arriba))
                    mejor = static_cast<int>(i);
            }
            if (mejor >= 0) return {tramoDeBloque(mejor, x), x, t};
        }
        if (ny > fondo) ny = reentrada;
        y = ny;
    }
    return {};
}

void GrafoNivel::hallarAristas() {
    aristas_.clear();
    saltos_.clear();
    const std::vector<Maniobra>& lista = maniobras();
    for (std::size_t i = 0; i < tramos_.size(); ++i) {
        const Tramo& t = tramos_[i];
        const float y = t.arriba - cuerpo_.alto / 2;
        auto anadir = [&](float x, int d, std::size_t m) {
            Salto s{static_cast<int>(i), x, d, static_cast<int>(m), {}};
            const Aterrizaje a = volar(x, y, d, lista[m], lista[m].salto ? &s.camino : nullptr);
            if (lista[m].salto) saltos_.push_back(std::move(s));
            if (a.tramo < 0 || a.tramo == static_cast<int>(i)) return;
            aristas_.push_back({static_cast<int>(i), a.tramo, x, a.x, d, static_cast<int>(m), a.frames});
        };
        for (std::size_t m = 0; m < lista.size(); ++m) {
            if (lista[m].salto) {
                for (int d : {-1, 1}) {
                    for (float x = t.desde; x < t.hasta; x += MUESTREO) anadir(x, d, m);
                    anadir(t.hasta, d, m);
                }
            } else {
                // Off either end, from the first place no longer held up by the block.
                anadir(t.hasta + cuerpo_.paso, 1, m);
                anadir(t.desde - cuerpo_.paso, -1, m);
            }
        }
    }
    // A walk off an end that a wall or a block closes lands nowhere and was dropped above.
    salidas_.assign(tramos_.size(), {});
    for (std::size_t k = 0; k < aristas_.size(); ++k) salidas_[aristas_[k].origen].push_back(static_cast<int>(k));
}

void GrafoNivel::calcularDistancias() {
    const std::size_t n = tramos_.size();
    distancia_.assign(n * n, INALCANZABLE);
    using Par = std::pair<int, int>;
    for (std::size_t o = 0; o < n; ++o) {
        int* dist = &distancia_[o * n];
        std::priority_queue<Par, std::vector<Par>, std::greater<Par>> cola;
        dist[o] = 0;
        cola.push({0, static_cast<int>(o)});
        while (!cola.empty()) {
            const auto [c, u] = cola.top();
            cola.pop();
            if (c > dist[u]) continue;
            for (int k : salidas_[u]) {
                const Arista& a = aristas_[k];
                const int nc = c + a.frames + COSTE_MOVIMIENTO;
                if (nc < dist[a.destino]) {
                    dist[a.destino] = nc;
                    cola.push({nc, a.destino});
                }
            }
        }
    }
}

int GrafoNivel::coste(int a, int b) const {
    const int n = static_cast<int>(tramos_.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return INALCANZABLE;
    return distancia_[static_cast<std::size_t>(a) * n + b];
}

bool GrafoNivel::despejado(float x1, float x2, float y) const {
    const float a = std::min(x1, x2), b = std::max(x1, x2), h = cuerpo_.alto;
    for (const Bloque& p : bloques_)
        if (p.izquierda < b && a < p.derecha && p.arriba < y + h / 4 && y - h / 4 < p.abajo) return false;
    return true;
}

int GrafoNivel::siguienteArista(int tramo, float x, int meta, const std::vector<int>& castigo,
                                const std::function<int(const Arista&)>& recargo) const {
    if (tramo < 0 || tramo == meta || tramo >= static_cast<int>(tramos_.size())) return -1;
    int mejor = -1;
    long mejorCoste = 0;
    for (int k : salidas_[tramo]) {
        const Arista& a = aristas_[k];
        const int resto = coste(a.destino, meta);
        if (resto >= INALCANZABLE) continue;
        const long c = static_cast<long>(std::fabs(x - a.salida) / cuerpo_.paso) + a.frames + resto +
                       (k < static_cast<int>(castigo.size()) ? castigo[k] : 0) + (recargo ? recargo(a) : 0);
        if (mejor < 0 || c < mejorCoste) {
            mejor = k;
            mejorCoste = c;
        }
    }
    return mejor;
}

int GrafoNivel::tramoEn(float x, float y) const {
    const float pies = y + cuerpo_.alto / 2;
    int mejor = -1;
    float mejorDistancia = 0;
    for (std::size_t i = 0; i < tramos_.size(); ++i) {
        const Tramo& t = tramos_[i];
        if (std::fabs(t.arriba - pies) > 3) continue;
        const float d = x < t.desde ? t.desde - x : (x > t.hasta ? x - t.hasta : 0);
        if (d > cuerpo_.ancho / 2) continue;
        if (mejor < 0 || d < mejorDistancia) {
            mejor = static_cast<int>(i);
            mejorDistancia = d;
        }
    }
    return mejor;
}

int GrafoNivel::tramoCercano(float x, float y) const {
    const int t = tramoEn(x, y);
    if (t >= 0) return t;
    const float pies = y + cuerpo_.alto / 2;
    int mejor = -1;
    float mejorDistancia = 0;
    for (std::size_t i = 0; i < tramos_.size(); ++i) {
        const Tramo& tr = tramos_[i];
        if (std::fabs(tr.arriba - pies) > 3) continue;
        const float d = x < tr.desde ? tr.desde - x : x - tr.hasta;
        if (mejor < 0 || d < mejorDistancia) {
            mejor = static_cast<int>(i);
            mejorDistancia = d;
        }
    }
    return mejor;
}

int GrafoNivel::tramoDebajo(float x, float y) const {
    int mejor = -1;
    for (std::size_t i = 0; i < tramos_.size(); ++i) {
        const Tramo& t = tramos_[i];
        if (t.arriba + 1 < y || x < t.desde - cuerpo_.ancho / 2 || x > t.hasta + cuerpo_.ancho / 2) continue;
        if (mejor < 0 || t.arriba < tramos_[mejor].arriba) mejor = static_cast<int>(i);
    }
    return mejor;
}
