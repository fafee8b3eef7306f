/*
 * Holds the active language and its loaded text table in one function-local static, so every call
 * shares them. usar loads a language's file; texto reads the [textos] section, loading English on
 * first use, and falls back to the key itself. The locale helpers pick a language from environment
 * strings for the first start.
 */
#include "config/Textos.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "config/ArchivoIni.h"
#include "config/DocumentoIni.h"
#include "config/Texto.h"

namespace {

struct DatosIdioma {
    const char* codigo;
    const char* nombre;
};

constexpr DatosIdioma IDIOMAS[Textos::NUM_IDIOMAS] = {
    {"en", "English"},
    {"es", "Español"},
};

struct Tabla {
    // -1 means no table has been loaded yet.
    int idioma = -1;
    DocumentoIni documento;
    std::set<std::string> faltasDichas;  // each missing key is told once
};

Tabla& tabla() {
    static Tabla t;
    return t;
}

// Any number outside the list maps to English, so codigo and nombre never index past IDIOMAS.
int valido(int idioma) { return idioma >= 0 && idioma < Textos::NUM_IDIOMAS ? idioma : Textos::INGLES; }

}  // namespace

namespace Textos {

const char* codigo(int idioma) { return IDIOMAS[valido(idioma)].codigo; }
const char* nombre(int idioma) { return IDIOMAS[valido(idioma)].nombre; }

bool usar(int idioma) {
    Tabla& t = tabla();
    t.idioma = valido(idioma);
    t.faltasDichas.clear();
    const std::string ruta = std::string(CARPETA) + codigo(t.idioma) + ".ini";
    if (ArchivoIni(ruta).leer(t.documento)) return true;
    std::fprintf(stderr, "Spumora: the text table %s cannot be read; texts show their keys\n", ruta.c_str());
    return false;
}

// Before any table is loaded this answers English without loading one.
int actual() { return tabla().idioma < 0 ? INGLES : tabla().idioma; }

const std::string& texto(const std::string& clave) {
    Tabla& t = tabla();
    if (t.idioma < 0) usar(INGLES);
    const SeccionIni* seccion = t.documento.buscar("textos");
    if (const std::string* valor = seccion ? seccion->buscar(clave) : nullptr) return *valor;
    if (t.faltasDichas.insert(clave).second)
        std::fprintf(stderr, "Spumora: the text \"%s\" is missing from the %s table\n", clave.c_str(),
                     codigo(t.idioma));
    // The missing key is returned from faltasDichas itself: a std::set element stays in place, so
    // the reference lasts until usar clears the set.
    return *t.faltasDichas.find(clave);
}

int idiomaDeLocale(const std::string& locale) {
    // The language is the part before any territory, encoding or modifier.
    const std::string lengua = aMinusculas(locale.substr(0, locale.find_first_of("_-.@")));
    for (int i = 0; i < NUM_IDIOMAS; ++i)
        if (lengua == IDIOMAS[i].codigo) return i;
    return -1;
}

int idiomaDelEntorno() {
    if (const char* lista = std::getenv("LANGUAGE")) {
        const std::string texto(lista);
        // The <= lets a final empty entry be tried too; 'fr:es' tries 'fr', then 'es'.
        for (std::size_t inicio = 0; inicio <= texto.size();) {
            const std::size_t fin = std::min(texto.find(':', inicio), texto.size());
            const int idioma = idiomaDeLocale(texto.substr(inicio, fin - inicio));
            if (idioma >= 0) return idioma;
            inicio = fin + 1;
        }
    }
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* valor = std::getenv(variable);
        if (valor == nullptr || *valor == '\0') continue;
        // The first variable that is set decides, as for the C library.
        const int idioma = idiomaDeLocale(valor);
        // An LC_ALL that is set but unknown gives English without looking at LANG.
        return idioma >= 0 ? idioma : INGLES;
    }
    return INGLES;
}

}  // namespace Textos
