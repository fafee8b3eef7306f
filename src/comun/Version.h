#pragma once

// The game's version, as --version prints it and a replay records it. The
// package's version is read from here by cmake/Instalar.cmake, so it is
// written once.
inline constexpr const char* VERSION_JUEGO = "1.0.0";
