#pragma once

// Presses kept between two drawn frames. While the game draws only a few
// frames a second (paused, or without the focus) it still reads the keys and
// pads at the full rate, and a press seen by any of those reads counts for the
// next frame, even when the key or button is up again by then: a tap shorter
// than a slow frame is never lost.
namespace EntradaRetenida {

// Keeps whatever the last read of the input saw go down.
void retener();
// Reads the input now (leerEntrada), then keeps what went down.
void sondear();
// The frame has taken its input: nothing is kept any longer.
void olvidar();

// Went down this frame, or was kept since the last frame.
bool teclaPulsada(int tecla);
// Some key was kept (raylib's queue of pressed keys is read empty by then).
bool algunaTecla();
// A kept press of a pad's button (raylib codes), for pads 0 and 1.
bool botonRetenido(int mando, int boton);

// What sondear calls to read the input: raylib's poll (tests put theirs,
// which may press and release between two reads).
extern void (*leerEntrada)();

}  // namespace EntradaRetenida
