#pragma once
#include <string>

#include "raylib.h"

// The level frame: two walls of large blocks down the sides of the window, the
// level number at the top of the left wall, and the frame's half of the
// scrolling change to the next level.
class MarcoNivel {
public:
    MarcoNivel(const std::string& rutaTextura, float margenSuperior, float margenInferior, int nivel);

    // The wall geometry from the current window; once per play frame, before
    // anything uses the walls.
    void calcularMarco();
    // Starts scrolling to the next level's frame (ignored while one scrolls).
    void cambiarNivel(const std::string& rutaTextura, int nivel);
    // Puts another level's frame in place at once, ending any change.
    void reiniciar(const std::string& rutaTextura, int nivel);

    // A level change counts drawn frames: one step before a drawn frame
    // scrolls it on, one after it ends a change that has scrolled all the way.
    void avanzarCambio();
    void terminarCambio();

    // Left wall and level number.
    void dibujarIzquierda() const;
    // Right wall.
    void dibujarDerecha() const;

    // Wall blocks: the 2.5D texture and its flat partner, with their sources
    // measured on the level-1 textures.
    Texture2D textura{};
    Texture2D texturaPlana{};
    Rectangle origen{};
    Rectangle origenPlano{};
    // The last wall block drawn.
    mutable Rectangle destino{};

    float divisorSuperior = 0;
    float divisorInferior = 0;

    // Wall geometry, read by everything that meets the walls.
    float arriba = 0;          // one wall block above the playfield
    float abajo = 0;           // two wall blocks below its last row
    float bordeIzquierdo = 0;  // 0
    float paredDerecha = 0;    // inner edge of the right wall
    float anchoPared = 0;      // also the inner edge of the left wall
    float bordeDerecho = 0;    // the window's width

    // Level change.
    bool cambiando = false;
    Texture2D texturaSiguiente{};
    Texture2D texturaPlanaSiguiente{};
    std::string textoSiguiente;
    float desplazamiento = 0;  // pixels scrolled so far
    int framesCambio = 0;      // frames drawn since the change began

    std::string textoNivel;  // "1" … "11"
    bool jefe = false;       // the boss level: no number
    bool jefeSiguiente = false;
    bool estiloPlano = false;

private:
    float altoBloque() const;  // one wall block: two map rows
    void dibujarPared(float x) const;
    // The band above the playfield over a wall, while a change scrolls.
    void tapar(float x) const;
    void dibujarNumero(const std::string& texto, bool sinNumero, float desplazarY) const;
};
