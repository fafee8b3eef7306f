// Levels, WAV files and the MP3 encoder.
#pragma once
#include <string>
#include <vector>

// Brings a sound to a loudness (RMS, in dBFS) and keeps every peak under
// `techo` with a look-ahead limiter. `circular`: the sound loops, so the
// limiter treats its end as running on into its start.
void masterizar(std::vector<float>& s, double rmsObjetivoDb, double techo, bool circular);

// Scales a short effect so its loudest 50 ms window has the given RMS, then limits it.
void masterizarEfecto(std::vector<float>& s, double rmsObjetivoDb, double techo);

double rmsDb(const std::vector<float>& s);
double pico(const std::vector<float>& s);

bool escribirWav(const std::string& ruta, const std::vector<float>& s);

// Encodes with lame at a constant bit rate; the same WAV always gives the same bytes.
bool codificarMp3(const std::string& wav, const std::string& mp3, int kbps);
