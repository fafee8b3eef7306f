/*
 * Feeds one fuzzer input to each game subsystem in turn (INI settings, a level map, network
 * messages played into a rollback session, replay files) and reports false as soon as a round trip
 * or a limit check fails. Three of the bodies first write the bytes to a file in the given folder
 * and pass that path to the real reader. The packet body works only in memory and ignores the
 * folder. The callers turn false into an abort or a failed test.
 */
#include "fuzz/CuerposFuzz.h"

#include <algorithm>
#include <fstream>

#include "config/ArchivoIni.h"
#include "config/DocumentoIni.h"
#include "nivel/Mapa.h"
#include "red/BucleLocal.h"
#include "red/JuegoDeJuguete.h"
#include "red/Paquete.h"
#include "red/SesionRollback.h"
#include "repeticion/ArchivoRepeticion.h"

namespace fuzz {

namespace {
// Overwrites any earlier input at ruta and returns the same path, so the call can sit inside a
// constructor argument.
std::string guardar(const std::uint8_t* datos, std::size_t tamano, const std::string& ruta) {
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(datos), tamano);
    return ruta;
}
}  // namespace

bool ini(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta) {
    ArchivoIni archivo(guardar(datos, tamano, carpeta + "/fuzz.ini"));
    DocumentoIni documento;
    // The result of this first read is ignored: whatever the input holds, the document must still
    // take the merge and be written.
    archivo.leer(documento);
    // Two fixed keys go on top of whatever was read, so every run checks at least two sections for
    // a round trip.
    documento.seccion("score").valor("high_score") = "4321";
    documento.seccion("sound").valor("volumen") = "7";
    if (!archivo.escribir(documento)) return false;
    DocumentoIni releido;
    if (!archivo.leer(releido)) return false;
    // Only keys of the merged document are checked, each for presence and equal value; extra keys
    // in the reread document pass.
    for (const auto& [nombreSeccion, seccion] : documento) {
        const SeccionIni* otra = releido.buscar(nombreSeccion);
        if (otra == nullptr) return false;
        for (const auto& [clave, valor] : seccion) {
            const std::string* v = otra->buscar(clave);
            if (v == nullptr || *v != valor) return false;
        }
    }
    return true;
}

bool mapa(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta) {
    const std::string ruta = guardar(datos, tamano, carpeta + "/mapa.txt");
    // Only the map text varies; the texture path and the numeric arguments stay fixed. Passing
    // means construction and one update ran without crashing.
    Mapa mapa("resources/mapa_nivel_1/bloque_pequeno.png", ruta, 40.0f, 0.0f, 1);
    mapa.actualizar();
    return true;
}

bool paquete(const std::uint8_t* datos, std::size_t tamano, const std::string&) {
    red::TiempoVirtual tiempo;
    auto [nuestro, suyo] = red::BucleLocal::par();
    juguete::Juego juego;
    red::SesionRollback sesion(juego, *nuestro, tiempo);
    std::size_t i = 0;
    while (i < tamano) {
        // The length byte is clamped to what is left. For example, bytes {5, 1, 2} give a single
        // datagram {1, 2}, since only two bytes follow the length.
        const std::size_t n = std::min<std::size_t>(datos[i], tamano - i - 1);
        const std::uint8_t* d = datos + i + 1;
        i += 1 + n;
        const auto m = red::decodificar(d, n);
        // Only datagrams that the decoder accepts must encode back to the same bytes. Rejected
        // ones are still sent to the session unchanged.
        if (m && red::codificar(*m) != std::vector<std::uint8_t>(d, d + n)) return false;
        suyo->enviar(std::vector<std::uint8_t>(d, d + n));
        // Virtual time moves 17 per step, and the step's local input is the low five bits of the
        // datagram length.
        tiempo.avanzar(17);
        sesion.paso(static_cast<std::uint8_t>(n & 31));
        // While playing, the current frame may be at most 8 frames past the one after the last
        // confirmed frame.
        if (sesion.frame() - (sesion.confirmado() + 1) > 8 && sesion.estado() == red::EstadoSesion::Jugando)
            return false;
        if (sesion.estadisticas().rollbackMasProfundo > 8) return false;
    }
    return true;
}

bool repeticion(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta) {
    const ArchivoRepeticion archivo(guardar(datos, tamano, carpeta + "/fuzz.spr"));
    Repeticion leida;
    std::string error;
    // A refusal must come with a non-empty error message on a single line.
    if (!archivo.leer(leida, error)) return !error.empty() && error.find('\n') == std::string::npos;
    Repeticion releida;
    // An accepted replay is coded and decoded again, and the result must equal what was read from
    // the file.
    return ArchivoRepeticion::decodificar(ArchivoRepeticion::codificar(leida), releida, error) && releida == leida;
}

}  // namespace fuzz
