#pragma once
#include <string>
#include <vector>

#include "nivel/Bloque.h"
#include "nivel/Escenario.h"
#include "nivel/MusicaNivel.h"
#include "raylib.h"

// The level's platforms: the block list read from mapa.txt, its placement on
// the 32 × 26 grid, the tiles that draw it, the scrolling level change, the
// level banner, the level music and the hurry-up warning.
class Mapa {
public:
    Mapa(const std::string& rutaTextura, const std::string& rutaMapa, float margenSuperior,
         float margenInferior, int varianteMusica);

    // Reads a map file: records of column, row, width, height. A malformed
    // token ends the reading; an unreadable file ends the program.
    static std::vector<Bloque> leerMapa(const std::string& rutaMapa);

    // Places every block of a list on the grid of the current window.
    void colocarBloques(std::vector<Bloque>& lista) const;
    float margenSuperiorActual() const;
    float margenInferiorActual() const;

    // Once per play frame: block geometry and the banner's clock.
    void actualizar();
    // Another level's blocks in place at once, with no change, banner,
    // hurry-up or boss music left from before.
    void reiniciar(const std::string& rutaTextura, const std::string& rutaMapa);
    // Starts scrolling to the next level (ignored while one scrolls). The game
    // keeps colliding with the current blocks until the scroll ends.
    void cambiarNivel(const std::string& rutaTextura, const std::string& rutaMapa);
    // A level change counts drawn frames: one step before a drawn frame
    // scrolls it on, one after it ends a change that has scrolled all the way
    // (from then on the game collides with the new blocks).
    void avanzarCambio();
    void terminarCambio();
    // Blocks and banner.
    void dibujar() const;
    // Drawn over the characters: the hurry-up warning and the band that hides
    // whatever enters the margin above the playfield, under the score line.
    void dibujarEncima() const;
    // Arms the "ROUND n / READY !" banner (ignored while it is armed).
    void mostrarRonda(int nivel);

    // Tiles: the 2.5D texture and its flat "_old" partner, with their sources
    // measured on the level-1 textures.
    Texture2D textura{};
    Texture2D texturaPlana{};
    Rectangle origen{};
    Rectangle origenPlano{};

    std::vector<Bloque> bloques;

    float divisorSuperior = 0;
    float divisorInferior = 0;
    float divisorTexto = 0;

    // Level change.
    bool cambiando = false;
    Texture2D texturaSiguiente{};
    Texture2D texturaPlanaSiguiente{};
    std::vector<Bloque> bloquesSiguientes;
    float desplazamiento = 0;  // pixels scrolled so far
    int framesCambio = 0;      // frames drawn since the change began
    mutable Rectangle destino{};  // the last tile drawn

    // Level banner.
    bool rondaVisible = false;
    bool rondaActiva = false;
    int contadorRonda = 0;
    std::string textoRonda;

    bool estiloPlano = false;

    // Level music and the hurry-up warning.
    MusicaNivel musica;

private:
    void dibujarBloques(const std::vector<Bloque>& lista, const escenario::Baldosa& baldosa, double desplazarY,
                        bool soloPropias) const;
    void dibujarBandaSuperior() const;
    void dibujarRonda() const;
    float altoFila() const;  // one row of the 26-row grid
    void avanzarRonda();
};

using escenario::rutaPlana;
