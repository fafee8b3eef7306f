/*
 * Holds the fixed table of the eleven levels (map folder, enemies to defeat, frames before the
 * hurry-up, starting roster) and returns one row by level number. The helper functions fill each
 * roster entry with the usual jump height and steps, so the table lists only positions and the
 * values that differ.
 */
#include "nivel/TablaNiveles.h"

namespace {

// The boss level's limit is never reached in practice: no hurry-up there.
constexpr int SIN_PRISA = 180000000;

// A robot jumps 80 and steps 2 on both axes; only its width can change, 32 by default.
EnemigoDeRoster robot(float x, float y, float ancho = 32) { return {TIPO_ROBOT, {x, y, ancho, 32}, 80, 2, 2}; }
EnemigoDeRoster fantasma(float x, float y) { return {TIPO_FANTASMA, {x, y, 32, 32}, 80, 2, 2}; }
// One paso value sets both pasoY and pasoX; level 2 uses a jump of 40 and a step of 1.
EnemigoDeRoster morado(float x, float y, float alturaSalto = 80, float paso = 2) {
    return {TIPO_MORADO, {x, y, 32, 32}, alturaSalto, paso, paso};
}
EnemigoDeRoster rosa(float x, float y, float alturaSalto = 80) { return {TIPO_ROSA, {x, y, 32, 32}, alturaSalto, 2, 2}; }

const std::vector<DatosNivel>& tabla() {
    // The function-local static is built on the first call only. Row order is the level order, so
    // row i is level i + 1 and the boss row must stay last, at index NIVEL_JEFE - 1.
    static const std::vector<DatosNivel> niveles = {
        {"resources/mapa_nivel_1", 4, 1800,
         // The fourth robot of the first level is a little wider.
         {robot(470, 60), robot(420, 160), robot(400, 30), robot(400, 70, 36)}},
        {"resources/mapa_nivel_2", 4, 1800,
         {morado(420, 100, 40, 1), morado(380, 100, 40, 1), morado(450, 190, 40, 1), morado(350, 190, 40, 1)}},
        {"resources/mapa_nivel_3", 4, 1800, {robot(500, 100), robot(300, 100), robot(200, 180), robot(600, 180)}},
        {"resources/mapa_nivel_4", 6, 1800,
         {rosa(144, 90, 40), robot(656, 90), robot(200, 150), rosa(600, 160, 40), robot(200, 300), robot(600, 300)}},
        {"resources/mapa_nivel_5", 4, 1800,
         {fantasma(470, 60), fantasma(420, 160), fantasma(380, 240), fantasma(330, 320)}},
        {"resources/mapa_nivel_6", 4, 1800, {robot(630, 100), robot(700, 250), fantasma(500, 150), fantasma(400, 250)}},
        {"resources/mapa_nivel_7", 4, 1800, {fantasma(70, 100), fantasma(730, 100), fantasma(660, 150), fantasma(140, 150)}},
        {"resources/mapa_nivel_8", 7, 1800,
         {morado(400, 160), morado(350, 190), morado(450, 190), robot(170, 150), robot(630, 150), robot(380, 400),
          robot(420, 400)}},
        {"resources/mapa_nivel_9", 7, 1800,
         {fantasma(300, 240), fantasma(500, 240), morado(400, 280), morado(340, 280), morado(280, 280),
          morado(460, 280), morado(520, 280)}},
        {"resources/mapa_nivel_10", 4, 1800, {rosa(180, 275), rosa(650, 275), rosa(340, 240), rosa(485, 240)}},
        {"resources/mapa_boss", 1, SIN_PRISA, {{TIPO_JEFE, {400, 100, 128, 128}, 80, 2, 2}}},
    };
    return niveles;
}

}  // namespace

const DatosNivel& datosNivel(int n) {
    const auto& niveles = tabla();
    // With 11 rows, 0 or 12 both return level 1's row rather than reading outside the vector.
    if (n < 1 || n > static_cast<int>(niveles.size())) return niveles[0];
    return niveles[n - 1];
}
