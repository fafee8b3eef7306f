#include "pompas/Pompa.h"

Pompa::Pompa(Texture2D textura_, Rectangle destino_, float velocidad_, float distanciaMaxima_, int vida_,
             bool soplada)
    : textura(textura_),
      destino(destino_),
      pivote{destino_.width / 2, destino_.height / 2},
      ultimoAlto(GetScreenHeight()),
      ultimoAncho(GetScreenWidth()),
      vidaInicial(vida_),
      vida(vida_),
      velocidad(velocidad_),
      distanciaMaxima(distanciaMaxima_),
      movimiento(soplada ? 2 : 0),
      estadoAnimacion(soplada ? 0 : 1) {}
