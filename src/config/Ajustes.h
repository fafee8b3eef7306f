#pragma once

#include <string>

#include "config/Almacen.h"

// The player's settings: the eleven control keys, ten options, both
// players' pad buttons, the language and the assists, kept in "config.ini"
// (sections p1, p2, global, screen, sound, gamepad, language and assists)
// beside the high score, which has its own section and is never touched
// here. A file from before a section existed reads with its factory values;
// one without a language takes the language of the environment.

inline constexpr const char* RUTA_AJUSTES = CARPETA_GUARDADO "config.ini";
inline constexpr const char* RUTA_AJUSTES_FABRICA = "config_default.ini";

// Positions in Ajustes::teclas: four keys per player, then the arcade keys.
enum IndiceTecla : int {
    TECLA_IZQUIERDA_J1 = 0,
    TECLA_DERECHA_J1,
    TECLA_SALTAR_J1,
    TECLA_ESCUPIR_J1,
    TECLA_IZQUIERDA_J2,
    TECLA_DERECHA_J2,
    TECLA_SALTAR_J2,
    TECLA_ESCUPIR_J2,
    TECLA_MONEDA,
    TECLA_JUGAR_1,
    TECLA_JUGAR_2,
    NUM_TECLAS
};

// Positions in Ajustes::botones: each player's pad buttons (the d-pad and the
// left stick always move).
enum IndiceBoton : int {
    BOTON_SALTAR_J1 = 0,
    BOTON_ESCUPIR_J1,
    BOTON_START_J1,
    BOTON_MONEDA_J1,
    BOTON_SALTAR_J2,
    BOTON_ESCUPIR_J2,
    BOTON_START_J2,
    BOTON_MONEDA_J2,
    NUM_BOTONES
};
inline constexpr int BOTONES_POR_JUGADOR = BOTON_SALTAR_J2;

// raylib keeps the state of key codes 0–511 in fixed arrays; no other code may
// ever reach IsKeyDown and friends.
inline constexpr int TECLA_MAXIMA = 511;

class Ajustes {
public:
    int teclas[NUM_TECLAS] = {};
    int botones[NUM_BOTONES] = {};  // raylib GamepadButton codes
    int screenMode = 0;   // 0 windowed, 1 full-screen, 2 full-windowed
    int resolution = 0;   // index into TablaResoluciones
    int iaMode = 0;       // enemy behaviour: 0 "Original", 1 "Dificil"
    int altSkins = 0;
    int map2d = 0;        // 0 "2.5D" tiles, 1 flat tiles
    int muteMusic = 0;
    int altMusic = 0;     // 0 off, 1 on, 2 on with the alternative skins
    int volumen = 0;      // master volume in tenths
    int muteEffects = 0;
    int gameMode = 0;     // 1: the computer plays player 2
    int partner = 1;      // which computer player: 0 classic, 1 smart
    int idioma = 0;       // Textos::Idioma
    int velocidad = 0;    // index into VELOCIDADES (comun/Asistencias.h)
    int destellos = 0;    // Destellos

    bool operator==(const Ajustes& otro) const;
    bool operator!=(const Ajustes& otro) const { return !(*this == otro); }
};

// P and Escape pause the game wherever it plays: a control given one of
// them would never act, so none may have them (a file that gives one reads
// as the factory key, the options screen refuses them).
bool teclaDePausa(int tecla);

// One window size the options screen offers.
struct Resolucion {
    int ancho;
    int alto;
    const char* etiqueta;
};

class TablaResoluciones {
public:
    static constexpr int cantidad = 7;
    static const Resolucion entradas[cantidad];

    // The entry of an index; anything outside the table gives the first one.
    static const Resolucion& de(int indice);
};

// The values the game starts with when neither settings file can give one.
Ajustes ajustesDeFabrica();

// Replaces every field by the file's value. A key that is missing, not a
// number or outside its valid range takes the value of the factory file
// instead, or, when that one cannot give it either, the built-in factory
// value (a control key that pauses the game counts as not valid); the other keys keep what the file says. Key codes are valid from 0
// to 511, pad buttons from 1 to 17. Then alt_music 1 with alt_skins 1 becomes 2, and the master volume
// follows volumen.
void leerAjustes(Ajustes& ajustes, const std::string& ruta,
                 const std::string& rutaFabrica = RUTA_AJUSTES_FABRICA);

// Merges the settings into the file (created when missing), keeping every
// other section, such as the high score. False, with the old file left as it
// was, when it cannot be written.
bool guardarAjustes(const Ajustes& ajustes, const std::string& ruta = RUTA_AJUSTES);

// Sets raylib's master volume to volumen tenths (when there is a sound device).
void aplicarVolumen(int volumen);

// Puts the window in a mode (0 windowed at the size of the resolution entry,
// 1 full screen at the monitor's size, 2 a window of the monitor's size).
// Full screen is toggled only when the window is not already as wanted.
void aplicarModoVentana(int screenMode, int resolution);
