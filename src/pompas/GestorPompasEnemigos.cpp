#include <memory>

#include "comun/Diagnostico.h"
#include "comun/Sonido.h"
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

void GestorPompas::dibujarEnemigos() const {
    for (std::size_t i = 0; i < enemigos.size(); ++i) enemigos[i]->dibujar();
}

void GestorPompas::llevarEnemigosEnAgua(bool nivelJefe) {
    for (std::size_t i = 0; i < enemigos.size(); ++i) {
        Enemigo& e = *enemigos[i];
        if (!nivelJefe && e.enAgua) {
            const int t = e.tramoAgua >= 0 && e.tramoAgua < Agua::TRAMOS ? e.tramoAgua : 0;
            e.destino.x = agua.tramos[t].rect.x + agua.tramos[t].rect.width / 2;
            e.destino.y = agua.tramos[t].rect.y - e.destino.height / 2;
        } else {
            e.atraparEnAgua(agua);
        }
    }
}

void GestorPompas::actualizarRayos() {
    for (std::size_t i = 0; i < rayos.size();) {
        Rayo& r = rayos[i];
        if (r.quitar) {
            rayos.erase(rayos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        r.actualizar(estadoJ1, estadoJ2, silenciarEfectos);
        if (!r.agotado) golpearConRayo(r);
        ++i;
    }
}

void GestorPompas::golpearConRayo(Rayo& r) {
    for (const auto& pe : enemigos) {
        Enemigo& e = *pe;
        if (e.quitar || e.muriendo || e.ignoraRayos()) continue;
        const float ry1 = r.destino.y - r.destino.height / 2, ry2 = r.destino.y + r.destino.height / 2;
        if (!e.alcanzaFranjaVertical(ry1, ry2) || !r.alcanzaHorizontal(e.destino.x - e.destino.width / 2, e.destino.x + e.destino.width / 2))
            continue;
        sumarPuntos(r.deJugador1, 1000);
        if (e.golpearConRayo(*this)) r.agotado = true;
        r.impactando = 1;
        r.fotograma = 0;
        if (!silenciarEfectos) sonar(sonidoRayo);
        return;
    }
}
