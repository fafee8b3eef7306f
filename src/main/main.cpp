#include <cstdio>
#include <memory>

#include "config/Carpetas.h"
#include "config/LineaOrdenes.h"
#include "main/Juego.h"
#include "repeticion/AlmacenRepeticiones.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "comun/Ritmo.h"

namespace {

// The browser calls this once per display refresh (requestAnimationFrame):
// no sleeping inside a frame, so the page draws in step with the screen.
struct BucleNavegador {
    std::unique_ptr<Juego> juego;
    Ritmo ritmo;
};

void fotogramaNavegador(void* datos) {
    auto* bucle = static_cast<BucleNavegador*>(datos);
    // The game speed assist stretches the time between steps in play.
    bucle->ritmo.fijarPeriodo(bucle->juego->periodoPasoMs());
    if (bucle->ritmo.toca(emscripten_get_now())) bucle->juego->paso();
}

}  // namespace
#endif

int main(int argc, char** argv) {
    const Ordenes ordenes = LineaOrdenes::leer(argc, argv);
    const int respuesta = LineaOrdenes::responder(ordenes, stdout, stderr);
    if (respuesta >= 0) return respuesta;
    const Carpetas carpetas = buscarCarpetas(entornoDelProceso());
    if (!entrarEnCarpetaDeDatos(carpetas)) return 1;
    abrirVentana();
#ifdef __EMSCRIPTEN__
    // The page lives as long as the tab: main returns, the loop goes on.
    static BucleNavegador bucle{std::make_unique<Juego>(carpetas.ajustes), Ritmo()};
    emscripten_set_main_loop_arg(fotogramaNavegador, &bucle, 0, 0);
#else
    {
        auto juego = std::make_unique<Juego>(carpetas.ajustes);
        std::string error;
        if (ordenes.accion == Ordenes::Accion::EnLinea &&
            !juego->empezarEnLinea(ordenes, carpetaRepeticionesDelProceso(carpetas), error)) {
            std::fprintf(stderr, "spumora: %s\n", error.c_str());
            juego.reset();
            cerrarVentana();
            return 1;
        }
        while (!juego->terminado()) juego->paso();
    }
    cerrarVentana();
#endif
    return 0;
}
