#include "nivel/Mapa.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "main/Recursos.h"

namespace {

constexpr int COLUMNAS = 32;
constexpr int FILAS = 26;

float divisorDeMargen(float margen, float alto) { return margen != 0 ? alto / margen : 0; }

Rectangle origenDe(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
}

}  // namespace

std::string rutaPlana(const std::string& ruta) {
    if (ruta.size() < 4) return ruta + "_old.png";
    return ruta.substr(0, ruta.size() - 4) + "_old.png";
}

Mapa::Mapa(const std::string& rutaTextura, const std::string& rutaMapa, float margenSuperior,
           float margenInferior, int varianteMusica)
    : musica(varianteMusica) {
    textura = Recursos::textura(rutaTextura);
    texturaPlana = Recursos::textura(rutaPlana(rutaTextura));
    origen = origenDe(textura);
    origenPlano = origenDe(texturaPlana);

    const float alto = static_cast<float>(GetScreenHeight());
    divisorSuperior = divisorDeMargen(margenSuperior, alto);
    divisorInferior = divisorDeMargen(margenInferior, alto);
    divisorTexto = (alto - margenInferior - margenSuperior) / 40.0f;

    bloques = leerMapa(rutaMapa);
    colocarBloques(bloques);
}

std::vector<Bloque> Mapa::leerMapa(const std::string& rutaMapa) {
    std::ifstream archivo(rutaMapa);
    if (!archivo) {
        // Without its platforms a level cannot be played.
        std::fprintf(stderr, "Spumora: cannot open the map file \"%s\"\n", rutaMapa.c_str());
        std::exit(1);
    }
    std::vector<Bloque> lista;
    Bloque b;
    while (archivo >> b.columna >> b.fila >> b.ancho >> b.alto) {
        lista.push_back(b);
    }
    return lista;
}

float Mapa::margenSuperiorActual() const {
    return divisorSuperior != 0 ? static_cast<float>(GetScreenHeight()) / divisorSuperior : 0;
}

float Mapa::margenInferiorActual() const {
    return divisorInferior != 0 ? static_cast<float>(GetScreenHeight()) / divisorInferior : 0;
}

void Mapa::colocarBloques(std::vector<Bloque>& lista) const {
    const float W = static_cast<float>(GetScreenWidth());
    const float H = static_cast<float>(GetScreenHeight());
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
        if (b.fila == 1.0f)
            b.arriba -= 4 * b.alto * r;
        else if (b.fila == static_cast<float>(FILAS))
            b.abajo += 2 * b.alto * r;
    }
}

void Mapa::actualizar() {
    musica.actualizar();
    colocarBloques(bloques);
}

void Mapa::reiniciar(const std::string& rutaTextura, const std::string& rutaMapa) {
    texturaSiguiente = Recursos::textura(rutaTextura);
    texturaPlanaSiguiente = Recursos::textura(rutaPlana(rutaTextura));
    bloquesSiguientes = leerMapa(rutaMapa);
    colocarBloques(bloquesSiguientes);
    textura = texturaSiguiente;
    texturaPlana = texturaPlanaSiguiente;
    desplazamiento = 0;
    bloques = bloquesSiguientes;
}
