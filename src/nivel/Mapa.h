#pragma once
#include <string>
#include <vector>

#include "nivel/Bloque.h"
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

    void actualizar();
    void reiniciar(const std::string& rutaTextura, const std::string& rutaMapa);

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
    float desplazamiento = 0;
    Rectangle destino{};

    bool estiloPlano = false;

    // Level music and the hurry-up warning.
    MusicaNivel musica;
};

// The flat partner of a 2.5D texture path: ".png" becomes "_old.png".
std::string rutaPlana(const std::string& ruta);
