#pragma once
// The test run's one window (opened by the harness's main) and frame helpers.
#include <string>

#include "raylib.h"

class Juego;

namespace ventana {

// Runs n frames of the real game.
void correrFrames(Juego& juego, int n);

// A key held for one game frame and released after it.
void tocar(Juego& juego, int tecla);

// Plays on from a finished game to the title: the end screen, ENTER for each
// initial of every player whose score enters the table, then the table.
// False if the title never comes.
bool hastaElTitulo(Juego& juego);

// An empty frame: lets raylib poll input (moves current keys to previous).
void frameVacio();

// Brings the window back to 800 × 450 if a test changed it.
void restaurarTamano();

// Saves what the last frame drew (tests/out/<nombre>.png) for a person to look at.
void guardarCaptura(const std::string& nombre);

}  // namespace ventana
