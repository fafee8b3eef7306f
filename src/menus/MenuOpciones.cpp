#include "menus/MenuOpciones.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "comun/Asistencias.h"
#include "comun/FamiliaMando.h"
#include "comun/Mando.h"
#include "comun/Recursos.h"
#include "comun/Letras.h"
#include "config/ArchivoIni.h"
#include "config/Textos.h"
#include "menus/NombresTeclas.h"
#include "comun/Geometria.h"

namespace {

// Texts are keys of the text tables (config/Textos.h), except where a
// table below says its values read the same in every language.
constexpr const char* TITULOS_GRUPOS[NUM_GRUPOS] = {
    "opciones.grupo.controles_p1", "opciones.grupo.controles_p2", "opciones.grupo.teclas_arcade",
    "opciones.grupo.pantalla",     "opciones.grupo.sonido",       "opciones.grupo.juego",
    "opciones.grupo.mando_p1",     "opciones.grupo.mando_p2",     "opciones.grupo.asistencias",
};
constexpr int COLUMNA_GRUPO[NUM_GRUPOS] = {0, 0, 1, 1, 1, 1, 0, 0, 1};

constexpr const char* MODOS_VENTANA[] = {"opciones.ventana.0", "opciones.ventana.1", "opciones.ventana.2"};
constexpr const char* MODOS_IA[] = {"opciones.ia.0", "opciones.ia.1"};
constexpr const char* APAGADO_ENCENDIDO[] = {"opciones.no", "opciones.si"};
constexpr const char* COMPANEROS[] = {"opciones.companero.0", "opciones.companero.1"};
// The mute settings show whether the sound plays: 0 reads "ON".
constexpr const char* SILENCIO[] = {"opciones.si", "opciones.no"};
constexpr const char* MUSICA_ALTERNATIVA[] = {"opciones.no", "opciones.si", "opciones.si"};
constexpr const char* DESTELLOS[] = {"opciones.destellos.0", "opciones.destellos.1", "opciones.destellos.2"};
static_assert(std::size(DESTELLOS) == NUM_DESTELLOS, "every flash setting has its text");
// Alike in every language.
constexpr const char* ESTILOS_MAPA[] = {"2.5D", "2D"};
constexpr const char* VOLUMENES[] = {"00 %", "10 %", "20 %", "30 %", "40 %", "50 %",
                                     "60 %", "70 %", "80 %", "90 %", "100 %"};
constexpr const char* VELOCIDADES_TEXTO[] = {"100 %", "75 %", "50 %"};
static_assert(std::size(VELOCIDADES_TEXTO) == NUM_VELOCIDADES, "every speed has its text");

template <std::size_t N>
const char* etiqueta(const char* const (&tabla)[N], int valor) {
    return valor >= 0 && static_cast<std::size_t>(valor) < N ? tabla[valor] : "?";
}
template <const auto& tabla>
const char* etiquetaDe(int valor) {
    return etiqueta(tabla, valor);
}
template <const auto& tabla>
const char* textoDe(int valor) {
    return Textos::c(etiqueta(tabla, valor));
}
const char* etiquetaResolucion(int valor) { return TablaResoluciones::de(valor).etiqueta; }
// Each language by its own name, so a player lost in another one finds theirs.
const char* etiquetaIdioma(int valor) { return Textos::nombre(valor); }

// How a step left (-1) or right (+1) changes a setting.
enum Regla { REGLA_TECLA, REGLA_BOTON, REGLA_CICLO, REGLA_TOPE, REGLA_MUSICA_ALTERNATIVA };
// What must follow the change at once.
enum Efecto { SIN_EFECTO, EFECTO_VENTANA, EFECTO_VOLUMEN, EFECTO_IDIOMA };

// One item of the menu: its group, its label (a text key) and how its value is read and
// changed. Control items name their slot in teclas (or botones), settings
// their field.
struct FilaMenu {
    GrupoMenu grupo;
    const char* etiqueta;
    int tecla;
    int opcion;
    int Ajustes::*campo;
    int cantidad;  // values the setting takes: 0 … cantidad - 1
    const char* (*valor)(int);
    Regla regla;
    Efecto efecto;
    bool suena;          // the click sound, when effects are on (after the change)
    bool soloEnVentana;  // only a window has a size of its own to choose
    int boton;           // a pad button's slot in botones, or -1
};

constexpr FilaMenu control(GrupoMenu grupo, const char* etiqueta, int tecla) {
    return {grupo, etiqueta, tecla, -1, nullptr, 0, nullptr, REGLA_TECLA, SIN_EFECTO, false, false, -1};
}
constexpr FilaMenu botonMando(GrupoMenu grupo, const char* etiqueta, int boton) {
    return {grupo, etiqueta, -1, -1, nullptr, 0, nullptr, REGLA_BOTON, SIN_EFECTO, false, false, boton};
}
bool esControl(const FilaMenu& f) { return f.regla == REGLA_TECLA || f.regla == REGLA_BOTON; }

// In focus order: the left column, then the right one.
constexpr FilaMenu FILAS[MenuOpciones::NUM_FILAS] = {
    control(GRUPO_CONTROLES_J1, "opciones.izquierda_p1", TECLA_IZQUIERDA_J1),
    control(GRUPO_CONTROLES_J1, "opciones.derecha_p1", TECLA_DERECHA_J1),
    control(GRUPO_CONTROLES_J1, "opciones.saltar_p1", TECLA_SALTAR_J1),
    control(GRUPO_CONTROLES_J1, "opciones.escupir_p1", TECLA_ESCUPIR_J1),
    control(GRUPO_CONTROLES_J2, "opciones.izquierda_p2", TECLA_IZQUIERDA_J2),
    control(GRUPO_CONTROLES_J2, "opciones.derecha_p2", TECLA_DERECHA_J2),
    control(GRUPO_CONTROLES_J2, "opciones.saltar_p2", TECLA_SALTAR_J2),
    control(GRUPO_CONTROLES_J2, "opciones.escupir_p2", TECLA_ESCUPIR_J2),
    botonMando(GRUPO_MANDO_J1, "opciones.boton_saltar_p1", BOTON_SALTAR_J1),
    botonMando(GRUPO_MANDO_J1, "opciones.boton_escupir_p1", BOTON_ESCUPIR_J1),
    botonMando(GRUPO_MANDO_J1, "opciones.boton_start_p1", BOTON_START_J1),
    botonMando(GRUPO_MANDO_J1, "opciones.boton_moneda_p1", BOTON_MONEDA_J1),
    botonMando(GRUPO_MANDO_J2, "opciones.boton_saltar_p2", BOTON_SALTAR_J2),
    botonMando(GRUPO_MANDO_J2, "opciones.boton_escupir_p2", BOTON_ESCUPIR_J2),
    botonMando(GRUPO_MANDO_J2, "opciones.boton_start_p2", BOTON_START_J2),
    botonMando(GRUPO_MANDO_J2, "opciones.boton_moneda_p2", BOTON_MONEDA_J2),
    control(GRUPO_TECLAS_ARCADE, "opciones.moneda", TECLA_MONEDA),
    control(GRUPO_TECLAS_ARCADE, "opciones.jugar_1", TECLA_JUGAR_1),
    control(GRUPO_TECLAS_ARCADE, "opciones.jugar_2", TECLA_JUGAR_2),
    {GRUPO_PANTALLA, "opciones.resolucion", -1, OPCION_RESOLUCION, &Ajustes::resolution, TablaResoluciones::cantidad,
     etiquetaResolucion, REGLA_CICLO, EFECTO_VENTANA, true, true, -1},
    {GRUPO_PANTALLA, "opciones.modo_ventana", -1, OPCION_MODO_VENTANA, &Ajustes::screenMode, 3, textoDe<MODOS_VENTANA>,
     REGLA_CICLO, EFECTO_VENTANA, true, false, -1},
    {GRUPO_SONIDO, "opciones.musica", -1, OPCION_MUSICA, &Ajustes::muteMusic, 2, textoDe<SILENCIO>, REGLA_CICLO,
     SIN_EFECTO, true, false, -1},
    {GRUPO_SONIDO, "opciones.musica_alternativa", -1, OPCION_MUSICA_ALTERNATIVA, &Ajustes::altMusic, 3,
     textoDe<MUSICA_ALTERNATIVA>, REGLA_MUSICA_ALTERNATIVA, SIN_EFECTO, true, false, -1},
    {GRUPO_SONIDO, "opciones.volumen", -1, OPCION_VOLUMEN, &Ajustes::volumen, 11, etiquetaDe<VOLUMENES>, REGLA_TOPE,
     EFECTO_VOLUMEN, false, false, -1},
    // Switching effects off is silent; switching them on says so.
    {GRUPO_SONIDO, "opciones.efectos", -1, OPCION_EFECTOS, &Ajustes::muteEffects, 2, textoDe<SILENCIO>,
     REGLA_CICLO, SIN_EFECTO, true, false, -1},
    {GRUPO_JUEGO, "opciones.modo_ia", -1, OPCION_MODO_IA, &Ajustes::iaMode, 2, textoDe<MODOS_IA>, REGLA_CICLO,
     SIN_EFECTO, true, false, -1},
    {GRUPO_JUEGO, "opciones.aspecto", -1, OPCION_ASPECTO, &Ajustes::altSkins, 2, textoDe<APAGADO_ENCENDIDO>,
     REGLA_CICLO, SIN_EFECTO, true, false, -1},
    {GRUPO_JUEGO, "opciones.mapa", -1, OPCION_MAPA, &Ajustes::map2d, 2, etiquetaDe<ESTILOS_MAPA>, REGLA_CICLO,
     SIN_EFECTO, true, false, -1},
    {GRUPO_JUEGO, "opciones.ia_p2", -1, OPCION_IA_J2, &Ajustes::gameMode, 2, textoDe<APAGADO_ENCENDIDO>, REGLA_CICLO,
     SIN_EFECTO, true, false, -1},
    {GRUPO_JUEGO, "opciones.companero", -1, OPCION_COMPANERO, &Ajustes::partner, 2, textoDe<COMPANEROS>, REGLA_CICLO,
     SIN_EFECTO, true, false, -1},
    {GRUPO_JUEGO, "opciones.idioma", -1, OPCION_IDIOMA, &Ajustes::idioma, Textos::NUM_IDIOMAS, etiquetaIdioma,
     REGLA_CICLO, EFECTO_IDIOMA, true, false, -1},
    {GRUPO_ASISTENCIAS, "opciones.velocidad", -1, OPCION_VELOCIDAD, &Ajustes::velocidad, NUM_VELOCIDADES,
     etiquetaDe<VELOCIDADES_TEXTO>, REGLA_CICLO, SIN_EFECTO, true, false, -1},
    {GRUPO_ASISTENCIAS, "opciones.destellos", -1, OPCION_DESTELLOS, &Ajustes::destellos, NUM_DESTELLOS,
     textoDe<DESTELLOS>, REGLA_CICLO, SIN_EFECTO, true, false, -1},
};

constexpr int filaDeOpcion(int opcion) {
    if (opcion == OPCION_VOLUMEN_MENOS || opcion == OPCION_VOLUMEN_MAS) opcion = OPCION_VOLUMEN;
    for (int f = 0; f < MenuOpciones::NUM_FILAS; ++f)
        if (FILAS[f].opcion == opcion) return f;
    return -1;
}
constexpr int FILA_VOLUMEN = filaDeOpcion(OPCION_VOLUMEN);
static_assert(FILA_VOLUMEN >= 0, "the volume has its row");

int columnaDe(GrupoMenu grupo) { return COLUMNA_GRUPO[grupo]; }

// The new value of a setting one step left or right; false when it cannot move.
bool cambiarValor(const FilaMenu& f, Ajustes& a, int sentido) {
    int& v = a.*(f.campo);
    switch (f.regla) {
        case REGLA_CICLO: v = ((v + sentido) % f.cantidad + f.cantidad) % f.cantidad; return true;
        case REGLA_TOPE: {
            const int nuevo = std::clamp(v + sentido, 0, f.cantidad - 1);
            if (nuevo == v) return false;
            v = nuevo;
            return true;
        }
        case REGLA_MUSICA_ALTERNATIVA: v = v != 0 ? 0 : (a.altSkins == 1 ? 2 : 1); return true;
        case REGLA_TECLA:
        case REGLA_BOTON: break;
    }
    return false;
}

const Color COLORES_GRUPOS[NUM_GRUPOS] = {GREEN, SKYBLUE, YELLOW, WHITE, WHITE, WHITE, GREEN, SKYBLUE, WHITE};
constexpr Color ROJO = {230, 41, 55, 255};
constexpr Color TITULO_GRUPO = {255, 203, 0, 255};
constexpr Color FONDO_FOCO = {80, 140, 230, 90};

constexpr const char* PIE_TECLAS = "opciones.pie_teclas";
constexpr const char* PIE_FLECHAS = "opciones.pie_flechas";
constexpr const char* PIE_ESPERA = "opciones.pie_espera";
// A control refused P: it pauses the game.
constexpr const char* AVISO_PAUSA = "opciones.aviso_pausa";

std::string etiquetaFila(const FilaMenu& f) { return Textos::texto(f.etiqueta); }

// A footer line with its pad buttons ({a}, {b} and {start} in the tables) as
// the pad in hand marks them; the first family's names without a pad.
std::string pieConBotones(const char* clave, FamiliaMando familia) {
    struct Marca {
        const char* marca;
        int boton;
    };
    constexpr Marca MARCAS[] = {{"{a}", GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
                                {"{b}", GAMEPAD_BUTTON_RIGHT_FACE_RIGHT},
                                {"{start}", GAMEPAD_BUTTON_MIDDLE_RIGHT}};
    std::string texto = Textos::texto(clave);
    const FamiliaMando f = familia == FAMILIA_NINGUNA ? FAMILIA_LETRAS : familia;
    for (const Marca& m : MARCAS) {
        const std::string nombre = nombreBoton(m.boton, f), marca = m.marca;
        for (std::size_t i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i + nombre.size()))
            texto.replace(i, marca.size(), nombre);
    }
    return texto;
}

// The footer's first line while a control waits for its new key or button.
std::string avisoDe(const FilaMenu& f) {
    const char* aviso = f.regla == REGLA_BOTON ? "opciones.aviso_boton" : "opciones.aviso_tecla";
    return Textos::texto(aviso) + " " + etiquetaFila(f);
}

// A pad works the menu as the arrows and Space do, while nothing waits.
struct TeclaDeBoton {
    int boton;
    int tecla;
};
constexpr TeclaDeBoton TECLAS_DE_BOTONES[] = {
    {GAMEPAD_BUTTON_LEFT_FACE_UP, KEY_UP},       {GAMEPAD_BUTTON_LEFT_FACE_DOWN, KEY_DOWN},
    {GAMEPAD_BUTTON_LEFT_FACE_LEFT, KEY_LEFT},   {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, KEY_RIGHT},
    {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, KEY_SPACE},
};

// Start saves and leaves as ENTER does, B leaves as ESC does.
bool botonDeCualquierMandoPulsado(int boton) {
    for (int mando = 0; mando < MANDOS; ++mando)
        if (botonPulsado(mando, boton)) return true;
    return false;
}

int teclaDelMando() {
    for (int mando = 0; mando < MANDOS; ++mando)
        for (const TeclaDeBoton& t : TECLAS_DE_BOTONES)
            if (botonPulsado(mando, t.boton)) return t.tecla;
    return 0;
}

// The first button pressed this frame on any pad, or 0.
int botonDeCualquierMando() {
    for (int mando = 0; mando < MANDOS; ++mando)
        if (const int boton = botonPulsadoEn(mando)) return boton;
    return 0;
}

// Keys no control may take: they save, restore, or switch the full screen.
constexpr int TECLAS_RESERVADAS[] = {KEY_ENTER, KEY_BACKSPACE, KEY_F11};

bool reservada(int tecla) {
    for (int r : TECLAS_RESERVADAS)
        if (tecla == r) return true;
    return false;
}

bool ratonSobre(const Rectangle& zona) { return dentroConBordes(GetMousePosition(), zona); }

int medir(const std::string& texto, int tamano) { return Letras::medir(texto.c_str(), tamano); }

// The longest name of a code from 0 to the last, so a control's item is wide
// enough for any key or button.
std::string nombreMasLargo(std::string (*nombre)(int), int ultimo) {
    std::string mejor;
    for (int codigo = 0; codigo <= ultimo; ++codigo) {
        const std::string n = nombre(codigo);
        if (medir(n, 10) > medir(mejor, 10)) mejor = n;
    }
    return mejor;
}

// The longest name of a pad button in any family.
std::string botonMasLargoDeTodas() {
    std::string mejor;
    for (int familia = 0; familia < NUM_FAMILIAS; ++familia)
        for (int codigo = 0; codigo <= BOTON_MAXIMO; ++codigo) {
            const std::string n = nombreBoton(codigo, static_cast<FamiliaMando>(familia));
            if (medir(n, 10) > medir(mejor, 10)) mejor = n;
        }
    return mejor;
}

// The widest value an item can show, in the language in use (the names of
// keys and buttons are found once per language).
std::string valorMasLargo(const FilaMenu& f, int tamano) {
    static std::string teclaMasLarga[Textos::NUM_IDIOMAS], botonMasLargo[Textos::NUM_IDIOMAS];
    const int idioma = Textos::actual();
    if (f.regla == REGLA_TECLA || f.regla == REGLA_BOTON) {
        std::string& cache = f.regla == REGLA_TECLA ? teclaMasLarga[idioma] : botonMasLargo[idioma];
        if (cache.empty())
            cache = f.regla == REGLA_TECLA ? nombreMasLargo(nombreTecla, TECLA_MAXIMA)
                                           : botonMasLargoDeTodas();
        return cache;
    }
    std::string mejor;
    for (int v = 0; v < f.cantidad; ++v)
        if (medir(f.valor(v), tamano) > medir(mejor, tamano)) mejor = f.valor(v);
    return mejor;
}

// Rows of a column: one per group title and one per item.
int filasDeColumna(int columna) {
    int filas = 0;
    for (int g = 0; g < NUM_GRUPOS; ++g)
        if (columnaDe(static_cast<GrupoMenu>(g)) == columna) ++filas;
    for (const FilaMenu& f : FILAS)
        if (columnaDe(f.grupo) == columna) ++filas;
    return filas;
}

int altoZona(int tamano) { return tamano + tamano / 4; }
int huecoBotones(int tamano) { return tamano / 2; }

// The menu at one font size; its footprint tells whether it fits.
DisenoOpciones disenoConTamano(int W, int H, int s, int& anchoTotal, int& altoTotal) {
    DisenoOpciones d;
    d.ancho = W;
    d.alto = H;
    d.tamano = s;
    d.altoFila = s * 8 / 5;
    d.sangria = s;
    d.ladoBoton = altoZona(s);
    int ancho[2] = {0, 0};
    for (int g = 0; g < NUM_GRUPOS; ++g) {
        int& a = ancho[columnaDe(static_cast<GrupoMenu>(g))];
        a = std::max(a, medir(Textos::texto(TITULOS_GRUPOS[g]), s));
    }
    for (int i = 0; i < MenuOpciones::NUM_FILAS; ++i) {
        const FilaMenu& f = FILAS[i];
        // The text sits a quarter of a letter inside its item on either side.
        int a = d.sangria + s / 2 + medir(etiquetaFila(f) + ": " + valorMasLargo(f, s), s);
        if (i == FILA_VOLUMEN) a += 2 * (d.ladoBoton + huecoBotones(s));
        int& columna = ancho[columnaDe(f.grupo)];
        columna = std::max(columna, a);
    }
    const int margenX = std::max(24, W / 32), margenY = std::max(22, H / 30);
    const int separacion = 2 * s;
    // Wide enough for the buttons of any pad family.
    int pie = 0;
    for (int familia = 0; familia < NUM_FAMILIAS; ++familia)
        for (const char* clave : {PIE_TECLAS, PIE_FLECHAS})
            pie = std::max(pie, medir(pieConBotones(clave, static_cast<FamiliaMando>(familia)), s));
    for (const FilaMenu& f : FILAS)
        if (esControl(f)) pie = std::max(pie, medir(avisoDe(f), s));
    anchoTotal = 2 * margenX + std::max(ancho[0] + separacion + ancho[1], pie);
    const int filas = std::max(filasDeColumna(0), filasDeColumna(1));
    const int altoMenu = filas * d.altoFila;
    altoTotal = 2 * margenY + altoMenu + s / 2 + 2 * d.altoFila;

    // The two columns centred across the window, the footer at the bottom
    // and the menu centred in the height left above it.
    d.yPie = H - margenY - 2 * d.altoFila;
    d.yPrimeraFila = margenY + std::max(0, (d.yPie - s / 2 - margenY - altoMenu) / 2);
    const int bloque = ancho[0] + separacion + ancho[1];
    d.xColumna[0] = std::max(margenX, (W - bloque) / 2);
    d.xColumna[1] = d.xColumna[0] + ancho[0] + separacion;
    d.anchoColumna[0] = ancho[0];
    d.anchoColumna[1] = ancho[1];
    int siguiente[2] = {0, 0};
    int grupoAnterior = -1;
    for (int i = 0; i < MenuOpciones::NUM_FILAS; ++i) {
        const int c = columnaDe(FILAS[i].grupo);
        if (FILAS[i].grupo != grupoAnterior) {
            grupoAnterior = FILAS[i].grupo;
            d.yGrupo[grupoAnterior] = d.yPrimeraFila + siguiente[c]++ * d.altoFila;
        }
        d.yFila[i] = d.yPrimeraFila + siguiente[c]++ * d.altoFila;
    }
    return d;
}

// The largest font size, up to a twentieth of the height, with which the
// whole menu fits the window.
DisenoOpciones calcularDiseno(int W, int H) {
    constexpr int TAMANO_MINIMO = 8;
    for (int s = std::max(TAMANO_MINIMO, H / 20);; --s) {
        int ancho = 0, alto = 0;
        DisenoOpciones d = disenoConTamano(W, H, s, ancho, alto);
        d.idioma = Textos::actual();
        if ((ancho <= W && alto <= H) || s == TAMANO_MINIMO) return d;
    }
}

// The background picture covers the window, as the title does.
void dibujarFondo(Texture2D textura, const Rectangle& origen, float W, float H) {
    DrawTexturePro(textura, origen, {0, 0, W, H}, {0, 0}, 0, WHITE);
}

}  // namespace

MenuOpciones::MenuOpciones(std::string rutaAjustes_, std::string rutaFabrica_)
    : rutaAjustes(std::move(rutaAjustes_)), rutaFabrica(std::move(rutaFabrica_)) {
    fondoControles = Recursos::textura("resources/main_menu/controls.png");
    sonidoRollover = Recursos::sonido("resources/music/rollover.mp3");
    sonidoClic = Recursos::sonido("resources/music/clic.mp3");
    // What a save killed midway left beside the file goes first.
    ArchivoIni(rutaAjustes).limpiarTemporales();
    leerAjustes(ajustes, rutaAjustes, rutaFabrica);
    Textos::usar(ajustes.idioma);
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
    ajustesAlEntrar = ajustes;
    origenFondo = {0, 0, static_cast<float>(fondoControles.width),
                   static_cast<float>(fondoControles.height)};
}

void MenuOpciones::abrir() {
    ajustesAlEntrar = ajustes;
    esperandoTecla = false;
    ratonManda = false;
    ultimaPosicionRaton = GetMousePosition();
}

bool MenuOpciones::guardar() {
    if (guardarAjustes(ajustes, rutaAjustes)) {
        errorGuardado.clear();
        return true;
    }
    const std::string nombre = std::filesystem::path(rutaAjustes).filename().string();
    errorGuardado = Textos::texto("opciones.error_guardar") + " " + nombre;
    return false;
}

void MenuOpciones::restaurarFabrica() {
    leerAjustes(ajustes, rutaFabrica, rutaFabrica);
    Textos::usar(ajustes.idioma);
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
}

// Back to the settings the screen was entered with, window and volume included.
void MenuOpciones::volverAlEntrar() {
    ajustes = ajustesAlEntrar;
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
    aplicarModoVentana(ajustes.screenMode, ajustes.resolution);
    aplicarVolumen(ajustes.volumen);
    if (Textos::actual() != ajustes.idioma) Textos::usar(ajustes.idioma);
    esperandoTecla = false;
}

// ---------------------------------------------------------------- geometry

const DisenoOpciones& MenuOpciones::diseno() const {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (disenoActual.ancho != W || disenoActual.alto != H || disenoActual.idioma != Textos::actual())
        disenoActual = calcularDiseno(W, H);
    return disenoActual;
}

ElementoMenu MenuOpciones::elementoFila(int fila) const {
    if (fila < 0 || fila >= NUM_FILAS) return {};
    const FilaMenu& f = FILAS[fila];
    const DisenoOpciones& d = diseno();
    const int c = columnaDe(f.grupo);
    ElementoMenu e;
    e.texto = etiquetaFila(f) + ": ";
    if (f.regla == REGLA_TECLA)
        e.texto += nombreTecla(teclasEdicion[f.tecla]);
    else if (f.regla == REGLA_BOTON)
        e.texto += nombreBoton(ajustes.botones[f.boton], familiaEnUso());
    else
        e.texto += f.valor(ajustes.*(f.campo));
    float ancho = static_cast<float>(d.anchoColumna[c] - d.sangria);
    if (fila == FILA_VOLUMEN) ancho -= static_cast<float>(2 * (d.ladoBoton + huecoBotones(d.tamano)));
    e.zona = {static_cast<float>(d.xColumna[c] + d.sangria), static_cast<float>(d.yFila[fila]), ancho,
              static_cast<float>(altoZona(d.tamano))};
    return e;
}

int MenuOpciones::filaDeOpcionMenu(int opcion) { return filaDeOpcion(opcion); }

int MenuOpciones::teclaDeFila(int fila) {
    return fila >= 0 && fila < NUM_FILAS && FILAS[fila].regla == REGLA_TECLA ? FILAS[fila].tecla : -1;
}

int MenuOpciones::botonDeFila(int fila) {
    return fila >= 0 && fila < NUM_FILAS && FILAS[fila].regla == REGLA_BOTON ? FILAS[fila].boton : -1;
}

ElementoMenu MenuOpciones::elementoControl(int indice) const {
    for (int f = 0; f < NUM_FILAS; ++f)
        if (FILAS[f].regla == REGLA_TECLA && FILAS[f].tecla == indice) return elementoFila(f);
    return {};
}

ElementoMenu MenuOpciones::elementoOpcion(int opcion) const {
    const int fila = filaDeOpcion(opcion);
    if (fila < 0) return {};
    if (opcion != OPCION_VOLUMEN_MENOS && opcion != OPCION_VOLUMEN_MAS) return elementoFila(fila);
    const DisenoOpciones& d = diseno();
    const int c = columnaDe(FILAS[fila].grupo);
    const int derecha = d.xColumna[c] + d.anchoColumna[c];
    const int x = opcion == OPCION_VOLUMEN_MAS ? derecha - d.ladoBoton
                                               : derecha - 2 * d.ladoBoton - huecoBotones(d.tamano);
    ElementoMenu e;
    e.texto = opcion == OPCION_VOLUMEN_MAS ? "+" : "-";
    e.zona = {static_cast<float>(x), static_cast<float>(d.yFila[fila]), static_cast<float>(d.ladoBoton),
              static_cast<float>(d.ladoBoton)};
    return e;
}

ElementoMenu MenuOpciones::elementoGrupo(int grupo) const {
    if (grupo < 0 || grupo >= NUM_GRUPOS) return {};
    const DisenoOpciones& d = diseno();
    ElementoMenu e;
    e.texto = Textos::texto(TITULOS_GRUPOS[grupo]);
    e.zona = {static_cast<float>(d.xColumna[columnaDe(static_cast<GrupoMenu>(grupo))]),
              static_cast<float>(d.yGrupo[grupo]), static_cast<float>(medir(e.texto, d.tamano)),
              static_cast<float>(d.tamano)};
    return e;
}

int MenuOpciones::lineasPie(ElementoMenu lineas[2]) const {
    const DisenoOpciones& d = diseno();
    if (controlSeleccionado >= 0 || botonSeleccionado >= 0) {
        for (const FilaMenu& f : FILAS) {
            if ((f.regla == REGLA_TECLA && f.tecla == controlSeleccionado) ||
                (f.regla == REGLA_BOTON && f.boton == botonSeleccionado))
                lineas[0].texto = avisoDe(f);
        }
        lineas[1].texto = avisoTecla.empty() ? Textos::texto(PIE_ESPERA) : avisoTecla;
    } else {
        const FamiliaMando familia = familiaEnUso();
        lineas[0].texto = pieConBotones(PIE_FLECHAS, familia);
        lineas[1].texto = pieConBotones(PIE_TECLAS, familia);
    }
    for (int i = 0; i < 2; ++i) {
        const int ancho = medir(lineas[i].texto, d.tamano);
        lineas[i].zona = {static_cast<float>((d.ancho - ancho) / 2), static_cast<float>(d.yPie + i * d.altoFila),
                          static_cast<float>(ancho), static_cast<float>(d.tamano)};
    }
    return 2;
}

// ---------------------------------------------------------------- update

SalidaOpciones MenuOpciones::actualizar() {
    seguirRaton();
    const bool esperaba = controlSeleccionado >= 0 || botonSeleccionado >= 0 || esperandoTecla;
    pasoControles();
    pasoRaton();
    // ENTER saves and leaves wherever the focus is (Alt+ENTER is the full
    // screen's); ESC first ends a wait. A pad's Start and B do the same while
    // no control waited (a waiting pad button takes them as its new one).
    const bool enter = IsKeyPressed(KEY_ENTER) && !IsKeyDown(KEY_LEFT_ALT) && !IsKeyDown(KEY_RIGHT_ALT);
    const bool start = !esperaba && botonDeCualquierMandoPulsado(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    const bool atras = !esperaba && botonDeCualquierMandoPulsado(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    if (enter || start) {
        esperandoTecla = false;
        guardar();
        ajustesAlEntrar = ajustes;
        return OPCIONES_GUARDADAS;
    }
    if ((IsKeyPressed(KEY_ESCAPE) && !esperaba) || atras) {
        volverAlEntrar();
        return OPCIONES_DESCARTADAS;
    }
    return OPCIONES_SIGUE;
}

// A pointer that moves takes the focus to the item under it.
void MenuOpciones::seguirRaton() {
    const Vector2 p = GetMousePosition();
    if (p.x != ultimaPosicionRaton.x || p.y != ultimaPosicionRaton.y) {
        ratonManda = true;
        ultimaPosicionRaton = p;
    }
    if (!ratonManda) return;
    for (int f = 0; f < NUM_FILAS; ++f) {
        const bool sobre = dentroConBordes(p, elementoFila(f).zona) ||
                           (f == FILA_VOLUMEN && (dentroConBordes(p, elementoOpcion(OPCION_VOLUMEN_MENOS).zona) ||
                                                  dentroConBordes(p, elementoOpcion(OPCION_VOLUMEN_MAS).zona)));
        if (sobre && foco != f) {
            foco = f;
            esperandoTecla = false;
        }
    }
}

// The control waiting for a key or a pad button: the one under a pointer
// that moved, or the focused one after Space (or A). Then one key per frame,
// the oldest one pressed, or the first pad button; with nothing waiting, the
// pad's d-pad and A work as the arrows and Space.
void MenuOpciones::pasoControles() {
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
    controlSeleccionado = -1;
    botonSeleccionado = -1;
    bool bajoRaton = false;
    if (ratonManda) {
        for (int fila = 0; fila < NUM_FILAS; ++fila) {
            const FilaMenu& f = FILAS[fila];
            if (!esControl(f) || !ratonSobre(elementoFila(fila).zona)) continue;
            if (f.regla == REGLA_TECLA)
                controlSeleccionado = f.tecla;
            else
                botonSeleccionado = f.boton;
            bajoRaton = true;
            if (!bloqueoRollover && ajustes.muteEffects == 0) {
                PlaySound(sonidoRollover);
                bloqueoRollover = true;
            }
        }
    }
    if (!bajoRaton) bloqueoRollover = false;
    if (esperandoTecla && FILAS[foco].regla == REGLA_TECLA) controlSeleccionado = FILAS[foco].tecla;
    if (esperandoTecla && FILAS[foco].regla == REGLA_BOTON) botonSeleccionado = FILAS[foco].boton;
    if (botonSeleccionado >= 0) {
        pasoBotones();
        return;
    }
    int tecla = GetKeyPressed();
    if (tecla == 0 && controlSeleccionado < 0) tecla = teclaDelMando();
    if (pasoTeclado(tecla)) controlSeleccionado = -1;
}

// A pad button waits: the first one pressed on any pad is its new button;
// ESC gives up waiting.
void MenuOpciones::pasoBotones() {
    if (IsKeyPressed(KEY_ESCAPE)) {
        esperandoTecla = false;
        ratonManda = false;
        botonSeleccionado = -1;
        return;
    }
    const int boton = botonDeCualquierMando();
    if (boton == 0) return;
    ajustes.botones[botonSeleccionado] = boton;
    esperandoTecla = false;
    botonSeleccionado = -1;
}

// True when the waiting control got its key or gave up waiting.
bool MenuOpciones::pasoTeclado(int tecla) {
    if (tecla == 0) return false;
    if (controlSeleccionado >= 0) {
        if (tecla == KEY_ESCAPE) {
            avisoTecla.clear();
            // The pointer, if it is there, asks again only once it moves.
            esperandoTecla = false;
            ratonManda = false;
            return true;
        }
        if (reservada(tecla)) return false;
        if (teclaDePausa(tecla)) {
            avisoTecla = Textos::texto(AVISO_PAUSA);
            return false;
        }
        avisoTecla.clear();
        teclasEdicion[controlSeleccionado] = tecla;
        for (int i = 0; i < NUM_TECLAS; ++i) ajustes.teclas[i] = teclasEdicion[i];
        esperandoTecla = false;
        return true;
    }
    switch (tecla) {
        case KEY_UP:
        case KEY_DOWN:
            foco = (foco + (tecla == KEY_DOWN ? 1 : NUM_FILAS - 1)) % NUM_FILAS;
            ratonManda = false;
            if (ajustes.muteEffects == 0) PlaySound(sonidoRollover);
            break;
        case KEY_LEFT:
        case KEY_RIGHT:
            ratonManda = false;
            cambiarFila(foco, tecla == KEY_RIGHT ? 1 : -1);
            break;
        case KEY_SPACE:
            ratonManda = false;
            if (esControl(FILAS[foco]))
                esperandoTecla = true;
            else
                cambiarFila(foco, 1);
            break;
        case KEY_BACKSPACE: restaurarFabrica(); break;
        default: break;
    }
    return false;
}

void MenuOpciones::cambiarFila(int fila, int sentido) {
    if (fila < 0 || fila >= NUM_FILAS) return;
    const FilaMenu& f = FILAS[fila];
    if (esControl(f)) return;
    Ajustes& a = ajustes;
    if (f.soloEnVentana && a.screenMode != 0) return;
    if (!cambiarValor(f, a, sentido)) return;
    if (f.efecto == EFECTO_VENTANA) aplicarModoVentana(a.screenMode, a.resolution);
    if (f.efecto == EFECTO_VOLUMEN) aplicarVolumen(a.volumen);
    if (f.efecto == EFECTO_IDIOMA) Textos::usar(a.idioma);
    if (f.suena) sonarClic();
}

bool MenuOpciones::pulsada(int opcion, bool botonDerecho) {
    const bool abajo = IsMouseButtonDown(MOUSE_BUTTON_LEFT) ||
                       (botonDerecho && IsMouseButtonDown(MOUSE_BUTTON_RIGHT));
    // Any release ends the press, wherever the pointer went meanwhile.
    if (IsMouseButtonReleased(MOUSE_BUTTON_LEFT) || IsMouseButtonReleased(MOUSE_BUTTON_RIGHT))
        bloqueos[opcion] = false;
    if (!abajo || bloqueos[opcion] || !ratonSobre(elementoOpcion(opcion).zona)) return false;
    // One press changes one item: a new window size moves the items, and the
    // one that comes under the held button must not act too.
    std::fill(std::begin(bloqueos), std::end(bloqueos), true);
    return true;
}

// Clicks: an item steps right; the window size also steps left with the
// right button; "-" and "+" step the volume. The volume text is no button.
void MenuOpciones::pasoRaton() {
    for (int fila = 0; fila < NUM_FILAS; ++fila) {
        const FilaMenu& f = FILAS[fila];
        if (esControl(f) || fila == FILA_VOLUMEN) continue;
        const bool botonDerecho = f.opcion == OPCION_RESOLUCION;
        if (pulsada(f.opcion, botonDerecho))
            cambiarFila(fila, botonDerecho && !IsMouseButtonDown(MOUSE_BUTTON_LEFT) ? -1 : 1);
    }
    if (pulsada(OPCION_VOLUMEN_MENOS, false)) cambiarFila(FILA_VOLUMEN, -1);
    if (pulsada(OPCION_VOLUMEN_MAS, false)) cambiarFila(FILA_VOLUMEN, 1);
    // The volume text is no button, but its latch ends with every press too.
    if (IsMouseButtonReleased(MOUSE_BUTTON_LEFT) || IsMouseButtonReleased(MOUSE_BUTTON_RIGHT))
        bloqueos[OPCION_VOLUMEN] = false;
}

void MenuOpciones::sonarClic() const {
    if (ajustes.muteEffects == 0) PlaySound(sonidoClic);
}

// ---------------------------------------------------------------- drawing

void MenuOpciones::dibujar() const {
    ClearBackground(BLACK);
    dibujarFondo(fondoControles, origenFondo, static_cast<float>(GetScreenWidth()),
                 static_cast<float>(GetScreenHeight()));
    const DisenoOpciones& d = diseno();
    for (int g = 0; g < NUM_GRUPOS; ++g) {
        const ElementoMenu e = elementoGrupo(g);
        const int x = static_cast<int>(e.zona.x), y = static_cast<int>(e.zona.y);
        Letras::dibujar(e.texto.c_str(), x, y, d.tamano, TITULO_GRUPO);
        const int c = columnaDe(static_cast<GrupoMenu>(g));
        DrawRectangle(x, y + d.tamano + d.tamano / 8, d.anchoColumna[c], std::max(1, d.tamano / 10),
                      Fade(TITULO_GRUPO, 0.5f));
    }
    for (int fila = 0; fila < NUM_FILAS; ++fila) dibujarFila(fila);
    dibujarPie();
}

void MenuOpciones::dibujarFila(int fila) const {
    const DisenoOpciones& d = diseno();
    const ElementoMenu e = elementoFila(fila);
    const bool enFoco = fila == foco;
    const int x = static_cast<int>(e.zona.x), y = static_cast<int>(e.zona.y);
    const int yTexto = y + (static_cast<int>(e.zona.height) - d.tamano) / 2;
    if (enFoco) {
        DrawRectangleRec(e.zona, FONDO_FOCO);
        Letras::dibujar(">", x - d.sangria + d.tamano / 4, yTexto, d.tamano, ROJO);
        // A control waiting for its key blinks its frame.
        const bool espera = (controlSeleccionado >= 0 && FILAS[fila].tecla == controlSeleccionado) ||
                            (botonSeleccionado >= 0 && FILAS[fila].boton == botonSeleccionado);
        if (espera && static_cast<int>(GetTime() * 4.0) % 2 == 0) DrawRectangleLinesEx(e.zona, 2, ROJO);
    }
    Letras::dibujar(e.texto.c_str(), x + d.tamano / 4, yTexto, d.tamano, enFoco ? ROJO : COLORES_GRUPOS[FILAS[fila].grupo]);
    if (fila != FILA_VOLUMEN) return;
    for (int opcion : {OPCION_VOLUMEN_MENOS, OPCION_VOLUMEN_MAS}) {
        const ElementoMenu b = elementoOpcion(opcion);
        const bool sobre = ratonSobre(b.zona);
        if (sobre) DrawRectangleRec(b.zona, Fade(ROJO, 0.35f));
        DrawRectangleLinesEx(b.zona, std::max(1.0f, d.tamano / 10.0f), enFoco || sobre ? ROJO : WHITE);
        const int w = medir(b.texto, d.tamano);
        Letras::dibujar(b.texto.c_str(), static_cast<int>(b.zona.x + (b.zona.width - w) / 2),
                 static_cast<int>(b.zona.y + (b.zona.height - d.tamano) / 2), d.tamano, sobre ? ROJO : WHITE);
    }
}

void MenuOpciones::dibujarPie() const {
    ElementoMenu lineas[2];
    const int n = lineasPie(lineas);
    const bool espera = controlSeleccionado >= 0 || botonSeleccionado >= 0;
    const Color colores[2] = {espera ? WHITE : LIGHTGRAY, WHITE};
    for (int i = 0; i < n; ++i)
        Letras::dibujar(lineas[i].texto.c_str(), static_cast<int>(lineas[i].zona.x), static_cast<int>(lineas[i].zona.y),
                 diseno().tamano, colores[i]);
}
