/*
 * Rescales a centre-based sprite to the current play size, one axis at a time, remembering each
 * size it scaled to.
 */
#include "comun/Reescalado.h"

void reescalarCentrado(Rectangle& destino, Vector2& pivote, int& ultimoAlto, int& ultimoAncho) {
    // A minimised window (size 0) leaves everything as it was.
    const Reescalado r = reescaladoVentana(ultimoAncho, ultimoAlto);
    if (r.alto) {
        // Going from 450 to 900 high, for example, gives a height of 64 and doubles y.
        reescalarAlto(destino, pivote, static_cast<float>(r.nuevoAlto), r.razonAlto);
        ultimoAlto = r.nuevoAlto;
    }
    if (r.ancho) {
        reescalarAncho(destino, pivote, static_cast<float>(r.nuevoAncho), r.razonAncho);
        ultimoAncho = r.nuevoAncho;
    }
}
