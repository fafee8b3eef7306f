#pragma once

// The assists a player can choose: a slower game and calmer flashes.

// How the lightning and the hurry-up warning flash: 0 as designed, 1 soft
// (slower, dimmer changes), 2 none (steady pictures and colours).
enum Destellos : int { DESTELLOS_COMPLETOS = 0, DESTELLOS_SUAVES, DESTELLOS_NINGUNO, NUM_DESTELLOS };

// The game speeds offered, in percent of the normal pace; the setting is an
// index into this table.
inline constexpr int VELOCIDADES[] = {100, 75, 50};
inline constexpr int NUM_VELOCIDADES = sizeof(VELOCIDADES) / sizeof(VELOCIDADES[0]);

// The percent of a speed index (anything outside the table is full speed).
constexpr int porcentajeVelocidad(int velocidad) {
    return velocidad >= 0 && velocidad < NUM_VELOCIDADES ? VELOCIDADES[velocidad] : 100;
}

// Fixed steps per second at a speed index: the game runs the same frames,
// only further apart.
inline constexpr int FRAMES_POR_SEGUNDO_NORMAL = 60;
constexpr int framesPorSegundo(int velocidad) {
    return FRAMES_POR_SEGUNDO_NORMAL * porcentajeVelocidad(velocidad) / 100;
}

// One blink phase out of the frame count of a warning, for a blink period of
// `periodo` frames at full flashes: soft flashes change half as often, none
// stay on the first phase.
constexpr int faseParpadeo(unsigned int frames, unsigned int periodo, int destellos) {
    if (destellos == DESTELLOS_NINGUNO || periodo == 0) return 0;
    const unsigned int paso = destellos == DESTELLOS_SUAVES ? 2 * periodo : periodo;
    return static_cast<int>((frames / paso) % 2);
}
