/*
 * Checks the level music state through its public fields. It covers how the alt_music and
 * alt_skins settings pick a variant, and how the hurry-up warning runs for 120 frames while its
 * blink phase alternates. It also checks that a second hurry-up leaves a running warning alone,
 * and that actualizar with the music off keeps the playing variant and boss flag unchanged until
 * the music is back on. The warning tests switch the music off first and step actualizar until
 * avisoActivo clears.
 */
#include "nivel/MusicaNivel.h"

#include <gtest/gtest.h>

TEST(MusicaNivel, VarianteSegunLosAjustes) {
    struct Caso {
        int altMusic, altSkins, variante;
    };
    // alt_music 0 always gives variant 0 and alt_music 2 always gives 2. With alt_music 1 the
    // skins setting decides: skins off gives 1, skins on gives 2.
    const Caso casos[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 2}, {2, 0, 2}, {2, 1, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "alt_music " << c.altMusic << " alt_skins " << c.altSkins);
        EXPECT_EQ(MusicaNivel::varianteDeAjustes(c.altMusic, c.altSkins), c.variante);
    }
}

TEST(MusicaNivel, ElAvisoDuraCientoVeinteFramesEnSeisFasesDeColor) {
    MusicaNivel musica(1);
    musica.musicaApagada = true;
    musica.iniciarAviso();
    EXPECT_TRUE(musica.musicaPrisa);
    std::vector<int> fases;
    int visibles = 0;
    // Phase and visibility are read before each update, so the first sample is the state
    // iniciarAviso left.
    while (musica.avisoActivo) {
        fases.push_back(musica.indiceParpadeo);
        visibles += musica.avisoVisible;
        musica.actualizar();
    }
    // avisoVisible holds on every one of the 120 frames; only the colour phase changes.
    EXPECT_EQ(visibles, 120);
    ASSERT_EQ(fases.size(), 120u);
    // Phases last 20 frames each: frames 0–19 give 0, 20–39 give 1, and so on, with frames 100–119
    // giving 1.
    for (int i = 0; i < 120; ++i) EXPECT_EQ(fases[i], (i / 20) % 2) << "frame " << i;
}

TEST(MusicaNivel, UnaNuevaPrisaConElAvisoActivoNoLoReinicia) {
    MusicaNivel musica(0);
    musica.musicaApagada = true;
    musica.iniciarAviso();
    for (int i = 0; i < 50; ++i) musica.actualizar();
    musica.iniciarAviso();
    // The counter keeps running from 50 instead of dropping back to 0, so the warning still ends
    // 120 frames after its first start.
    EXPECT_EQ(musica.contadorAviso, 50u);
}

TEST(MusicaNivel, ConLaMusicaApagadaNoCambiaNada) {
    MusicaNivel musica(0);
    musica.musicaApagada = true;
    musica.variante = 2;
    musica.musicaJefe = true;
    musica.actualizar();
    EXPECT_EQ(musica.variantePlaying, 0);
    EXPECT_FALSE(musica.jefePrevio);
    musica.musicaApagada = false;
    musica.actualizar();
    // One update with the music on catches up both the variant and the boss flag that were held
    // back.
    EXPECT_EQ(musica.variantePlaying, 2);
    EXPECT_TRUE(musica.jefePrevio);
}

// The flashes assist: soft blinks half as often, none keeps one colour; the
// warning lasts as long in every case.
TEST(MusicaNivel, LosDestellosSuavesParpadeanMenosYSinDestellosNoParpadea) {
    struct Caso {
        int destellos;
        int periodo;  // frames per colour; 0: never changes
    };
    // With a period of 40, frames 0–39 give 0, 40–79 give 1 and 80–119 give 0 again; with no
    // flashes the index stays 0 throughout.
    for (const Caso c : {Caso{DESTELLOS_SUAVES, 40}, Caso{DESTELLOS_NINGUNO, 0}}) {
        MusicaNivel musica(1);
        musica.musicaApagada = true;
        musica.destellos = c.destellos;
        musica.iniciarAviso();
        int frames = 0;
        for (; musica.avisoActivo; ++frames) {
            EXPECT_EQ(musica.indiceParpadeo, c.periodo ? (frames / c.periodo) % 2 : 0)
                << "flashes " << c.destellos << " frame " << frames;
            musica.actualizar();
        }
        EXPECT_EQ(frames, 120);
    }
}
