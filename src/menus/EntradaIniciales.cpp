/*
 * Runs the three-letter initials prompt. empezar loads the offered initials and resets the cursor
 * and the timer. actualizar, called once per frame, moves the cursor through letras until it
 * passes the third, and dibujar shows that state. resultado is meant to be read after actualizar
 * returns true.
 */
#include "menus/EntradaIniciales.h"

#include <algorithm>
#include <string>

#include "raylib.h"
#include "comun/Letras.h"
#include "config/Textos.h"

namespace {

constexpr int LETRAS = 26;

// A key code of 0 or less means unassigned and never counts; a held key repeats at the system
// rate.
bool pulsada(int tecla) { return tecla > 0 && (IsKeyPressed(tecla) || IsKeyPressedRepeat(tecla)); }

// The second modulo undoes C++'s negative remainder: 'A' stepped by -1 gives (−1 % 26 + 26) % 26 =
// 25, which is 'Z'.
char mover(char letra, int paso) { return static_cast<char>('A' + ((letra - 'A' + paso) % LETRAS + LETRAS) % LETRAS); }

void centrado(const char* texto, int y, int tamano, Color color) {
    Letras::dibujar(texto, (GetScreenWidth() - Letras::medir(texto, tamano)) / 2, y, tamano, color);
}

}  // namespace

void EntradaIniciales::empezar(int jugador_, unsigned int puntos_, const std::string& propuestas_, Teclas teclas_) {
    jugador = jugador_;
    puntos = puntos_;
    // Any offered string not exactly three characters long falls back to "AAA".
    propuestas = propuestas_.size() == 3 ? propuestas_ : "AAA";
    std::copy(propuestas.begin(), propuestas.end(), letras);
    posicion = 0;
    framesRestantes = FRAMES_LIMITE;
    agotado = false;
    teclas = teclas_;
}

bool EntradaIniciales::actualizar() {
    // ESC signs with the letters as they stand.
    if (IsKeyPressed(KEY_ESCAPE)) {
        // Cursor past the last letter; agotado stays false, so resultado returns the letters as
        // edited.
        posicion = 3;
        return true;
    }
    // FRAMES_LIMITE is 1200 frames, 20 seconds at 60 frames per second; the count drops before
    // input is read.
    if (--framesRestantes <= 0) {
        agotado = true;
        return true;
    }
    // The arrow keys also work when the player's own keys are elsewhere; the check avoids a double
    // step when left is already their key.
    if (pulsada(teclas.izquierda) || (teclas.izquierda != KEY_LEFT && pulsada(KEY_LEFT)) ||
        botonPulsado(mando, GAMEPAD_BUTTON_LEFT_FACE_LEFT))
        letras[posicion] = mover(letras[posicion], -1);
    if (pulsada(teclas.derecha) || (teclas.derecha != KEY_RIGHT && pulsada(KEY_RIGHT)) ||
        botonPulsado(mando, GAMEPAD_BUTTON_LEFT_FACE_RIGHT))
        letras[posicion] = mover(letras[posicion], 1);
    // Confirming uses plain presses, not repeats, so holding a button does not run through all
    // three letters; several confirms in one frame still advance only one letter.
    if (IsKeyPressed(teclas.saltar) || IsKeyPressed(teclas.soplar) || IsKeyPressed(KEY_ENTER) ||
        botonPulsado(mando, botones.saltar) || botonPulsado(mando, botones.soplar))
        ++posicion;
    return posicion >= 3;
}

std::string EntradaIniciales::resultado() const { return agotado ? propuestas : std::string(letras, 3); }

void EntradaIniciales::dibujar() const {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int s = std::max(10, H / 18);
    const Color colorJugador = jugador == 1 ? GREEN : SKYBLUE;
    centrado(jugador == 1 ? "PLAYER 1" : "PLAYER 2", H / 6, s, colorJugador);
    centrado("ENTER YOUR INITIALS", H / 6 + 3 * s / 2, s, YELLOW);
    centrado(std::to_string(puntos).c_str(), H / 6 + 3 * s, s, RAYWHITE);

    // The three letters, large, the one being chosen blinking under a bar.
    const int grande = 3 * s;
    const int paso = Letras::medir("W", grande) + grande / 2;
    // Centres three slots of width paso, less the trailing gap of grande / 2 after the last one.
    const int x0 = (W - 3 * paso + grande / 2) / 2;
    const int y = H / 2 - grande / 4;
    for (int i = 0; i < 3; ++i) {
        const char letra[2] = {letras[i], '\0'};
        const bool actual = i == posicion;
        const bool visible = !actual || static_cast<int>(GetTime() * 4.0) % 2 == 0;
        // Each letter is centred within a slot as wide as a W.
        const int x = x0 + i * paso + (Letras::medir("W", grande) - Letras::medir(letra, grande)) / 2;
        if (visible) Letras::dibujar(letra, x, y, grande, actual ? RED : RAYWHITE);
        if (actual) DrawRectangle(x0 + i * paso, y + grande + grande / 8, Letras::medir("W", grande), std::max(2, s / 6), RED);
    }
    // Seconds shown round up: 1 to 60 frames left show 1.
    const std::string tiempo = "TIME " + std::to_string((framesRestantes + 59) / 60);
    centrado(tiempo.c_str(), y + grande + s, s, LIGHTGRAY);
    centrado(Textos::c("iniciales.ayuda"), H - 2 * s, s * 2 / 3, LIGHTGRAY);
}
