/*
 * Keeps the high-score table in an ini file that several game copies share. The table is read on
 * construction, and scores are added in memory, either by anotar or by anotarProvisional followed
 * by firmar. guardar merges these additions into the file's current contents within one update.
 * nuevas and firmas hold this copy's insertions and renamings since the last read or save, so a
 * save replays them over what other copies stored. Entries stay sorted best first, and an equal
 * score lands after existing ones.
 */
#include "pompas/TablaRecords.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "comun/Aviso.h"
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
    entradas = tablaDe(documento, true);
    nuevas.clear();
}

// A key must be a plain place number: "01" or "+1" fails the to_string comparison. A repeated
// place keeps only its first line. Without the section, the starting table is returned.
std::vector<EntradaRecord> TablaRecords::tablaDe(const DocumentoIni& documento, bool avisarLineasMalas) const {
    const SeccionIni* seccion = documento.buscar(SECCION);
    if (seccion == nullptr) return tablaInicial();
    std::vector<EntradaRecord> leidas;
    std::vector<bool> ocupado(PUESTOS, false);
    for (const auto& [clave, valor] : *seccion) {
        int lugar = 0;
        EntradaRecord entrada;
        const bool lugarValido = leerEntero32(clave, lugar) && std::to_string(lugar) == clave && lugar >= 1 &&
                                 lugar <= PUESTOS && !ocupado[lugar - 1];
        if (!lugarValido || !leerEntrada(valor, entrada)) {
            if (avisarLineasMalas)
                avisar("%s, [%s] %s=%s: not a place of the high-score table; skipped", rutaArchivo.c_str(), SECCION,
                       clave.c_str(), valor.c_str());
            continue;
        }
        ocupado[lugar - 1] = true;
        leidas.push_back(entrada);
    }
    // The file's entries, best first, then the starting table's for the places left.
    std::stable_sort(leidas.begin(), leidas.end(), mejor);
    const std::vector<EntradaRecord> inicial = tablaInicial();
    // Places left are filled by index from the starting table. With three valid file entries, the
    // starting entries from the fourth on are added, then everything is sorted again.
    for (std::size_t i = leidas.size(); i < static_cast<std::size_t>(PUESTOS); ++i) leidas.push_back(inicial[i]);
    std::stable_sort(leidas.begin(), leidas.end(), mejor);
    return leidas;
}

void TablaRecords::incluirRecord(unsigned int record) {
    // Not an entry of this copy's own: every save puts the stored high score at the head again.
    if (entradas.empty() || record > entradas.front().puntos) insertar(entradas, {"SPU", record});
}

// The first place whose score is strictly beaten, or -1 when no entry is beaten.
int TablaRecords::puesto(unsigned int puntos) const {
    for (std::size_t i = 0; i < entradas.size(); ++i)
        if (puntos > entradas[i].puntos) return static_cast<int>(i);
    return -1;
}

int TablaRecords::anotar(const std::string& iniciales, unsigned int puntos, int velocidad) {
    // A speed that is not a valid slower one is stored as 100. Only entries that made the table go
    // into nuevas.
    const EntradaRecord entrada{iniciales, puntos, velocidadValida(velocidad) ? velocidad : 100};
    const int lugar = insertar(entradas, entrada);
    if (lugar >= 0) nuevas.push_back(entrada);
    return lugar;
}

namespace {

// The first entry of a table with those initials and that score, or end.
std::vector<EntradaRecord>::iterator buscarEntrada(std::vector<EntradaRecord>& tabla, const std::string& iniciales,
                                                   unsigned int puntos) {
    return std::find_if(tabla.begin(), tabla.end(),
                        [&](const EntradaRecord& e) { return e.puntos == puntos && e.iniciales == iniciales; });
}

}  // namespace

int TablaRecords::anotarProvisional(const std::string& iniciales, unsigned int puntos, int velocidad) {
    const int lugar = anotar(iniciales, puntos, velocidad);
    if (lugar >= 0) provisionales.push_back({iniciales, puntos, velocidad});
    return lugar;
}

// Matched by points only.
bool TablaRecords::pendiente(unsigned int puntos) const {
    for (const EntradaRecord& p : provisionales)
        if (p.puntos == puntos) return true;
    return false;
}

// Renames the provisional entry with these points. It matches the first one with that score and
// drops it even when the rename fails. If the entry is still in nuevas, it is renamed there.
// Otherwise it was already saved, so the rename goes to firmas for guardar to replay on the file's
// table.
int TablaRecords::firmar(const std::string& iniciales, unsigned int puntos) {
    const auto provisional = std::find_if(provisionales.begin(), provisionales.end(),
                                          [&](const EntradaRecord& p) { return p.puntos == puntos; });
    if (provisional == provisionales.end()) return anotar(iniciales, puntos);
    const std::string antes = provisional->iniciales;
    provisionales.erase(provisional);
    const auto entrada = buscarEntrada(entradas, antes, puntos);
    // Pushed out of the table meanwhile (by another copy's scores).
    if (entrada == entradas.end() || !inicialesValidas(iniciales)) return -1;
    entrada->iniciales = iniciales;
    const auto nueva = buscarEntrada(nuevas, antes, puntos);
    if (nueva != nuevas.end())
        nueva->iniciales = iniciales;
    else
        firmas.push_back({antes, puntos, iniciales});
    return static_cast<int>(entrada - entradas.begin());
}

int TablaRecords::insertar(std::vector<EntradaRecord>& tabla, const EntradaRecord& entrada) {
    if (!inicialesValidas(entrada.iniciales)) return -1;
    // upper_bound places the entry after all equal or higher scores. For a full table whose lowest
    // score is 2000, another 2000 lands at index PUESTOS and is refused.
    const auto sitio = std::upper_bound(tabla.begin(), tabla.end(), entrada, mejor);
    if (sitio - tabla.begin() >= PUESTOS) return -1;
    const int lugar = static_cast<int>(sitio - tabla.begin());
    tabla.insert(sitio, entrada);
    if (tabla.size() > static_cast<std::size_t>(PUESTOS)) tabla.resize(PUESTOS);
    return lugar;
}

bool TablaRecords::guardar(unsigned int record) {
    std::vector<EntradaRecord> unida;
    // Runs inside the file update. Renamings are applied before the new entries are inserted,
    // because firmas refer to entries already stored under their old initials.
    const bool correcto = ArchivoIni(rutaArchivo).actualizar([&](DocumentoIni& documento) {
        // The table as stored now, another copy's entries included, with
        // the ones this copy made since it last read or stored it.
        unida = tablaDe(documento, false);
        for (const Firma& firma : firmas) {
            const auto entrada = buscarEntrada(unida, firma.antes, firma.puntos);
            if (entrada != unida.end()) entrada->iniciales = firma.iniciales;
        }
        for (const EntradaRecord& entrada : nuevas) insertar(unida, entrada);
        std::string& valorRecord = documento.seccion(SECCION_RECORD).valor(CLAVE_RECORD);
        std::uint32_t guardado = 0;
        if (!leerNatural32(valorRecord, guardado)) guardado = 0;
        // Record 45000, stored 40000 and table top 30000 give alto 45000, so an "SPU" 45000 entry
        // heads the table and 45000 is written as high_score.
        const unsigned int alto = std::max({record, guardado, unida.front().puntos});
        if (alto > unida.front().puntos) insertar(unida, {"SPU", alto});
        valorRecord = std::to_string(alto);
        SeccionIni& seccion = documento.seccion(SECCION);
        for (std::size_t i = 0; i < unida.size(); ++i)
            seccion.valor(std::to_string(i + 1)) =
                unida[i].iniciales + " " + std::to_string(unida[i].puntos) +
                (unida[i].velocidad < 100 ? MARCA_VELOCIDAD + std::to_string(unida[i].velocidad) : "");
    });
    // On failure nothing changes in memory, so nuevas and firmas are replayed at the next save.
    if (correcto) {
        entradas = unida;
        nuevas.clear();
        firmas.clear();
    }
    return correcto;
}

unsigned int TablaRecords::recordMostrado(unsigned int record) const {
    // The shown score is never below the table's top.
    return entradas.empty() ? record : std::max(record, entradas.front().puntos);
}
