#include "pompas/GestorPompas.h"

#include <algorithm>
#include <climits>

#include "comun/AreaJuego.h"
#include "comun/Diagnostico.h"
#include "comun/Geometria.h"
#include "comun/Recursos.h"
#include "comun/Sonido.h"
#include "enemigos/Blanco.h"
#include "nivel/Mapa.h"
#include "pompas/AspectoJugador.h"

namespace {

// Points of the n-th enemy bubble of a chain: doubling up to the sixth, then flat.
unsigned int puntosDeCadena(int n) {
    if (n >= 7) return 64000;
    if (n < 1) n = 1;
    return 1000u << (n - 1);
}

// Where each chain length's bonus picture sits in the points sheets (n = 2 … 7).
struct OrigenBono {
    float x;
    float ancho;
};
constexpr OrigenBono ORIGENES_BONO[] = {{254, 31}, {289, 31}, {324, 31}, {359, 47}, {410, 47}, {461, 47}};
constexpr int BONO_MINIMO = 2;
constexpr int BONO_MAXIMO = 7;
constexpr int TIEMPO_BONO = 300;

struct Bordes {
    float izquierda, derecha, arriba, abajo;
};

Bordes bordesDe(const Rectangle& r) {
    return {r.x - r.width / 2, r.x + r.width / 2, r.y - r.height / 2, r.y + r.height / 2};
}

// A moving bubble catches an enemy when one of the enemy's top and bottom
// edges and one of its side edges fall within the bubble.
bool solapa(const Rectangle& pompa, const Rectangle& enemigo) {
    const Bordes b = bordesDe(pompa);
    const Bordes e = bordesDe(enemigo);
    return (entreCerrado(b.arriba, e.arriba, b.abajo) || entreCerrado(b.arriba, e.abajo, b.abajo)) &&
           (entreCerrado(b.izquierda, e.izquierda, b.derecha) || entreCerrado(b.izquierda, e.derecha, b.derecha));
}

// Whether bubble c touches bubble b, for a chain of pops.
bool tocaCadena(const Rectangle& rb, const Rectangle& rc) {
    const Bordes b = bordesDe(rb);
    const Bordes c = bordesDe(rc);
    const bool lado = (b.izquierda < c.derecha && c.derecha <= b.derecha) ||
                      (b.izquierda < c.izquierda && c.izquierda <= b.derecha);
    const bool vertical = (b.arriba < c.abajo && c.abajo <= b.abajo) || (b.arriba < c.arriba && c.arriba <= b.abajo);
    return (lado && c.abajo >= b.arriba && c.arriba <= b.abajo) ||
           (vertical && c.derecha >= b.izquierda && c.izquierda <= b.derecha);
}

void envejecerPorApinamiento(Pompa& p) {
    if (p.vida == VIDA_ETERNA) return;
    p.vida -= 5;
    // A crushed bubble expires on its next frame.
    if (p.vida < 0) p.vida = 0;
}

}  // namespace

GestorPompas::GestorPompas() {
    sonidoRayo = Recursos::sonido("resources/music/sonido_rayo.mp3");
    sonidoMuerteEnemigo = Recursos::sonido("resources/music/sonido_muerte_enemigo.mp3");
    texturaPuntosJ1 = Recursos::textura("resources/puntos/puntosVex.png");
    texturaPuntosJ2 = Recursos::textura("resources/puntos/puntosTam.png");
    texturaRayo = Recursos::textura("resources/rayo/rayo.png");
    generador.texturaA = Recursos::textura(aspectoJugador(false, true).pompa);
    generador.texturaB = Recursos::textura(aspectoJugador(false, false).pompa);
}

void GestorPompas::prepararNivel(int enemigos_, int limitePrisa_) {
    nivelTerminado = false;
    cuentaFinal = 0;
    enemigosRestantes = static_cast<signed char>(std::clamp(enemigos_, 0, static_cast<int>(SCHAR_MAX)));
    limitePrisa = limitePrisa_;
    contadorPrisa = 0;
    prisaActivada = false;
    pompas.clear();
    enemigos.clear();
    frutas.clear();
}

void GestorPompas::sumarPuntos(bool jugador1, unsigned int puntos) { marcador.sumarPuntos(jugador1, puntos); }

// The level frame's walls are two columns (a sixteenth of the width) wide on
// each side; bubbles stop at their inner edges.
Paredes GestorPompas::paredes() const {
    const float W = static_cast<float>(anchoJuego());
    return {W * 0.0625f, W - W * 0.0625f};
}

void GestorPompas::actualizar() {
    static const std::vector<Bloque> sinBloques;
    const std::vector<Bloque>& bloques = mapa ? mapa->bloques : sinBloques;
    const Paredes muros = paredes();
    const AireNivel& aire = generador.nivel().aire;

    for (std::size_t j = 0; j < pompas.size();) {
        // A copy of the pointer keeps the bubble alive while the lists change.
        const std::shared_ptr<Pompa> b = pompas[j];
        if (!b || b->terminada || b->perdida) {
            if (b && b->terminada && b->contenido == POMPA_RAYO) crearRayo(*b);
            pompas.erase(pompas.begin() + static_cast<std::ptrdiff_t>(j));
            continue;
        }
        const bool yaExplotaba = b->explotando();
        unsigned char direccionAgua = 0;
        std::shared_ptr<Enemigo> liberado;
        if (b->movimiento >= POMPA_PARADA) {
            atrapar(*b);
            liberado = b->actualizar(estadoJ1, estadoJ2, direccionAgua, muros, bloques, aire);
        } else {
            liberado = b->actualizar(estadoJ1, estadoJ2, direccionAgua, muros, bloques, aire);
            if (!b->explotando()) apinar(j);
            if (!liberado && (direccionAgua == DIR_IZQUIERDA || direccionAgua == DIR_DERECHA))
                soltarAgua(*b, direccionAgua == DIR_DERECHA);
        }
        devolverEnemigo(liberado);
        // Points once, on the frame the pop bursts the bubble: a travelling
        // bubble reached by a chain keeps its mark until it stops and bursts.
        if (b->reventadaPor != 0 && !yaExplotaba && b->explotando()) puntuar(*b, liberado);
        if (b->reventadaPor != 0) encadenar(*b);
        ++j;
    }

    terminarNivel();
    if (enemigosRestantes > 0) {
        avanzarPrisa();
        generarPompa();
    }
    cerrarCadena(cadenaJ1, cadenaPreviaJ1, true);
    cerrarCadena(cadenaJ2, cadenaPreviaJ2, false);
}

void GestorPompas::atrapar(Pompa& b) {
    // Only an empty bubble that is not bursting can hold an enemy: one caught
    // by a bursting bubble would vanish with it, uncounted.
    if (b.contenido != POMPA_VACIA || b.explotando()) return;
    for (std::size_t i = 0; i < enemigos.size(); ++i) {
        const std::shared_ptr<Enemigo>& e = enemigos[i];
        // The water's catch is counted when it leaves; it is not caught twice.
        if (!e || e->quitar || e->muriendo || e->atrapadoPorAgua || !e->atrapable()) continue;
        if (!solapa(b.destino, e->destino)) continue;
        e->quitar = true;  // the enemy step takes it out of the list
        b.contenido = e->tipo;
        b.fotograma = 3 * e->tipo;
        b.enemigo = e;
        b.movimiento = POMPA_FLOTANDO;
        return;
    }
}

// Floating bubbles that crowd each other are pushed apart and age faster.
void GestorPompas::apinar(std::size_t j) {
    Pompa& b = *pompas[j];
    for (std::size_t k = j + 1; k < pompas.size(); ++k) {
        if (!pompas[k]) continue;
        Pompa& c = *pompas[k];
        if (c.movimiento != POMPA_FLOTANDO || c.explotando()) continue;
        Rectangle& A = b.destino;
        Rectangle& B = c.destino;
        const bool vertical = B.y + B.height / 3 >= A.y - A.height / 3 && B.y - B.height / 3 <= A.y + A.height / 3;
        if (!vertical) continue;
        float s;
        if (A.x - A.width / 3 < B.x + B.width / 3 && B.x + B.width / 3 <= A.x + A.width / 3) {
            s = A.width / 16;
            A.x += s;
        } else if (A.x - A.width / 3 < B.x - B.width / 3 && B.x - B.width / 3 <= A.x + A.width / 3) {
            s = A.width / 8;
            A.x -= s;
        } else {
            continue;
        }
        A.y -= s;
        B.y += s;
        envejecerPorApinamiento(b);
        envejecerPorApinamiento(c);
    }
}

void GestorPompas::devolverEnemigo(const std::shared_ptr<Enemigo>& liberado) {
    if (!liberado) return;
    enemigos.push_back(liberado);
    if (!liberado->muriendo) return;  // escaped: nothing counted
    if (!silenciarEfectos) sonar(sonidoMuerteEnemigo);
    --enemigosRestantes;
    Diagnostico::enemigosRestantes(enemigosRestantes);
}

void GestorPompas::puntuar(Pompa& b, const std::shared_ptr<Enemigo>& liberado) {
    if (b.reventadaPor != 1 && b.reventadaPor != 2) return;
    const bool jugador1 = b.reventadaPor == 1;
    if (!liberado) {
        sumarPuntos(jugador1, 10);  // empty, water or lightning
        return;
    }
    int& cadena = jugador1 ? cadenaJ1 : cadenaJ2;
    const int n = ++cadena;
    posicionPuntos = b.destino;
    b.posicionCadena = n;
    liberado->indiceCombo = n - 1;
    sumarPuntos(jugador1, puntosDeCadena(n));
}

// A pop spreads to every bubble touching this one; each bursts in its own
// update (later in this walk, or on the next frame if it comes earlier).
void GestorPompas::encadenar(const Pompa& b) {
    for (std::size_t k = 0; k < pompas.size(); ++k) {
        if (!pompas[k]) continue;
        Pompa& c = *pompas[k];
        if (&c == &b || c.reventadaPor != 0 || c.explotando()) continue;
        if (!tocaCadena(b.destino, c.destino)) continue;
        c.reventadaPor = b.reventadaPor;
        c.orientacionReventador = b.orientacionReventador;
        c.deJugador1 = b.deJugador1;
    }
}

void GestorPompas::terminarNivel() {
    if (enemigosRestantes < 0) {
        enemigosRestantes = 0;
        return;
    }
    if (enemigosRestantes != 0 || nivelTerminado) return;
    limpiarPrisaMapa();
    if (cuentaFinal == 0) {
        // The last enemy is down: every bubble bursts (nobody scores, nobody
        // escapes), whatever still moves dies, and the invincible ones go.
        for (const auto& p : pompas)
            if (p) p->reventar();
        for (const auto& e : enemigos)
            if (e) e->muriendo = true;
        enemigos.erase(std::remove_if(enemigos.begin(), enemigos.end(),
                                      [](const std::shared_ptr<Enemigo>& e) {
                                          return e && e->invencible();
                                      }),
                       enemigos.end());
    }
    if (++cuentaFinal >= esperaFinal) {
        Diagnostico::finDeMapa();
        nivelTerminado = true;
    }
}

void GestorPompas::avanzarPrisa() {
    if (contadorPrisa < limitePrisa) {
        ++contadorPrisa;
    } else if (estadoJ1.fuera || estadoJ2.fuera) {
        // A player out of play puts the clock back; the chaser can come again.
        contadorPrisa = 0;
        prisaActivada = false;
        limpiarPrisaMapa();
    } else if (contadorPrisa == limitePrisa) {
        prisaActivada = true;
        soltarPerseguidor();
        ++contadorPrisa;
        for (const auto& e : enemigos)
            if (e) e->enfadado = true;
    }
}

// The players' own bubbles never hold the level's back. The level's own are
// bounded alone: when a new one comes with the bound reached, the oldest of
// them that is not bursting leaves.
void GestorPompas::generarPompa() {
    std::shared_ptr<Pompa> nueva = generador.generar();
    if (!nueva) return;
    std::size_t delNivel = 0;
    auto masVieja = pompas.end();
    for (auto it = pompas.begin(); it != pompas.end(); ++it) {
        const Pompa* p = it->get();
        if (p == nullptr || !p->delNivel || p->terminada || p->perdida) continue;
        ++delNivel;
        if (masVieja == pompas.end() && !p->explotando()) masVieja = it;
    }
    if (delNivel >= MAX_POMPAS_NIVEL) {
        if (masVieja == pompas.end()) return;
        pompas.erase(masVieja);
    }
    pompas.push_back(std::move(nueva));
}

// A chain is a run of enemy-bubble pops by one player on consecutive frames;
// the first frame without one ends it and shows its bonus.
void GestorPompas::cerrarCadena(int& cadena, int& cadenaPrevia, bool jugador1) {
    if (cadena != cadenaPrevia) {
        cadenaPrevia = cadena;
        return;
    }
    if (cadena >= BONO_MINIMO) mostrarBonoCadena(jugador1, cadena);
    cadena = 0;
}

void GestorPompas::mostrarBonoCadena(bool jugador1, int n) {
    Rectangle& origen = jugador1 ? origenPuntosJ1 : origenPuntosJ2;
    // Longer chains than the sheet shows keep the picture they had.
    if (n >= BONO_MINIMO && n <= BONO_MAXIMO) {
        const OrigenBono& o = ORIGENES_BONO[n - BONO_MINIMO];
        origen = {o.x, 10, o.ancho, 15};
    }
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    (jugador1 ? tiempoPuntosJ1 : tiempoPuntosJ2) = TIEMPO_BONO;
    altoPuntos = altoJuego();
    anchoPuntos = anchoJuego();
    (jugador1 ? destinoPuntosJ1 : destinoPuntosJ2) = {posicionPuntos.x, posicionPuntos.y, W / 200 * origen.width,
                                                      H / 200 * origen.height};
}

void GestorPompas::actualizarFrutas(Mapa& mapa_) {
    for (std::size_t i = 0; i < frutas.size();) {
        const std::shared_ptr<Frutas> f = frutas[i];
        if (!f || f->terminada) {
            frutas.erase(frutas.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        f->actualizar();
        const float pie = f->destino.y + 16;
        for (const Bloque& b : mapa_.bloques) {
            if (b.arriba < pie && pie < b.abajo) {
                f->cayendo = false;
                f->plataformaActual = b;
            }
        }
        ++i;
    }
}

int GestorPompas::recogerFrutas(bool jugador1, const Rectangle& j) {
    const float arriba = j.y - j.height / 2, abajo = j.y + j.height / 2;
    const float izquierda = j.x - j.width / 2 + 2, derecha = j.x + j.width / 2 - 2;
    int cogidas = 0;
    for (std::size_t i = 0; i < frutas.size(); ++i) {
        if (!frutas[i]) continue;
        Frutas& f = *frutas[i];
        if (f.cogidaJ1 || f.cogidaJ2 || f.terminada) continue;
        const Bordes b = bordesDe(f.destino);
        const bool vertical = entreCerrado(arriba, b.abajo, abajo) || entreCerrado(arriba, b.arriba, abajo);
        const bool horizontal =
            entreCerrado(izquierda, b.izquierda, derecha) || entreCerrado(izquierda, b.derecha, derecha);
        if (!vertical || !horizontal) continue;
        if (f.puntos > 0) sumarPuntos(jugador1, static_cast<unsigned int>(f.puntos));
        (jugador1 ? f.cogidaJ1 : f.cogidaJ2) = true;
        ++cogidas;
    }
    return cogidas;
}

void GestorPompas::elegirFotogramasPompas() {
    for (const auto& p : pompas)
        if (p) p->elegirFotograma();
}

void GestorPompas::dibujarPompas() const {
    for (const auto& p : pompas)
        if (p) p->dibujar();
}

void GestorPompas::dibujarFrutas() const {
    for (const auto& f : frutas)
        if (f) f->dibujar();
}

namespace {

// A pop-up's frame: it follows a window resize, rises and wraps from the top
// to below the window. False when it has no time left and is not shown.
bool avanzarBono(Rectangle& destino, int& tiempo, int ancho, int alto) {
    if (tiempo <= 0) return false;
    --tiempo;
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    if (ancho > 0 && W != ancho) {
        destino.x *= W / ancho;
        destino.width *= W / ancho;
    }
    if (alto > 0 && H != alto) {
        destino.y *= H / alto;
        destino.height *= H / alto;
    }
    destino.y -= H / 300;
    if (destino.y < -50) destino.y = H + 50;
    return true;
}

void dibujarBono(Texture2D textura, const Rectangle& origen, const Rectangle& destino, bool visible) {
    if (visible) DrawTexturePro(textura, origen, destino, {destino.width / 2, destino.height / 2}, 0, WHITE);
}

}  // namespace

void GestorPompas::avanzarPuntos() {
    puntosVisiblesJ1 = avanzarBono(destinoPuntosJ1, tiempoPuntosJ1, anchoPuntos, altoPuntos);
    puntosVisiblesJ2 = avanzarBono(destinoPuntosJ2, tiempoPuntosJ2, anchoPuntos, altoPuntos);
    anchoPuntos = anchoJuego();
    altoPuntos = altoJuego();
}

void GestorPompas::dibujarPuntos() const {
    dibujarBono(texturaPuntosJ1, origenPuntosJ1, destinoPuntosJ1, puntosVisiblesJ1);
    dibujarBono(texturaPuntosJ2, origenPuntosJ2, destinoPuntosJ2, puntosVisiblesJ2);
}

// Back to the level's normal track.
void GestorPompas::limpiarPrisaMapa() {
    if (mapa) mapa->musica.musicaPrisa = false;
}

// The invincible chaser of the hurry-up joins the enemy list.
void GestorPompas::soltarPerseguidor() { enemigos.push_back(crearBlanco(*this)); }

// A finished lightning bubble leaves a bolt at its place, flying away from
// the way its popper faced.
void GestorPompas::crearRayo(const Pompa& b) {
    Rayo r(texturaRayo, b.destino, sonidoRayo);
    r.haciaIzquierda = b.orientacionReventador == DIR_DERECHA;
    r.deJugador1 = b.deJugador1;
    r.destellos = destellos;
    rayos.push_back(r);
}

// A popped water bubble starts the stream at its place, unless it runs already.
void GestorPompas::soltarAgua(const Pompa& b, bool haciaDerecha) {
    agua.iniciar(b.destino.x, b.destino.y, haciaDerecha);
}

void GestorPompas::copiarEn(std::unique_ptr<GestorPompas>& copia) const {
    if (copia)
        *copia = *this;
    else
        copia.reset(new GestorPompas(*this));
    copia->separarListas();
}

void GestorPompas::restaurar(const GestorPompas& copia) {
    MarcoNivel* const marcoPropio = marco;
    Mapa* const mapaPropio = mapa;
    *this = copia;
    marco = marcoPropio;
    mapa = mapaPropio;
    separarListas();
    for (const auto& e : enemigos) e->mundo = this;
}

void GestorPompas::separarListas() {
    // Each enemy met is cloned once, so one held both by a bubble and by the
    // list is still one.
    std::vector<std::pair<const Enemigo*, std::shared_ptr<Enemigo>>> clones;
    const auto propio = [&clones](const std::shared_ptr<Enemigo>& e) -> std::shared_ptr<Enemigo> {
        if (!e) return nullptr;
        for (const auto& [original, clon] : clones)
            if (original == e.get()) return clon;
        clones.emplace_back(e.get(), e->clonar());
        return clones.back().second;
    };
    for (auto& e : enemigos) e = propio(e);
    for (auto& p : pompas) {
        p = std::make_shared<Pompa>(*p);
        p->enemigo = propio(p->enemigo);
    }
    for (auto& f : frutas) f = std::make_shared<Frutas>(*f);
}
