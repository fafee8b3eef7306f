#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "config/Carpetas.h"
#include "repeticion/Repeticion.h"

// One place of the records table, as the store needs to know it.
struct PuestoTabla {
    std::string iniciales;
    std::uint32_t puntos = 0;
};

// A replay the store holds, as listed.
struct RepeticionGuardada {
    std::string ruta;
    long long momento = 0;  // last written, nanoseconds since the epoch
    std::array<std::uint32_t, 2> puntos = {0, 0};
    std::array<std::string, 2> iniciales;
};

// The folder of replays: one file per game, named by the time it ended
// (UTC, "20261215-031500.spr"). The last ULTIMAS games are kept, and beside
// them every game that holds a place in the records table.
class AlmacenRepeticiones {
public:
    static constexpr int ULTIMAS = 20;

    std::string carpeta;  // empty: there is nowhere to keep replays

    explicit AlmacenRepeticiones(std::string carpeta);

    // The replays that can be read, newest first. Temporary files of a
    // write, other files and replays this game cannot read are left out.
    std::vector<RepeticionGuardada> listar() const;

    // Stores a finished game under a name of its own, made from `cuando`.
    // The file's path, or empty (with a line on standard error) when it
    // could not be stored.
    std::string guardar(const Repeticion& repeticion, std::time_t cuando) const;

    // Removes the replays that are neither among the ULTIMAS newest nor the
    // newest game behind one of the table's places (a player's score and
    // initials equal to the place's), and temporary files a killed write
    // left more than a minute ago. Files it cannot read are never removed.
    void podar(const std::vector<PuestoTabla>& tabla) const;
};

// Where the replays live: the folder "replays" beside config.ini when the
// game runs from its source folder (in a browser, in the page's storage);
// installed, $XDG_DATA_HOME/spumora/replays, or ~/.local/share/spumora/replays
// when $XDG_DATA_HOME is unset, empty or relative. Empty when there is no
// home folder to keep them in.
std::string carpetaRepeticiones(const Carpetas& carpetas, const std::string& xdgData, const std::string& home);

// The same for this process's environment.
std::string carpetaRepeticionesDelProceso(const Carpetas& carpetas);
