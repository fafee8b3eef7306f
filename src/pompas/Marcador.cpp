#include "pompas/Marcador.h"

#include <climits>
#include <cstdint>
#include <utility>

#include "comun/AreaJuego.h"
#include "comun/Letras.h"
#include "config/ArchivoIni.h"
#include "config/DocumentoIni.h"
#include "config/Numeros.h"
#include "pompas/AspectoJugador.h"
#include "raylib.h"

namespace {

constexpr int Y_TEXTO = 10;
constexpr int MARGEN_LADO = 10;

int medir(const std::string& texto, int tamano) { return Letras::medir(texto.c_str(), tamano); }

}  // namespace

Marcador::Marcador() : Marcador(20) {}

Marcador::Marcador(int divisorFuente_, std::string rutaArchivo_)
    : divisorFuente(divisorFuente_), rutaArchivo(std::move(rutaArchivo_)) {
    cargarRecord();
}

const std::string& Marcador::textoInactivo() {
    if (++contadorParpadeo == periodoParpadeo) {
        contadorParpadeo = 0;
        indiceParpadeo = 1 - indiceParpadeo;
    }
    return textos[indiceParpadeo].empty() ? textos[0] : textos[indiceParpadeo];
}

void Marcador::actualizar() {
    etiquetaJ1 = jugador1Activo ? textos[2] : textoInactivo();
    etiquetaJ2 = jugador2Activo ? textos[3] : textoInactivo();
}

void Marcador::dibujar() const {
    const int fs = divisorFuente > 0 ? altoJuego() / divisorFuente : 0;
    const int W = anchoJuego();
    const std::string record_ = std::to_string(record);
    const std::string puntos2 = std::to_string(puntosJ2);

    const int hw = medir(textoRecord + record_, fs);
    const int w2 = medir(jugador2Activo ? etiquetaJ2 + puntos2 : etiquetaJ2, fs);

    Letras::dibujarSobreMapa(etiquetaJ1.c_str(), MARGEN_LADO, Y_TEXTO, fs, aspectoJugador(aspectoAlternativo, true).etiqueta);
    if (jugador1Activo)
        Letras::dibujarSobreMapa(std::to_string(puntosJ1).c_str(), MARGEN_LADO + medir(etiquetaJ1, fs), Y_TEXTO, fs,
                 RAYWHITE);

    if (!letrero.empty()) {
        Letras::dibujarSobreMapa(letrero.c_str(), W / 2 - medir(letrero, fs) / 2, Y_TEXTO, fs, RED);
    } else {
        Letras::dibujarSobreMapa(textoRecord.c_str(), W / 2 - hw / 2, Y_TEXTO, fs, RED);
        Letras::dibujarSobreMapa(record_.c_str(), W / 2 + medir(textoRecord, fs) - hw / 2, Y_TEXTO, fs, RAYWHITE);
    }

    const int x2 = W - w2 - MARGEN_LADO;
    Letras::dibujarSobreMapa(etiquetaJ2.c_str(), x2, Y_TEXTO, fs, aspectoJugador(aspectoAlternativo, false).etiqueta);
    if (jugador2Activo) Letras::dibujarSobreMapa(puntos2.c_str(), x2 + medir(etiquetaJ2, fs), Y_TEXTO, fs, RAYWHITE);
}

void Marcador::sumarPuntos(bool jugador1, unsigned int puntos) {
    unsigned int& total = jugador1 ? puntosJ1 : puntosJ2;
    // A score stops at the largest value rather than wrap round to nothing.
    total = puntos > UINT_MAX - total ? UINT_MAX : total + puntos;
    if (total > record) record = total;
}

void Marcador::cargarRecord() {
    DocumentoIni documento;
    ArchivoIni(rutaArchivo).leer(documento);
    const SeccionIni* seccion = documento.buscar("score");
    const std::string* valor = seccion ? seccion->buscar("high_score") : nullptr;
    // A missing, negative or oversized entry keeps the default record rather
    // than wrapping round into a huge one.
    std::uint32_t leido = 0;
    if (valor && leerNatural32(*valor, leido)) record = leido;
}

bool Marcador::guardarRecord() const {
    // Read again under the file's lock so the settings, comments and unknown
    // keys of the file survive, and a higher score another copy of the game
    // or an editor stored since this one was read (or this one could not be
    // read at start) is kept.
    return ArchivoIni(rutaArchivo).actualizar([this](DocumentoIni& documento) {
        std::string& guardado = documento.seccion("score").valor("high_score");
        std::uint32_t previo = 0;
        const bool hayPrevio = leerNatural32(guardado, previo);
        guardado = std::to_string(hayPrevio && previo > record ? previo : record);
    });
}

bool Marcador::ganaVidaExtra(unsigned int antes, unsigned int despues) {
    return (antes < 30000 && despues >= 30000) || (antes >= 30000 && antes < 100000 && despues >= 100000);
}
