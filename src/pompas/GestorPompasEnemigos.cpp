#include <memory>

#include "comun/Diagnostico.h"
#include "nivel/Mapa.h"
#include "pompas/GestorPompas.h"

// Enemies may append to the list while they are stepped (a ghost's ball) and
// are erased from it here: walk by index, re-read the size every step, hold the
// enemy being stepped by a shared owner and keep no iterator or reference
// across a call. Appended enemies are stepped in the same frame.
void GestorPompas::actualizarEnemigos(Mapa& mapa, MarcoNivel& marco) {
    std::size_t i = 0;
    while (i < enemigos.size()) {
        const std::shared_ptr<Enemigo> enemigo = enemigos[i];
        if (enemigo->quitar) {
            // Water kills are counted when the enemy leaves (balls and the
            // chaser too); each kind says whether its leaving counts.
            if (enemigo->cuentaAlSalir()) {
                --enemigosRestantes;
                if (enemigo->atrapadoPorAgua) Diagnostico::enemigosRestantes(enemigosRestantes);
            }
            enemigos.erase(enemigos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        enemigo->actualizar(estadoJ1.rect, estadoJ2.rect);
        const bool soloExtremos = enemigo->chocaSoloConExtremos();
        const int posicion = static_cast<int>(i);
        for (std::size_t k = 0; k < mapa.bloques.size(); ++k) {
            if (soloExtremos && k != 0 && k + 1 != mapa.bloques.size()) continue;
            enemigo->comprobarSuelo();
            enemigo->colisionBloque(mapa.bloques[k], posicion);
            enemigo->colisionMarco(marco);
        }
        ++i;
    }
}

void GestorPompas::dibujarEnemigos() {
    for (std::size_t i = 0; i < enemigos.size(); ++i) enemigos[i]->dibujar();
}
