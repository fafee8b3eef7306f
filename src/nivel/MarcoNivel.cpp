#include "nivel/MarcoNivel.h"

#include "comun/AreaJuego.h"
#include "comun/Letras.h"
#include "nivel/Escenario.h"
#include "nivel/TablaNiveles.h"

namespace {

constexpr int BLOQUES_EN_REPOSO = 13;
constexpr int BLOQUES_ACTUALES_EN_CAMBIO = 14;
constexpr int BLOQUES_SIGUIENTES_EN_CAMBIO = 15;
// The change scrolls sixteen wall blocks: the whole column.
constexpr int BLOQUES_RECORRIDO = 16;
// The 2.5D wall blocks are a quarter larger than their place so they overlap.
constexpr float ESCALA_25D = 1.25f;

}  // namespace

MarcoNivel::MarcoNivel(const std::string& rutaTextura, float margenSuperior, float margenInferior,
                       int nivel) {
    const escenario::ParTexturas par = escenario::cargarPar(rutaTextura);
    textura = par.normal;
    texturaPlana = par.plana;
    origen = escenario::origenDe(textura);
    origenPlano = escenario::origenDe(texturaPlana);
    const float alto = static_cast<float>(altoJuego());
    divisorSuperior = escenario::divisorDeMargen(margenSuperior, alto);
    divisorInferior = escenario::divisorDeMargen(margenInferior, alto);
    textoNivel = std::to_string(nivel);
    jefe = datosNivel(nivel).esJefe();
}

float MarcoNivel::altoBloque() const {
    const float H = static_cast<float>(altoJuego());
    return (H - escenario::margenActual(divisorSuperior) - escenario::margenActual(divisorInferior)) / 13;
}

void MarcoNivel::calcularMarco() {
    const float W = static_cast<float>(anchoJuego());
    const float T = escenario::margenActual(divisorSuperior);
    const float g = altoBloque();
    arriba = T - g;
    abajo = T + 15 * g;
    bordeIzquierdo = 0;
    anchoPared = W * 0.0625f;
    paredDerecha = W - anchoPared;
    bordeDerecho = W;
}

void MarcoNivel::cambiarNivel(const std::string& rutaTextura, int nivel) {
    if (cambiando) return;
    cambiando = true;
    framesCambio = 0;
    const escenario::ParTexturas par = escenario::cargarPar(rutaTextura);
    texturaSiguiente = par.normal;
    texturaPlanaSiguiente = par.plana;
    textoSiguiente = std::to_string(nivel);
    jefeSiguiente = datosNivel(nivel).esJefe();
}

void MarcoNivel::reiniciar(const std::string& rutaTextura, int nivel) {
    const escenario::ParTexturas par = escenario::cargarPar(rutaTextura);
    texturaSiguiente = par.normal;
    texturaPlanaSiguiente = par.plana;
    textoSiguiente = std::to_string(nivel);
    jefeSiguiente = datosNivel(nivel).esJefe();
    textura = texturaSiguiente;
    texturaPlana = texturaPlanaSiguiente;
    cambiando = false;
    desplazamiento = 0;
    framesCambio = 0;
    textoNivel = textoSiguiente;
    jefe = jefeSiguiente;
}

// One wall: 13 blocks at rest; during a change the current wall's 14 blocks
// followed without a gap by the next wall's 15, moved up by the scroll. The
// band above the playfield is blacked out afterwards (tapar).
void MarcoNivel::dibujarPared(float x) const {
    const float W = static_cast<float>(anchoJuego());
    const float T = escenario::margenActual(divisorSuperior);
    const float g = altoBloque();
    const float w = W * 0.0625f;
    const float escala = estiloPlano ? 1.0f : ESCALA_25D;
    const Vector2 paso{w, g};
    const Vector2 tamano{w * escala, g * escala};
    const escenario::Baldosa actual =
        escenario::elegir(estiloPlano, textura, texturaPlana, origen, origenPlano);
    if (!cambiando) {
        destino = escenario::dibujarMosaico(actual, x, T, 1, BLOQUES_EN_REPOSO, paso, tamano);
        return;
    }
    const escenario::Baldosa siguiente =
        escenario::elegir(estiloPlano, texturaSiguiente, texturaPlanaSiguiente, origen, origenPlano);
    const double y0 = static_cast<double>(T) - desplazamiento;
    escenario::dibujarMosaico(actual, x, y0, 1, BLOQUES_ACTUALES_EN_CAMBIO, paso, tamano);
    destino = escenario::dibujarMosaico(siguiente, x, y0 + BLOQUES_ACTUALES_EN_CAMBIO * static_cast<double>(g), 1,
                              BLOQUES_SIGUIENTES_EN_CAMBIO, paso, tamano);
}

void MarcoNivel::tapar(float x) const {
    if (!cambiando) return;
    const float W = static_cast<float>(anchoJuego());
    DrawRectangle(static_cast<int>(x), 0, static_cast<int>(W * 0.0625f),
                  static_cast<int>(escenario::margenActual(divisorSuperior)), BLACK);
}

// A level's number at the top of its own left wall: during a change the old
// one leaves with the old wall and the next one comes up with the next wall,
// to stand where the old one stood when the scroll is over.
void MarcoNivel::dibujarNumero(const std::string& texto, bool sinNumero, float desplazarY) const {
    // The boss level has no number.
    if (sinNumero) return;
    const float W = static_cast<float>(anchoJuego());
    const float w = W * 0.0625f;
    const int tamano = static_cast<int>(altoBloque());
    const int m = Letras::medir(texto.c_str(), tamano);
    Letras::dibujarSobreMapa(texto.c_str(), static_cast<int>(w * 0.5f - m * 0.5f),
                             static_cast<int>(escenario::margenActual(divisorSuperior) + desplazarY), tamano, RAYWHITE);
}

void MarcoNivel::avanzarCambio() {
    escenario::pasoCambio(cambiando, framesCambio, desplazamiento, BLOQUES_RECORRIDO * altoBloque());
}

void MarcoNivel::terminarCambio() {
    if (!escenario::finCambio(cambiando, framesCambio, desplazamiento)) return;
    textura = texturaSiguiente;
    texturaPlana = texturaPlanaSiguiente;
    textoNivel = textoSiguiente;
    jefe = jefeSiguiente;
}

void MarcoNivel::dibujarIzquierda() const {
    dibujarPared(0);
    if (!cambiando) {
        dibujarNumero(textoNivel, jefe, 0);
        return;
    }
    dibujarNumero(textoNivel, jefe, -desplazamiento);
    dibujarNumero(textoSiguiente, jefeSiguiente, BLOQUES_RECORRIDO * altoBloque() - desplazamiento);
    tapar(0);
}

void MarcoNivel::dibujarDerecha() const {
    const float W = static_cast<float>(anchoJuego());
    dibujarPared(W - W * 0.0625f);
    tapar(W - W * 0.0625f);
}
