/*
 * Loads the nine level tracks and the ghost sound, starts the normal track of the chosen set, and
 * then steps the music and the hurry-up warning once per play frame. pasoMusica compares the
 * wanted state (variante, musicaPrisa, musicaJefe) with the state of the last step
 * (variantePlaying, prisaPrevia, jefePrevio), and stops one stream and starts another only when
 * they differ. pistaActual and pausar read the last step's state, so they act on the track that is
 * really playing. iniciarAviso raises the hurry flag and starts a warning that lasts 120 frames,
 * counted by pasoAviso; reiniciar clears the flags and the warning.
 */
#include "nivel/MusicaNivel.h"

#include <algorithm>

#include "comun/AreaJuego.h"
#include "comun/Letras.h"
#include "comun/Recursos.h"
#include "comun/Sonido.h"

namespace {

// Tracks by variant and kind, with the volume (and for one, the pitch) each
// was mixed for.
struct Pista {
    const char* ruta;
    float volumen;
    float tono;
};

// Rows are the variants 0, 1 and 2; columns follow NORMAL, PRISA and JEFE, so the index values of
// those constants must stay 0, 1 and 2.
constexpr Pista PISTAS[3][3] = {
    {{"resources/music/sonido_niveles.mp3", 1.0f, 1.0f},
     {"resources/music/sonido_prisa.mp3", 0.5f, 1.0f},
     {"resources/music/sonido_boss.mp3", 1.0f, 1.0f}},
    {{"resources/music/sonido_niveles_alternativo.mp3", 0.25f, 1.0f},
     {"resources/music/sonido_prisa_alternativo.mp3", 0.5f, 1.0f},
     {"resources/music/sonido_boss_alternativo.mp3", 0.25f, 1.0f}},
    {{"resources/music/sonido_niveles_gigachad.mp3", 0.5f, 1.0f},
     {"resources/music/sonido_prisa_gigachad.mp3", 1.0f, 0.75f},
     {"resources/music/sonido_boss_gigachad.mp3", 0.15f, 1.0f}},
};

}  // namespace

MusicaNivel::MusicaNivel(int variante_) : variante(variante_), variantePlaying(variante_) {
    sonidoFantasma = Recursos::sonido("resources/music/sonido_fantasma_inmortal.mp3");
    for (int v = 0; v < 3; ++v)
        for (int p = 0; p < 3; ++p) {
            pistas[v][p] = Recursos::musica(PISTAS[v][p].ruta);
            // A factor of exactly 1 makes no call, so only the tracks with their own mix get a
            // volume or a pitch.
            if (PISTAS[v][p].volumen != 1.0f) SetMusicVolume(*pistas[v][p], PISTAS[v][p].volumen);
            if (PISTAS[v][p].tono != 1.0f) SetMusicPitch(*pistas[v][p], PISTAS[v][p].tono);
        }
    // Only the normal track starts here; the hurry and boss tracks start when pasoMusica first
    // switches to them.
    PlayMusicStream(*pistas[indiceVariante(variantePlaying)][NORMAL]);
}

// Alternative music with alternative skins gives set 2; otherwise altMusic is returned as it is,
// e.g. (1, 0) gives 1 and (0, 1) gives 0. Any other value later falls into set 2 through
// indiceVariante.
int MusicaNivel::varianteDeAjustes(int altMusic, int altSkins) {
    if (altMusic == 1 && altSkins == 1) return 2;
    return altMusic;
}

void MusicaNivel::actualizar() {
    pasoMusica();
    pasoAviso();
}

Music* MusicaNivel::pistaActual() const {
    Music* const* set = pistas[indiceVariante(variantePlaying)];
    // Boss outranks hurry, the same order pasoMusica uses when it switches.
    return set[jefePrevio ? JEFE : (prisaPrevia ? PRISA : NORMAL)];
}

void MusicaNivel::pausar(bool pausa) {
    Music* pista = pistaActual();
    if (pista == nullptr) return;
    if (pausa)
        PauseMusicStream(*pista);
    else
        ResumeMusicStream(*pista);
}

void MusicaNivel::pasoMusica() {
    // Played again, the frames leave the tracks alone: the first frame played
    // anew after them makes any change of track.
    if (musicaApagada || sonidoCallado()) return;
    // A change of set stops the old set's normal stream and starts the new set's normal one; the
    // choice of normal, hurry or boss below then works within the new set.
    if (variante != variantePlaying) {
        StopMusicStream(*pistas[indiceVariante(variantePlaying)][NORMAL]);
        PlayMusicStream(*pistas[indiceVariante(variante)][NORMAL]);
        variantePlaying = variante;
    }
    Music** set = pistas[indiceVariante(variante)];
    Music* pista = set[NORMAL];
    // Boss wins over hurry; on entry it stops whichever of normal or hurry the last step left
    // playing. For example, hurry then boss stops PRISA and starts JEFE.
    if (musicaJefe) {
        if (!jefePrevio) {
            StopMusicStream(*(prisaPrevia ? set[PRISA] : set[NORMAL]));
            PlayMusicStream(*set[JEFE]);
        }
        pista = set[JEFE];
    } else if (musicaPrisa) {
        if (!prisaPrevia) {
            StopMusicStream(*set[NORMAL]);
            PlayMusicStream(*set[PRISA]);
        }
        pista = set[PRISA];
    } else if (jefePrevio) {
        StopMusicStream(*set[JEFE]);
        PlayMusicStream(*set[NORMAL]);
    } else if (prisaPrevia) {
        StopMusicStream(*set[PRISA]);
        PlayMusicStream(*set[NORMAL]);
    }
    // The chosen stream is fed every step; a stream that is not fed stops sounding in raylib.
    UpdateMusicStream(*pista);
    // Stored after the switch, so the next step reacts only to a change.
    prisaPrevia = musicaPrisa;
    jefePrevio = musicaJefe;
}

void MusicaNivel::reiniciar() {
    musicaPrisa = musicaJefe = false;
    avisoVisible = avisoActivo = false;
    contadorAviso = 0;
    indiceParpadeo = 0;
}

void MusicaNivel::pasoAviso() {
    if (!avisoActivo) return;
    ++contadorAviso;
    indiceParpadeo = faseParpadeo(contadorAviso, 20, destellos);
    // The warning hides after 120 steps, but musicaPrisa stays set, so the hurry track plays on.
    if (contadorAviso >= 120) avisoVisible = avisoActivo = false;
}

void MusicaNivel::iniciarAviso() {
    // The early return keeps the sound from playing twice and the 120-frame count from restarting.
    if (avisoActivo) return;
    if (!sonidoApagado) sonar(sonidoFantasma);
    contadorAviso = 0;
    avisoVisible = avisoActivo = true;
    musicaPrisa = true;
}

void MusicaNivel::dibujarAviso(float T, float B, float divisorTexto) const {
    if (!avisoVisible) return;
    const int W = anchoJuego(), H = altoJuego();
    // A divisor of 0 gives a size of 0. Otherwise, for example, H 450 and a divisor of 25 give f =
    // 18.
    const int f = divisorTexto > 0 ? static_cast<int>(H / divisorTexto) : 0;
    // Measured at 40 and drawn at f: it sits a little right of the centre.
    const int m = Letras::medir(textoPrisa.c_str(), 40);
    // Centred in the band between the margins and raised 20 pixels: H 450, T 50, B 30 gives y =
    // 370 * 0.5 + 50 - 20 = 215.
    const int x = static_cast<int>((W - m) * 0.5f), y = static_cast<int>((H - T - B) * 0.5f + T - 20);
    // A dark plate keeps it readable where it crosses a platform.
    const int alto = 10 * Letras::escala(f);
    // The plate's margin is a quarter of the text height, and never less than 2 pixels.
    const int margen = std::max(2, alto / 4);
    DrawRectangle(x - margen, y - margen, Letras::medir(textoPrisa.c_str(), f) + 2 * margen, alto + 2 * margen,
                  Fade(BLACK, 0.85f));
    // Phase 0 shows the first colour. Any other phase shows colorSuave in the soft mode, and the
    // second colour in all other modes.
    const Color color = indiceParpadeo == 0 ? coloresAviso[0]
                        : destellos == DESTELLOS_SUAVES ? colorSuave
                                                        : coloresAviso[1];
    Letras::dibujar(textoPrisa.c_str(), x, y, f, color);
}
