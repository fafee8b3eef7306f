#include "niveles.h"

#include "nivel/TablaNiveles.h"

namespace {

const char* nombreDe(int tipo) {
    switch (tipo) {
        case TIPO_MORADO: return "Morado";
        case TIPO_ROSA: return "Rosa";
        case TIPO_FANTASMA: return "Fantasma";
        case TIPO_JEFE: return "Boss";
        default: return "Robot";
    }
}

// Level n's folder, roster and boss flag come from the game's own level table.
Nivel nivel(int n, const char* fuente, EstiloNivel estilo) {
    const DatosNivel& d = datosNivel(n);
    Nivel v{d.carpeta, fuente, estilo, {}, d.esJefe()};
    for (const EnemigoDeRoster& e : d.roster) v.enemigos.push_back({nombreDe(e.tipo), e.aparicion.x, e.aparicion.y});
    return v;
}

}  // namespace

const std::vector<Nivel>& niveles() {
    static const std::vector<Nivel> tabla = {
        nivel(1, "nivel_01", {'C', 'c', 't', 't', 'C', 'k', 0}),
        nivel(2, "nivel_02", {'w', 'z', 'A', 'g', 'G', 'k', 1}),
        nivel(3, "nivel_03", {'Y', 'h', 'N', 'N', 'Y', 'k', 2}),
        nivel(4, "nivel_04", {'z', 'A', 'a', 'a', 'A', 'k', 3}),
        nivel(5, "nivel_05", {'l', 'P', 'x', 'a', 'A', 'k', 4}),
        nivel(6, "nivel_06", {'m', 'r', 'K', 'r', 'm', 'k', 5}),
        nivel(7, "nivel_07", {'h', 'N', 'K', 't', 'c', 'k', 1}),
        nivel(8, "nivel_08", {'w', 'C', 'c', 'a', 'G', 'k', 3}),
        nivel(9, "nivel_09", {'w', 'l', 'P', 'm', 'r', 'k', 2}),
        nivel(10, "nivel_10", {'l', 'm', 'r', 'P', 'l', 'k', 4}),
        nivel(11, "boss", {'w', 'G', 'g', 'a', 'r', 'k', 5}),
    };
    return tabla;
}
