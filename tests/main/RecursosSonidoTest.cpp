// Every sound the game loads: present, decodable, and fit for the way it is
// played (one-shot effects short, music long enough to loop, nothing clipped,
// no silent gap where a stream wraps round).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "raylib.h"

namespace {

enum class Uso { Efecto, Musica, MusicaNivel };

struct Archivo {
    const char* ruta;
    Uso uso;
};

const Archivo SONIDOS[] = {
    {"resources/music/sonido_insertar_credito.mp3", Uso::Efecto},
    {"resources/music/clic.mp3", Uso::Efecto},
    {"resources/music/rollover.mp3", Uso::Efecto},
    {"resources/music/sonido_escupir.mp3", Uso::Efecto},
    {"resources/music/sonido_salto.mp3", Uso::Efecto},
    {"resources/music/sonido_comer_fruta.mp3", Uso::Efecto},
    {"resources/music/sonido_muerte_enemigo.mp3", Uso::Efecto},
    {"resources/music/sonido_rayo.mp3", Uso::Efecto},
    {"resources/music/sonido_fantasma_inmortal.mp3", Uso::Efecto},
    {"resources/music/sonido_gameover.mp3", Uso::Efecto},
    {"resources/music/sonido_main_menu.mp3", Uso::Musica},
    {"resources/music/sonido_pantalla_final.mp3", Uso::Musica},
    {"resources/music/sonido_niveles.mp3", Uso::MusicaNivel},
    {"resources/music/sonido_niveles_alternativo.mp3", Uso::MusicaNivel},
    {"resources/music/sonido_niveles_gigachad.mp3", Uso::MusicaNivel},
    {"resources/music/sonido_prisa.mp3", Uso::Musica},
    {"resources/music/sonido_prisa_alternativo.mp3", Uso::Musica},
    {"resources/music/sonido_prisa_gigachad.mp3", Uso::Musica},
    {"resources/music/sonido_boss.mp3", Uso::Musica},
    {"resources/music/sonido_boss_alternativo.mp3", Uso::Musica},
    {"resources/music/sonido_boss_gigachad.mp3", Uso::Musica},
};

// The decoded samples of a file, mono or not, as floats.
struct Muestras {
    std::vector<float> datos;
    unsigned frecuencia = 0;
    unsigned canales = 0;

    double segundos() const { return canales ? static_cast<double>(datos.size()) / canales / frecuencia : 0.0; }

    double pico() const {
        float p = 0.0f;
        for (float x : datos) p = std::max(p, std::fabs(x));
        return p;
    }

    // RMS in dBFS of `n` samples from `desde`.
    double rmsDb(size_t desde, size_t n) const {
        double suma = 0.0;
        for (size_t i = desde; i < desde + n && i < datos.size(); ++i) suma += static_cast<double>(datos[i]) * datos[i];
        return 10.0 * std::log10(suma / std::max<size_t>(n, 1) + 1e-20);
    }
};

// LoadWave decodes straight from the file: no audio device is needed.
Muestras decodificar(const char* ruta) {
    Muestras m;
    Wave onda = LoadWave(ruta);
    if (onda.frameCount == 0 || onda.data == nullptr) return m;
    WaveFormat(&onda, static_cast<int>(onda.sampleRate), 32, static_cast<int>(onda.channels));
    const float* d = static_cast<const float*>(onda.data);
    m.datos.assign(d, d + static_cast<size_t>(onda.frameCount) * onda.channels);
    m.frecuencia = onda.sampleRate;
    m.canales = onda.channels;
    UnloadWave(onda);
    return m;
}

} // namespace

TEST(RecursosSonido, CadaArchivoSeDecodificaYCabeEnSuUso) {
    for (const Archivo& a : SONIDOS) {
        SCOPED_TRACE(a.ruta);
        ASSERT_TRUE(std::filesystem::is_regular_file(a.ruta));
        Muestras m = decodificar(a.ruta);
        ASSERT_GT(m.datos.size(), 0u);
        EXPECT_LT(m.pico(), 0.999) << "clipped";
        EXPECT_GT(m.pico(), 0.1) << "almost silent";
        switch (a.uso) {
        case Uso::Efecto: EXPECT_LT(m.segundos(), 6.0); break;
        case Uso::Musica: EXPECT_GE(m.segundos(), 15.0); break;
        case Uso::MusicaNivel: EXPECT_GE(m.segundos(), 30.0); break;
        }
    }
}

// The game loops every music stream, so a silent stretch at either end would
// be heard as a hole each time the track starts over.
TEST(RecursosSonido, LaMusicaNoCallaDondeVuelveAEmpezar) {
    for (const Archivo& a : SONIDOS) {
        if (a.uso == Uso::Efecto) continue;
        SCOPED_TRACE(a.ruta);
        Muestras m = decodificar(a.ruta);
        ASSERT_GT(m.datos.size(), 0u);
        const size_t veinteMs = m.frecuencia / 50 * m.canales;
        EXPECT_GT(m.rmsDb(0, veinteMs), -50.0) << "silent start";
        EXPECT_GT(m.rmsDb(m.datos.size() - veinteMs, veinteMs), -50.0) << "silent end";
    }
}

// Hurry tracks are the level tunes played faster. The gigachad one is played
// at pitch 0.75, which stretches it, so it must still end up shorter.
TEST(RecursosSonido, CadaPrisaSuenaMasCortaQueSuNivel) {
    struct Caso {
        const char* nivel;
        const char* prisa;
        double tono;
    };
    const Caso casos[] = {
        {"resources/music/sonido_niveles.mp3", "resources/music/sonido_prisa.mp3", 1.0},
        {"resources/music/sonido_niveles_alternativo.mp3", "resources/music/sonido_prisa_alternativo.mp3", 1.0},
        {"resources/music/sonido_niveles_gigachad.mp3", "resources/music/sonido_prisa_gigachad.mp3", 0.75},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prisa);
        double nivel = decodificar(c.nivel).segundos();
        double prisa = decodificar(c.prisa).segundos() / c.tono;
        EXPECT_GT(prisa, 0.0);
        EXPECT_LT(prisa, 0.85 * nivel);
    }
}

TEST(RecursosSonido, LaCarpetaDeMusicaOcupaMenosDeOchoMegas) {
    std::uintmax_t total = 0;
    int mp3 = 0;
    for (const auto& entrada : std::filesystem::directory_iterator("resources/music")) {
        total += entrada.file_size();
        mp3 += entrada.path().extension() == ".mp3";
    }
    EXPECT_EQ(mp3, 21);
    EXPECT_LT(total, 8u * 1024u * 1024u);
}
