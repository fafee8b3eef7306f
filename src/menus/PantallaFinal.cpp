#include "menus/PantallaFinal.h"

#include "comun/Letras.h"
#include "comun/Recursos.h"
#include "nivel/TablaNiveles.h"

namespace {

Rectangle origenDe(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
}

float margenDe(float divisor, float alto) { return divisor != 0 ? alto / divisor : 0; }

// The results picture has ten level rows; the boss shares the last one.
constexpr int FILA_JEFE = 9;

// The light slot of each player's panel where the level reached is written
// ends at these shares of the window's width.
constexpr float FIN_HUECO_J1 = 0.024f + 0.443f * 61 / 177;
constexpr float FIN_HUECO_J2 = 0.532f + 0.443f * 173 / 177;

}  // namespace

PantallaFinal::PantallaFinal(std::int32_t duracionFase_, int divisorSuperior, int divisorInferior)
    : duracionFase(duracionFase_) {
    imagenFinal = Recursos::textura("resources/gameover/pantalla_gameover.png");
    imagenGameOverP1 = Recursos::textura("resources/gameover/pantalla_gameover_p1.png");
    imagenGameOverP2 = Recursos::textura("resources/gameover/pantalla_gameover_p2.png");
    imagenClearP1 = Recursos::textura("resources/gameover/pantalla_clear_p1.png");
    imagenClearP2 = Recursos::textura("resources/gameover/pantalla_clear_p2.png");
    imagenTarjeta = Recursos::textura("resources/gameover/pantalla_gameover_tarjeta.png");
    musicaFinal = Recursos::musica("resources/music/sonido_pantalla_final.mp3");
    sonidoGameOver = Recursos::sonido("resources/music/sonido_gameover.mp3");
    origenFondo = origenDe(imagenFinal);
    origenPanel = origenDe(imagenGameOverP1);

    // Margins and text size are divisors of the start-up height, so they
    // scale with later resizes.
    const int alto0 = GetScreenHeight();
    divisorMargenSup = divisorSuperior != 0 ? static_cast<float>(alto0 / divisorSuperior) : 0;
    divisorMargenInf = divisorInferior != 0 ? static_cast<float>(alto0 / divisorInferior) : 0;
    divisorTexto = static_cast<float>((alto0 - divisorSuperior - divisorInferior) / 35);
    // Started once; each end screen goes on from where the last one stopped.
    PlayMusicStream(*musicaFinal);
}

bool PantallaFinal::actualizar() {
    // ESC skips what is left of the screen.
    if (IsKeyPressed(KEY_ESCAPE)) {
        contadorFrames = 0;
        mostrarGameOver = false;
        return true;
    }
    contadorFrames += 1;
    const auto fase = static_cast<std::uint32_t>(duracionFase);
    if (contadorFrames < fase && !muteMusic) UpdateMusicStream(*musicaFinal);
    if (contadorFrames == fase) {
        // The jingle follows the music switch, not the effects switch.
        if (!muteMusic) PlaySound(sonidoGameOver);
        mostrarGameOver = true;
    }
    if (contadorFrames >= 2 * fase) {
        contadorFrames = 0;
        mostrarGameOver = false;
        return true;
    }
    return false;
}

int PantallaFinal::tamanoTexto(float alto) const {
    // A start-up window too low for the text gives no usable divisor: size 0,
    // which raylib raises to its smallest font.
    if (divisorTexto <= 0) return 0;
    return static_cast<int>(alto / divisorTexto);
}

void PantallaFinal::dibujar() const {
    const float W = static_cast<float>(GetScreenWidth());
    const float H = static_cast<float>(GetScreenHeight());
    const float m = margenDe(divisorMargenSup, H);
    const float n = margenDe(divisorMargenInf, H);
    const float A = H - m - n;
    const int s = tamanoTexto(H);

    if (mostrarGameOver) {
        DrawTexturePro(imagenTarjeta, origenDe(imagenTarjeta), {0, m, W, A}, {0, 0}, 0, WHITE);
        const int x = (GetScreenWidth() - Letras::medir(textoFinal.c_str(), s)) / 2;
        Letras::dibujar(textoFinal.c_str(), x, static_cast<int>(A * 0.5f + m - 20), s, WHITE);
        return;
    }
    dibujarResultados(W, m, A, s);
}

void PantallaFinal::dibujarResultados(float W, float m, float A, int s) const {
    destinoFondo = {0, m, W, A};
    DrawTexturePro(imagenFinal, origenFondo, destinoFondo, {0, 0}, 0, WHITE);

    const bool jefe = datosNivel(nivelAlcanzado).esJefe();
    const int fila = jefe ? FILA_JEFE : nivelAlcanzado - 1;
    const double a = A;
    const double altoFila = a * 0.077;
    const float primeraFila = static_cast<float>(a * 0.09) + m;
    const double panel = a * 0.196;
    const float altoPanel = static_cast<float>(panel);
    const float desplazamientoTexto = static_cast<float>(panel * 0.498);
    const float y = static_cast<float>(fila * altoFila) + primeraFila;
    const int yTexto = static_cast<int>(y + desplazamientoTexto);
    const std::string texto = jefe ? "BOSS" : std::to_string(nivelAlcanzado);

    dibujarPanel(juegoCompletado ? imagenClearP1 : imagenGameOverP1, W * 0.024f, y, altoPanel);
    dibujarEtiqueta(texto, W * (jefe ? 0.047f : 0.069f), W * FIN_HUECO_J1, yTexto, s);
    if (!dosJugadores) return;
    dibujarPanel(juegoCompletado ? imagenClearP2 : imagenGameOverP2, W * 0.532f, y, altoPanel);
    dibujarEtiqueta(texto, W * (jefe ? 0.837f : 0.862f), W * FIN_HUECO_J2, yTexto, s);
}

// The level reached, at its place; a label wider than the rest of its slot
// (the boss's, in a narrow window) is written smaller.
void PantallaFinal::dibujarEtiqueta(const std::string& texto, float x, float finHueco, int y, int s) const {
    const int ancho = static_cast<int>(finHueco - x);
    int t = s;
    while (t > 10 && Letras::medir(texto.c_str(), t) > ancho) --t;
    Letras::dibujar(texto.c_str(), static_cast<int>(x), y + (s - t) / 2, t, BLACK);
}

void PantallaFinal::dibujarPanel(const Texture2D& panel, float x, float y, float alto) const {
    destinoPanel = {x, y, GetScreenWidth() * 0.443f, alto};
    DrawTexturePro(panel, origenPanel, destinoPanel, {0, 0}, 0, WHITE);
}
