/*
 * Holds the routines every enemy kind shares: setting up size and strips, the common head of a
 * frame, wall and platform contact, the fruit a death leaves, and animation and drawing. A kind's
 * update calls pasoComun first; while it returns true, the glide, the water carriage or the death
 * arc owns the frame and the kind's own movement is skipped. reescalar follows window changes
 * lazily, multiplying positions, speeds and tolerances by the change from ultimoAlto and
 * ultimoAncho. A dying enemy that lands on plataformaActual drops its fruit once and sets quitar.
 */
#include "enemigos/Enemigo.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "comun/AreaJuego.h"
#include "comun/Azar.h"
#include "comun/Geometria.h"
#include "comun/Recursos.h"
#include "comun/Reescalado.h"
#include "frutas/Frutas.h"
#include "nivel/Agua.h"
#include "nivel/MarcoNivel.h"
#include "pompas/GestorPompas.h"  // up a floor: the world an enemy acts in and adds to

namespace {

// A draw in [0, 1], in the 15-bit steps the arcs were tuned for.
double azar01() { return azar().entero(32768) / 32767.0; }

bool dentroVertical(const Bloque& b, double v) { return entreAbierto(b.arriba, v, b.abajo); }
bool dentroHorizontal(const Bloque& b, double u) { return entreAbierto(b.izquierda, u, b.derecha); }

// A player counts as absent only when x and y are both -1.
bool ausente(const Rectangle& r) { return r.x == -1 && r.y == -1; }

// No square root is taken: comparing squares orders the distances the same way.
double cuadradoDistancia(double dx, double dy) { return dx * dx + dy * dy; }

// Chain position of the popping player → points of the fruit.
constexpr int PUNTOS_POR_CADENA[] = {500, 1000, 2000, 3000, 4000, 5000, 6000};
// In valorFruta these override the chain value, and a bolt kill is checked before a water kill.
constexpr int PUNTOS_RAYO = 8000;
constexpr int PUNTOS_AGUA = 7000;

}  // namespace

// The pivot sits at the box's centre, so destino.x and destino.y are the sprite's centre, not its
// corner; with escala 2 the box is 32 × 32 and the pivot is (16, 16). The starting spot, 50 left
// of and 20 above the middle, is overwritten by construirFamilia.
void Enemigo::iniciar(float escala_, float alturaSalto_, float pasoY_, float pasoX_) {
    alturaSalto = alturaSalto_;
    pasoY = pasoY_;
    pasoX = pasoX_;
    escala = escala_;
    anchoFotograma = altoFotograma = 16;
    origen = {0, 0, 16, 16};
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    destino = {W / 2 - 50, H / 2 - 20, 16 * escala, 16 * escala};
    pivote = {destino.width / 2, destino.height / 2};
}

// The side is a coin flip. Sideways speed is 0.1 % to 0.35 % of the width per frame, and the
// upward speed is 0.2 % to 0.7 % of the height (negative y is up). For example, W 800 with a draw
// of 0.5 gives 800 · 0.00225 = 1.8 px per frame.
void Enemigo::sortearSaltoMuerte() {
    const double W = anchoJuego();
    const double H = altoJuego();
    const double lado = azar01() < 0.5 ? -1.0 : 1.0;
    velMuerteX = static_cast<float>(lado * W * (0.001 + 0.0025 * azar01()));
    velMuerteY = static_cast<float>(-H * (0.002 + 0.005 * azar01()));
}

// Cell sizes come only from strip 0 here; animar later resizes them from the strip named by
// imagenCelda. A strip with 0 columns leaves anchoCelda at 0.
void Enemigo::cargarTiras(const Tira* tiras, int cantidad) {
    for (int k = 0; k < cantidad; ++k) {
        texturas[k] = Recursos::textura(tiras[k].ruta);
        fotogramas[k] = tiras[k].columnas;
        imagenCelda[k] = tiras[k].cortadaComo >= 0 ? tiras[k].cortadaComo : k;
    }
    anchoCelda = fotogramas[0] > 0 ? texturas[0].width / fotogramas[0] : 0;
    altoCelda = texturas[0].height;
}

// Setting entrada to 2 and moving destino to rectEntrada starts the glide; the first
// avanzarEntrada computes its steps. The frame rate is truncated to an int, and modoIA 0 selects
// "Original".
void Enemigo::construirFamilia(int tipoEnemigo, const Nacimiento& n) {
    iniciar(n.escala, n.alturaSalto, n.pasoY, n.pasoX);
    entrada = 2;
    destino = rectEntrada;
    rectAparicion = n.aparicion;
    tipo = tipoEnemigo;
    fotogramasPorSegundo = static_cast<int>(n.fotogramasPorSegundo);
    enAire = true;
    mundo = n.mundo;
    modoOriginal = (n.modoIA == 0);
}

// Each axis is touched only when reescaladoVentana reports that it changed, and then every stored
// length or position on that axis is multiplied by the same factor.
void Enemigo::reescalar() {
    // A minimised window (size 0) leaves everything as it was.
    const Reescalado r = reescaladoVentana(ultimoAncho, ultimoAlto);
    if (r.alto) {
        const float f = r.razonAlto;
        reescalarAlto(destino, pivote, static_cast<float>(r.nuevoAlto), f);
        velMuerteY *= f;
        inicioMuerteY *= f;
        rectAparicion.y *= f;
        alturaSalto *= f;
        toleranciaY *= f;
        // A glide in progress gets its steps recomputed so it still ends within the frames left.
        // For example, with 100 frames left, spawn y 300 and destino.y 100, the step is (300 − 15
        // − 100) / 100 = 1.85 per frame.
        const int quedan = entradaDuracion - entradaContador;
        if (entrada > 0 && !entradaSinPasos && quedan > 0)
            // The glide aims 5 % short of the spawn height after a resize.
            entradaPasoY = (rectAparicion.y - 0.05 * rectAparicion.y - destino.y) / quedan;
        // Stored last, so the next call measures the change from this size.
        ultimoAlto = r.nuevoAlto;
    }
    if (r.ancho) {
        const float f = r.razonAncho;
        reescalarAncho(destino, pivote, static_cast<float>(r.nuevoAncho), f);
        velMuerteX *= f;
        rectAparicion.x *= f;
        toleranciaX *= f;
        const int quedan = entradaDuracion - entradaContador;
        if (entrada > 0 && !entradaSinPasos && quedan > 0)
            entradaPasoX = (rectAparicion.x - destino.x) / static_cast<double>(quedan);
        ultimoAncho = r.nuevoAncho;
    }
}

void Enemigo::atraparEnAgua(const Agua& agua) {
    if (muriendo) return;
    // A negative segment means no piece of water catches it; the stored segment tells the main
    // loop which one carries it.
    const int tramo = agua.tramoQueAtrapa(destino);
    if (tramo < 0) return;
    tramoAgua = tramo;
    atrapadoPorAgua = true;
    enAgua = true;
}

// Rescaling and saving rectAnterior come before any move, so the previous rectangle is in current
// window units. The glide takes precedence over the water, and the water over the death arc.
bool Enemigo::pasoComun() {
    reescalar();
    rectAnterior = destino;
    if (entrada > 0) {
        avanzarEntrada();
        return true;
    }
    if (enAgua) {
        llevarPorAgua();
        return true;
    }
    if (saltoMuerte) {
        avanzarSaltoMuerte();
        return true;
    }
    return false;
}

// The first call spreads the distance to the spawn point evenly over entradaDuracion frames; for
// example, 180 frames from x 400 to x 130 gives −1.5 per frame. Clearing entradaSinPasos lets
// reescalar recompute the steps from then on.
void Enemigo::avanzarEntrada() {
    if (entrada == 2) {
        entradaPasoX = (rectAparicion.x - destino.x) / static_cast<double>(entradaDuracion);
        entradaPasoY = (rectAparicion.y - destino.y) / static_cast<double>(entradaDuracion);
        entradaSinPasos = false;
        entrada = 1;
    }
    entradaContador += 1;
    destino.x = static_cast<float>(destino.x + entradaPasoX);
    destino.y = static_cast<float>(destino.y + entradaPasoY);
    if (entradaContador >= entradaDuracion) entrada = 0;
}

void Enemigo::llevarPorAgua() {
    // The main loop places the enemy on its water segment; it leaves the water
    // by the bottom and falls back in from the top as a killed enemy.
    animacion = ANIMACION_MUERTO;
    const float H = static_cast<float>(altoJuego());
    // Past 105 % of the height it reappears just above the top, in the air and dying.
    // atrapadoPorAgua stays set, so its next landing drops the water fruit.
    if (destino.y > 1.05f * H) {
        destino.y = -0.025f * H;
        enAire = true;
        enAgua = false;
        muriendo = true;
    }
}

// inicioMuerteY records the y after the first step (0 counts as unset), and the arc ends once the
// enemy falls below it. Gravity adds 0.00005 × H per frame, so H 450 gives 0.0225, and twice that
// above the top.
void Enemigo::avanzarSaltoMuerte() {
    animacion = ANIMACION_MUERTO;
    destino.x += velMuerteX;
    destino.y += velMuerteY;
    if (inicioMuerteY == 0) inicioMuerteY = destino.y;
    const float H = static_cast<float>(altoJuego());
    // Above the top edge the arc pulls twice as hard, so it comes back sooner.
    velMuerteY += destino.y < 0 ? H * 0.0001f : H * 0.00005f;
    if (destino.y > inicioMuerteY) saltoMuerte = false;
}

// A present player wins over an absent one. Next comes a player whose y lies between the enemy's y
// and its y plus its height. When both or neither are in that band, the nearer one wins, and ties
// go to player 1.
Rectangle Enemigo::elegirObjetivo(const Rectangle& j1, const Rectangle& j2) const {
    if (ausente(j2)) return j1;
    if (ausente(j1)) return j2;
    auto enBanda = [this](const Rectangle& j) { return destino.y <= j.y && j.y <= destino.y + destino.height; };
    const bool banda1 = enBanda(j1);
    const bool banda2 = enBanda(j2);
    if (banda1 && !banda2) return j1;
    if (banda2 && !banda1) return j2;
    // Squared distances: exact sums of exact squares, the same on every machine.
    const double d1 = cuadradoDistancia(j1.x - destino.x, j1.y - destino.y);
    const double d2 = cuadradoDistancia(j2.x - destino.x, j2.y - destino.y);
    return d2 < d1 ? j2 : j1;
}

// More than 50 below the bottom brings it back at y −10 and falling; more than 50 above the top
// brings it back 5 below the bottom edge.
void Enemigo::envolverVertical() {
    const float H = static_cast<float>(altoJuego());
    if (destino.y > H + 50) {
        destino.y = -10;
        enAire = true;
    } else if (destino.y < -50) {
        destino.y = H + 5;
    }
}

// At 60 fps with divisor 4, a new column comes every 15 frames. The cell width is taken from the
// strip named in imagenCelda, so an angry strip is cut with the plain strip's cell width.
bool Enemigo::animar() {
    if (animacion < 0 || animacion >= MAX_ANIMACIONES) return false;
    contadorTick += 1;
    // A divisor larger than the rate makes the threshold 0: a column every frame.
    const int umbral = divisorTick > 0 ? fotogramasPorSegundo / divisorTick : fotogramasPorSegundo;
    if (contadorTick < umbral) return false;
    contadorTick = 0;
    const int columnas = fotogramas[animacion];
    // A strip of 0 columns pins the column at 0 rather than dividing by zero.
    columna = columnas > 0 ? (columna + 1) % columnas : 0;
    const int imagen = imagenCelda[animacion];
    anchoCelda = fotogramas[imagen] > 0 ? texturas[imagen].width / fotogramas[imagen] : 0;
    altoCelda = texturas[imagen].height;
    return true;
}

void Enemigo::dibujarCelda(int columnaCelda) const {
    if (animacion < 0 || animacion >= MAX_ANIMACIONES) return;
    Rectangle celda = origen;
    // The source width, negative when facing right, comes from origen; only x is moved to the
    // column's cell.
    celda.x = static_cast<float>(columnaCelda * anchoCelda);
    DrawTexturePro(texturas[animacion], celda, destino, pivote, 0, WHITE);
}

// Contact needs one of the two height probes (feet and head) and one of the two side edges inside
// the block at once.
bool Enemigo::tocaBloque(const Bloque& b, double sondaInferior) const {
    const double yAbajo = destino.y + sondaInferior * destino.height;
    const float yArriba = destino.y - destino.height / 2;
    const float xDerecha = destino.x + destino.width / 2;
    const float xIzquierda = destino.x - destino.width / 2;
    return (dentroVertical(b, yAbajo) || dentroVertical(b, yArriba)) &&
           (dentroHorizontal(b, xDerecha) || dentroHorizontal(b, xIzquierda));
}

namespace {

// Side codes of a block the enemy does not touch; 0 when none matches and the
// block is not just above.
int clasificar(const Rectangle& d, const Bloque& b, float alturaSondaLateral, double sondaInferior = 0.49) {
    const double yAbajo = d.y + sondaInferior * d.height;
    const float ySonda = d.y - alturaSondaLateral * d.height;
    const float xDerecha = d.x + d.width / 2;
    const float xIzquierda = d.x - d.width / 2;
    const bool aLaAltura = dentroVertical(b, ySonda) || dentroVertical(b, yAbajo);
    const bool encima = dentroHorizontal(b, xDerecha) || dentroHorizontal(b, xIzquierda);
    if (aLaAltura && dentroHorizontal(b, xDerecha + 5)) return LADO_DERECHA;
    if (aLaAltura && dentroHorizontal(b, xIzquierda - 5)) return LADO_IZQUIERDA;
    if (dentroVertical(b, d.y + d.height / 2 + 5) && encima) return LADO_ABAJO;
    if (dentroVertical(b, d.y - d.height / 2 - 5) && encima) return LADO_ARRIBA;
    return LADO_NINGUNO;
}

}  // namespace

int Enemigo::clasificarBloque(const Bloque& b, float alturaSondaLateral, double sondaInferior) const {
    const int lado = clasificar(destino, b, alturaSondaLateral, sondaInferior);
    // Unlike the strict form, any unmatched block is reported as above.
    return lado == LADO_NINGUNO ? LADO_ARRIBA : lado;
}

int Enemigo::clasificarBloqueEstricto(const Bloque& b) const { return clasificar(destino, b, 0.5f); }

// The feet may be up to a pixel above the top but must stay above the bottom. For example, with
// top 300, feet at 299.5 stand (300 < 300.5) and feet at 298.9 do not.
bool Enemigo::estaDePie() const {
    const Bloque& p = plataformaActual;
    const float pies = destino.y + destino.height / 2;
    const float xDerecha = destino.x + destino.width / 2;
    const float xIzquierda = destino.x - destino.width / 2;
    return p.arriba < pies + 1 && pies < p.abajo && (dentroHorizontal(p, xDerecha) || dentroHorizontal(p, xIzquierda));
}

void Enemigo::comprobarSueloComun() {
    // During the glide and the death arc, enAire is left as it was.
    if (ignoraBloques()) return;
    if (estaDePie()) {
        enAire = false;
        if (muriendo) soltarFruta();
    } else {
        enAire = true;
    }
}

// A bolt kill wins over water, and water wins over the chain. A chain position outside 0–6 gives
// 0, which means no fruit; for example, position 2 gives 2000.
int Enemigo::valorFruta() const {
    if (muertoPorRayo) return PUNTOS_RAYO;
    if (atrapadoPorAgua) return PUNTOS_AGUA;
    if (indiceCombo >= 0 && indiceCombo < static_cast<int>(std::size(PUNTOS_POR_CADENA)))
        return PUNTOS_POR_CADENA[indiceCombo];
    return 0;
}

// quitar is set on every call, but the fruit is added only on the first, and only when it has
// points and there is a world.
void Enemigo::soltarFruta() {
    if (!frutaSoltada) {
        frutaSoltada = true;
        const int puntos = valorFruta();
        if (puntos > 0 && mundo != nullptr)
            mundo->frutas.push_back(std::make_shared<Frutas>(puntos, destino, pivote, ultimoAlto, ultimoAncho));
    }
    quitar = true;
}

void Enemigo::colisionParedes(float izquierda, float derecha) {
    // Walls do nothing during the glide. A push off the right wall turns the enemy left, and one
    // off the left wall turns it right.
    if (entrada > 0) return;
    const float mitad = destino.width / 2;
    bool empujado = false;
    if (destino.x + mitad > derecha) {
        destino.x = derecha - mitad;
        haciaDerecha = 0;
        empujado = true;
    } else if (izquierda > destino.x - mitad) {
        destino.x = izquierda + mitad;
        haciaDerecha = 1;
        empujado = true;
    }
    // A dying enemy bounces off the wall in its arc.
    if (empujado && saltoMuerte) velMuerteX = -velMuerteX;
}

// Returning false lets the bolt go on. The remaining count stops at 0.
bool Enemigo::golpearConRayo(GestorPompas& mundo_) {
    muertoPorRayo = muriendo = saltoMuerte = true;
    if (mundo_.enemigosRestantes > 0) --mundo_.enemigosRestantes;
    return false;
}

bool Enemigo::tocadoPorJugador(GestorPompas&, bool) { return true; }

// The edges are the centre ± half the height. For example, centre 100 and height 32 reach a band
// from 110 to 120 only through cubreFranjas.
bool Enemigo::alcanzaFranjaVertical(float arriba, float abajo) const {
    const float mia = destino.y - destino.height / 2, suya = destino.y + destino.height / 2;
    return entreCerrado(arriba, suya, abajo) || entreCerrado(arriba, mia, abajo) ||
           (cubreFranjas() && mia <= arriba && abajo <= suya);
}

// The left wall's inner edge is its width.
void Enemigo::colisionMarcoComun(const MarcoNivel& marco) { colisionParedes(marco.anchoPared, marco.paredDerecha); }

// With anchoOrigen 16, facing right sets the source width to −16, which mirrors the cell when
// drawn.
void Enemigo::mirarHacia(int d) { origen.width = static_cast<float>(d > 0 ? -anchoOrigen : anchoOrigen); }
