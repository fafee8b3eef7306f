/*
 * Counts coin presses from the keyboard and each pad as credits, spends them on starts and on
 * player 2's join, and draws the count in the bottom-right corner. actualizar and seguirSinContar
 * share teclaPulsada, so a press counts only on the frame it goes from up to down, and only where
 * actualizar runs. anchoOcupado measures the same text at the same font size that dibujar draws,
 * so both give the same width.
 */
#include "main/Creditos.h"

#include <string>

#include "comun/Recursos.h"
#include "comun/Letras.h"

Creditos::Creditos() {
    sonidoMoneda = Recursos::sonido("resources/music/sonido_insertar_credito.mp3");
}

bool Creditos::monedaAbajo() const {
    bool abajo = IsKeyDown(teclaMoneda);
    // True when the key or any pad's coin button is down; once one is, the remaining pads are not
    // asked.
    for (int mando = 0; mando < MANDOS; ++mando) abajo = abajo || botonAbajo(mando, botonesMoneda[mando]);
    return abajo;
}

void Creditos::seguirSinContar() { teclaPulsada = monedaAbajo(); }

void Creditos::actualizar() {
    const bool abajo = monedaAbajo();
    // Counts only the up-to-down edge: a button held for 30 frames adds one credit.
    if (abajo && !teclaPulsada) {
        ++creditos;
        teclaPulsada = true;
        if (!silenciarEfectos) PlaySound(sonidoMoneda);
    }
    if (!abajo) teclaPulsada = false;
}

namespace {

std::string textoCreditos(unsigned int creditos) { return "CREDITS: " + std::to_string(creditos); }

}  // namespace

int Creditos::anchoOcupado() const {
    if (!visible) return 0;
    return margenDerecho + Letras::medir(textoCreditos(creditos).c_str(), GetScreenHeight() / divisorFuente);
}

void Creditos::dibujar() const {
    if (!visible) return;
    const int tamanoFuente = GetScreenHeight() / divisorFuente;
    const std::string texto = textoCreditos(creditos);
    const int ancho = Letras::medir(texto.c_str(), tamanoFuente);
    Letras::dibujarSobreMapa(texto.c_str(), GetScreenWidth() - margenDerecho - ancho,
             GetScreenHeight() - tamanoFuente - margenInferior, tamanoFuente, RAYWHITE);
}

int Creditos::intentarInicio(bool pulsado1P, bool pulsado2P) {
    if (pulsado1P && creditos >= 1) {
        creditos -= 1;
        return 1;
    }
    // Reached only when start-1P is not pressed or there is no credit; with 1 credit, start-2P
    // alone returns 0 and spends nothing.
    if (pulsado2P && creditos >= 2) {
        creditos -= 2;
        return 2;
    }
    return 0;
}

bool Creditos::intentarUnion(bool pulsado2P, bool jugador1Activo, bool jugador2Activo) {
    if (!pulsado2P || creditos < 1 || !jugador1Activo || jugador2Activo) return false;
    creditos -= 1;
    return true;
}
