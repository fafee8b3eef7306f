#include "pompas/AspectoJugador.h"

namespace {

// One row per skin and player. The alternative labels take the body colour
// of their skin: orange for player 1, pink for player 2.
const AspectoJugador ASPECTOS[2][2] = {
    {{"resources/Players/Gloppin/animation_set.png", "resources/Players/Gloppin/pompa.png",
      "resources/Players/Gloppin/ContadorVida.png", GREEN},
     {"resources/Players/Gloppin/animation_set2.png", "resources/Players/Gloppin/pompa2.png",
      "resources/Players/Gloppin/ContadorVida2.png", SKYBLUE}},
    {{"resources/Players/Gloppin/animation_set4.png", "resources/Players/Gloppin/pompa4.png",
      "resources/Players/Gloppin/ContadorVida4.png", {230, 120, 30, 255}},
     {"resources/Players/Gloppin/animation_set5.png", "resources/Players/Gloppin/pompa5.png",
      "resources/Players/Gloppin/ContadorVida5.png", {250, 110, 190, 255}}},
};

}  // namespace

const AspectoJugador& aspectoJugador(bool alternativo, bool jugador1) {
    return ASPECTOS[alternativo ? 1 : 0][jugador1 ? 0 : 1];
}
