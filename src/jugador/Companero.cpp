#include "jugador/Companero.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "enemigos/Blanco.h"
#include "enemigos/Enemigo.h"
#include "frutas/Frutas.h"
#include "jugador/Jugador.h"
#include "nivel/Mapa.h"
#include "nivel/MarcoNivel.h"
#include "pompas/GestorPompas.h"
#include "pompas/Pompa.h"

namespace {

// A goal is chosen again this often (frames), or at once when it goes away.
constexpr int FRAMES_ELEGIR = 60;
// Standing still this long while enemies remain, it walks somewhere else for a while.
constexpr int FRAMES_ANTES_DE_PASEAR = 75;
constexpr int FRAMES_PASEO = 90;
// Where it stands to blow at an enemy: this far from it, at least the
// minimum; a bubble blown within the reach traps it.
constexpr float DISTANCIA_TIRO = 90;
constexpr float DISTANCIA_MINIMA = 40;
constexpr float ALCANCE_TIRO = 170;
// The chaser this close is kept away from, the flight chosen again this often,
// among stretches at most this many frames away.
constexpr float RADIO_CAZADOR = 150;
constexpr int FRAMES_HUIDA = 30;
constexpr int HUIDA_MAXIMA = 240;
constexpr float LLEGADA_HUIDA = 40;
// Frames pushing against a block before turning the other way.
constexpr int FRAMES_ATASCADO = 3;
// A threat that cannot be trapped (or an angry enemy) this close is fled.
constexpr float CERCA_AMENAZA = 110;
constexpr int PAUSA_SOPLIDOS = 12;
// Frames a walk to an edge may take before the move counts as failed.
constexpr int ESPERA_BORDE = 20;
// Frames added to an edge each time the move failed to land where planned.
constexpr int CASTIGO_FALLO = 240;
constexpr int CASTIGO_VUELTA = 120;
// A move landing this close to an enemy costs this many frames more.
constexpr float ATERRIZAJE_SEGURO = 36;
constexpr int RECARGO_ATERRIZAJE = 1000;
// Goal costs are frames of travel, with these weights by kind.
constexpr int BONO_CADENA = 90;
constexpr int BONO_CONSTANCIA = 90;
// Frames at the place for an enemy before that enemy is left alone, and for how long.
constexpr int FRAMES_EN_PUESTO = 90;
constexpr int FRAMES_VETO = 300;
constexpr int BONO_CADUCA = 300;
constexpr int SIN_ENEMIGOS_LIBRES = 10000;
constexpr int RECARGO_FRUTA = 150;
constexpr int RECARGO_ESPECIAL = 400;
constexpr int RECARGO_POMPA_CON_LIBRES = 120;
// A trapped bubble with this few frames left is about to free an angry enemy.
constexpr int VIDA_CASI_AGOTADA = 240;
// Jumps taken farther than this from a bubble are not looked at for it.
constexpr float ALCANCE_SALTO = 220;
constexpr float HOLGURA_SEGUIR = 2;
// An enemy kills a player whose centre is within these distances of its own.
constexpr float ZONA_X = 31, ZONA_Y = 34;
// A bubble meets an enemy within this distance of its centre.
constexpr float CAPTURA = 31;
// A fall speeds up to this (pixels a frame).
constexpr float CAIDA_MAXIMA = 5;
// The most a take-off's look at the enemies widens their reach (pixels).
constexpr float MARGEN_VUELO = 16;
// Frames an enemy's last step is carried on for that look.
constexpr int PREVISION_VUELO = 40;

bool libre(const Enemigo& e) { return !e.quitar && !e.muriendo && !e.saltoMuerte && !e.atrapadoPorAgua && e.entrada <= 0; }

// Enemies a bubble is worth blowing at: the trappable ones and the boss.
bool blanco(const Enemigo& e) { return libre(e) && (e.atrapable() || e.tipo == TIPO_JEFE); }

// Anything alive that kills on touch: trapped or dying ones do not.
bool toca(const Enemigo& e) { return !e.quitar && !e.muriendo && !e.saltoMuerte && !e.atrapadoPorAgua && !e.enAgua; }

bool amenaza(const Enemigo& e) { return libre(e) && (!e.atrapable() || e.enfadado); }

bool quedanEnemigos(const GestorPompas& mundo) {
    for (const std::shared_ptr<Enemigo>& e : mundo.enemigos)
        if (e && blanco(*e)) return true;
    for (const std::shared_ptr<Pompa>& p : mundo.pompas)
        if (p && p->tieneEnemigo() && !p->explotando()) return true;
    return false;
}

int signo(float v) { return v < 0 ? -1 : 1; }

float clamp(float v, float a, float b) { return v < a ? a : (v > b ? b : v); }

}  // namespace

void Companero::olvidar() {
    meta_ = Meta{};
    vuelo_ = Vuelo{};
    framesMeta_ = 0;
    quieto_ = 0;
    paseoForzado_ = 0;
    for (float& c : claveGrafo_) c = -1;
}

void Companero::asegurarGrafo(const Jugador& yo, const GestorPompas& mundo) {
    if (mundo.mapa == nullptr) return;
    const std::vector<Bloque>& b = mundo.mapa->bloques;
    const float k = static_cast<float>(yo.ultimoAncho) / 800.0f;
    const float izquierda = mundo.marco != nullptr ? mundo.marco->anchoPared : 50 * k;
    const float derecha = mundo.marco != nullptr ? mundo.marco->paredDerecha : 750 * k;
    // The blocks and walls are placed for the window each frame: a new level,
    // a new window size or the first placement builds the graph again.
    const float clave[CLAVES_GRAFO] = {static_cast<float>(b.size()), b.empty() ? 0 : b.front().arriba + b.back().derecha,
                                       izquierda, derecha, yo.destino.height, yo.impulsoSalto};
    bool igual = true;
    for (int i = 0; i < CLAVES_GRAFO; ++i) igual = igual && clave[i] == claveGrafo_[i];
    if (igual) return;
    for (int i = 0; i < CLAVES_GRAFO; ++i) claveGrafo_[i] = clave[i];
    CuerpoJugador c;
    c.ancho = yo.destino.width;
    c.alto = yo.destino.height;
    c.paso = yo.pasoAndar;
    c.impulso = yo.impulsoSalto;
    c.gravedad = yo.gravedad;
    c.altoJuego = static_cast<float>(yo.ultimoAlto);
    c.paredIzquierda = izquierda;
    c.paredDerecha = derecha;
    grafo_.construir(b, c);
    // The rise of a jump with the player's own impulse and gravity.
    alto_ = c.alto;
    alturaSalto_ = c.impulso;
    for (float v = c.impulso - c.gravedad; v > 0; v -= c.gravedad) alturaSalto_ += v;
    castigo_.assign(grafo_.aristas().size(), 0);
    meta_ = Meta{};
    vuelo_ = Vuelo{};
}

Intencion Companero::decidir(const Jugador& yo, const GestorPompas& mundo) {
    Intencion in;
    ++reloj_;
    if (yo.entrada != 0 || yo.muerto) {
        vuelo_ = Vuelo{};
        quieto_ = 0;
        return in;
    }
    asegurarGrafo(yo, mundo);
    contarQuieto(yo, mundo);
    Intencion plan = planear(yo, mundo);
    if (proteger(yo, mundo, plan)) vuelo_ = Vuelo{};
    return plan;
}

Intencion Companero::planear(const Jugador& yo, const GestorPompas& mundo) {
    Intencion in;
    soplarSiHay(yo, mundo, in);
    if (vuelo_.activo) {
        if (yo.enAire) {
            ++vuelo_.t;
            volarManiobra(in);
            return in;
        }
        const int k = vuelo_.arista;
        const bool caminando = !GrafoNivel::maniobras()[vuelo_.maniobra].salto;
        if (vuelo_.t > 0) {
            // Landed: a move that ended elsewhere costs more next time.
            if (k >= 0 && grafo_.tramoEn(yo.destino.x, yo.destino.y) != grafo_.aristas()[k].destino)
                castigo_[k] += CASTIGO_FALLO;
            vuelo_ = Vuelo{};
        } else if (caminando && ++vuelo_.espera < ESPERA_BORDE) {
            // Still walking to the edge: the move starts with the fall.
            (vuelo_.direccion > 0 ? in.derecha : in.izquierda) = true;
            return in;
        } else {
            if (k >= 0) castigo_[k] += CASTIGO_FALLO;
            vuelo_ = Vuelo{};
        }
    }
    if (yo.enAire) return in;
    const int tramo = grafo_.tramoCercano(yo.destino.x, yo.destino.y);
    if (huir(yo, mundo, tramo, in)) return in;
    const Enemigo* c = cazador(yo, mundo);
    // A flight that keeps it standing gives way to a walk elsewhere.
    if (c != nullptr && quieto_ <= FRAMES_ANTES_DE_PASEAR && paseoForzado_ == 0) {
        // Away from the chaser, to the stretch that keeps it farthest.
        const bool llegado = tramo == meta_.tramo && std::fabs(yo.destino.x - meta_.x) <= yo.pasoAndar;
        if (meta_.tipo != META_HUIDA || ++framesMeta_ >= FRAMES_HUIDA || llegado) {
            meta_ = metaHuida(yo, *c, tramo);
            framesMeta_ = 0;
        }
        if (meta_.tipo == META_HUIDA) {
            ir(yo, mundo, tramo, in);
            return in;
        }
    } else if (meta_.tipo == META_HUIDA) {
        meta_ = Meta{};
    }
    if (paseoForzado_ > 0) --paseoForzado_;
    if (quieto_ > FRAMES_ANTES_DE_PASEAR && paseoForzado_ == 0 && !grafo_.tramos().empty()) {
        // Somewhere else for a while: a stretch picked by the clock.
        const int n = static_cast<int>(grafo_.tramos().size());
        for (int i = 0; i < n; ++i) {
            const int t = (reloj_ / 7 + i * 5) % n;
            if (t == tramo || !grafo_.alcanzable(tramo, t)) continue;
            const Tramo& tr = grafo_.tramos()[t];
            meta_ = Meta{META_PASEO, nullptr, t, (tr.desde + tr.hasta) / 2};
            break;
        }
        paseoForzado_ = FRAMES_PASEO;
        framesMeta_ = 0;
        quieto_ = 0;
    }
    if (paseoForzado_ == 0 && (++framesMeta_ >= FRAMES_ELEGIR || !seguirMeta(yo, mundo))) {
        framesMeta_ = 0;
        elegirMeta(yo, mundo, tramo);
    }
    ir(yo, mundo, tramo, in);
    return in;
}

void Companero::contarQuieto(const Jugador& yo, const GestorPompas& mundo) {
    velX_ = ultimoX_ < 0 ? 0 : yo.destino.x - ultimoX_;
    velY_ = ultimoY_ < 0 ? 0 : yo.destino.y - ultimoY_;
    const bool quieto = std::fabs(yo.destino.x - ultimoX_) < 0.01f && std::fabs(yo.destino.y - ultimoY_) < 0.01f;
    ultimoX_ = yo.destino.x;
    ultimoY_ = yo.destino.y;
    if (!quieto || meta_.esperando || !quedanEnemigos(mundo)) {
        quieto_ = 0;
        return;
    }
    if (++quieto_ > quietoMasLargo) quietoMasLargo = quieto_;
}

// Blows at an enemy in line in front within reach; turns to one close behind.
bool Companero::soplarSiHay(const Jugador& yo, const GestorPompas& mundo, Intencion& in) {
    const float x = yo.destino.x, y = yo.destino.y, h = yo.destino.height;
    const int frente = yo.orientacion == DIR_DERECHA ? 1 : -1;
    bool detras = false;
    int haciaDetras = 0;
    for (const std::shared_ptr<Enemigo>& p : mundo.enemigos) {
        if (!p || !blanco(*p)) continue;
        const float dx = p->destino.x - x, dy = p->destino.y - y;
        if (std::fabs(dy) > 0.75f * h || std::fabs(dx) > ALCANCE_TIRO || !grafo_.despejado(x, p->destino.x, y)) continue;
        if (signo(dx) == frente) {
            if (!yo.disparando && reloj_ - ultimoSoplido_ >= PAUSA_SOPLIDOS) {
                in.soplar = true;
                ultimoSoplido_ = reloj_;
            }
            return true;
        }
        if (std::fabs(dx) < 100) {
            detras = true;
            haciaDetras = signo(dx);
        }
    }
    if (detras && !yo.enAire && !vuelo_.activo) {
        (haciaDetras > 0 ? in.derecha : in.izquierda) = true;
        return true;
    }
    return false;
}

// Where an enemy will be in t frames, moving as it did last frame (a jump of
// more than a few pixels is a wrap or a new place, not a speed).
Punto Companero::enemigoEn(const Enemigo& e, int t) {
    const float vx = e.destino.x - e.rectAnterior.x, vy = e.destino.y - e.rectAnterior.y;
    if (std::fabs(vx) > 8 || std::fabs(vy) > 8) return {e.destino.x, e.destino.y};
    return {e.destino.x + vx * t, e.destino.y + vy * t};
}

// Where the player will be each frame of the look ahead with the keys of
// `in` held for `seguir` frames (then none): it walks at its own step, in
// the air a running jump carries its speed and the key back only slows it
// to a third, otherwise the keys steer by half a step; it rises and falls as
// a jump does and lands on the stretch under it.
void Companero::trayectoria(const Jugador& yo, const GestorPompas& mundo, const Intencion& in, int seguir,
                            Punto (&camino)[HORIZONTE_PELIGRO + 1]) const {
    const float paso = yo.pasoAndar > 0 ? yo.pasoAndar : 2;
    const int dir = in.derecha ? 1 : (in.izquierda ? -1 : 0);
    const float izquierda = mundo.marco != nullptr ? mundo.marco->anchoPared : 50;
    const float derecha = mundo.marco != nullptr ? mundo.marco->paredDerecha : 750;
    const float w = yo.destino.width, h = yo.destino.height;
    float x = yo.destino.x, y = yo.destino.y;
    bool aire = yo.enAire;
    float vy = aire ? velY_ : 0;
    if (!aire && in.saltar) {
        aire = true;
        vy = -yo.impulsoSalto;
    }
    float vAire = dir * paso / 2;
    if (std::fabs(velX_) > paso * 0.55f) {
        if (dir == -signo(velX_))
            vAire = signo(velX_) * paso / 3;
        else if (dir == 0 || std::fabs(velX_) > paso * 0.75f)
            vAire = velX_;
    }
    camino[0] = {x, y};
    for (int t = 1; t <= HORIZONTE_PELIGRO; ++t) {
        const float dx = t > seguir ? (aire && std::fabs(vAire) > paso * 0.55f ? vAire : 0) : (aire ? vAire : dir * paso);
        const float nx = clamp(x + dx, izquierda + w / 2, derecha - w / 2);
        if (grafo_.despejado(x + signo(dx) * w / 2, nx + signo(dx) * w / 2, y)) x = nx;
        if (aire) {
            const float ny = y + vy;
            if (vy > 0) {
                const int suelo = grafo_.tramoDebajo(x, y + h / 2);
                if (suelo >= 0 && ny + h / 2 >= grafo_.tramos()[suelo].arriba) {
                    y = grafo_.tramos()[suelo].arriba - h / 2;
                    aire = false;
                    vy = 0;
                }
            }
            if (aire) {
                y = ny;
                vy = std::min(vy + yo.gravedad, CAIDA_MAXIMA);
            }
        }
        camino[t] = {x, y};
    }
}

// Whether the enemy may be within (mx, my) of the point t frames from now:
// where its last step takes it (or, with `vuelta`, the same steps turned
// back); one rising may turn to fall at any time, so anywhere between.
bool Companero::puedeLlegar(const Enemigo& e, int t, Punto q, float mx, float my, bool vuelta) {
    const Punto p = enemigoEn(e, t);
    const float vy = p.y - e.destino.y;
    const bool dentroX = std::fabs(p.x - q.x) < mx || (vuelta && std::fabs(2 * e.destino.x - p.x - q.x) < mx);
    if (!dentroX) return false;
    if (vy < -0.5f) return q.y > p.y - my && q.y < e.destino.y - vy + my;
    return std::fabs(p.y - q.y) < my;
}

// The first frame of a path the player is touched by a live enemy, and
// which; HORIZONTE_PELIGRO + 1 if none. The enemies keep their last step.
int Companero::primerToque(const GestorPompas& mundo, const Punto (&camino)[HORIZONTE_PELIGRO + 1],
                           const Enemigo** quien) const {
    for (int t = 1; t <= HORIZONTE_PELIGRO; ++t) {
        for (const std::shared_ptr<Enemigo>& p : mundo.enemigos) {
            if (!p || !toca(*p)) continue;
            // The player moves and is touched before the enemies step.
            if (puedeLlegar(*p, t - 1, camino[t], ZONA_X, ZONA_Y, false)) {
                if (quien != nullptr) *quien = p.get();
                return t;
            }
        }
    }
    return HORIZONTE_PELIGRO + 1;
}

// The first frame (from `desde`) a bubble blown from the path facing `cara`
// can be blown and catch the enemy before it touches the player at frame
// `toque`; -1 if none. A bubble is blown where the player stood, moves in the
// same frame and catches after the touch is checked.
int Companero::soplidoQueAtrapa(const Jugador& yo, const Enemigo& e, const Punto (&camino)[HORIZONTE_PELIGRO + 1],
                                int cara, int desde, int toque) const {
    const float k = static_cast<float>(yo.ultimoAncho) / 800.0f;
    const float v = yo.velocidadPompa * static_cast<float>(yo.multVelocidadPompa) * k;
    const float alcance = yo.distanciaPompa * static_cast<float>(yo.multDistanciaPompa) * k;
    for (int b = desde; b + 1 < toque && b < HORIZONTE_PELIGRO; ++b) {
        for (int j = b; j + 1 < toque && j <= HORIZONTE_PELIGRO; ++j) {
            const float recorrido = cara * std::min(v * static_cast<float>(j - b + 1), alcance);
            const Punto p = enemigoEn(e, j);
            if (std::fabs(camino[b].x + recorrido - p.x) < CAPTURA && std::fabs(camino[b].y - p.y) < CAPTURA) return b;
        }
    }
    return -1;
}

// Whether a move from where the player stands keeps clear of the live
// enemies all the way down, each where its last step takes it (a margin
// growing with the time, as it may turn or jump).
bool Companero::vueloSeguro(const Jugador& yo, const GestorPompas& mundo, int direccion, int maniobra) const {
    std::vector<Punto> camino;
    grafo_.volar(yo.destino.x, yo.destino.y, direccion, GrafoNivel::maniobras()[maniobra], &camino);
    for (std::size_t i = 0; i < camino.size(); ++i) {
        const int t = 2 * static_cast<int>(i + 1);
        for (const std::shared_ptr<Enemigo>& p : mundo.enemigos) {
            if (!p || !toca(*p)) continue;
            // The margin grows with the time as fast as the enemy moves: one
            // standing still is where it stands.
            const float rapidez = std::fabs(p->destino.x - p->rectAnterior.x) + std::fabs(p->destino.y - p->rectAnterior.y);
            const float margen = std::min(static_cast<float>(t) * std::min(rapidez, 2.0f) / 4, MARGEN_VUELO);
            if (puedeLlegar(*p, std::min(t, PREVISION_VUELO), camino[i], ZONA_X + margen, ZONA_Y + margen, true))
                return false;
        }
    }
    return true;
}

// Keeps the player off the enemies: when the keys chosen lead into one, a
// bubble blown at it if one catches it first; otherwise the keys among
// walking, steering, jumping and turning once that keep the player untouched
// longest, a way that lets a later bubble catch it counting as safe. True
// when it changed the keys.
bool Companero::proteger(const Jugador& yo, const GestorPompas& mundo, Intencion& in) {
    Punto camino[HORIZONTE_PELIGRO + 1];
    trayectoria(yo, mundo, in, HORIZONTE, camino);
    const Enemigo* quien = nullptr;
    const int cuando = primerToque(mundo, camino, &quien);
    if (quien == nullptr) return false;
    // Keys held for a frame only (a turn to face an enemy) are safe when the
    // frame's step is.
    Punto unPaso[HORIZONTE_PELIGRO + 1];
    trayectoria(yo, mundo, in, 1, unPaso);
    if ((in.izquierda || in.derecha) && !in.saltar && primerToque(mundo, unPaso, nullptr) > HORIZONTE_PELIGRO)
        return false;
    const int cara = yo.orientacion == DIR_DERECHA ? 1 : -1;
    const bool atrapable = quien->atrapable() && !yo.aturdido && !yo.disparando;
    if (atrapable && soplidoQueAtrapa(yo, *quien, camino, cara, 0, cuando) == 0) {
        in.soplar = true;
        ultimoSoplido_ = reloj_;
        return true;
    }
    Intencion mejor = in;
    int mejorT = cuando;
    auto probar = [&](bool izquierda, bool derecha, bool saltar, int seguir) {
        Intencion o = in;
        o.izquierda = izquierda;
        o.derecha = derecha;
        o.saltar = saltar && !yo.enAire;
        o.soplar = false;
        Punto c[HORIZONTE_PELIGRO + 1];
        trayectoria(yo, mundo, o, seguir, c);
        const Enemigo* otro = nullptr;
        int t = primerToque(mundo, c, &otro);
        // Facing it with a bubble ready, a later blow catches it.
        const int mira = izquierda ? -1 : (derecha ? 1 : cara);
        if (otro != nullptr && otro->atrapable() && !yo.aturdido && !yo.disparando &&
            soplidoQueAtrapa(yo, *otro, c, mira, mira == cara ? 0 : 1, t) >= 0)
            t = HORIZONTE_PELIGRO + 1;
        if (t > mejorT) {
            mejorT = t;
            mejor = o;
        }
    };
    probar(false, false, false, HORIZONTE);
    for (bool saltar : {false, true})
        for (int lado : {-1, 1}) probar(lado < 0, lado > 0, saltar, HORIZONTE);
    probar(true, false, false, 1);
    probar(false, true, false, 1);
    probar(false, false, true, HORIZONTE);
    in = mejor;
    return true;
}

// The chaser that comes when a level takes too long, when it is near.
const Enemigo* Companero::cazador(const Jugador& yo, const GestorPompas& mundo) const {
    for (const std::shared_ptr<Enemigo>& p : mundo.enemigos)
        if (p && toca(*p) && dynamic_cast<const Blanco*>(p.get()) != nullptr &&
            std::hypot(p->destino.x - yo.destino.x, p->destino.y - yo.destino.y) < RADIO_CAZADOR)
            return p.get();
    return nullptr;
}

// The place, among the stretches reached soon, farthest from the chaser
// once the player gets there (it comes on about a pixel a frame).
Companero::Meta Companero::metaHuida(const Jugador& yo, const Enemigo& c, int tramo) const {
    const float cx = c.destino.x, cy = c.destino.y, h = yo.destino.height;
    Meta mejor;
    float mejorValor = 0;
    const std::vector<Tramo>& tramos = grafo_.tramos();
    for (std::size_t i = 0; i < tramos.size(); ++i) {
        const Tramo& t = tramos[i];
        const float x = std::fabs(t.desde - cx) > std::fabs(t.hasta - cx) ? t.desde : t.hasta;
        const Meta m{META_HUIDA, &c, static_cast<int>(i), x};
        // Standing still is no flight: the place it stands on does not count.
        if (static_cast<int>(i) == tramo && (quieto_ > FRAMES_HUIDA || std::fabs(x - yo.destino.x) < LLEGADA_HUIDA))
            continue;
        const int coste = costeDesde(tramo, m, yo.destino.x);
        if (coste > HUIDA_MAXIMA) continue;
        const float valor = std::hypot(x - cx, t.arriba - h / 2 - cy) - static_cast<float>(coste);
        if (mejor.tramo < 0 || valor > mejorValor) {
            mejor = m;
            mejorValor = valor;
        }
    }
    return mejor;
}

// What cannot be trapped, or an angry enemy, close and at the same height:
// walk away from it, and jump away when cornered.
bool Companero::huir(const Jugador& yo, const GestorPompas& mundo, int tramo, Intencion& in) {
    const float x = yo.destino.x, y = yo.destino.y, h = yo.destino.height;
    const Enemigo* cerca = nullptr;
    float mejor = CERCA_AMENAZA;
    for (const std::shared_ptr<Enemigo>& p : mundo.enemigos) {
        if (!p || !amenaza(*p)) continue;
        const float dx = std::fabs(p->destino.x - x), dy = std::fabs(p->destino.y - y);
        if (dy < 1.5f * h && dx < mejor) {
            mejor = dx;
            cerca = p.get();
        }
    }
    if (cerca == nullptr) return false;
    // An angry enemy in front and in line is trapped instead.
    if (cerca->atrapable() && (in.soplar || (std::fabs(cerca->destino.y - y) < 0.75f * h && mejor > DISTANCIA_MINIMA)))
        return false;
    in.izquierda = in.derecha = false;
    const int lejos = x >= cerca->destino.x ? 1 : -1;
    (lejos > 0 ? in.derecha : in.izquierda) = true;
    bool acorralado = tramo < 0;
    if (tramo >= 0) {
        const Tramo& t = grafo_.tramos()[tramo];
        acorralado = lejos > 0 ? t.hasta - x < 24 : x - t.desde < 24;
    }
    if (acorralado || mejor < 40) in.saltar = true;
    vuelo_ = Vuelo{};
    return true;
}

int Companero::costeDesde(int tramo, const Meta& m, float x) const {
    if (m.tramo < 0) return GrafoNivel::INALCANZABLE;
    if (tramo == m.tramo) return static_cast<int>(std::fabs(x - m.x) / 2);
    const int c = grafo_.coste(tramo, m.tramo);
    return c >= GrafoNivel::INALCANZABLE ? c : c + 30;
}

Companero::Meta Companero::metaEnemigo(const Jugador& yo, const Enemigo& e) const {
    const float ex = e.destino.x, ey = e.destino.y, h = yo.destino.height;
    Meta mejor;
    int mejorCoste = GrafoNivel::INALCANZABLE;
    const int actual = grafo_.tramoCercano(yo.destino.x, yo.destino.y);
    const std::vector<Tramo>& tramos = grafo_.tramos();
    for (std::size_t i = 0; i < tramos.size(); ++i) {
        const Tramo& t = tramos[i];
        // Stretches where a standing player is in line with the enemy.
        if (std::fabs(t.arriba - h / 2 - ey) > 0.6f * h) continue;
        for (int lado : {-1, 1}) {
            const float x = clamp(ex + lado * DISTANCIA_TIRO, t.desde, t.hasta);
            const float d = std::fabs(x - ex);
            if (d < DISTANCIA_MINIMA || d > ALCANCE_TIRO || signo(x - ex) != lado) continue;
            if (!grafo_.despejado(x, ex, t.arriba - h / 2)) continue;
            Meta m{META_ENEMIGO, &e, static_cast<int>(i), x, -lado};
            const int c = costeDesde(actual, m, yo.destino.x);
            if (c < mejorCoste) {
                mejorCoste = c;
                mejor = m;
            }
        }
    }
    if (mejor.tramo < 0) {
        // Nowhere in line: under it, from where it will come down or be met.
        const int t = grafo_.tramoDebajo(ex, ey);
        if (t >= 0) {
            const Tramo& tr = grafo_.tramos()[t];
            const float x = clamp(ex + (yo.destino.x < ex ? -DISTANCIA_TIRO : DISTANCIA_TIRO), tr.desde, tr.hasta);
            mejor = Meta{META_ENEMIGO, &e, t, x, signo(ex - x)};
        }
    }
    return mejor;
}

// The jump whose head passes through the bubble, cheapest to get to from
// (tramo, x); -1 when none does.
int Companero::saltoQueAlcanza(const Pompa& p, int tramo, float x) const {
    const float bx = p.destino.x, by = p.destino.y, bw = p.destino.width, bh = p.destino.height;
    int mejor = -1, mejorCoste = GrafoNivel::INALCANZABLE;
    const std::vector<Salto>& saltos = grafo_.saltos();
    for (std::size_t i = 0; i < saltos.size(); ++i) {
        const Salto& s = saltos[i];
        const Tramo& t = grafo_.tramos()[s.tramo];
        // Quick look first: too far below or aside for any jump to get there.
        if (t.arriba < by || t.arriba - by > alto_ + alturaSalto_ + bh || std::fabs(s.salida - bx) > ALCANCE_SALTO) continue;
        const int c = s.tramo == tramo ? static_cast<int>(std::fabs(x - s.salida) / 2) : grafo_.coste(tramo, s.tramo);
        if (c >= mejorCoste) continue;
        (void)bw;
        if (alcanza(s, p, 1)) {
            mejor = static_cast<int>(i);
            mejorCoste = c;
        }
    }
    return mejor;
}

// The head passes through the bubble (grown by `holgura`) somewhere on the jump.
bool Companero::alcanza(const Salto& s, const Pompa& p, float holgura) const {
    const float bx = p.destino.x, by = p.destino.y, bw = p.destino.width * holgura, bh = p.destino.height * holgura;
    for (const Punto& q : s.camino)
        if (std::fabs(q.x - bx) < bw / 2 && std::fabs(q.y - alto_ / 2 - by) < bh / 2) return true;
    return false;
}

// A jump that pops the bubble; otherwise under it on the highest stretch,
// waiting for it to float within reach.
Companero::Meta Companero::metaPompa(const Jugador& yo, const Pompa& p, TipoMeta tipo) const {
    const float bx = p.destino.x, by = p.destino.y;
    Meta m{tipo, &p, -1, bx};
    const int salto = saltoQueAlcanza(p, grafo_.tramoCercano(yo.destino.x, yo.destino.y), yo.destino.x);
    if (salto >= 0) {
        const Salto& s = grafo_.saltos()[salto];
        m.tramo = s.tramo;
        m.x = s.salida;
        m.saltar = true;
        m.salto = salto;
        return m;
    }
    const int bajo = grafo_.tramoDebajo(bx, by);
    if (bajo < 0) return m;
    const Tramo& t = grafo_.tramos()[bajo];
    m.tramo = bajo;
    m.x = clamp(bx, t.desde, t.hasta);
    m.esperando = true;
    return m;
}

// Off on the goal's jump at a bubble.
void Companero::saltarA(Intencion& in) {
    in.saltar = true;
    if (meta_.salto < 0) return;
    const Salto& s = grafo_.saltos()[meta_.salto];
    if (GrafoNivel::maniobras()[s.maniobra].carrera) (s.direccion > 0 ? in.derecha : in.izquierda) = true;
    vuelo_ = Vuelo{true, -1, s.maniobra, 0, s.direccion};
}

// Keeps following the goal's object: its spot moves with it. False when it is
// gone or the goal is done.
bool Companero::seguirMeta(const Jugador& yo, const GestorPompas& mundo) {
    switch (meta_.tipo) {
        case META_ENEMIGO:
            for (const std::shared_ptr<Enemigo>& e : mundo.enemigos)
                if (e.get() == meta_.objeto && blanco(*e)) {
                    const Meta m = metaEnemigo(yo, *e);
                    if (m.tramo < 0) return false;
                    meta_ = m;
                    return true;
                }
            return false;
        case META_POMPA:
        case META_ESPECIAL:
            for (const std::shared_ptr<Pompa>& p : mundo.pompas)
                if (p.get() == meta_.objeto && !p->explotando()) {
                    // The jump chosen is kept while the bubble hovers about it.
                    if (meta_.salto >= 0 && alcanza(grafo_.saltos()[meta_.salto], *p, HOLGURA_SEGUIR)) return true;
                    const Meta m = metaPompa(yo, *p, meta_.tipo);
                    if (m.tramo < 0) return false;
                    meta_ = m;
                    return true;
                }
            return false;
        case META_FRUTA:
            for (const std::shared_ptr<Frutas>& f : mundo.frutas)
                if (f.get() == meta_.objeto && !f->cogidaJ1 && !f->cogidaJ2 && !f->terminada) return true;
            return false;
        case META_PASEO:
            return grafo_.tramoEn(yo.destino.x, yo.destino.y) != meta_.tramo;
        default:
            return false;
    }
}

void Companero::elegirMeta(const Jugador& yo, const GestorPompas& mundo, int tramo) {
    const float x = yo.destino.x;
    bool libres = false;
    for (const std::shared_ptr<Enemigo>& e : mundo.enemigos) libres = libres || (e && blanco(*e) && e->atrapable());
    Meta mejor;
    long mejorCoste = 0;
    bool hay = false;
    const void* anterior = meta_.objeto;
    auto considerar = [&](const Meta& m, long recargo) {
        if (m.tramo < 0) return;
        const int c = costeDesde(tramo, m, x);
        if (c >= GrafoNivel::INALCANZABLE) return;
        // A bubble still out of reach is only worth waiting under when nothing else is.
        long total = c + recargo + (m.esperando ? SIN_ENEMIGOS_LIBRES / 2 : 0);
        // The goal it follows keeps a lead: two goals about as good do not
        // turn it back and forth.
        if (m.objeto != nullptr && m.objeto == anterior) total -= BONO_CONSTANCIA;
        if (!hay || total < mejorCoste) {
            mejor = m;
            mejorCoste = total;
            hay = true;
        }
    };
    for (const std::shared_ptr<Enemigo>& e : mundo.enemigos)
        if (e && blanco(*e) && (e.get() != vetado_ || reloj_ > vetoHasta_)) considerar(metaEnemigo(yo, *e), 0);
    for (const std::shared_ptr<Pompa>& p : mundo.pompas) {
        if (!p || p->explotando()) continue;
        if (p->tieneEnemigo()) {
            // Bubbles touching others pop together: a chain is worth more.
            int cadena = 0;
            for (const std::shared_ptr<Pompa>& q : mundo.pompas)
                if (q && q != p && q->tieneEnemigo() &&
                    std::hypot(q->destino.x - p->destino.x, q->destino.y - p->destino.y) < 1.5f * p->destino.width)
                    ++cadena;
            long recargo = libres ? RECARGO_POMPA_CON_LIBRES : -SIN_ENEMIGOS_LIBRES;
            recargo -= BONO_CADENA * cadena;
            if (p->vida >= 0 && p->vida < VIDA_CASI_AGOTADA) recargo -= BONO_CADUCA;
            considerar(metaPompa(yo, *p, META_POMPA), recargo);
        } else if (p->contenido == POMPA_AGUA || p->contenido == POMPA_RAYO) {
            considerar(metaPompa(yo, *p, META_ESPECIAL), RECARGO_ESPECIAL);
        }
    }
    for (const std::shared_ptr<Frutas>& f : mundo.frutas) {
        if (!f || f->cogidaJ1 || f->cogidaJ2 || f->terminada) continue;
        const int t = grafo_.tramoDebajo(f->destino.x, f->destino.y);
        if (t < 0) continue;
        const Tramo& tr = grafo_.tramos()[t];
        considerar(Meta{META_FRUTA, f.get(), t, clamp(f->destino.x, tr.desde, tr.hasta)}, libres ? RECARGO_FRUTA : 0);
    }
    meta_ = hay ? mejor : Meta{};
}

// A move back to the stretch it came from costs a little more each time, so
// that two stretches never send it back and forth for ever.
void Companero::despegar(int arista, int tramo) {
    const Arista& a = grafo_.aristas()[arista];
    if (a.destino == tramoAnterior_) castigo_[arista] += CASTIGO_VUELTA;
    tramoAnterior_ = tramo;
    vuelo_ = Vuelo{true, arista, a.maniobra, 0, a.direccion};
}

// The keys of the move under way, as seen from its direction.
void Companero::volarManiobra(Intencion& in) {
    const Maniobra& m = GrafoNivel::maniobras()[vuelo_.maniobra];
    const int t = vuelo_.t;
    const int tecla = t <= m.adelante ? 1 : (t <= m.adelante + m.atras ? -1 : 0);
    if (tecla == 0) return;
    (tecla * vuelo_.direccion > 0 ? in.derecha : in.izquierda) = true;
}

// Toward the goal: along the stretch to its spot, or to the next edge's
// take-off place and off on its move.
void Companero::ir(const Jugador& yo, const GestorPompas& mundo, int tramo, Intencion& in) {
    if (in.derecha || in.izquierda) return;  // turning to an enemy behind
    const float x = yo.destino.x, paso = yo.pasoAndar > 0 ? yo.pasoAndar : 2;
    if (meta_.tipo == META_NINGUNA) return;
    if (tramo >= 0 && tramo != meta_.tramo) {
        // Pushed off its stretch's standing places: back onto it first.
        const Tramo& t = grafo_.tramos()[tramo];
        if (x < t.desde - paso || x > t.hasta + paso) {
            // A block's side in the way: off the other end, falling.
            if (std::fabs(velX_) < 0.01f) ++atascado_;
            const int hacia = (x < t.desde ? 1 : -1) * (atascado_ > FRAMES_ATASCADO ? -1 : 1);
            (hacia > 0 ? in.derecha : in.izquierda) = true;
            return;
        }
        atascado_ = 0;
    }
    if (tramo < 0 || tramo == meta_.tramo) {
        if (std::fabs(x - meta_.x) > paso) {
            (meta_.x > x ? in.derecha : in.izquierda) = true;
            framesEnPuesto_ = 0;
            return;
        }
        // At its place for an enemy that none of its bubbles traps: another
        // goal for a while.
        if (meta_.tipo == META_ENEMIGO && ++framesEnPuesto_ > FRAMES_EN_PUESTO) {
            vetado_ = meta_.objeto;
            vetoHasta_ = reloj_ + FRAMES_VETO;
            meta_ = Meta{};
            framesEnPuesto_ = 0;
            return;
        }
        const int mira = yo.orientacion == DIR_DERECHA ? 1 : -1;
        if (meta_.mirar != 0 && mira != meta_.mirar)
            (meta_.mirar > 0 ? in.derecha : in.izquierda) = true;
        else if (meta_.saltar && !yo.enAire && (meta_.salto < 0 || impaciente() || vueloSeguro(yo, mundo, grafo_.saltos()[meta_.salto].direccion,
                                                                            grafo_.saltos()[meta_.salto].maniobra)))
            saltarA(in);
        else if (meta_.tipo == META_PASEO)
            paseoForzado_ = 0;
        return;
    }
    // A move that would come down on an enemy is the last choice.
    const auto peligro = [&](const Arista& a) {
        const Tramo& t = grafo_.tramos()[a.destino];
        for (const std::shared_ptr<Enemigo>& e : mundo.enemigos)
            if (e && libre(*e) && std::fabs(e->destino.x - a.llegada) < ATERRIZAJE_SEGURO &&
                std::fabs(e->destino.y - (t.arriba - yo.destino.height / 2)) < yo.destino.height)
                return RECARGO_ATERRIZAJE;
        return 0;
    };
    const int k = grafo_.siguienteArista(tramo, x, meta_.tramo, castigo_, peligro);
    if (k < 0) {
        meta_ = Meta{};
        return;
    }
    const Arista& a = grafo_.aristas()[k];
    const Maniobra& m = GrafoNivel::maniobras()[a.maniobra];
    if (!m.salto) {
        if (std::fabs(x - a.salida) <= 4 * paso) {
            if (!impaciente() && !vueloSeguro(yo, mundo, a.direccion, a.maniobra)) return;  // waits for the way to clear
            despegar(k, tramo);
        }
        (a.direccion > 0 ? in.derecha : in.izquierda) = true;
        return;
    }
    if (std::fabs(x - a.salida) > paso) {
        (a.salida > x ? in.derecha : in.izquierda) = true;
        return;
    }
    if (!impaciente() && !vueloSeguro(yo, mundo, a.direccion, a.maniobra)) return;
    in.saltar = true;
    if (m.carrera) (a.direccion > 0 ? in.derecha : in.izquierda) = true;
    despegar(k, tramo);
}
