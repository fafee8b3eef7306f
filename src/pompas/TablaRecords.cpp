#include "pompas/TablaRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "comun/Asistencias.h"
#include "config/ArchivoIni.h"
#include "config/DocumentoIni.h"
#include "config/Numeros.h"

namespace {

constexpr const char* SECCION_RECORD = "score";
constexpr const char* CLAVE_RECORD = "high_score";

constexpr const char* MARCA_VELOCIDAD = " @";

// A game speed below the normal one, as the assists offer it.
bool velocidadValida(int velocidad) {
    for (int v : VELOCIDADES)
        if (v == velocidad && v < 100) return true;
    return false;
}

// A line "ABC 12345": three letters, blanks, the score; then " @75" when the
// game ran slower.
bool leerEntrada(std::string texto, EntradaRecord& entrada) {
    int velocidad = 100;
    const std::size_t marca = texto.rfind(MARCA_VELOCIDAD);
    if (marca != std::string::npos) {
        if (!leerEntero32(texto.substr(marca + 2), velocidad) || !velocidadValida(velocidad)) return false;
        texto.erase(marca);
    }
    const std::size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string::npos || texto.size() < inicio + 4) return false;
    const std::string iniciales = texto.substr(inicio, 3);
    const char separador = texto[inicio + 3];
    if (!TablaRecords::inicialesValidas(iniciales) || (separador != ' ' && separador != '\t')) return false;
    std::uint32_t puntos = 0;
    if (!leerNatural32(texto.substr(inicio + 4), puntos)) return false;
    entrada = {iniciales, puntos, velocidad};
    return true;
}

bool mejor(const EntradaRecord& a, const EntradaRecord& b) { return a.puntos > b.puntos; }

}  // namespace

TablaRecords::TablaRecords(std::string rutaArchivo_) : entradas(tablaInicial()), rutaArchivo(std::move(rutaArchivo_)) {
    cargar();
}

std::vector<EntradaRecord> TablaRecords::tablaInicial() {
    // Headed by the score line's starting high score.
    return {{"SPU", 30000}, {"MOR", 20000}, {"ROS", 15000}, {"BOL", 10000}, {"FAN", 8000},
            {"BLA", 6000},  {"ROB", 5000},  {"BOS", 4000},  {"GLO", 3000},  {"POM", 2000}};
}

bool TablaRecords::inicialesValidas(const std::string& iniciales) {
    return iniciales.size() == 3 &&
           std::all_of(iniciales.begin(), iniciales.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void TablaRecords::cargar() {
    DocumentoIni documento;
    ArchivoIni(rutaArchivo).leer(documento);
    const SeccionIni* seccion = documento.buscar(SECCION);
    if (seccion == nullptr) return;
    std::vector<EntradaRecord> leidas;
    std::vector<bool> ocupado(PUESTOS, false);
    for (const auto& [clave, valor] : *seccion) {
        int lugar = 0;
        EntradaRecord entrada;
        const bool lugarValido = leerEntero32(clave, lugar) && std::to_string(lugar) == clave && lugar >= 1 &&
                                 lugar <= PUESTOS && !ocupado[lugar - 1];
        if (!lugarValido || !leerEntrada(valor, entrada)) {
            std::fprintf(stderr, "spumora: %s, [%s] %s=%s: no es un puesto de la tabla, se ignora\n",
                         rutaArchivo.c_str(), SECCION, clave.c_str(), valor.c_str());
            continue;
        }
        ocupado[lugar - 1] = true;
        leidas.push_back(entrada);
    }
    // The file's entries, best first, then the starting table's for the places left.
    std::stable_sort(leidas.begin(), leidas.end(), mejor);
    const std::vector<EntradaRecord> inicial = tablaInicial();
    for (std::size_t i = leidas.size(); i < static_cast<std::size_t>(PUESTOS); ++i) leidas.push_back(inicial[i]);
    std::stable_sort(leidas.begin(), leidas.end(), mejor);
    entradas = leidas;
}

void TablaRecords::incluirRecord(unsigned int record) {
    if (entradas.empty() || record > entradas.front().puntos) anotar("SPU", record);
}

int TablaRecords::puesto(unsigned int puntos) const {
    for (std::size_t i = 0; i < entradas.size(); ++i)
        if (puntos > entradas[i].puntos) return static_cast<int>(i);
    return -1;
}

int TablaRecords::anotar(const std::string& iniciales, unsigned int puntos, int velocidad) {
    const int lugar = puesto(puntos);
    if (lugar < 0 || !inicialesValidas(iniciales)) return -1;
    entradas.insert(entradas.begin() + lugar, EntradaRecord{iniciales, puntos, velocidadValida(velocidad) ? velocidad : 100});
    entradas.resize(PUESTOS);
    return lugar;
}

bool TablaRecords::guardar(unsigned int record) const {
    const ArchivoIni archivo(rutaArchivo);
    DocumentoIni documento;
    archivo.leer(documento);
    std::string& valorRecord = documento.seccion(SECCION_RECORD).valor(CLAVE_RECORD);
    std::uint32_t guardado = 0;
    if (!leerNatural32(valorRecord, guardado)) guardado = 0;
    const unsigned int alto = std::max({record, guardado, entradas.empty() ? 0u : entradas.front().puntos});
    valorRecord = std::to_string(alto);
    SeccionIni& seccion = documento.seccion(SECCION);
    for (std::size_t i = 0; i < entradas.size(); ++i)
        seccion.valor(std::to_string(i + 1)) =
            entradas[i].iniciales + " " + std::to_string(entradas[i].puntos) +
            (entradas[i].velocidad < 100 ? MARCA_VELOCIDAD + std::to_string(entradas[i].velocidad) : "");
    return archivo.escribir(documento);
}
