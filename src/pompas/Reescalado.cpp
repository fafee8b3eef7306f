#include "pompas/Reescalado.h"

void reescalarCentrado(Rectangle& destino, Vector2& pivote, int& ultimoAlto, int& ultimoAncho) {
    const int H = GetScreenHeight();
    const int W = GetScreenWidth();
    if (H != ultimoAlto) {
        destino.height = H / 14.0625f;
        // A size never seen (zero) gives no proportion: the place stays.
        if (ultimoAlto > 0) destino.y = destino.y / ultimoAlto * H;
        pivote.y = destino.height / 2;
        ultimoAlto = H;
    }
    if (W != ultimoAncho) {
        destino.width = W / 25.0f;
        if (ultimoAncho > 0) destino.x = destino.x / ultimoAncho * W;
        pivote.x = destino.width / 2;
        ultimoAncho = W;
    }
}
