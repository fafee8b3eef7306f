#include <memory>

#include "config/Carpetas.h"
#include "main/Juego.h"

int main() {
    const Carpetas carpetas = buscarCarpetas(entornoDelProceso());
    if (!entrarEnCarpetaDeDatos(carpetas)) return 1;
    abrirVentana();
    {
        auto juego = std::make_unique<Juego>(carpetas.ajustes);
        while (!juego->terminado()) juego->paso();
    }
    cerrarVentana();
    return 0;
}
