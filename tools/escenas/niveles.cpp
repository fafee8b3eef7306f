/*
 * Holds the fixed table of the eleven levels, which main walks in order and numbers from 1 by
 * position. Each entry pairs a resources folder with its grid file under tools/escenas/niveles, a
 * palette style, the enemy spawn centres that revisarNivel drops onto the grid, and the boss flag.
 */
#include "niveles.h"

// Returns one static table, built on the first call; callers hold the reference instead of copying
// it.
const std::vector<Nivel>& niveles() {
    // Every wall-edge character here is 'k', and the last style value picks face pattern 0..5.
    // Only the boss entry sets jefe, so only its grid must open with the full ceiling and close
    // with the full floor; its single Boss spawn is skipped by the fall check.
    static const std::vector<Nivel> tabla = {
        {"resources/mapa_nivel_1", "nivel_01", {'C', 'c', 't', 't', 'C', 'k', 0},
         {{"Robot", 470, 60}, {"Robot", 420, 160}, {"Robot", 400, 30}, {"Robot", 400, 70}}, false},
        {"resources/mapa_nivel_2", "nivel_02", {'w', 'z', 'A', 'g', 'G', 'k', 1},
         {{"Morado", 420, 100}, {"Morado", 380, 100}, {"Morado", 450, 190}, {"Morado", 350, 190}}, false},
        {"resources/mapa_nivel_3", "nivel_03", {'Y', 'h', 'N', 'N', 'Y', 'k', 2},
         {{"Robot", 500, 100}, {"Robot", 300, 100}, {"Robot", 200, 180}, {"Robot", 600, 180}}, false},
        {"resources/mapa_nivel_4", "nivel_04", {'z', 'A', 'a', 'a', 'A', 'k', 3},
         {{"Rosa", 144, 90}, {"Robot", 656, 90}, {"Robot", 200, 150}, {"Rosa", 600, 160},
          {"Robot", 200, 300}, {"Robot", 600, 300}}, false},
        {"resources/mapa_nivel_5", "nivel_05", {'l', 'P', 'x', 'a', 'A', 'k', 4},
         {{"Fantasma", 470, 60}, {"Fantasma", 420, 160}, {"Fantasma", 380, 240}, {"Fantasma", 330, 320}}, false},
        {"resources/mapa_nivel_6", "nivel_06", {'m', 'r', 'K', 'r', 'm', 'k', 5},
         {{"Robot", 630, 100}, {"Robot", 700, 250}, {"Fantasma", 500, 150}, {"Fantasma", 400, 250}}, false},
        {"resources/mapa_nivel_7", "nivel_07", {'h', 'N', 'K', 't', 'c', 'k', 1},
         {{"Fantasma", 70, 100}, {"Fantasma", 730, 100}, {"Fantasma", 660, 150}, {"Fantasma", 140, 150}}, false},
        {"resources/mapa_nivel_8", "nivel_08", {'w', 'C', 'c', 'a', 'G', 'k', 3},
         {{"Morado", 400, 160}, {"Morado", 350, 190}, {"Morado", 450, 190}, {"Robot", 170, 150},
          {"Robot", 630, 150}, {"Robot", 380, 400}, {"Robot", 420, 400}}, false},
        {"resources/mapa_nivel_9", "nivel_09", {'w', 'l', 'P', 'm', 'r', 'k', 2},
         {{"Fantasma", 300, 240}, {"Fantasma", 500, 240}, {"Morado", 400, 280}, {"Morado", 340, 280},
          {"Morado", 280, 280}, {"Morado", 460, 280}, {"Morado", 520, 280}}, false},
        {"resources/mapa_nivel_10", "nivel_10", {'l', 'm', 'r', 'P', 'l', 'k', 4},
         {{"Rosa", 180, 275}, {"Rosa", 650, 275}, {"Rosa", 340, 240}, {"Rosa", 485, 240}}, false},
        {"resources/mapa_boss", "boss", {'w', 'G', 'g', 'a', 'r', 'k', 5}, {{"Boss", 400, 100}}, true},
    };
    return tabla;
}
