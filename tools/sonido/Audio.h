// Levels, WAV files and the MP3 encoder.
#pragma once
#include <string>
#include <vector>

// Brings a sound to a loudness (sonoridadDb) and keeps every peak under
// `techo` with a look-ahead limiter. `circular`: the sound loops, so the
// limiter treats its end as running on into its start.
void masterizar(std::vector<float>& s, double objetivoDb, double techo, bool circular);

// Loudness in dBFS: the RMS of the sound's 100 ms blocks, leaving out
// silence and blocks 10 dB under the average (the gating of loudness meters).
double sonoridadDb(const std::vector<float>& s);
double rmsDb(const std::vector<float>& s);
double pico(const std::vector<float>& s);

bool escribirWav(const std::string& ruta, const std::vector<float>& s);

// Encodes with lame at a constant bit rate; the same WAV always gives the same bytes.
bool codificarMp3(const std::string& wav, const std::string& mp3, int kbps);
