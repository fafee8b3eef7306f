#pragma once
#include <string>

#include "comun/Asistencias.h"
#include "raylib.h"

// The level music in its three sets (ordinary, "alternativo", "gigachad"),
// each with a normal, a hurry and a boss track, and the blinking hurry-up
// warning. Part of the map: fed only in play frames.
class MusicaNivel {
public:
    static constexpr int NORMAL = 0, PRISA = 1, JEFE = 2;

    explicit MusicaNivel(int variante);

    // The track set of the settings: 0 ordinary, 1 "alternativo", 2 "gigachad".
    static int varianteDeAjustes(int altMusic, int altSkins);

    // Once per play frame: the music step, then the warning step.
    void actualizar();
    // The hurry-up: ghost sound (unless sound is off), warning and hurry track.
    // A new release while the warning shows changes nothing.
    void iniciarAviso();
    // A new game: the ordinary track from the next music step on, no
    // warning.
    void reiniciar();
    // The track that plays stops where it is (true) and goes on from there
    // (false).
    void pausar(bool pausa);
    // The track the last music step played.
    Music* pistaActual() const;
    void dibujarAviso(float margenSuperior, float margenInferior, float divisorTexto) const;

    Music* pistas[3][3] = {};  // [variant][NORMAL/PRISA/JEFE]
    Sound sonidoFantasma{};
    int variante = 1;
    int variantePlaying = 1;
    bool musicaPrisa = false;
    bool prisaPrevia = false;
    bool musicaJefe = false;
    bool jefePrevio = false;
    bool musicaApagada = false;
    bool sonidoApagado = false;

    std::string textoPrisa = "HURRY UP!!!";
    bool avisoVisible = false;
    bool avisoActivo = false;
    unsigned int contadorAviso = 0;
    int indiceParpadeo = 0;
    Color coloresAviso[2] = {YELLOW, MAGENTA};
    // The flashes assist: soft blinks half as often between close colours,
    // none keeps the first colour.
    int destellos = DESTELLOS_COMPLETOS;
    Color colorSuave = ORANGE;

private:
    static int indiceVariante(int v) { return v == 0 ? 0 : (v == 1 ? 1 : 2); }
    void pasoMusica();
    void pasoAviso();
};
