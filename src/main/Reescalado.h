#pragma once
#include "raylib.h"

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

// The same against the window as it is now.
inline Reescalado reescaladoVentana(int anchoRecordado, int altoRecordado) {
    return reescaladoVentana(anchoRecordado, altoRecordado, GetScreenWidth(), GetScreenHeight());
}
