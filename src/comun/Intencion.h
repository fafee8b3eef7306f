#pragma once

// What one player means to do in one frame, whoever decides it: the player at
// the keyboard, the computer player, and tomorrow a pad, a demo or a replay.
// The player character reads nothing else, so a new source is one more way
// of filling this record.
struct Intencion {
    bool izquierda = false;       // held
    bool derecha = false;         // held
    bool saltar = false;          // pressed this frame: starts a jump
    bool soplar = false;          // pressed this frame: blows a bubble
    bool saltoMantenido = false;  // held: a bubble underfoot carries the player instead of popping
};
