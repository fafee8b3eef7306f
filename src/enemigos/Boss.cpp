#include "enemigos/Boss.h"

#include <algorithm>
#include <iterator>

#include "comun/AreaJuego.h"
#include "comun/Reescalado.h"
#include "comun/Reloj.h"
#include "enemigos/Botellas.h"
#include "enemigos/DibujoCelda.h"
#include "frutas/Frutas.h"
#include "pompas/GestorPompas.h"  // up a floor: the world an enemy acts in and adds to

namespace {

// In the order of Boss::Animacion.
const Tira TIRAS[] = {
    {"resources/boss/walkUp.png", 2}, {"resources/boss/walkDown.png", 2}, {"resources/boss/dead.png", 4},
    {"resources/boss/angry.png", 2},  {"resources/boss/trapped.png", 2},
};

// The fan, in throwing order: vertical and horizontal steps of each bottle,
// from flat across to straight down.
struct Lanzamiento {
    float pasoY;
    float pasoX;
};
constexpr Lanzamiento ABANICO[] = {{0, 4}, {0.5f, 3.5f}, {1, 3}, {2, 2}, {3, 0}};

constexpr double AUMENTO_ENFADO = 0.3;  // an angry boss adds this share of its step
constexpr float MARGEN_ENVOLVER = 50;

}  // namespace

Boss::Boss(const Nacimiento& n) {
    cargarTiras(TIRAS);
    iniciar(n.escala, n.alturaSalto, n.pasoY, n.pasoX);
    anchoFotograma = altoFotograma = TAMANO;
    origen = {0, 0, TAMANO, TAMANO};
    anchoOrigen = TAMANO;
    pivote = {n.escala * TAMANO / 2, n.escala * TAMANO / 2};
    destino = n.aparicion;
    entrada = 2;
    ritmo = n.fotogramasPorSegundo;
    fotogramasPorSegundo = static_cast<int>(n.fotogramasPorSegundo);
    tipo = TIPO_JEFE;
    enAire = true;
    mundo = n.mundo;
}

std::shared_ptr<Boss> crearJefe(GestorPompas& mundo) {
    auto jefe = std::make_shared<Boss>(Nacimiento{2.0f, 80.0f, 2.0f, 2.0f, 60.0f, {400, 100, 128, 128}, &mundo});
    jefe->ultimoAncho = 799;
    jefe->ultimoAlto = 449;
    return jefe;
}

// The boss pays no attention to the players.
void Boss::actualizar(const Rectangle&, const Rectangle&) {
    pasoEstado();
    if (tocaLanzar() && !derrotado && !atrapadoJefe) lanzarBotellas();
    moverJefe();
    animar();
}

bool Boss::tocaLanzar() const {
    return sinBotellas || milisegundos() - ultimaBotella > intervaloSegundos * 1000LL;
}

void Boss::pasoEstado() {
    if (vida <= 0) {
        sinVida = true;
        if (enfadado) derrotado = true;
    }
    if (golpeado && !sinVida && !derrotado && !atrapadoJefe) {
        // The hit flashes the dead image for this one frame.
        golpeado = false;
        animacion = GOLPE;
    } else if (atrapadoJefe && milisegundos() - inicioAtrapado > intervaloSegundos * 1000LL) {
        // Escapes angry, with the hit points the trap restored.
        atrapadoJefe = false;
        muriendo = false;
        enfadado = true;
        animacion = ENFADO;
    } else if (!sinVida) {
        if (!enfadado && !atrapadoJefe) animacion = haciaArriba == 1 ? SUBIR : BAJAR;
    } else if (derrotado) {
        animacion = tocado ? GOLPE : ATRAPADO;
    } else if (!enfadado && !atrapadoJefe) {
        // Out of hit points the first time: trapped and harmless for a while.
        animacion = ATRAPADO;
        muriendo = true;
        vida = VIDA_INICIAL;
        atrapadoJefe = true;
        inicioAtrapado = milisegundos();
    }
}

void Boss::moverJefe() {
    reescalarJefe();
    // Below the design size a whole multiple would be 0 and the boss would
    // stand still for ever, never falling out to end the game.
    escalaX = std::max(1, static_cast<int>(destino.width / TAMANO));
    escalaY = std::max(1, static_cast<int>(destino.height / TAMANO));
    if (entrada > 0)
        deslizarEntrada();
    else if (derrotado || atrapadoJefe)
        irAlCentro();
    else
        rebotar();
}

// Four ordinary enemy heights and widths; the position follows the window.
void Boss::reescalarJefe() {
    // A minimised window (size 0) leaves everything as it was.
    const Reescalado r = reescaladoVentana(ultimoAncho, ultimoAlto);
    if (r.alto) {
        reescalarAlto(destino, pivote, static_cast<float>(r.nuevoAlto), r.razonAlto, 4);
        alturaSalto *= r.razonAlto;
        ultimoAlto = r.nuevoAlto;
    }
    if (r.ancho) {
        reescalarAncho(destino, pivote, static_cast<float>(r.nuevoAncho), r.razonAncho, 4);
        ultimoAncho = r.nuevoAncho;
    }
}

// From the top centre to where it was built, in 180 frames; the start point
// is in window pixels whatever the window's size.
void Boss::deslizarEntrada() {
    if (entrada == 2) {
        entradaPasoX = (destino.x - rectEntrada.x) / static_cast<float>(entradaDuracion);
        entradaPasoY = (destino.y - rectEntrada.y) / static_cast<float>(entradaDuracion);
        destino.x = rectEntrada.x;
        destino.y = rectEntrada.y;
        entrada = 1;
    }
    entradaContador += 1;
    destino.x = static_cast<float>(destino.x + entradaPasoX);
    destino.y = static_cast<float>(destino.y + entradaPasoY);
    if (entradaContador >= entradaDuracion) entrada = 0;
}

// Trapped or defeated it drifts to a band in the middle of the level; the
// band's height is a share of the window's width. Touched, it falls out.
void Boss::irAlCentro() {
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    if (tocado) {
        destino.y += escalaY * pasoY;
        if (destino.y > 1.1f * destino.height + H) quitar = true;
        return;
    }
    if (destino.x < 0.49f * W)
        destino.x += escalaX * pasoX;
    else if (destino.x > 0.51f * W)
        destino.x -= escalaX * pasoX;
    if (destino.y < 0.2f * W)
        destino.y += escalaY * pasoY;
    else if (destino.y > 0.24f * W)
        destino.y -= escalaY * pasoY;
}

void Boss::rebotar() {
    if (enfadado) animacion = ENFADO;
    const double e = enfadado ? 1.0 : 0.0;
    const double pasoH = static_cast<double>(pasoX) * escalaX + AUMENTO_ENFADO * pasoX * e;
    const double pasoV = static_cast<double>(pasoY) * escalaY + AUMENTO_ENFADO * pasoY * e;
    const int lado = haciaDerecha == 1 ? 1 : -1;
    destino.x = static_cast<float>(destino.x + lado * pasoH);
    mirarHacia(lado);
    destino.y = static_cast<float>(haciaArriba == 1 ? destino.y - pasoV : destino.y + pasoV);
    const float H = static_cast<float>(altoJuego());
    if (destino.y > H + MARGEN_ENVOLVER) {
        destino.y = -10;
        enAire = true;
    } else if (destino.y < -MARGEN_ENVOLVER) {
        destino.y = H + 5;
    }
}

bool Boss::golpearConRayo(GestorPompas&) {
    golpeado = true;
    vida -= 3;
    return true;
}

bool Boss::tocadoPorJugador(GestorPompas& mundo_, bool jugador1) {
    if (!derrotado) return true;
    tocado = true;
    muriendo = true;
    mundo_.sumarPuntos(jugador1, static_cast<unsigned int>(PUNTOS_DERROTA));
    return false;
}

void Boss::dibujar() const { dibujarCeldaEnRango(*this); }

void Boss::comprobarSuelo() {
    if (entrada == 0) enAire = true;  // it never stands on anything
}

// Each of the two platforms it meets acts as a line across the whole level:
// one near the top of the window turns it down, one lower down turns it up.
void Boss::colisionBloque(Bloque& b, int) {
    if (entrada > 0) return;
    const float arriba = destino.y - destino.height / 2;
    const float abajo = destino.y + destino.height / 2;
    const float H = static_cast<float>(altoJuego());
    if (b.abajo > arriba && abajo > b.arriba && b.arriba < 0.1f * H)
        haciaArriba = 0;
    else if (abajo > b.arriba && b.abajo > abajo && b.arriba > 50)
        haciaArriba = 1;
}

void Boss::lanzarBotellas() {
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const Rectangle centro{destino.x, destino.y, anchoSprite(W), altoSprite(H)};
    for (std::size_t n = 0; n < std::size(ABANICO); ++n) {
        auto botella = std::make_shared<Botellas>(2.0f, ABANICO[n].pasoY, ABANICO[n].pasoX, ritmo, centro,
                                                  static_cast<int>(n + 1), haciaDerecha);
        // Thrown at the current window size: no rescale on its first frame.
        botella->ultimoAncho = static_cast<int>(W);
        botella->ultimoAlto = static_cast<int>(H);
        // The world may be walking its list right now; it steps appended enemies in this same frame.
        if (mundo != nullptr) mundo->enemigos.push_back(botella);
    }
    ultimaBotella = milisegundos();
    sinBotellas = false;
}
