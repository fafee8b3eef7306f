/*
 * Plays a recorded game again through a PartidaVerificable's callbacks, comparing the state hash
 * wherever the recording keeps one and the final scores with the recorded ones. The result is a
 * Veredicto: its estado is the exit status and its linea the one line printed.
 */
#include "repeticion/Verificacion.h"

#include "repeticion/ArchivoRepeticion.h"

namespace {

bool jugo(const CabeceraRepeticion& c, int jugador) { return c.entrada[jugador] != CabeceraRepeticion::NUNCA; }

std::string textoPuntos(const CabeceraRepeticion& c, const std::array<std::uint32_t, 2>& puntos) {
    if (jugo(c, 0) && jugo(c, 1))
        return "scores " + std::to_string(puntos[0]) + " and " + std::to_string(puntos[1]);
    // With one player, player 2's score is shown only when player 2 alone played.
    return "score " + std::to_string(puntos[jugo(c, 1) && !jugo(c, 0) ? 1 : 0]);
}

}  // namespace

Veredicto verificar(const Repeticion& r, const PartidaVerificable& partida, const std::string& nombre) {
    Veredicto v;
    const CabeceraRepeticion& c = r.cabecera();
    for (int n = 0; n < r.frames(); ++n) {
        for (int j = 0; j < 2; ++j)
            if (c.entrada[j] == n && n > 0 && partida.entrar) partida.entrar(j);
        const auto bytes = r.intencionesDelFrame(n);
        const std::uint64_t hash = partida.jugarFrame(bytes[0], bytes[1]);
        const auto esperado = r.hashEsperado(n + 1);
        if (!esperado) continue;
        ++v.hashesComparados;
        // Only the first mismatch is kept. The hash after 120 frames arrives at n = 119 and gives
        // second 2. The earliest possible is second 1, which leaves 0 free to mean no mismatch.
        if (hash != *esperado && v.segundoDistinto == 0) v.segundoDistinto = (n + 1) / Repeticion::FRAMES_POR_HASH;
    }
    v.puntos = partida.puntos();
    const bool mismosPuntos = v.puntos == r.puntos();
    v.estado = mismosPuntos && v.segundoDistinto == 0 ? Veredicto::COINCIDE : Veredicto::DIFIERE;

    v.linea = nombre + ": " + textoPuntos(c, v.puntos);
    if (!mismosPuntos) v.linea += " (recorded: " + textoPuntos(c, r.puntos()) + ")";
    const std::string de = " of " + std::to_string(v.hashesComparados);
    if (v.segundoDistinto == 0)
        v.linea += ", every hash matched (" + std::to_string(v.hashesComparados) + ")";
    else
        v.linea += ", hashes differ from second " + std::to_string(v.segundoDistinto) + de;
    return v;
}

Veredicto verificarArchivo(const std::string& ruta, const PrepararPartida& preparar) {
    Repeticion r;
    Veredicto v;
    // When the file cannot be read, the verdict keeps its default ILEGIBLE, with the reader's
    // message as its line.
    if (!ArchivoRepeticion(ruta).leer(r, v.linea)) return v;
    return verificar(r, preparar(r.cabecera()), ruta);
}
