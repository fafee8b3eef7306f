#pragma once

#include <string>
#include <vector>

// Where the game finds its data (resources/ and config_default.ini) and where
// it keeps the player's config.ini.
//
// Run from a source folder (both in the working folder) everything stays
// there, config.ini included. Otherwise the data is the installed folder
// share/games/spumora beside the executable's folder, and config.ini lives in
// the player's own folder: $XDG_CONFIG_HOME/spumora, where an unset, empty or
// relative $XDG_CONFIG_HOME means $HOME/.config.

// What the rules look at, gathered once from the process (or made up by tests).
struct EntornoCarpetas {
    std::string trabajo;      // the working folder
    std::string ejecutable;   // the folder of the running executable; empty when unknown
    std::string xdgConfig;    // $XDG_CONFIG_HOME, empty when unset
    std::string home;         // $HOME (or the account's home folder)
};

struct Carpetas {
    bool encontradas = false;
    bool deFuente = false;              // data found in the working folder
    bool sinFabrica = false;            // resources/ found, but config_default.ini nowhere
    std::string datos;                  // the folder holding resources/ and config_default.ini
    std::string ajustes;                // config.ini; empty when there is nowhere to keep it
    std::vector<std::string> probadas;  // every folder looked in, in order
};

// The folders of this process: working folder, executable, environment.
EntornoCarpetas entornoDelProceso();

// Applies the rules above; looks at the file system only to see whether a
// folder holds the data. When neither folder holds both resources/ and
// config_default.ini, the first holding resources/ alone is the data folder
// (sinFabrica: the game starts with its built-in factory settings).
Carpetas buscarCarpetas(const EntornoCarpetas& entorno);

// The one line that says where the data was looked for in vain.
std::string mensajeSinDatos(const Carpetas& carpetas);

// Makes the data folder the working folder, so that every file of the game is
// named relative to it as in a source folder. False, with the line of
// mensajeSinDatos on standard error, when there is no data folder.
bool entrarEnCarpetaDeDatos(const Carpetas& carpetas);

// Creates the missing folders of a file's path (each readable by its owner
// only, as the player's configuration folders should be). False when one
// cannot be made.
bool crearCarpetasDe(const std::string& rutaArchivo);
