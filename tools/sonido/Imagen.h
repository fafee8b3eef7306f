// A picture of a sound for checking it by eye: the waveform on top and a
// spectrogram (time across, pitch up on a log scale) below.
#pragma once
#include <string>
#include <vector>

bool dibujarSonido(const std::vector<float>& s, const std::string& rutaPng);
