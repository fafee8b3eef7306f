#include "fuzz/CuerposFuzz.h"

#include <fstream>

#include "config/ArchivoIni.h"
#include "config/DocumentoIni.h"
#include "nivel/Mapa.h"
#include "repeticion/ArchivoRepeticion.h"

namespace fuzz {

namespace {
std::string guardar(const std::uint8_t* datos, std::size_t tamano, const std::string& ruta) {
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(datos), tamano);
    return ruta;
}
}  // namespace

bool ini(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta) {
    ArchivoIni archivo(guardar(datos, tamano, carpeta + "/fuzz.ini"));
    DocumentoIni documento;
    archivo.leer(documento);
    documento.seccion("score").valor("high_score") = "4321";
    documento.seccion("sound").valor("volumen") = "7";
    if (!archivo.escribir(documento)) return false;
    DocumentoIni releido;
    if (!archivo.leer(releido)) return false;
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
    Mapa mapa("resources/mapa_nivel_1/bloque_pequeno.png", ruta, 40.0f, 0.0f, 1);
    mapa.actualizar();
    return true;
}

bool repeticion(const std::uint8_t* datos, std::size_t tamano, const std::string& carpeta) {
    const ArchivoRepeticion archivo(guardar(datos, tamano, carpeta + "/fuzz.spr"));
    Repeticion leida;
    std::string error;
    if (!archivo.leer(leida, error)) return !error.empty() && error.find('\n') == std::string::npos;
    Repeticion releida;
    return ArchivoRepeticion::decodificar(ArchivoRepeticion::codificar(leida), releida, error) && releida == leida;
}

}  // namespace fuzz
