#pragma once
#include "comun/AreaJuego.h"
#include "raylib.h"

// The one size rule of the game's sprites: in any window an ordinary sprite is
// W / 25 wide and H / 14.0625 high (32 × 32 at 800 × 450), and its position
// follows the window.
constexpr float DIVISOR_ANCHO_SPRITE = 25.0f;
constexpr float DIVISOR_ALTO_SPRITE = 14.0625f;

inline float anchoSprite(float W) { return W / DIVISOR_ANCHO_SPRITE; }
inline float altoSprite(float H) { return H / DIVISOR_ALTO_SPRITE; }

// How an object that follows the window size rescales this frame. Heights and
// y positions follow the height ratio, widths and x positions the width ratio.
//
// A minimised window reports a size of 0: scaling by "new ÷ old" would then
// flatten every position to 0 and turn it into NaN on restore. While the
// current or the remembered width or height is 0 nothing rescales, and the
// object keeps its remembered size, so the next real size scales from the last
// real one.
struct Reescalado {
    bool alto = false;   // the height changed: rescale heights and y
    bool ancho = false;  // the width changed: rescale widths and x
    float razonAlto = 1;
    float razonAncho = 1;
    int nuevoAlto = 0;
    int nuevoAncho = 0;
};

inline Reescalado reescaladoVentana(int anchoRecordado, int altoRecordado, int W, int H) {
    Reescalado r;
    if (W <= 0 || H <= 0 || anchoRecordado <= 0 || altoRecordado <= 0) return r;
    r.nuevoAncho = W;
    r.nuevoAlto = H;
    r.alto = H != altoRecordado;
    r.ancho = W != anchoRecordado;
    r.razonAlto = static_cast<float>(H) / static_cast<float>(altoRecordado);
    r.razonAncho = static_cast<float>(W) / static_cast<float>(anchoRecordado);
    return r;
}

// The same against the play size as it is now (the window's between games).
inline Reescalado reescaladoVentana(int anchoRecordado, int altoRecordado) {
    return reescaladoVentana(anchoRecordado, altoRecordado, anchoJuego(), altoJuego());
}

// One axis of a centre-based sprite `veces` ordinary sprites big: its size
// becomes the rule's, its position scales by `razon`, its pivot stays at half.
inline void reescalarAlto(Rectangle& destino, Vector2& pivote, float H, float razon, float veces = 1) {
    destino.height = veces * H / DIVISOR_ALTO_SPRITE;
    destino.y *= razon;
    pivote.y = destino.height / 2;
}
inline void reescalarAncho(Rectangle& destino, Vector2& pivote, float W, float razon, float veces = 1) {
    destino.width = veces * W / DIVISOR_ANCHO_SPRITE;
    destino.x *= razon;
    pivote.x = destino.width / 2;
}

// Keeps a centre-based sprite proportional to the window: when the height
// changed since the size it last saw, its height and y follow the window; the
// same for the width. Used by bubbles, bolts and fruits.
void reescalarCentrado(Rectangle& destino, Vector2& pivote, int& ultimoAlto, int& ultimoAncho);
