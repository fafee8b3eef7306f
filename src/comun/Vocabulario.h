#pragma once

// The words the game folders share: enemy kinds, the sides of a block and the
// directions a player asks for and faces. They know no game rules, so every
// folder can speak them instead of raw numbers.

// Kind ids: decide trapping and scoring.
enum TipoEnemigo : int {
    TIPO_NINGUNO = -1,
    TIPO_ROBOT = 1,
    TIPO_FANTASMA = 3,
    TIPO_MORADO = 4,
    TIPO_ROSA = 5,
    TIPO_JEFE = 7,
    TIPO_INVENCIBLE = -2,  // the hurry-up chaser and the ghosts' balls
    TIPO_BOTELLA = -3,
};

// Side of a block as an enemy last met it, stored per block and list position.
enum LadoBloque : int {
    LADO_NINGUNO = 0,
    LADO_DERECHA = 1,   // the block is just to the enemy's right
    LADO_IZQUIERDA = 2, // just to its left
    LADO_ABAJO = 3,     // just below it: the enemy lands on it
    LADO_ARRIBA = 4,    // above it, or anywhere else
};

// Directions: what the keys ask for and where the sprite faces.
enum DireccionJugador : int {
    DIR_QUIETO = 1,
    DIR_IZQUIERDA = 2,
    DIR_DERECHA = 3,
};
