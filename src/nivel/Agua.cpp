#include "nivel/Agua.h"

Agua::Agua(Rectangle inicio, bool haciaDerecha, Texture2D textura, int cantidadBloques) {
    for (TramoAgua& t : tramos) {
        t.rect = inicio;
        t.textura = textura;
        t.cantidadBloques = cantidadBloques;
        t.haciaDerecha = haciaDerecha;
    }
    activa = true;
    anchoRecordado = GetScreenWidth();
    altoRecordado = GetScreenHeight();
}
