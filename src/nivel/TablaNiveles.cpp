#include "nivel/TablaNiveles.h"

namespace {

// The boss level's limit is never reached in practice: no hurry-up there.
constexpr int SIN_PRISA = 180000000;

EnemigoDeRoster robot(float x, float y, float ancho = 32) { return {TIPO_ROBOT, {x, y, ancho, 32}, 80, 2, 2}; }
EnemigoDeRoster fantasma(float x, float y) { return {TIPO_FANTASMA, {x, y, 32, 32}, 80, 2, 2}; }
EnemigoDeRoster morado(float x, float y, float alturaSalto = 80, float paso = 2) {
    return {TIPO_MORADO, {x, y, 32, 32}, alturaSalto, paso, paso};
}
EnemigoDeRoster rosa(float x, float y, float alturaSalto = 80) { return {TIPO_ROSA, {x, y, 32, 32}, alturaSalto, 2, 2}; }

// A player's bubble lasts a minute, two on the fifth level.
constexpr int VIDA_JUGADOR = 3600;
constexpr int VIDA_JUGADOR_LARGA = 7200;

// A level's own bubbles: one every five seconds, at two places wide apart or
// nearer the middle.
GeneradorNivel pompas(bool desdeAbajo, bool centradas, int especial = ESPECIAL_NINGUNO, int probabilidad = 0,
                      int vida = 7200) {
    GeneradorNivel g;
    g.intervalo = 300;
    g.desdeAbajo = desdeAbajo;
    if (centradas) {
        g.x1 = 0.35f;
        g.x2 = 0.65f;
    }
    g.especial = especial;
    g.probabilidad = probabilidad;
    g.vida = vida;
    return g;
}
constexpr bool DESDE_ABAJO = true, DESDE_ARRIBA = false;
constexpr bool ABIERTAS = false, CENTRADAS = true;

AireNivel aire(int campo, int meneo = MENEO_VERTICAL, bool envolver = false) { return {campo, meneo, envolver, false}; }

const std::vector<DatosNivel>& tabla() {
    static const std::vector<DatosNivel> niveles = {
        {"resources/mapa_nivel_1", 4, 1800,
         // The fourth robot of the first level is a little wider.
         {robot(470, 60), robot(420, 160), robot(400, 30), robot(400, 70, 36)},
         VIDA_JUGADOR, {}, aire(0)},
        {"resources/mapa_nivel_2", 4, 1800,
         {morado(420, 100, 40, 1), morado(380, 100, 40, 1), morado(450, 190, 40, 1), morado(350, 190, 40, 1)},
         VIDA_JUGADOR, {}, aire(1)},
        {"resources/mapa_nivel_3", 4, 1800, {robot(500, 100), robot(300, 100), robot(200, 180), robot(600, 180)},
         VIDA_JUGADOR, pompas(DESDE_ABAJO, ABIERTAS, ESPECIAL_NINGUNO, 0, 3600), aire(2)},
        {"resources/mapa_nivel_4", 6, 1800,
         {rosa(144, 90, 40), robot(656, 90), robot(200, 150), rosa(600, 160, 40), robot(200, 300), robot(600, 300)},
         VIDA_JUGADOR, pompas(DESDE_ABAJO, ABIERTAS), aire(3)},
        {"resources/mapa_nivel_5", 4, 1800,
         {fantasma(470, 60), fantasma(420, 160), fantasma(380, 240), fantasma(330, 320)},
         VIDA_JUGADOR_LARGA, pompas(DESDE_ARRIBA, ABIERTAS, ESPECIAL_AGUA, 50), aire(4, MENEO_CIRCULO_ARRIBA)},
        {"resources/mapa_nivel_6", 4, 1800, {robot(630, 100), robot(700, 250), fantasma(500, 150), fantasma(400, 250)},
         VIDA_JUGADOR, pompas(DESDE_ARRIBA, ABIERTAS, ESPECIAL_AGUA, 50), aire(5, MENEO_VERTICAL_CORTO, true)},
        {"resources/mapa_nivel_7", 4, 1800, {fantasma(70, 100), fantasma(730, 100), fantasma(660, 150), fantasma(140, 150)},
         VIDA_JUGADOR, pompas(DESDE_ARRIBA, CENTRADAS), aire(6)},
        {"resources/mapa_nivel_8", 7, 1800,
         {morado(400, 160), morado(350, 190), morado(450, 190), robot(170, 150), robot(630, 150), robot(380, 400),
          robot(420, 400)},
         VIDA_JUGADOR, pompas(DESDE_ARRIBA, CENTRADAS, ESPECIAL_AGUA, 50), aire(7, MENEO_LATERAL)},
        {"resources/mapa_nivel_9", 7, 1800,
         {fantasma(300, 240), fantasma(500, 240), morado(400, 280), morado(340, 280), morado(280, 280),
          morado(460, 280), morado(520, 280)},
         VIDA_JUGADOR, pompas(DESDE_ARRIBA, CENTRADAS, ESPECIAL_RAYO, 50), aire(8, MENEO_CIRCULO_LADOS)},
        {"resources/mapa_nivel_10", 4, 1800, {rosa(180, 275), rosa(650, 275), rosa(340, 240), rosa(485, 240)},
         VIDA_JUGADOR, pompas(DESDE_ABAJO, CENTRADAS, ESPECIAL_RAYO, 100), aire(9, MENEO_VERTICAL, true)},
        // The boss level: no bubbles of its own, and the players' rise for
        // ever until they are lost above the window.
        {"resources/mapa_boss", 1, SIN_PRISA, {{TIPO_JEFE, {400, 100, 128, 128}, 80, 2, 2}}, VIDA_JUGADOR, {},
         {10, MENEO_VERTICAL, false, true}, true},
    };
    return niveles;
}

}  // namespace

const DatosNivel& datosNivel(int n) {
    const auto& niveles = tabla();
    if (n < 1 || n > static_cast<int>(niveles.size())) return niveles[0];
    return niveles[n - 1];
}
