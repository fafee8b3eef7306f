#include "enemigos/Alineacion.h"

#include <memory>

#include "enemigos/Boss.h"
#include "enemigos/Fantasma.h"
#include "enemigos/Morado.h"
#include "enemigos/Robot.h"
#include "enemigos/Rosa.h"
#include "nivel/TablaNiveles.h"
#include "pompas/GestorPompas.h"  // up a floor: the world an enemy acts in and adds to

namespace {

constexpr float ESCALA = 2.0f;
constexpr float FOTOGRAMAS_POR_SEGUNDO = 60.0f;
const char* const NOMBRE = "USELESS";

template <class Especie>
std::shared_ptr<Enemigo> crearComo(const EnemigoDeRoster& e, GestorPompas& mundo, int modoIA) {
    return std::make_shared<Especie>(NOMBRE, ESCALA, e.alturaSalto, e.pasoY, e.pasoX, FOTOGRAMAS_POR_SEGUNDO,
                                     e.aparicion, &mundo, modoIA);
}

std::shared_ptr<Enemigo> crearEnemigo(const EnemigoDeRoster& e, GestorPompas& mundo, int modoIA) {
    switch (e.tipo) {
        case TIPO_ROBOT: return crearComo<Robot>(e, mundo, modoIA);
        case TIPO_MORADO: return crearComo<Morado>(e, mundo, modoIA);
        case TIPO_ROSA: return crearComo<Rosa>(e, mundo, modoIA);
        case TIPO_FANTASMA: return crearComo<Fantasma>(e, mundo, modoIA);
        // The boss takes neither name nor mode; it comes ready to size itself.
        case TIPO_JEFE: return crearJefe(mundo);
        default: return nullptr;
    }
}

}  // namespace

namespace Alineacion {

void crear(int nivel, GestorPompas& mundo, int modoIA) {
    for (const EnemigoDeRoster& e : datosNivel(nivel).roster)
        if (auto enemigo = crearEnemigo(e, mundo, modoIA)) mundo.enemigos.push_back(enemigo);
}

}  // namespace Alineacion
