#pragma once
#include <string>

#include "config/Ajustes.h"

// The score line across the top: player 1 on the left, the high score in the
// middle, player 2 on the right. A player who is not in the game shows the
// arcade's "INSERT COIN", taking turns with what to press to join when the
// game gives one (ponerPista). It also keeps the scores
// and the high score, which lives in section "score" of the settings file.
class Marcador {
public:
    Marcador();
    explicit Marcador(int divisorFuente, std::string rutaArchivo = RUTA_AJUSTES);

    static constexpr unsigned int recordInicial = 30000;

    unsigned int puntosJ1 = 0;
    unsigned int record = recordInicial;
    unsigned int puntosJ2 = 0;
    bool jugador2Activo = false;
    bool jugador1Activo = false;
    bool aspectoAlternativo = false;  // the players' skin gives the labels' colours
    std::string etiquetaJ1;
    std::string textoRecord = "HIGH SCORE ";
    std::string etiquetaJ2;
    // Shown in the middle instead of the high score when set (a replay
    // watched says so there).
    std::string letrero;
    // The idle text, the hint it takes turns with (none: the idle text
    // stays), and the players' labels.
    std::string textos[4] = {"INSERT COIN", "", "1UP ", "2UP "};
    int periodoParpadeo = 120;
    int contadorParpadeo = 0;
    int indiceParpadeo = 0;
    int divisorFuente = 20;
    std::string rutaArchivo;  // the settings file that also holds the high score

    void actualizar();
    // What a player not in the game can press ("COIN 5", "JOIN 2"), shown in
    // turn with "INSERT COIN"; empty leaves "INSERT COIN" alone.
    void ponerPista(const std::string& pista) { textos[1] = pista; }
    void dibujar() const;

    // Adds to player 1's or player 2's score; the high score follows any
    // score that passes it.
    void sumarPuntos(bool jugador1, unsigned int puntos);

    // The high score as stored; a value that is not an unsigned 32-bit
    // decimal leaves the record as it is.
    void cargarRecord();
    // Merges the high score into the file, keeping everything else in it; a
    // higher score already stored there is never lowered.
    bool guardarRecord() const;

    // Extra lives are earned by crossing 30000 and then 100000 points; a
    // single jump over both still earns only one.
    static bool ganaVidaExtra(unsigned int antes, unsigned int despues);

private:
    const std::string& textoInactivo();
};
