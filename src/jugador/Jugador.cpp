#include "jugador/Jugador.h"

#include <cmath>
#include <memory>

#include "comun/AreaJuego.h"
#include "comun/Diagnostico.h"
#include "comun/Geometria.h"
#include "comun/Recursos.h"
#include "comun/Reescalado.h"
#include "comun/Sonido.h"
#include "enemigos/Enemigo.h"
#include "nivel/MarcoNivel.h"
#include "pompas/AspectoJugador.h"
#include "pompas/GestorPompas.h"
#include "pompas/Pompa.h"

namespace {

const char* const RUTA_SONIDO_ESCUPIR = "resources/music/sonido_escupir.mp3";
const char* const RUTA_SONIDO_SALTO = "resources/music/sonido_salto.mp3";
const char* const RUTA_SONIDO_FRUTA = "resources/music/sonido_comer_fruta.mp3";

// What tells the two players apart besides their skins, one row each.
struct FilaJugador {
    TeclasJugador teclasFabrica;  // the configured ones replace them
    Rectangle aparicion;          // near a bottom corner, in the 800 × 450 window
};
const FilaJugador FILAS_JUGADOR[2] = {
    {{KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_SPACE}, {100, 400, 32, 32}},
    {{KEY_A, KEY_D, KEY_W, KEY_S}, {700, 400, 32, 32}},
};
constexpr float ANCHO_DISENO = 800;
constexpr float ALTO_DISENO = 450;

// Below 1.05 H the player re-enters at the top; above -0.05 H it goes to the bottom.
constexpr float LIMITE_ABAJO = 1.05f;
constexpr float REENTRADA_ARRIBA = -0.025f;
constexpr float LIMITE_ARRIBA = -0.05f;
constexpr float REENTRADA_ABAJO = 1.025f;
constexpr int GRACIA_AGUA = 5;

// During the entry flight the columns loop back to 12 here.
constexpr int BUCLE_VUELO = 12;

// After a respawn the player blinks, unharmed, for three seconds.
constexpr int PARPADEO_REAPARICION = 180;
// Frames of immunity after each round of the stun animation.
constexpr int INMUNIDAD_ATURDIDO = 90;
// In the boss level the next blow is allowed from this column of the blow.
constexpr int COLUMNA_DISPARO_JEFE = 9;
// A lightning bubble, blown in the boss level: its picture starts at frame 18.
constexpr int FOTOGRAMA_POMPA_RAYO = 18;

// Frames of a one-shot animation step.
int intervaloTick(int fotogramasPorSegundo, int divisorTick) {
    const int d = divisorTick > 0 ? divisorTick : 1;
    const int n = fotogramasPorSegundo / d;
    return n > 0 ? n : 1;
}

// One of the player's left edge, right edge or centre lies over the block.
bool sobreBloque(const Bloque& p, float x, float w) {
    return entreAbierto(p.izquierda, x + w / 2, p.derecha) || entreAbierto(p.izquierda, x - w / 2, p.derecha) ||
           entreAbierto(p.izquierda, x, p.derecha);
}

}  // namespace

Jugador::Jugador(float escala_, float impulsoInicial, float pasoInicial, int fotogramasPorSegundo_,
                 Rectangle rect, GestorPompas* mundo_, bool esJugador1_)
    : escala(escala_), esJugador1(esJugador1_), mundo(mundo_), fotogramasPorSegundo(fotogramasPorSegundo_) {
    const FilaJugador& fila = FILAS_JUGADOR[indice()];
    for (int i = 0; i < NIVEL_JEFE; ++i) vidaPompaPorNivel[i] = datosNivel(i + 1).vidaPompaJugador;
    for (int k = 0; k < 2; ++k) {
        const AspectoJugador& aspecto = aspectoJugador(k == 1, esJugador1);
        hojas[k] = Recursos::textura(aspecto.hoja);
        pompas[k] = Recursos::textura(aspecto.pompa);
    }
    sonidoEscupir = Recursos::sonido(RUTA_SONIDO_ESCUPIR);
    sonidoSalto = Recursos::sonido(RUTA_SONIDO_SALTO);
    sonidoComerFruta = Recursos::sonido(RUTA_SONIDO_FRUTA);

    impulsoSalto = impulsoInicial;
    pasoAndar = pasoInicial;
    origen = {0, 0, static_cast<float>(anchoFotograma), static_cast<float>(altoFotograma)};
    pivote = {rect.width / 2, rect.height / 2};

    teclas = fila.teclasFabrica;

    // The spawn point keeps its distance to the nearer bottom corner of the
    // window it is built in.
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const Rectangle& a = fila.aparicion;
    const float x = a.x < ANCHO_DISENO / 2 ? a.x : W - (ANCHO_DISENO - a.x);
    aparicion = {x, H - (ALTO_DISENO - a.y), a.width, a.height};

    Diagnostico::fotogramaJugador(anchoFotograma, altoFotograma);

    destino = rect;
    rectInicial = rect;
    ultimoAlto = altoJuego();
    ultimoAncho = anchoJuego();
}

void Jugador::reiniciarAparicion() { aparicion = FILAS_JUGADOR[indice()].aparicion; }

EstadoJugador* Jugador::estado() const {
    if (mundo == nullptr) return nullptr;
    return esJugador1 ? &mundo->estadoJ1 : &mundo->estadoJ2;
}

bool Jugador::duplicado() const { return std::fabs(origen.width) > static_cast<float>(anchoFotograma); }

void Jugador::tomarIntencion(const Intencion& nueva) {
    intencion = nueva;
    if (EstadoJugador* e = estado()) e->saltoMantenido = intencion.saltoMantenido;
}

void Jugador::sonar(const Sound& s) const {
    if (!silenciarEfectos) ::sonar(s);
}

// ---- The frame ----

void Jugador::actualizar() {
    parpadear();
    reescalar();
    derivarValores();
    if (graciaAgua > 0) --graciaAgua;
    envolverVertical();
    if (controladoPorIA && !companeroListo && entrada == 0) {
        const ObjetivoIA objetivo = elegirObjetivoIA();
        decidirIA(objetivo.rect, objetivo.tipo);
    }
    if (entrada > 0 && !muerteTerminada) {
        volar();
        return;
    }
    if (muerteTerminada) {
        reaparecer();
        return;
    }
    if (entrada == 0) jugar();
    relojAnimacion();
}

// Out of the game for good when no spare life is left: from then on the world
// sees no player here, as in a game this player never joined, so enemies and
// the hurry-up chaser go after whoever still plays and the hurry clock runs.
void Jugador::reaparecer() {
    if (vidas <= 0) {
        if (EstadoJugador* e = estado()) *e = EstadoJugador{};
        return;
    }
    --vidas;
    muerto = muerteTerminada = false;
    enAire = cayendo = true;
    disparando = false;
    animacion = ANIM_QUIETO;
    invulnerable = true;
    aturdido = false;
    inmunidadAturdido = 0;
    parpadeo = PARPADEO_REAPARICION;
    destino.x = aparicion.x;
    destino.y = aparicion.y;
    if (controladoPorIA) saltoIA = 0;
}

// After a respawn the player blinks with a 10-frame period and cannot be killed.
void Jugador::parpadear() {
    if (parpadeo < 1) {
        invulnerable = false;
        visible = true;
        return;
    }
    --parpadeo;
    if (parpadeo % 10 == 0) visible = !visible;
}

// The double-size sprite of the flight is put back to normal size around the
// rescale and doubled again afterwards, so it keeps its double size whatever
// the window does.
void Jugador::reescalar() {
    const Reescalado r = reescaladoVentana(ultimoAncho, ultimoAlto);
    if (r.alto) {
        const bool doble = duplicado();
        if (doble) deshacerDuplicado();
        reescalarAlto(destino, pivote, static_cast<float>(r.nuevoAlto), r.razonAlto);
        alturaSalto *= r.razonAlto;
        aparicion.y *= r.razonAlto;
        if (doble) {
            destino.width *= 2;
            destino.height *= 2;
            const int resto = entradaDuracion - entradaContador;
            const float objetivo = aparicion.y - aparicion.y * 0.05f;
            if (resto > 0) entradaPasoY = (static_cast<double>(objetivo) - destino.y) / resto;
        }
        ultimoAlto = r.nuevoAlto;
    }
    if (r.ancho) {
        const bool doble = duplicado();
        if (doble) deshacerDuplicado();
        reescalarAncho(destino, pivote, static_cast<float>(r.nuevoAncho), r.razonAncho);
        aparicion.x *= r.razonAncho;
        if (doble) {
            destino.width *= 2;
            destino.height *= 2;
            const int resto = entradaDuracion - entradaContador;
            if (resto > 0) entradaPasoX = (static_cast<double>(aparicion.x) - destino.x) / resto;
        }
        ultimoAncho = r.nuevoAncho;
    }
}

// Every distance follows the sprite's size, so the physics scale with the window.
void Jugador::derivarValores() {
    pasoAndar = destino.width * 0.0625f;
    impulsoSalto = destino.height / 7.5f;
    gravedad = impulsoSalto / 40;
}

// A player that falls out at the bottom re-enters at the top; one pushed out
// at the top goes to just below the bottom edge.
void Jugador::envolverVertical() {
    const float H = static_cast<float>(altoJuego());
    if (H <= 0) return;  // a minimised window has no edges to wrap at
    if (destino.y > LIMITE_ABAJO * H) {
        destino.y = REENTRADA_ARRIBA * H;
        enAire = cayendo = true;
        enAgua = false;
        graciaAgua = GRACIA_AGUA;
    } else if (destino.y < LIMITE_ARRIBA * H) {
        destino.y = REENTRADA_ABAJO * H;
    }
}

// ---- Entry flight ----

void Jugador::duplicar() {
    destino.width *= 2;
    destino.height *= 2;
    origen.width *= 2;
    origen.height *= 2;
}

// Halves the drawn size, keeping the visible sprite where it is (the pivot
// stays at half the normal size).
void Jugador::deshacerDuplicado() {
    destino.height /= 2;
    destino.width /= 2;
    destino.x += destino.width / 2;
    destino.y += destino.height / 2;
}

// The player glides inside a bubble, at double size, from wherever it is to its
// spawn point. A flight restarted while one is under way (player 2 joining
// before a level change) keeps the size it has instead of doubling again.
void Jugador::volar() {
    if (entrada == 2) {
        direccionPedida = DIR_QUIETO;
        velocidadSubida = 0;
        enAire = cayendo = true;
        tamanoNormal = false;
        if (orientacion == DIR_DERECHA) {
            origen.width = -origen.width;
            orientacion = direccionPedida = DIR_IZQUIERDA;
        }
        if (!duplicado()) duplicar();
        entrada = 1;
        animacion = ANIM_APARECER;
        columna = 6;
        if (entradaDuracion > 0) {
            entradaPasoX = (static_cast<double>(aparicion.x) - destino.x) / entradaDuracion;
            entradaPasoY = (static_cast<double>(aparicion.y) - destino.y) / entradaDuracion;
        }
    }
    destino.x = static_cast<float>(destino.x + entradaPasoX);
    destino.y = static_cast<float>(destino.y + entradaPasoY);
    if (++contadorTick >= intervaloTick(fotogramasPorSegundo, divisorTick)) {
        contadorTick = 0;
        if (++columna >= finAparecer + 4) columna = BUCLE_VUELO;
    }
    if (++entradaContador >= entradaDuracion) entrada = -1;
}

// The bubble has opened: back to normal size, falling from the spawn point.
void Jugador::terminarAparicion() {
    if (duplicado()) deshacerDuplicado();
    origen.width = static_cast<float>(anchoFotograma);
    origen.height = static_cast<float>(altoFotograma);
    tamanoNormal = true;
    animacion = ANIM_QUIETO;
    columna = 0;
    // Player 1 lands facing right, into the level.
    if (esJugador1 && orientacion == DIR_IZQUIERDA) {
        direccionPedida = DIR_DERECHA;
        orientacion = DIR_IZQUIERDA;
        modoAereo = 2;
        ultimaDireccion = 2;
    }
    enAire = cayendo = true;
    disparando = false;
    entrada = 0;
    entradaContador = 0;
}

// ---- Animation ----

void Jugador::relojAnimacion() {
    if (++contadorTick < intervaloTick(fotogramasPorSegundo, divisorTick)) return;
    contadorTick = 0;
    switch (animacion) {
        case ANIM_QUIETO:
        case ANIM_ANDAR:
        case ANIM_SALTAR:
        case ANIM_CAER: {
            const int cuadros[4] = {fotogramasQuieto, fotogramasAndar, fotogramasSaltar, fotogramasCaer};
            const int n = cuadros[animacion];
            columna = n > 0 ? (columna + 1) % n : 0;
            break;
        }
        case ANIM_ESCUPIR:
            ++columna;
            // In the boss level the next blow is allowed before the animation ends.
            if (rondaJefe && columna == COLUMNA_DISPARO_JEFE) disparoLiberado = true;
            if (columna >= finEscupir + 6) {
                disparando = false;
                animacion = ANIM_QUIETO;
                columna = 0;
            }
            break;
        case ANIM_MORIR:
            if (++columna >= finMorir + 6) {
                columna = 6;
                muerteTerminada = true;
            }
            break;
        case ANIM_APARECER:
            if (++columna >= finAparecer + 6) terminarAparicion();
            break;
        case ANIM_ATURDIDO:
            // Columns 6 and 7, four times over, each round leaving immunity behind.
            if (++columna > 7) {
                inmunidadAturdido = INMUNIDAD_ATURDIDO;
                if (vueltasAturdido < maxVueltasAturdido) {
                    columna = 6;
                    ++vueltasAturdido;
                } else {
                    columna = 0;
                    vueltasAturdido = 0;
                    animacion = ANIM_QUIETO;
                    aturdido = false;
                }
            }
            break;
        default:
            break;
    }
}

void Jugador::elegirFotograma() {
    const float af = static_cast<float>(anchoFotograma);
    // The flight's frames are two columns wide, starting at column 6.
    if (origen.width > af)
        origen.x = 2 * af * (columna - 6) + 6 * af;
    else
        origen.x = af * columna;
    // The unmirrored sheet faces left; idle keeps the current facing.
    if ((direccionPedida == DIR_IZQUIERDA && orientacion == DIR_DERECHA) ||
        (direccionPedida == DIR_DERECHA && orientacion == DIR_IZQUIERDA)) {
        origen.width = -origen.width;
        orientacion = direccionPedida;
    }
    const int fila = animacion == ANIM_ATURDIDO ? ANIM_MORIR : animacion;
    origen.y = static_cast<float>((fila % (filasHoja > 0 ? filasHoja : 1)) * altoFotograma);
}

void Jugador::dibujar() const {
    if (visible) DrawTexturePro(hojas[piel()], origen, destino, pivote, 0, WHITE);
}

// ---- Play ----

void Jugador::jugar() {
    pasoEsteFrame = 0;
    comprobarAturdido();
    rebotar();
    if (enAire) dirigirEnAire();
    // A frame with a blow has no walking.
    if (!soplar()) andar();
    if (!saltar()) moverVertical();
    tocarEnemigos();
    recogerFrutas();
    publicar();
}

void Jugador::moverX(float paso) {
    destino.x += paso;
    pasoEsteFrame = paso;
}

// A lightning bolt marks the player hit; it is stunned unless still immune
// from the last stun or in the boss level. The mark is used up either way.
void Jugador::comprobarAturdido() {
    EstadoJugador* e = estado();
    if (e != nullptr && e->alcanzado && !aturdido && !muerto) {
        if (inmunidadAturdido < 1 && !rondaJefe) {
            aturdido = true;
            animacion = ANIM_ATURDIDO;
            columna = 6;
        }
        e->alcanzado = false;
    }
    if (inmunidadAturdido > 0) --inmunidadAturdido;
}

// A bubble starts centred on the player, at its size, and flies the way it
// faces; its speed and reach follow the window's width. In the boss level it
// carries lightning.
bool Jugador::soplar() {
    const bool pulsado = intencion.soplar;
    if (!pulsado || muerto || aturdido || (disparando && !disparoLiberado)) return false;
    disparando = true;
    disparoLiberado = false;
    animacion = ANIM_ESCUPIR;
    columna = 6;
    const float k = static_cast<float>(ultimoAncho) / static_cast<float>(anchoReferencia > 0 ? anchoReferencia : 800);
    float velocidad = static_cast<float>(multVelocidadPompa) * velocidadPompa * k;
    if (orientacion == DIR_IZQUIERDA) velocidad = -velocidad;
    const float distancia = static_cast<float>(multDistanciaPompa) * distanciaPompa * k;
    const int indiceNivel = nivel >= 0 && nivel < NIVEL_JEFE ? nivel : 0;
    Pompa pompa(pompas[piel()], destino, velocidad, distancia,
                vidaPompaPorNivel[indiceNivel], true);
    if (rondaJefe) {
        pompa.contenido = POMPA_RAYO;
        pompa.fotograma = FOTOGRAMA_POMPA_RAYO;
        pompa.vida = VIDA_ETERNA;
    }
    if (mundo != nullptr) mundo->pompas.push_back(std::make_shared<Pompa>(pompa));
    sonar(sonidoEscupir);
    return true;
}

// Touching a live enemy kills the player, unless it is the defeated boss,
// which the touch finishes off for points.
void Jugador::tocarEnemigos() {
    if (mundo == nullptr) return;
    const float x = destino.x, y = destino.y, w = destino.width, h = destino.height;
    const float pt = y - h / 2, pb = y + h / 2;
    const float pl = x - w / 2 + w / 8, pr = x + w / 2 - w / 8;
    for (const std::shared_ptr<Enemigo>& ptr : mundo->enemigos) {
        if (muerto || invulnerable) return;
        if (!ptr) continue;
        Enemigo& e = *ptr;
        if (e.quitar || e.muriendo || e.atrapadoPorAgua || (controladoPorIA && e.enAgua)) continue;
        const float el = e.destino.x - e.destino.width / 2, er = e.destino.x + e.destino.width / 2;
        const float m = e.destino.width / 16;
        const bool horizontal = entreCerrado(pl, el, pr) || entreCerrado(pl, er, pr) ||
                                (e.cubreFranjas() && x + w / 2 <= er - m && el - m <= x - w / 2);
        if (!e.alcanzaFranjaVertical(pt, pb) || !horizontal) continue;
        if (e.tocadoPorJugador(*mundo, esJugador1)) {
            muerto = true;
            aturdido = false;
            animacion = ANIM_MORIR;
        }
    }
}

void Jugador::recogerFrutas() {
    if (mundo == nullptr || muerto) return;
    if (mundo->recogerFrutas(esJugador1, destino) > 0) sonar(sonidoComerFruta);
}

// What bubbles, enemies and bolts know of this player this frame.
void Jugador::publicar() {
    EstadoJugador* e = estado();
    if (e == nullptr) return;
    e->rect = destino;
    e->cayendo = cayendo;
    e->orientacion = orientacion;
    e->fuera = muerto;
    e->pasoEmpuje = static_cast<int>(std::fabs(pasoEsteFrame));
    e->aturdido = aturdido;
    e->inmunidad = inmunidadAturdido;
    e->rondaJefe = rondaJefe;
}

// A bubble the player bounces on asks for a full new jump, also in mid-air.
void Jugador::rebotar() {
    EstadoJugador* e = estado();
    if (e == nullptr || e->peticionRebote <= 0) return;
    e->peticionRebote = 0;
    if (aturdido) return;
    modoAereo = 0;
    if (!disparando) animacion = ANIM_SALTAR;
    enAire = true;
    cayendo = false;
    destino.y -= impulsoSalto;
    alturaSubida = impulsoSalto;
    velocidadSubida = impulsoSalto - gravedad;
    sonar(sonidoSalto);
}

// A jump taken while walking carries the walking speed through the rise; the
// opposite key brakes the drift to a third but cannot reverse it until the
// player sinks below its take-off height, where it steers freely at half speed.
void Jugador::dirigirEnAire() {
    const float s = pasoAndar;
    const bool izq = intencion.izquierda;
    const bool der = intencion.derecha;
    if (alturaSubida <= 0 || modoAereo == 0) {
        if (izq) {
            moverX(-s / 2);
            direccionPedida = DIR_IZQUIERDA;
        } else if (der) {
            moverX(s / 2);
            direccionPedida = DIR_DERECHA;
        }
    } else if (modoAereo == 1) {
        if (der) {
            moverX(-s / 3);
            ultimaDireccion = 2;
            direccionPedida = DIR_DERECHA;
        } else if (izq) {
            moverX(-s);
            ultimaDireccion = 1;
            direccionPedida = DIR_IZQUIERDA;
        } else {
            moverX(ultimaDireccion == 1 ? -s : -s / 3);
        }
    } else {
        if (izq) {
            moverX(s / 3);
            ultimaDireccion = 1;
            direccionPedida = DIR_IZQUIERDA;
        } else if (der) {
            moverX(s);
            ultimaDireccion = 2;
            direccionPedida = DIR_DERECHA;
        } else {
            moverX(ultimaDireccion == 2 ? s : s / 3);
        }
    }
}

void Jugador::andar() {
    if (enAire || aturdido) return;
    const float s = pasoAndar;
    if (intencion.izquierda && !muerto) {
        if (!disparando) animacion = ANIM_ANDAR;
        direccionPedida = DIR_IZQUIERDA;
        if (!enAgua) moverX(-s);
        modoAereo = 1;
        ultimaDireccion = 1;
    } else if (intencion.derecha && !muerto) {
        if (!disparando) animacion = ANIM_ANDAR;
        direccionPedida = DIR_DERECHA;
        if (!enAgua) moverX(s);
        modoAereo = 2;
        ultimaDireccion = 2;
    } else {
        modoAereo = 0;
        direccionPedida = DIR_QUIETO;
        if (!disparando && !muerto) animacion = ANIM_QUIETO;
        return;
    }
    comprobarSuelo();
}

// Walking off the platform stood on starts a fall. Standing still never does.
void Jugador::comprobarSuelo() {
    if (entrada != 0) return;
    const Bloque& p = plataformaActual;
    const float pies = destino.y + destino.height / 2;
    const bool apoyado =
        pies < p.abajo && p.arriba < pies + 1 && sobreBloque(p, destino.x, destino.width);
    if (!apoyado) enAire = cayendo = true;
}

bool Jugador::saltar() {
    if (!intencion.saltar || enAire || muerto || aturdido) return false;
    if (!disparando) animacion = ANIM_SALTAR;
    enAire = true;
    if (enAgua) {
        enAgua = false;
        graciaAgua = GRACIA_AGUA;
    }
    destino.y -= impulsoSalto;
    alturaSubida += impulsoSalto;
    velocidadSubida = impulsoSalto - gravedad;
    sonar(sonidoSalto);
    return true;
}

// The rise slows by the gravity each frame; the descent back to the take-off
// height mirrors it; below that the player falls at half the jump impulse.
void Jugador::moverVertical() {
    if (!enAire) return;
    const bool puedeAnimar = !disparando && !muerto && !aturdido;
    const float v = velocidadSubida;
    const bool subiendo = v > 0 && !cayendo;
    if (subiendo || !cayendo || alturaSubida > 0) {
        if (puedeAnimar) animacion = subiendo ? ANIM_SALTAR : ANIM_CAER;
        if (!subiendo) cayendo = true;
        alturaSubida += v;
        destino.y -= v;
        velocidadSubida = v - gravedad;
        return;
    }
    if (puedeAnimar) animacion = ANIM_CAER;
    destino.y += impulsoSalto / 2;
    alturaSubida -= impulsoSalto / 2;
}

// ---- Collisions ----

void Jugador::colisionarPlataforma(Bloque& p) {
    if (entrada != 0) return;
    if (enAgua) {
        enAire = false;
        cayendo = true;
        saltoIA = 0;
        return;
    }
    const double x = destino.x, y = destino.y, w = destino.width, h = destino.height;
    const double pies = y + 0.49 * h;
    const double derecha = x + w / 2, izquierda = x - w / 2;
    const double puntos[9][2] = {
        {derecha, pies},        {derecha, y + h / 4},   {derecha, y - h / 4},
        {derecha, y - h / 2.1}, {izquierda, y - h / 2.1}, {izquierda, y - h / 4},
        {izquierda, y + h / 4}, {izquierda, pies},      {x, pies},
    };
    bool toca = false;
    for (const auto& punto : puntos) {
        if (p.contiene(punto[0], punto[1])) {
            toca = true;
            break;
        }
    }
    int& lado = p.ladoContacto[indice()];
    if (toca) {
        switch (lado) {
            case LADO_DERECHA:  // the block is at the player's right: stop against its left side
                destino.x = static_cast<float>(p.izquierda - w / 2);
                if (!esJugador1) {
                    origen.width = std::fabs(origen.width);
                    rumboIA = 0;
                    orientacion = DIR_IZQUIERDA;
                }
                break;
            case LADO_IZQUIERDA:
                destino.x = static_cast<float>(p.derecha + w / 2);
                if (!esJugador1) {
                    origen.width = -std::fabs(origen.width);
                    rumboIA = 1;
                    orientacion = DIR_DERECHA;
                }
                break;
            case LADO_ABAJO:  // landing
                enAire = cayendo = false;
                saltoIA = 0;
                alturaSubida = 0;
                destino.y = static_cast<float>(p.arriba - h / 2);
                plataformaActual = p;
                break;
            default:  // platforms are passed through from below
                break;
        }
    } else {
        const double arriba = y - h / 2.1;
        const bool alLado = entreAbierto(p.arriba, arriba, p.abajo) || entreAbierto(p.arriba, pies, p.abajo);
        const double sondaDerecha = derecha + w / 6, sondaIzquierda = izquierda - w / 6;
        if (alLado && entreAbierto(p.izquierda, sondaDerecha, p.derecha))
            lado = LADO_DERECHA;
        else if (alLado && entreAbierto(p.izquierda, sondaIzquierda, p.derecha))
            lado = LADO_IZQUIERDA;
        else if (entreAbierto(p.arriba, y + h / 2 + h / 6, p.abajo) && sobreBloque(p, destino.x, destino.width))
            lado = LADO_ABAJO;
        else
            lado = LADO_ARRIBA;
    }
    // Probes for the computer player; its decision clears them.
    const double sondaArriba = y - alturaSalto;
    if (sondaArriba < p.abajo && sondaArriba + 60 > p.arriba && entreAbierto(p.izquierda, x, p.derecha))
        sensorArriba = true;
    if (p.contiene(x - 0.75 * w, y + 0.75 * h)) sensorSueloIzquierda = true;
    if (p.contiene(x + 0.75 * w, y + 0.75 * h)) sensorSueloDerecha = true;
}

void Jugador::limitarParedes(const MarcoNivel& marco) {
    if (entrada != 0) return;
    const float R = marco.paredDerecha;
    const float L = marco.anchoPared;
    const float w = destino.width;
    if (R < destino.x + w / 2) {
        destino.x = R - w / 2;
        origen.width = std::fabs(origen.width);
        rumboIA = 0;
        orientacion = DIR_IZQUIERDA;
    } else if (L > destino.x - w / 2) {
        destino.x = L + w / 2;
        origen.width = -std::fabs(origen.width);
        rumboIA = 1;
        orientacion = DIR_DERECHA;
    }
}
