#pragma once
#include <string>
#include <vector>

#include "config/DocumentoIni.h"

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
    // The scores entered since the table was last read or stored: what a
    // save adds to the table as the file holds it then.
    std::vector<EntradaRecord> nuevas;
    // Provisional entries not signed yet, and signatures of provisional
    // entries already stored (old initials, score, new initials).
    std::vector<EntradaRecord> provisionales;
    struct Firma {
        std::string antes;
        unsigned int puntos;
        std::string iniciales;
    };
    std::vector<Firma> firmas;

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
    // Enters a score at once under provisional initials (the player's last
    // ones, or the computer's), so that the next save stores it even when the
    // game ends before the player signs it. -1 when it does not enter.
    int anotarProvisional(const std::string& iniciales, unsigned int puntos, int velocidad = 100);
    // Whether a provisional entry of that score waits to be signed.
    bool pendiente(unsigned int puntos) const;
    // Signs a provisional entry of that score with the initials (a save then
    // renames it in the file too) and returns its place; a score without one
    // is entered as anotar does.
    int firmar(const std::string& iniciales, unsigned int puntos);
    // The stored high score heads the table: one above the table's best (a
    // file from before the table) enters it first.
    void incluirRecord(unsigned int record);
    // Merges the scores entered since into the table as the file holds it
    // now (another copy of the game may have stored its own meanwhile), under
    // the file's lock, and stores it with the high score beside it, never
    // lower than the one stored, than record nor than the table's best. The
    // table then is the merged one.
    bool guardar(unsigned int record);
    // The high score to show: record, or the table's best when higher (a
    // hand-edited or older file).
    unsigned int recordMostrado(unsigned int record) const;

    // Puts an entry in a table at its place (below equal scores), keeping
    // PUESTOS entries; its place, or -1 when it does not enter.
    static int insertar(std::vector<EntradaRecord>& tabla, const EntradaRecord& entrada);
    // The table a settings document holds (see cargar).
    std::vector<EntradaRecord> tablaDe(const DocumentoIni& documento, bool avisarLineasMalas) const;

    // Three capital letters.
    static bool inicialesValidas(const std::string& iniciales);
    // The table a fresh cabinet shows.
    static std::vector<EntradaRecord> tablaInicial();
};
