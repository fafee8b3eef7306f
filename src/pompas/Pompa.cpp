/*
 * Moves, pops and animates one bubble. Each update first rescales it to the window, then either
 * carries a freshly blown bubble along its throw, floats it (ageing, player contact, air currents,
 * screen edges) or bursts it for a chain, and last steps its animation counters. A pop or an
 * expiry hands the trapped enemy back to the caller as a shared pointer. elegirFotograma, run once
 * per drawn frame, turns the counters into a sheet cell that dibujar then uses.
 */
#include "pompas/Pompa.h"

#include <cmath>

#include "comun/AreaJuego.h"
#include "comun/Diagnostico.h"
#include "comun/Geometria.h"
#include "comun/Reescalado.h"
#include "enemigos/Enemigo.h"

namespace {

// Whether a travelling bubble's height meets a platform's rows.
bool alturaDeBloque(const Rectangle& d, const Bloque& b) {
    // Samples four heights down the bubble. For y 100 and height 32 these are 84, 92, 108 and
    // 115.68; only the last uses the open test.
    const float y = d.y;
    const float h = d.height;
    return entreCerrado(b.arriba, y - h / 2, b.abajo) || entreCerrado(b.arriba, y - h / 4, b.abajo) ||
           entreCerrado(b.arriba, y + h / 4, b.abajo) || entreAbierto(b.arriba, y + 0.49f * h, b.abajo);
}

// An empty bubble showing its still column sways gently: round, barely wide,
// round, barely tall (sheet columns), each for a few drawn frames.
constexpr int COLUMNAS_BALANCEO[4] = {0, 21, 0, 22};
// Each sway column lasts 15 drawn frames, so the four-column sway repeats every 60 drawn frames.
constexpr int FRAMES_BALANCEO = 15;

// Only these four contents carry an enemy; water, lightning and empty bubbles never do.
bool esTipoAtrapable(int contenido) {
    return contenido == TIPO_ROBOT || contenido == TIPO_FANTASMA || contenido == TIPO_MORADO ||
           contenido == TIPO_ROSA;
}

}  // namespace

// A blown bubble starts travelling and growing, any other starts floating. The pivot at half size
// makes destino's x and y the centre, and the window size at creation is the base for later
// rescaling.
Pompa::Pompa(Texture2D textura_, Rectangle destino_, float velocidad_, float distanciaMaxima_, int vida_,
             bool soplada)
    : textura(textura_),
      destino(destino_),
      pivote{destino_.width / 2, destino_.height / 2},
      ultimoAlto(altoJuego()),
      ultimoAncho(anchoJuego()),
      vidaInicial(vida_),
      vida(vida_),
      velocidad(velocidad_),
      distanciaMaxima(distanciaMaxima_),
      movimiento(soplada ? POMPA_VIAJANDO : POMPA_FLOTANDO),
      estadoAnimacion(soplada ? POMPA_CRECIENDO : POMPA_FLOTANTE) {}

// The column is the first of the content's three-column loop, the same one animar cycles through
// for contents above zero.
void Pompa::hacerAgua() {
    contenido = POMPA_AGUA;
    vida = VIDA_ETERNA;
    fotograma = 3 * POMPA_AGUA;
}

void Pompa::hacerRayo() {
    contenido = POMPA_RAYO;
    vida = VIDA_ETERNA;
    fotograma = 3 * POMPA_RAYO;
}

bool Pompa::tieneEnemigo() const { return esTipoAtrapable(contenido) && enemigo != nullptr; }

std::shared_ptr<Enemigo> Pompa::actualizar(EstadoJugador& jugador1, EstadoJugador& jugador2,
                                           unsigned char& direccionAgua, const Paredes& paredes,
                                           const std::vector<Bloque>& bloques, const AireNivel& aire) {
    // Rescaling comes first so every test below uses the current window's size; a width of 64
    // gives unidadX 2.
    reescalarCentrado(destino, pivote, ultimoAlto, ultimoAncho);
    unidadX = destino.width / 32.0;
    unidadY = destino.height / 32.0;

    std::shared_ptr<Enemigo> liberado;
    // A travelling bubble never meets the players; a nonzero reventadaPor means a chain reached
    // it.
    if (movimiento == POMPA_VIAJANDO)
        viajar(paredes, bloques);
    else if (reventadaPor == 0)
        liberado = flotar(jugador1, jugador2, direccionAgua, aire);
    else
        liberado = reventadaEnCadena(jugador1, jugador2, direccionAgua);
    animar();
    return liberado;
}

// Restarting at column 0 runs the whole burst animation.
void Pompa::empezarExplosion() {
    estadoAnimacion = POMPA_EXPLOTANDO;
    fotograma = 0;
    vida = -1;
}

// A bubble blown into a wall or a platform's side bursts at once.
void Pompa::explotarAlSalir(const char* aviso) {
    Diagnostico::pompaContraPared(aviso);
    empezarExplosion();
}

void Pompa::viajar(const Paredes& paredes, const std::vector<Bloque>& bloques) {
    // Recorrido is zero only before the first step, so a bubble that meets a wall or a platform
    // side on that step bursts instead of stopping. A speed of 0 counts as leftward.
    const bool recienSoplada = recorrido == 0;
    recorrido += velocidad;
    destino.x += velocidad;
    const float medioAncho = destino.width / 2;
    const bool haciaIzquierda = velocidad <= 0;

    // With the left wall at 16 and width 32, a bubble moving from 30 to 22 is put back at 32 and
    // stops.
    if (haciaIzquierda && destino.x < paredes.izquierda + medioAncho) {
        destino.x = paredes.izquierda + medioAncho;
        movimiento = POMPA_PARADA;
        if (recienSoplada) explotarAlSalir("EXPLOTO 2");
    } else if (!haciaIzquierda && destino.x > paredes.derecha - medioAncho) {
        destino.x = paredes.derecha - medioAncho;
        movimiento = POMPA_PARADA;
        if (recienSoplada) explotarAlSalir("EXPLOTO 1");
    }

    // Every platform is checked, so a later one can still move or burst the bubble after an
    // earlier one did.
    for (const Bloque& b : bloques) {
        if (!alturaDeBloque(destino, b)) continue;
        if (haciaIzquierda && entreAbierto(b.izquierda, destino.x - medioAncho, b.derecha)) {
            if (recienSoplada)
                explotarAlSalir("EXPLOTO 4");
            else
                destino.x = b.derecha + medioAncho;
            movimiento = POMPA_PARADA;
        } else if (!haciaIzquierda && entreAbierto(b.izquierda, destino.x + medioAncho, b.derecha)) {
            if (recienSoplada)
                explotarAlSalir("EXPLOTO 3");
            else
                destino.x = b.izquierda - medioAncho;
            movimiento = POMPA_PARADA;
        }
    }

    // A bubble without speed would never cover its distance.
    if (std::fabs(distanciaMaxima) <= std::fabs(recorrido) || velocidad == 0) movimiento = POMPA_PARADA;
}

std::shared_ptr<Enemigo> Pompa::flotar(EstadoJugador& jugador1, EstadoJugador& jugador2,
                                       unsigned char& direccionAgua, const AireNivel& aire) {
    // Only an ageing bubble can expire; an eternal one skips this.
    if (vida != VIDA_ETERNA && vida <= 0) {
        // A bubble already bursting only finishes its animation.
        if (explotando()) return nullptr;
        // Expiry: an enemy inside escapes.
        empezarExplosion();
        return liberarEnemigo(false);
    }
    if (movimiento == POMPA_PARADA) {
        // A stopped water or lightning bubble takes up its content's first column again.
        if (contenido == POMPA_RAYO || contenido == POMPA_AGUA) fotograma = 3 * contenido;
    }
    movimiento = POMPA_FLOTANDO;
    // Life drops by consumoVida on each update while floating.
    if (vida != VIDA_ETERNA) vida -= consumoVida;
    estadoAnimacion = POMPA_FLOTANTE;

    std::shared_ptr<Enemigo> liberado;
    // Player 1 is tested first; if it pops the bubble, player 2 is not tested on that update.
    if (tratarJugador(jugador1, 1, direccionAgua, liberado)) return liberado;
    if (tratarJugador(jugador2, 2, direccionAgua, liberado)) return liberado;

    seguirCorrientes(aire);

    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    // The landing points lie inside the opposite thresholds, so a wrapped bubble is not wrapped
    // straight back. For H 600 it leaves below 646.26 and lands at -42, above -46.26.
    if (aire.envolverVertical && H > 0) {
        if (destino.y > 1.0771f * H)
            destino.y = -0.07f * H;
        else if (destino.y < -0.0771f * H)
            destino.y = 1.07f * H;
    }
    // A minimised window (size 0) has no sides to keep the bubble within.
    if (W > 0 && destino.x < 0.07f * W) destino.x = 0.07f * W;
    // For a width of 800, x stays within 56 to 744.
    if (W > 0 && destino.x > 0.93f * W) destino.x = 0.93f * W;
    // Where bubbles rise for ever (the boss level), once entirely more than
    // two heights above the window nothing can bring them back: they are gone.
    if (aire.perderPorArriba && destino.y + destino.height / 2 < -2 * destino.height) perdida = true;
    return nullptr;
}

bool Pompa::tratarJugador(EstadoJugador& p, int numero, unsigned char& direccionAgua,
                          std::shared_ptr<Enemigo>& liberado) {
    // A player flagged fuera neither pops, bounces nor pushes.
    if (p.fuera) return false;
    const float x = destino.x, y = destino.y, w = destino.width, h = destino.height;
    const float bL = x - w / 2, bR = x + w / 2;
    const float px = p.rect.x, py = p.rect.y, pw = p.rect.width, ph = p.rect.height;
    const float pL = px - pw / 2, pR = px + pw / 2;
    const bool miraIzquierda = p.orientacion == DIR_IZQUIERDA;
    const float frente = miraIzquierda ? pL : pR;
    const float espalda = miraIzquierda ? pR : pL;
    const bool frenteDentro = entreAbierto(bL, frente, bR);
    const bool espaldaDentro = entreAbierto(bL, espalda, bR);
    const bool espaldaToca = entreCerrado(bL, espalda, bR) || (bL < px && px <= bR);
    // The side tests measure the bubble's height from y - w/2.
    auto ladoDentro = [&](float v) { return entreAbierto(y - w / 2, v, y + h / 2); };
    const bool ladoAlcanzado = ladoDentro(py + ph / 4) || ladoDentro(py - ph / 2);
    const float pies = py + ph / 2;

    // A falling player whose feet are within the bubble's height and who overlaps it sideways is
    // standing on it.
    const bool encima = (entreAbierto(bL, pR, bR) || (px - pw < bR && bL < pL)) &&
                        entreAbierto(y - h / 2, pies, y + h / 2) && p.cayendo;
    if (encima) {
        const bool saltoPulsado = p.saltoMantenido;
        // Landing without jump held and with no bounce pending pops the bubble. With jump held and
        // feet above the upper quarter, the player bounces and the bubble shows column 1.
        if (p.peticionRebote == 0 && !saltoPulsado) {
            liberado = reventarPor(p, numero, direccionAgua);
            return true;
        }
        if (saltoPulsado && pies < y - h / 4) {
            if (fotograma == 0) {
                fotograma = 1;
                contadorVaiven = 0;
            }
            p.peticionRebote = 1;
        }
        return false;
    }
    // The player's back or head touching the bubble pops it; only the front pushes.
    if ((espaldaDentro && ladoAlcanzado) || (entreCerrado(y - h / 2, py - ph / 2, y + h / 2) && espaldaToca)) {
        liberado = reventarPor(p, numero, direccionAgua);
        return true;
    }
    if (frenteDentro && ladoAlcanzado) {
        // Half the push step, rounded down: a pasoEmpuje of 5 moves the bubble by 2.
        const int paso = p.pasoEmpuje / 2;
        destino.x += miraIzquierda ? -paso : paso;
        if (fotograma == 0) {
            fotograma = 2;
            contadorVaiven = 0;
        }
    }
    return false;
}

// Water sends its stream the popping player's way. Lightning keeps that player's facing and passes
// to player 2 when player 2 popped it. An enemy bubble releases its enemy dying.
std::shared_ptr<Enemigo> Pompa::reventarPor(const EstadoJugador& p, int numero, unsigned char& direccionAgua) {
    empezarExplosion();
    reventadaPor = numero;
    if (contenido == POMPA_AGUA) {
        direccionAgua = static_cast<unsigned char>(p.orientacion);
        return nullptr;
    }
    if (contenido == POMPA_RAYO) {
        orientacionReventador = p.orientacion;
        if (numero == 2) deJugador1 = false;
        return nullptr;
    }
    return liberarEnemigo(true);
}

// Reached by a chain: burst now, on behalf of whoever started it.
std::shared_ptr<Enemigo> Pompa::reventadaEnCadena(const EstadoJugador& jugador1, const EstadoJugador& jugador2,
                                                  unsigned char& direccionAgua) {
    // Already bursting: clearing reventadaPor sends the next update back to flotar, which only
    // lets the burst finish.
    if (explotando()) {
        reventadaPor = 0;
        return nullptr;
    }
    empezarExplosion();
    if (contenido == POMPA_AGUA) {
        // A chain-burst water bubble always takes player 1's facing.
        direccionAgua = static_cast<unsigned char>(jugador1.orientacion);
        return nullptr;
    }
    if (contenido == POMPA_RAYO) {
        // A chain-burst lightning bubble faces the way its owner faces.
        orientacionReventador = deJugador1 ? jugador1.orientacion : jugador2.orientacion;
        return nullptr;
    }
    return liberarEnemigo(true);
}

// Unlike empezarExplosion this keeps the current column, so the burst starts wherever the bubble
// was.
void Pompa::reventar() {
    estadoAnimacion = POMPA_EXPLOTANDO;
    vida = -1;
}

// The enemy takes the bubble's rectangle and base window size so it rescales from the same base.
// An expiry releases it alive and angry, a pop releases it dying with a death jump. The bubble
// keeps its own reference.
std::shared_ptr<Enemigo> Pompa::liberarEnemigo(bool muerto) {
    if (!tieneEnemigo()) return nullptr;
    Enemigo& e = *enemigo;
    e.destino = destino;
    e.quitar = false;
    e.enAire = true;
    e.enfadado = true;
    e.muriendo = muerto;
    if (muerto) e.saltoMuerte = true;
    e.ultimoAncho = ultimoAncho;
    e.ultimoAlto = ultimoAlto;
    return enemigo;
}

void Pompa::animar() {
    ++contadorTick;
    // With divisorTick 10 the animation advances every 6th update; zero or less advances it every
    // update.
    const int periodo = divisorTick > 0 ? 60 / divisorTick : 1;
    if (contadorTick < periodo) return;
    contadorTick = 0;
    if (estadoAnimacion == POMPA_CRECIENDO) {
        // Grown: loops its last two columns while it travels.
        if (++fotograma >= fotogramasCrecer) fotograma = 5;
    } else if (estadoAnimacion == POMPA_EXPLOTANDO) {
        // A bubble burst by the end of a level starts from whatever column it
        // showed, so the end is reached, not met exactly.
        if (++fotograma >= fotogramasExplotar) {
            fotograma = 0;
            // Marks the bubble as finished once its burst has played.
            terminada = true;
        }
    } else if (contenido < 1) {
        // A bounce or a push shows its column for a while.
        if ((fotograma == 1 || fotograma == 2) && contadorVaiven >= 0 && contadorVaiven < duracionVaiven) {
            ++contadorVaiven;
        } else {
            contadorVaiven = -1;
            fotograma = 0;
        }
    } else {
        // Contents above zero cycle their own three columns: contenido 4 loops 12, 13, 14.
        const int primera = 3 * contenido;
        ++fotograma;
        if (fotograma < primera || fotograma > primera + 2) fotograma = primera;
    }
}

// Age picks a lower sheet row. With vidaInicial 600, a life of 300 gives desfaseMitad, 150 gives
// desfaseCuarto, and a burst bubble (life 0 or less) gives none.
int Pompa::desfaseEdad() const {
    if (vida <= 0) return 0;
    if (vida <= vidaInicial / 4) return desfaseCuarto;
    if (vida <= vidaInicial / 2) return desfaseMitad;
    return 0;
}

void Pompa::elegirFotograma() {
    int columna = fotograma;
    if (estadoAnimacion == POMPA_FLOTANTE && contenido == POMPA_VACIA && fotograma == 0)
        columna = COLUMNAS_BALANCEO[relojBalanceo / FRAMES_BALANCEO];
    // The sway clock advances every drawn frame, even while the sway is not shown.
    relojBalanceo = (relojBalanceo + 1) % (4 * FRAMES_BALANCEO);
    origen = {static_cast<float>(anchoFotograma * columna),
              static_cast<float>(altoFotograma * (estadoAnimacion + desfaseEdad())),
              static_cast<float>(anchoFotograma), static_cast<float>(altoFotograma)};
    // A stopped bubble starts floating from the still column; one that burst
    // as it was blown stays stopped and must run its burst to the end, or it
    // would never be removed.
    if (movimiento == POMPA_PARADA && !explotando()) fotograma = 0;
}

// The pivot puts destino's centre at the bubble's position, drawn unrotated.
void Pompa::dibujar() const { DrawTexturePro(textura, origen, destino, pivote, 0, WHITE); }
