#include "menus/MenuOpciones.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "config/ArchivoIni.h"
#include "main/Recursos.h"
#include "menus/NombresTeclas.h"
#include "menus/ZonaRaton.h"

namespace {

constexpr int TAMANO_TEXTO = 20;

constexpr const char* ETIQUETAS_CONTROLES[NUM_TECLAS] = {
    "Izquierda P1", "Derecha P1", "Saltar P1", "Escupir P1",      "Izquierda P2", "Derecha P2",
    "Saltar P2",    "Escupir P2", "Insertar moneda", "Jugar 1P", "Jugar 2P",
};

constexpr const char* MODOS_VENTANA[] = {"Windowed", "Full-screen", "Full-windowed"};
constexpr const char* MODOS_IA[] = {"Original", "Dificil"};
constexpr const char* APAGADO_ENCENDIDO[] = {"OFF", "ON"};
constexpr const char* ESTILOS_MAPA[] = {"2.5D", "2D"};
// The mute settings show whether the sound plays: 0 reads "ON".
constexpr const char* SILENCIO[] = {"ON", "OFF"};
constexpr const char* MUSICA_ALTERNATIVA[] = {"OFF", "ON", "ON"};
constexpr const char* VOLUMENES[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

template <std::size_t N>
const char* etiqueta(const char* const (&tabla)[N], int valor) {
    return valor >= 0 && static_cast<std::size_t>(valor) < N ? tabla[valor] : "?";
}

int anchoTexto(const std::string& texto) { return MeasureText(texto.c_str(), TAMANO_TEXTO); }

// Where an item's x starts, from the window width W (integer divisions).
enum Columna { IZQUIERDA, MITAD, MITAD_SANGRADA, TERCIO, DOS_TERCIOS };

int xDeColumna(Columna columna, int ancho) {
    switch (columna) {
        case MITAD: return ancho / 2;
        case MITAD_SANGRADA: return ancho / 2 + 20;
        case TERCIO: return ancho / 3 + 20;
        case DOS_TERCIOS: return 2 * (ancho / 3) + 20;
        case IZQUIERDA: break;
    }
    return 20;
}

struct DisenoOpcion {
    Columna columna;
    int y;
};

// "-" and "+" are placed after the volume text instead (elementoOpcion).
constexpr DisenoOpcion DISENO[NUM_OPCIONES] = {
    {IZQUIERDA, 200}, {MITAD, 200},     {IZQUIERDA, 230},      {TERCIO, 230},
    {DOS_TERCIOS, 230}, {IZQUIERDA, 260}, {IZQUIERDA, 290},    {IZQUIERDA, 320},
    {IZQUIERDA, 320}, {IZQUIERDA, 320}, {MITAD_SANGRADA, 260}, {MITAD_SANGRADA, 290},
};

const Color COLORES_CONTROLES[3] = {GREEN, BLUE, YELLOW};  // player 1, player 2, arcade keys
constexpr Color ROJO = {230, 41, 55, 255};

int alternar(int valor) { return valor == 0 ? 1 : 0; }

bool ratonSobre(const Rectangle& zona) { return dentroConBordes(GetMousePosition(), zona); }

// The background picture is a frame drawn in bands rather than one stretch.
// Its corner bubbles keep the picture's own pixel size, so they stay clear of
// the first and last lines of text (at twice the size they would sit under
// "Izquierda P1" and the footer); its two dotted rules keep their places
// between the key table and the options and above the footer whatever the
// window's height (stretched with it, the upper rule would run through the
// "Musica" row at 1024 x 768). Positions are in pixels of the 400 x 225 picture.
constexpr float ANCHO_FONDO = 400, ALTO_FONDO = 225;
constexpr float ESQUINA_FONDO = 20;
constexpr float REGLA_SUPERIOR = 78, REGLA_INFERIOR = 180;
// On screen: the upper rule under the key table, the lower one 90 pixels above
// the bottom, both two pixels thick as in the 800 x 450 window.
constexpr float Y_REGLA_SUPERIOR = 156;
constexpr float REGLA_INFERIOR_DESDE_ABAJO = 90;
constexpr float GROSOR_REGLA = 2;

void dibujarFondo(Texture2D textura, const Rectangle& origen, float W, float H) {
    const float kx = origen.width / ANCHO_FONDO, ky = origen.height / ALTO_FONDO;
    const float cortesX[] = {0, ESQUINA_FONDO, ANCHO_FONDO - ESQUINA_FONDO, ANCHO_FONDO};
    const float pantallaX[] = {0, ESQUINA_FONDO, W - ESQUINA_FONDO, W};
    const float cortesY[] = {0, ESQUINA_FONDO, REGLA_SUPERIOR, REGLA_SUPERIOR + 1, REGLA_INFERIOR,
                             REGLA_INFERIOR + 1, ALTO_FONDO - ESQUINA_FONDO, ALTO_FONDO};
    const float abajo = H - REGLA_INFERIOR_DESDE_ABAJO;
    float pantallaY[] = {0, ESQUINA_FONDO, Y_REGLA_SUPERIOR, Y_REGLA_SUPERIOR + GROSOR_REGLA,
                         abajo, abajo + GROSOR_REGLA, H - ESQUINA_FONDO, H};
    // A window too low for every band squeezes the lower ones to nothing.
    for (std::size_t i = 1; i < std::size(pantallaY); ++i)
        if (pantallaY[i] < pantallaY[i - 1]) pantallaY[i] = pantallaY[i - 1];
    for (std::size_t f = 0; f + 1 < std::size(cortesY); ++f) {
        for (std::size_t c = 0; c + 1 < std::size(cortesX); ++c) {
            const Rectangle desde{cortesX[c] * kx, cortesY[f] * ky, (cortesX[c + 1] - cortesX[c]) * kx,
                                  (cortesY[f + 1] - cortesY[f]) * ky};
            const Rectangle hasta{pantallaX[c], pantallaY[f], pantallaX[c + 1] - pantallaX[c],
                                  pantallaY[f + 1] - pantallaY[f]};
            if (hasta.width > 0 && hasta.height > 0) DrawTexturePro(textura, desde, hasta, {0, 0}, 0, WHITE);
        }
    }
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
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
    origenFondo = {0, 0, static_cast<float>(fondoControles.width),
                   static_cast<float>(fondoControles.height)};
}

bool MenuOpciones::guardar() const { return guardarAjustes(ajustes, rutaAjustes); }

void MenuOpciones::restaurarFabrica() {
    leerAjustes(ajustes, rutaFabrica, rutaFabrica);
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
}

// ---------------------------------------------------------------- geometry

ElementoMenu MenuOpciones::elementoControl(int indice) const {
    if (indice < 0 || indice >= NUM_TECLAS) return {};
    const int ancho = GetScreenWidth();
    int x = 20;
    int y = 170;
    if (indice < TECLA_IZQUIERDA_J2) {
        y = 20 + 30 * indice;
    } else if (indice < TECLA_MONEDA) {
        x = ancho / 2;
        y = 20 + 30 * (indice - TECLA_IZQUIERDA_J2);
    } else {
        x = 20 + (indice - TECLA_MONEDA) * (ancho / 3);
    }
    ElementoMenu elemento;
    elemento.texto = std::string(ETIQUETAS_CONTROLES[indice]) + ": " + nombreTecla(teclasEdicion[indice]);
    elemento.zona = {static_cast<float>(x), static_cast<float>(y),
                     static_cast<float>(anchoTexto(elemento.texto)), TAMANO_TEXTO};
    return elemento;
}

ElementoMenu MenuOpciones::elementoOpcion(int opcion) const {
    const Ajustes& a = ajustes;
    const std::string volumen = std::string("Volumen: ") + etiqueta(VOLUMENES, a.volumen) + "0 %";
    ElementoMenu elemento;
    switch (opcion) {
        case OPCION_RESOLUCION:
            elemento.texto = std::string("Resolution: ") + TablaResoluciones::de(a.resolution).etiqueta;
            break;
        case OPCION_MODO_VENTANA:
            elemento.texto = std::string("Window mode: ") + etiqueta(MODOS_VENTANA, a.screenMode);
            break;
        case OPCION_MODO_IA: elemento.texto = std::string("IA mode: ") + etiqueta(MODOS_IA, a.iaMode); break;
        case OPCION_ASPECTO:
            elemento.texto = std::string("Alternative skins: ") + etiqueta(APAGADO_ENCENDIDO, a.altSkins);
            break;
        case OPCION_MAPA: elemento.texto = std::string("Tipo de mapa: ") + etiqueta(ESTILOS_MAPA, a.map2d); break;
        case OPCION_MUSICA: elemento.texto = std::string("Musica: ") + etiqueta(SILENCIO, a.muteMusic); break;
        case OPCION_MUSICA_ALTERNATIVA:
            elemento.texto = std::string("Musica alternativa: ") + etiqueta(MUSICA_ALTERNATIVA, a.altMusic);
            break;
        case OPCION_VOLUMEN: elemento.texto = volumen; break;
        case OPCION_VOLUMEN_MENOS: elemento.texto = "-"; break;
        case OPCION_VOLUMEN_MAS: elemento.texto = "+"; break;
        case OPCION_EFECTOS:
            elemento.texto = std::string("Efectos de sonido: ") + etiqueta(SILENCIO, a.muteEffects);
            break;
        case OPCION_IA_J2: elemento.texto = std::string("IA P2: ") + etiqueta(APAGADO_ENCENDIDO, a.gameMode); break;
        default: return elemento;
    }
    int x = xDeColumna(DISENO[opcion].columna, GetScreenWidth());
    if (opcion == OPCION_VOLUMEN_MENOS) x = 20 + anchoTexto(volumen) + anchoTexto("-");
    if (opcion == OPCION_VOLUMEN_MAS) x = 20 + anchoTexto(volumen) + 3 * anchoTexto("-");
    elemento.zona = {static_cast<float>(x), static_cast<float>(DISENO[opcion].y),
                     static_cast<float>(anchoTexto(elemento.texto)), TAMANO_TEXTO};
    return elemento;
}

// ---------------------------------------------------------------- update

void MenuOpciones::actualizar() {
    pasoControles();
    for (int opcion = 0; opcion < NUM_OPCIONES; ++opcion) pasoOpcion(opcion);
}

void MenuOpciones::pasoControles() {
    for (int i = 0; i < NUM_TECLAS; ++i) teclasEdicion[i] = ajustes.teclas[i];
    controlSeleccionado = -1;
    for (int i = 0; i < NUM_TECLAS; ++i) {
        if (!ratonSobre(elementoControl(i).zona)) continue;
        controlSeleccionado = i;
        if (!bloqueoRollover && ajustes.muteEffects == 0) {
            PlaySound(sonidoRollover);
            bloqueoRollover = true;
        }
    }
    pasoTeclado(GetKeyPressed());
}

// One key per frame, the oldest one pressed: it goes to the control under the
// mouse, or, with none there, ENTER saves and BACKSPACE restores the factory
// settings. Duplicates are allowed, and so is ESCAPE (which also quits).
void MenuOpciones::pasoTeclado(int tecla) {
    if (controlSeleccionado >= 0) {
        if (tecla == 0 || tecla == KEY_ENTER || tecla == KEY_BACKSPACE) return;
        teclasEdicion[controlSeleccionado] = tecla;
        for (int i = 0; i < NUM_TECLAS; ++i) ajustes.teclas[i] = teclasEdicion[i];
        controlSeleccionado = -1;
        return;
    }
    bloqueoRollover = false;
    if (tecla == KEY_ENTER) guardar();
    if (tecla == KEY_BACKSPACE) restaurarFabrica();
}

bool MenuOpciones::pulsada(int opcion, bool botonDerecho) {
    // Any release ends the press, wherever the mouse is: an item that moves or
    // shrinks when it acts may no longer be under the mouse at the release.
    if (IsMouseButtonReleased(MOUSE_BUTTON_LEFT) || IsMouseButtonReleased(MOUSE_BUTTON_RIGHT)) {
        bloqueos[opcion] = false;
        return false;
    }
    if (!ratonSobre(elementoOpcion(opcion).zona)) return false;
    const bool abajo = IsMouseButtonDown(MOUSE_BUTTON_LEFT) ||
                       (botonDerecho && IsMouseButtonDown(MOUSE_BUTTON_RIGHT));
    if (!abajo || bloqueos[opcion]) return false;
    bloqueos[opcion] = true;
    return true;
}

void MenuOpciones::sonarClic() const {
    if (ajustes.muteEffects == 0) PlaySound(sonidoClic);
}

void MenuOpciones::pasoOpcion(int opcion) {
    Ajustes& a = ajustes;
    switch (opcion) {
        case OPCION_RESOLUCION:
            // Only a window has a size of its own to choose.
            if (a.screenMode != 0 || !pulsada(opcion, true)) return;
            sonarClic();
            a.resolution = (a.resolution + (IsMouseButtonDown(MOUSE_BUTTON_LEFT) ? 1 : 5)) %
                           TablaResoluciones::cantidad;
            aplicarModoVentana(a.screenMode, a.resolution);
            return;
        case OPCION_VOLUMEN:
            return;
        case OPCION_VOLUMEN_MENOS:
            if (pulsada(opcion, false) && a.volumen > 0) aplicarVolumen(--a.volumen);
            return;
        case OPCION_VOLUMEN_MAS:
            if (pulsada(opcion, false) && a.volumen < 10) aplicarVolumen(++a.volumen);
            return;
        case OPCION_EFECTOS:
            // Switching effects off is silent; switching them on says so.
            if (!pulsada(opcion, false)) return;
            a.muteEffects = alternar(a.muteEffects);
            sonarClic();
            return;
        default:
            break;
    }
    if (!pulsada(opcion, false)) return;
    sonarClic();
    switch (opcion) {
        case OPCION_MODO_VENTANA:
            a.screenMode = (a.screenMode + 1) % 3;
            aplicarModoVentana(a.screenMode, a.resolution);
            break;
        case OPCION_MODO_IA: a.iaMode = alternar(a.iaMode); break;
        case OPCION_ASPECTO: a.altSkins = alternar(a.altSkins); break;
        case OPCION_MAPA: a.map2d = alternar(a.map2d); break;
        case OPCION_MUSICA: a.muteMusic = alternar(a.muteMusic); break;
        case OPCION_MUSICA_ALTERNATIVA: a.altMusic = a.altMusic != 0 ? 0 : (a.altSkins == 1 ? 2 : 1); break;
        case OPCION_IA_J2: a.gameMode = alternar(a.gameMode); break;
        default: break;
    }
}

// ---------------------------------------------------------------- drawing

void MenuOpciones::dibujar() {
    ClearBackground(BLACK);
    destinoFondo = {0, 0, static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())};
    dibujarFondo(fondoControles, origenFondo, destinoFondo.width, destinoFondo.height);

    for (int i = 0; i < NUM_TECLAS; ++i) {
        const ElementoMenu e = elementoControl(i);
        const int x = static_cast<int>(e.zona.x);
        const int y = static_cast<int>(e.zona.y);
        if (i >= TECLA_MONEDA) DrawRectangle(x - 3, y, static_cast<int>(e.zona.width) + 6, 26, BLACK);
        const Color color = ratonSobre(e.zona) ? ROJO : COLORES_CONTROLES[i / 4];
        DrawText(e.texto.c_str(), x, y, TAMANO_TEXTO, color);
    }
    for (int opcion = 0; opcion < NUM_OPCIONES; ++opcion) {
        const ElementoMenu e = elementoOpcion(opcion);
        const bool resaltada = opcion != OPCION_VOLUMEN && ratonSobre(e.zona);
        DrawText(e.texto.c_str(), static_cast<int>(e.zona.x), static_cast<int>(e.zona.y), TAMANO_TEXTO,
                 resaltada ? ROJO : WHITE);
    }
    dibujarPie();
}

void MenuOpciones::dibujarPie() const {
    const int alto = GetScreenHeight();
    if (controlSeleccionado >= 0 && controlSeleccionado < NUM_TECLAS) {
        const std::string aviso = std::string("Pulse una tecla para asignarla a la funcionalidad ") +
                                  ETIQUETAS_CONTROLES[controlSeleccionado];
        DrawText(aviso.c_str(), 20, alto - 30, TAMANO_TEXTO, WHITE);
        return;
    }
    DrawText("Pulse ENTER para guardar los controles y empezar a jugar", 20, alto - 60, TAMANO_TEXTO, WHITE);
    DrawText("Pulse BACKSPACE para volver a los controles predeterminados", 20, alto - 30, TAMANO_TEXTO,
             WHITE);
}
