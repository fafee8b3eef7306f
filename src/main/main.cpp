#include <cstdio>
#include <memory>

#include "config/Carpetas.h"
#include "config/LineaOrdenes.h"
#include "main/Juego.h"
#include "main/OrdenesRepeticion.h"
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

namespace {

// The game in its window until the player quits; a replay to watch first,
// or an online game to open, when one was asked for.
int jugar(const Carpetas& carpetas, [[maybe_unused]] const Ordenes& ordenes, const Repeticion* repeticion) {
    abrirVentana();
#ifdef __EMSCRIPTEN__
    // The page lives as long as the tab: main returns, the loop goes on.
    static BucleNavegador bucle{std::make_unique<Juego>(carpetas.ajustes), Ritmo()};
    bucle.juego->grabador.almacen.carpeta = carpetaRepeticionesDelProceso(carpetas);
    if (repeticion != nullptr) bucle.juego->verRepeticion(*repeticion);
    emscripten_set_main_loop_arg(fotogramaNavegador, &bucle, 0, 0);
#else
    {
        auto juego = std::make_unique<Juego>(carpetas.ajustes);
        juego->grabador.almacen.carpeta = carpetaRepeticionesDelProceso(carpetas);
        if (repeticion != nullptr) juego->verRepeticion(*repeticion);
        std::string error;
        if (ordenes.accion == Ordenes::Accion::EnLinea &&
            !juego->empezarEnLinea(ordenes, carpetaRepeticionesDelProceso(carpetas), error)) {
            std::fprintf(stderr, "Spumora: %s\n", error.c_str());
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

}  // namespace

int main(int argc, char** argv) {
    Ordenes ordenes = LineaOrdenes::leer(argc, argv);
    const int respuesta = LineaOrdenes::responder(ordenes, stdout, stderr);
    if (respuesta >= 0) return respuesta;
    const EntornoCarpetas entorno = entornoDelProceso();
    // Named from where the game was started, before it enters its data folder.
    ordenes.archivo = LineaOrdenes::rutaDesde(ordenes.archivo, entorno.trabajo);
    const Carpetas carpetas = buscarCarpetas(entorno);
    if (!entrarEnCarpetaDeDatos(carpetas)) return 1;

    switch (ordenes.accion) {
        case Ordenes::Accion::Verificar: return verificarRepeticion(ordenes.archivo, stdout, stderr);
        case Ordenes::Accion::Repetir: {
            Repeticion repeticion;
            if (!leerRepeticionPedida(ordenes.archivo, repeticion, stderr)) return 2;
            return jugar(carpetas, ordenes, &repeticion);
        }
        default: return jugar(carpetas, ordenes, nullptr);
    }
}
