#include "enemigos/Alineacion.h"

#include <memory>
#include <vector>

#include "enemigos/Fantasma.h"
#include "enemigos/Morado.h"
#include "enemigos/Robot.h"
#include "enemigos/Rosa.h"
#include "pompas/GestorPompas.h"

namespace {

enum Especie { ROBOT, MORADO, ROSA, FANTASMA };

// One enemy of a roster: its kind, spawn point (in the 800 × 450 design
// window) and jump height, vertical and horizontal steps.
struct Plaza {
    Especie especie;
    Rectangle aparicion;
    float alturaSalto;
    float pasoY;
    float pasoX;
};

constexpr float ESCALA = 2.0f;
constexpr float FOTOGRAMAS_POR_SEGUNDO = 60.0f;
const char* const NOMBRE = "USELESS";

Plaza robot(float x, float y, float ancho = 32) { return {ROBOT, {x, y, ancho, 32}, 80, 2, 2}; }
Plaza morado(float x, float y, float alturaSalto = 80, float paso = 2) {
    return {MORADO, {x, y, 32, 32}, alturaSalto, paso, paso};
}
Plaza rosa(float x, float y, float alturaSalto = 80) { return {ROSA, {x, y, 32, 32}, alturaSalto, 2, 2}; }
Plaza fantasma(float x, float y) { return {FANTASMA, {x, y, 32, 32}, 80, 2, 2}; }

const std::vector<Plaza>& alineacion(int nivel) {
    static const std::vector<Plaza> TABLA[Alineacion::NIVELES] = {
        // Level 1: the fourth robot is a little wider.
        {robot(470, 60), robot(420, 160), robot(400, 30), robot(400, 70, 36)},
        // Level 2: slow purple flyers.
        {morado(420, 100, 40, 1), morado(380, 100, 40, 1), morado(450, 190, 40, 1), morado(350, 190, 40, 1)},
        {robot(500, 100), robot(300, 100), robot(200, 180), robot(600, 180)},
        {rosa(144, 90, 40), robot(656, 90), robot(200, 150), rosa(600, 160, 40), robot(200, 300), robot(600, 300)},
        {fantasma(470, 60), fantasma(420, 160), fantasma(380, 240), fantasma(330, 320)},
        {robot(630, 100), robot(700, 250), fantasma(500, 150), fantasma(400, 250)},
        {fantasma(70, 100), fantasma(730, 100), fantasma(660, 150), fantasma(140, 150)},
        {morado(400, 160), morado(350, 190), morado(450, 190), robot(170, 150), robot(630, 150), robot(380, 400),
         robot(420, 400)},
        {fantasma(300, 240), fantasma(500, 240), morado(400, 280), morado(340, 280), morado(280, 280),
         morado(460, 280), morado(520, 280)},
        {rosa(180, 275), rosa(650, 275), rosa(340, 240), rosa(485, 240)},
    };
    static const std::vector<Plaza> NINGUNA;
    if (nivel < 1 || nivel > Alineacion::NIVELES) return NINGUNA;
    return TABLA[nivel - 1];
}

std::shared_ptr<Enemigo> crearEnemigo(const Plaza& p, GestorPompas& mundo, int modoIA) {
    switch (p.especie) {
        case ROBOT:
            return std::make_shared<Robot>(NOMBRE, ESCALA, p.alturaSalto, p.pasoY, p.pasoX, FOTOGRAMAS_POR_SEGUNDO,
                                           p.aparicion, &mundo, modoIA);
        case MORADO:
            return std::make_shared<Morado>(NOMBRE, ESCALA, p.alturaSalto, p.pasoY, p.pasoX, FOTOGRAMAS_POR_SEGUNDO,
                                            p.aparicion, &mundo, modoIA);
        case ROSA:
            return std::make_shared<Rosa>(NOMBRE, ESCALA, p.alturaSalto, p.pasoY, p.pasoX, FOTOGRAMAS_POR_SEGUNDO,
                                          p.aparicion, &mundo, modoIA);
        case FANTASMA:
            return std::make_shared<Fantasma>(NOMBRE, ESCALA, p.alturaSalto, p.pasoY, p.pasoX,
                                              FOTOGRAMAS_POR_SEGUNDO, p.aparicion, &mundo, modoIA);
    }
    return nullptr;
}

}  // namespace

namespace Alineacion {

void crear(int nivel, GestorPompas& mundo, int modoIA) {
    for (const Plaza& p : alineacion(nivel)) mundo.enemigos.push_back(crearEnemigo(p, mundo, modoIA));
}

int cantidad(int nivel) { return static_cast<int>(alineacion(nivel).size()); }

}  // namespace Alineacion
