#include "nivel/Mapa.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <sys/stat.h>

#include "comun/AreaJuego.h"
#include "comun/Aviso.h"
#include "comun/Letras.h"
#include "comun/Recursos.h"
#include "nivel/TablaNiveles.h"

namespace {

constexpr int COLUMNAS = 32;
constexpr int FILAS = 26;
// The change scrolls the whole playfield and six rows more.
constexpr int FILAS_RECORRIDO = 32;
// The 2.5D tiles are half again as large as a cell so they overlap.
constexpr float ESCALA_25D = 1.5f;
// The banner shows from two seconds after it is armed (when a level change has
// scrolled in) for three seconds.
constexpr int RONDA_APARECE = 120;
constexpr int RONDA_TERMINA = 300;

// A map holds at most one block per cell of the grid, and its blocks together
// cover at most the grid's cells (overlaps counted twice): every covered cell
// is a tile drawn each frame, so more only slows every frame down.
constexpr std::size_t MAX_BLOQUES = COLUMNAS * FILAS;
constexpr double AREA_MAXIMA = COLUMNAS * FILAS;

// A value brought into [minimo, maximo] (a NaN becomes minimo). True when it changed.
template <typename T>
bool acotar(T& valor, T minimo, T maximo) {
    const T antes = valor;
    valor = valor >= minimo ? (valor <= maximo ? valor : maximo) : minimo;
    return !(valor == antes);
}

// A block reaches at most one grid's size beyond the grid on every side: far
// enough to be wholly off screen, and its window edges stay small numbers.
bool acotarBloque(Bloque& b) {
    bool cambiado = acotar(b.columna, -static_cast<float>(COLUMNAS), 2.0f * COLUMNAS);
    cambiado = acotar(b.fila, -static_cast<float>(FILAS), 2.0f * FILAS) || cambiado;
    cambiado = acotar(b.ancho, 0, 2 * COLUMNAS) || cambiado;
    return acotar(b.alto, 0, 2 * FILAS) || cambiado;
}

// The cells of the grid a block covers: the part beyond the grid costs
// nothing, as no tile is drawn off the window. (Map column 1 is the grid's
// third column, past the left wall.)
double celdasDe(const Bloque& b) {
    const auto solape = [](float inicio, float largo, double desde, double hasta) {
        return std::max(0.0, std::min(static_cast<double>(inicio) + largo, hasta) - std::max<double>(inicio, desde));
    };
    return solape(b.columna, b.ancho, -1.0, COLUMNAS - 1.0) * solape(b.fila, b.alto, 1.0, FILAS + 1.0);
}

using escenario::divisorDeMargen;
using escenario::origenDe;

}  // namespace

Mapa::Mapa(const std::string& rutaTextura, const std::string& rutaMapa, float margenSuperior,
           float margenInferior, int varianteMusica)
    : musica(varianteMusica) {
    const escenario::ParTexturas par = escenario::cargarPar(rutaTextura);
    textura = par.normal;
    texturaPlana = par.plana;
    origen = origenDe(textura);
    origenPlano = origenDe(texturaPlana);

    const float alto = static_cast<float>(altoJuego());
    divisorSuperior = divisorDeMargen(margenSuperior, alto);
    divisorInferior = divisorDeMargen(margenInferior, alto);
    divisorTexto = (alto - margenInferior - margenSuperior) / 40.0f;

    bloques = leerMapa(rutaMapa);
    colocarBloques(bloques);
}

std::vector<Bloque> Mapa::leerMapa(const std::string& rutaMapa) {
    // Only a regular file: a folder would read as an empty level, and a pipe
    // would hang the start-up waiting for data.
    struct stat info {};
    const bool regular = stat(rutaMapa.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    std::ifstream archivo;
    if (regular) archivo.open(rutaMapa);
    if (!regular || !archivo) {
        // Without its platforms a level cannot be played.
        avisar("cannot open the map file \"%s\"", rutaMapa.c_str());
        std::exit(1);
    }
    std::vector<Bloque> lista;
    Bloque b;
    std::size_t sobrantes = 0, demasiadoGrandes = 0;
    bool acotado = false;
    double area = 0;
    while (archivo >> b.columna >> b.fila >> b.ancho >> b.alto) {
        if (lista.size() == MAX_BLOQUES) {
            ++sobrantes;
            continue;
        }
        acotado = acotarBloque(b) || acotado;
        if (area + celdasDe(b) > AREA_MAXIMA) {
            ++demasiadoGrandes;
            continue;
        }
        area += celdasDe(b);
        lista.push_back(b);
    }
    if (sobrantes > 0)
        avisar("map \"%s\": %zu blocks past the first %zu ignored", rutaMapa.c_str(), sobrantes, MAX_BLOQUES);
    if (demasiadoGrandes > 0)
        avisar("map \"%s\": %zu blocks past a covered area of %.0f cells ignored", rutaMapa.c_str(),
               demasiadoGrandes, AREA_MAXIMA);
    if (acotado)
        avisar("map \"%s\": values far outside the grid brought to its edge", rutaMapa.c_str());
    return lista;
}

float Mapa::margenSuperiorActual() const { return escenario::margenActual(divisorSuperior); }

float Mapa::margenInferiorActual() const { return escenario::margenActual(divisorInferior); }

void Mapa::colocarBloques(std::vector<Bloque>& lista) const {
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const float T = margenSuperiorActual();
    const float B = margenInferiorActual();
    const float r = (H - T - B) / FILAS;
    const float c = W * (1.0f / COLUMNAS);
    for (Bloque& b : lista) {
        // Map column 1 is the first column inside the two-column left wall.
        b.izquierda = (b.columna - 1 + 2) * c;
        b.derecha = b.izquierda + b.ancho * c;
        b.arriba = (b.fila - 1) * r + T;
        b.abajo = b.arriba + b.alto * r;
        // A block on the first row reaches four of its heights above the
        // playfield; one on the last row two of its heights below it.
        // (In float: a hand-edited height may be near the int limit.)
        if (b.fila == 1.0f)
            b.arriba -= 4.0f * b.alto * r;
        else if (b.fila == static_cast<float>(FILAS))
            b.abajo += 2.0f * b.alto * r;
    }
}

void Mapa::actualizar() {
    musica.actualizar();
    colocarBloques(bloques);
    // The incoming level follows a resize during the scroll as well.
    if (cambiando) colocarBloques(bloquesSiguientes);
    avanzarRonda();
}

void Mapa::reiniciar(const std::string& rutaTextura, const std::string& rutaMapa) {
    const escenario::ParTexturas par = escenario::cargarPar(rutaTextura);
    texturaSiguiente = par.normal;
    texturaPlanaSiguiente = par.plana;
    bloquesSiguientes = leerMapa(rutaMapa);
    colocarBloques(bloquesSiguientes);
    textura = texturaSiguiente;
    texturaPlana = texturaPlanaSiguiente;
    bloques = std::move(bloquesSiguientes);
    bloquesSiguientes.clear();
    // Nothing of a change or a banner under way is left.
    cambiando = false;
    desplazamiento = 0;
    framesCambio = 0;
    rondaVisible = rondaActiva = false;
    contadorRonda = 0;
    textoRonda.clear();
    musica.reiniciar();
}

void Mapa::cambiarNivel(const std::string& rutaTextura, const std::string& rutaMapa) {
    if (cambiando) return;
    musica.musicaPrisa = false;
    cambiando = true;
    framesCambio = 0;
    const escenario::ParTexturas par = escenario::cargarPar(rutaTextura);
    texturaSiguiente = par.normal;
    texturaPlanaSiguiente = par.plana;
    bloquesSiguientes = leerMapa(rutaMapa);
    colocarBloques(bloquesSiguientes);
}

void Mapa::mostrarRonda(int nivel) {
    if (rondaActiva) return;
    contadorRonda = 0;
    textoRonda = datosNivel(nivel).esJefe() ? "BOSS ROUND\nREADY !" : "ROUND " + std::to_string(nivel) + "\nREADY !";
    rondaActiva = true;
}

void Mapa::avanzarRonda() {
    if (!rondaActiva) return;
    ++contadorRonda;
    if (contadorRonda >= RONDA_APARECE && contadorRonda < RONDA_TERMINA) rondaVisible = true;
    if (contadorRonda >= RONDA_TERMINA) rondaVisible = rondaActiva = false;
}

// A block is tiled column by column from its top edge. At rest a first-row
// block's top already lies four of its heights above the playfield, so four
// more tiles fill it down to the playfield (the band above hides them). While
// a level scrolls in (soloPropias) every block shows just its own rows, so the
// old floor and the new ceiling keep their thickness as they cross the window.
void Mapa::dibujarBloques(const std::vector<Bloque>& lista, const escenario::Baldosa& baldosa,
                          double desplazarY, bool soloPropias) const {
    const float W = static_cast<float>(anchoJuego());
    const float r = altoFila();
    const float c = W * (1.0f / COLUMNAS);
    const float escala = estiloPlano ? 1.0f : ESCALA_25D;
    for (const Bloque& b : lista) {
        const bool techo = b.fila == 1.0f;
        const long long filas = static_cast<long long>(b.alto) + (techo && !soloPropias ? 4 : 0);
        const double arriba = b.arriba + (techo && soloPropias ? 4.0 * b.alto * r : 0.0);
        const Rectangle ultimo =
            escenario::dibujarMosaico(baldosa, b.izquierda, arriba + desplazarY, b.ancho, filas, {c, r}, {c * escala, r * escala});
        if (ultimo.width > 0) destino = ultimo;
    }
}

// Hides the tiles that reach into the margin above the playfield. It starts at
// the first block's left edge; a map without blocks starts it at the left
// wall's inner edge.
void Mapa::dibujarBandaSuperior() const {
    const float W = static_cast<float>(anchoJuego());
    const float L = bloques.empty() ? W * 0.0625f : bloques.front().izquierda;
    DrawRectangle(static_cast<int>(L), 0, static_cast<int>(W - L), static_cast<int>(margenSuperiorActual()), BLACK);
}

void Mapa::dibujarRonda() const {
    if (!rondaVisible) return;
    const float W = static_cast<float>(anchoJuego());
    const float H = static_cast<float>(altoJuego());
    const float T = margenSuperiorActual();
    const float B = margenInferiorActual();
    const int f = static_cast<int>(H / divisorTexto);
    const int m = Letras::medir(textoRonda.c_str(), f);
    Letras::dibujarSobreMapa(textoRonda.c_str(), static_cast<int>((W - m) * 0.5f), static_cast<int>((H - T - B) * 0.5f + T - 20), f,
             WHITE);
}

float Mapa::altoFila() const {
    const float H = static_cast<float>(altoJuego());
    return (H - margenSuperiorActual() - margenInferiorActual()) / FILAS;
}

void Mapa::avanzarCambio() {
    escenario::pasoCambio(cambiando, framesCambio, desplazamiento, FILAS_RECORRIDO * altoFila());
}

void Mapa::terminarCambio() {
    if (!escenario::finCambio(cambiando, framesCambio, desplazamiento)) return;
    textura = texturaSiguiente;
    texturaPlana = texturaPlanaSiguiente;
    bloques = bloquesSiguientes;
}

void Mapa::dibujarEncima() const {
    musica.dibujarAviso(margenSuperiorActual(), margenInferiorActual(), divisorTexto);
    dibujarBandaSuperior();
}

void Mapa::dibujar() const {
    const escenario::Baldosa actual = escenario::elegir(estiloPlano, textura, texturaPlana, origen, origenPlano);
    if (!cambiando) {
        dibujarBloques(bloques, actual, 0, false);
        dibujarBandaSuperior();
    } else {
        const float H = static_cast<float>(altoJuego());
        const float r = altoFila();
        const escenario::Baldosa siguiente =
            escenario::elegir(estiloPlano, texturaSiguiente, texturaPlanaSiguiente, origen, origenPlano);
        dibujarBloques(bloques, actual, -static_cast<double>(desplazamiento), false);
        // The next level starts six rows below the window and arrives at its
        // own place when the scroll is complete.
        dibujarBloques(bloquesSiguientes, siguiente,
                       static_cast<double>(H - margenInferiorActual() - margenSuperiorActual()) + 6.0 * r -
                           desplazamiento,
                       true);
        dibujarBandaSuperior();
    }
    dibujarRonda();
}
