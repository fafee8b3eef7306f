#pragma once
#include <string>
#include <vector>

// One line of the high-score table.
struct EntradaRecord {
    std::string iniciales;  // three capital letters
    unsigned int puntos = 0;
    int velocidad = 100;    // the game speed it was played at, in percent
};

// The ten best scores with their initials, best first, kept in section
// "high_scores" of the settings file (keys 1 to 10, values like "ABC 12345",
// or "ABC 12345 @50" for a game played at a slower speed)
// beside the high score of section "score", which stays the score line's own.
class TablaRecords {
public:
    static constexpr int PUESTOS = 10;
    static constexpr const char* SECCION = "high_scores";

    explicit TablaRecords(std::string rutaArchivo = "config.ini");

    // Best first; always PUESTOS entries.
    std::vector<EntradaRecord> entradas;
    std::string rutaArchivo;

    // The table as stored. A line that is not a place from 1 to 10 holding
    // three capital letters and a score that fits 32 bits is skipped with a
    // message on standard error; places the file does not fill keep the
    // starting table's entries.
    void cargar();
    // The place (0 best) a score would take, below any equal score already
    // there; -1 when it does not enter the table.
    int puesto(unsigned int puntos) const;
    // Enters the score, with the game speed it was played at, and returns
    // its place, or -1 (the table unchanged).
    int anotar(const std::string& iniciales, unsigned int puntos, int velocidad = 100);
    // The stored high score heads the table: one above the table's best (a
    // file from before the table) enters it first.
    void incluirRecord(unsigned int record);
    // Merges the table into the file, and the high score beside it, never
    // lower than the one stored nor than the table's best.
    bool guardar(unsigned int record) const;

    // Three capital letters.
    static bool inicialesValidas(const std::string& iniciales);
    // The table a fresh cabinet shows.
    static std::vector<EntradaRecord> tablaInicial();
};
