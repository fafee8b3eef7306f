#include "comun/EntradaRetenida.h"

#include <bitset>

#include "raylib.h"

namespace EntradaRetenida {

namespace {

// raylib's key codes stay below 512; pad buttons run from 1 to 17.
constexpr int TECLAS = 512;
constexpr int MANDOS_RETENIDOS = 2;
constexpr int BOTONES = 18;

std::bitset<TECLAS> teclas;
std::bitset<MANDOS_RETENIDOS * BOTONES> botones;

}  // namespace

void (*leerEntrada)() = PollInputEvents;

void retener() {
    for (int tecla = 1; tecla < TECLAS; ++tecla)
        if (IsKeyPressed(tecla)) teclas.set(static_cast<std::size_t>(tecla));
    // A key that went down and up within one read is only in raylib's queue
    // of pressed keys.
    for (int tecla = GetKeyPressed(); tecla != 0; tecla = GetKeyPressed())
        if (tecla > 0 && tecla < TECLAS) teclas.set(static_cast<std::size_t>(tecla));
    for (int mando = 0; mando < MANDOS_RETENIDOS; ++mando) {
        if (!IsGamepadAvailable(mando)) continue;
        for (int boton = 1; boton < BOTONES; ++boton)
            if (IsGamepadButtonPressed(mando, boton)) botones.set(static_cast<std::size_t>(mando * BOTONES + boton));
    }
}

void sondear() {
    leerEntrada();
    retener();
}

void olvidar() {
    teclas.reset();
    botones.reset();
}

bool algunaTecla() { return teclas.any(); }

bool teclaPulsada(int tecla) {
    return IsKeyPressed(tecla) || (tecla > 0 && tecla < TECLAS && teclas.test(static_cast<std::size_t>(tecla)));
}

bool botonRetenido(int mando, int boton) {
    if (mando < 0 || mando >= MANDOS_RETENIDOS || boton < 1 || boton >= BOTONES) return false;
    return botones.test(static_cast<std::size_t>(mando * BOTONES + boton));
}

}  // namespace EntradaRetenida
