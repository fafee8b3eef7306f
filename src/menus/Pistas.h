#pragma once
#include <string>
#include <vector>

#include "comun/FamiliaMando.h"
#include "config/Ajustes.h"
#include "raylib.h"

// What the prompts tell the player to press: for each action, the key of the
// settings (a remapped key shows remapped) and, with a pad in hand, its
// button drawn as that pad's family marks it.
enum AccionPista : int {
    PISTA_MONEDA = 0,
    PISTA_JUGAR_1,
    PISTA_JUGAR_2,
    PISTA_OPCIONES,
    PISTA_SALTAR,
    PISTA_SOPLAR,
    PISTA_PAUSA,
    PISTA_SALIR,
    NUM_PISTAS
};

// The fixed keys and pad buttons of the title and the pause.
inline constexpr int TECLA_OPCIONES = KEY_O;
inline constexpr int BOTON_OPCIONES = GAMEPAD_BUTTON_RIGHT_FACE_UP;
inline constexpr int TECLA_PAUSA = KEY_P;
inline constexpr int TECLA_SALIR_PARTIDA = KEY_Q;

struct Pista {
    std::string tecla;                        // the key's name ("5", "Cursor up")
    int boton = 0;                            // raylib pad button, 0 for none
    FamiliaMando familia = FAMILIA_NINGUNA;   // the pad in hand, or none
};

// The key and button of an action with these settings and this pad family.
Pista pistaDe(AccionPista accion, const Ajustes& ajustes, FamiliaMando familia);

// The prompt as plain text: the key's name, then, with a pad, "/" and the
// button's name ("5/Back").
std::string textoPista(const Pista& pista);

// Drawn at a text size: the key's name, then the pad's mark (its picture for
// the face buttons, Back and Start; its name for the others). Returns the
// width; medirPista measures without drawing.
int dibujarPista(const Pista& pista, int x, int y, int tamano, Color color);
int medirPista(const Pista& pista, int tamano);

// The column of a button in resources/mandos/glifos.png, or -1 when it has
// no picture there.
int columnaGlifo(int boton);

// A line of prompts: each a label in the language in use and what to press.
struct ParteLinea {
    std::string etiqueta;
    Pista pista;
};
using LineaPistas = std::vector<ParteLinea>;

// "LABEL key / button   LABEL key …" as plain text, its width, and drawn
// (labels in one colour, keys and buttons in another).
std::string textoLinea(const LineaPistas& linea);
int medirLinea(const LineaPistas& linea, int tamano);
void dibujarLinea(const LineaPistas& linea, int x, int y, int tamano, Color etiquetas, Color teclas);

// The pause card's line: how to go on and how to leave for the title.
LineaPistas lineaPausa(const Ajustes& ajustes, FamiliaMando familia);

// What a player not in the game reads in the score line, in turn with
// "INSERT COIN" (Marcador::ponerPista): how to join when there is a credit,
// how to put one in otherwise. Plain text: the score line draws no pictures.
std::string pistaMarcador(const Ajustes& ajustes, int creditos, FamiliaMando familia);
