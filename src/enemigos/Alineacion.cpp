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

using Fabrica = std::shared_ptr<Enemigo> (*)(const Nacimiento&);

template <class Clase>
std::shared_ptr<Enemigo> crearComo(const Nacimiento& n) {
    return std::make_shared<Clase>(n);
}

// The boss takes no mode; it comes ready to size itself to the window.
std::shared_ptr<Enemigo> crearJefeDe(const Nacimiento& n) { return crearJefe(*n.mundo); }

// One row per kind a roster may name.
struct Especie {
    int tipo;
    Fabrica crear;
};
constexpr Especie ESPECIES[] = {
    {TIPO_ROBOT, crearComo<Robot>},
    {TIPO_MORADO, crearComo<Morado>},
    {TIPO_ROSA, crearComo<Rosa>},
    {TIPO_FANTASMA, crearComo<Fantasma>},
    {TIPO_JEFE, crearJefeDe},
};

std::shared_ptr<Enemigo> crearEnemigo(const EnemigoDeRoster& e, GestorPompas& mundo, int modoIA) {
    const Nacimiento n{ESCALA, e.alturaSalto, e.pasoY, e.pasoX, FOTOGRAMAS_POR_SEGUNDO, e.aparicion, &mundo, modoIA};
    for (const Especie& especie : ESPECIES)
        if (especie.tipo == e.tipo) return especie.crear(n);
    return nullptr;
}

}  // namespace

namespace Alineacion {

void crear(int nivel, GestorPompas& mundo, int modoIA) {
    for (const EnemigoDeRoster& e : datosNivel(nivel).roster)
        if (auto enemigo = crearEnemigo(e, mundo, modoIA)) mundo.enemigos.push_back(enemigo);
}

}  // namespace Alineacion
