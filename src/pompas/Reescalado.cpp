/*
 * Each axis is rescaled on its own, only when reescaladoVentana reports that it changed since the
 * stored size. The stored size is then updated, so the next call compares against it.
 */
#include "pompas/Reescalado.h"

#include "main/Reescalado.h"

void reescalarCentrado(Rectangle& destino, Vector2& pivote, int& ultimoAlto, int& ultimoAncho) {
    // A minimised window (size 0) leaves everything as it was.
    const Reescalado r = reescaladoVentana(ultimoAncho, ultimoAlto);
    if (r.alto) {
        destino.height = r.nuevoAlto / 14.0625f;
        destino.y *= r.razonAlto;
        pivote.y = destino.height / 2;
        ultimoAlto = r.nuevoAlto;
    }
    if (r.ancho) {
        destino.width = r.nuevoAncho / 25.0f;
        destino.x *= r.razonAncho;
        pivote.x = destino.width / 2;
        ultimoAncho = r.nuevoAncho;
    }
}
