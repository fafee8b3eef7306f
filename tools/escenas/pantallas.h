#pragma once
#include <string>

// Title frames, options button and background, join prompt and end-screen
// pictures; contact sheets of them go to the preview folder.
void generarPantallas(const std::string& previstas);
