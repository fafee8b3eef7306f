/*
 * Turns an action into what the player is told to press, then lays it out as plain text or draws
 * it. pistaDe reads the action's row of FUENTES and takes the key from the settings slot or the
 * row's fixed value, and the button the same way when a pad family is given. textoPista writes
 * that Pista as plain text, while dibujarPista and medirPista share one routine that measures and
 * optionally draws, so the width returned always matches what is drawn. Lines of labelled prompts
 * are joined with three spaces, and lineaPausa and pistaMarcador build the two fixed lines.
 */
#include "menus/Pistas.h"

#include <string>

#include "comun/Letras.h"
#include "comun/Recursos.h"
#include "config/Textos.h"
#include "menus/NombresTeclas.h"

namespace {

constexpr const char* RUTA_GLIFOS = "resources/mandos/glifos.png";
// Source cells are this square; parteMando scales them by Letras::escala so a glyph stands as tall
// as text of the same size.
constexpr int LADO_GLIFO = 10;  // a cell, as tall as a line of the font

// Where an action's key and button come from: a slot of the settings, or a
// fixed one (slot -1).
struct Fuente {
    int tecla;        // slot in Ajustes::teclas, or -1
    int teclaFija;
    int boton;        // slot in Ajustes::botones, or -1
    int botonFijo;
};

// Indexed by AccionPista, so its rows must follow the enum's order, one per action up to
// NUM_PISTAS; a row whose slot is 0 or more ignores its fixed value.
constexpr Fuente FUENTES[NUM_PISTAS] = {
    {TECLA_MONEDA, 0, BOTON_MONEDA_J1, 0},
    {TECLA_JUGAR_1, 0, BOTON_START_J1, 0},
    {TECLA_JUGAR_2, 0, BOTON_START_J2, 0},
    {-1, TECLA_OPCIONES, -1, BOTON_OPCIONES},
    {TECLA_SALTAR_J1, 0, BOTON_SALTAR_J1, 0},
    {TECLA_ESCUPIR_J1, 0, BOTON_ESCUPIR_J1, 0},
    {-1, TECLA_PAUSA, -1, GAMEPAD_BUTTON_MIDDLE_RIGHT},
    {-1, TECLA_SALIR_PARTIDA, -1, GAMEPAD_BUTTON_MIDDLE_LEFT},
};

// raylib's buttons with a picture, in the atlas's column order.
constexpr int COLUMNAS[] = {
    GAMEPAD_BUTTON_RIGHT_FACE_UP,  GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, GAMEPAD_BUTTON_RIGHT_FACE_DOWN,
    GAMEPAD_BUTTON_RIGHT_FACE_LEFT, GAMEPAD_BUTTON_MIDDLE_LEFT,     GAMEPAD_BUTTON_MIDDLE_RIGHT,
};

constexpr const char* SEPARADOR = " / ";

}  // namespace

// A linear search; a button not listed in COLUMNAS returns -1 and is later written by name instead
// of drawn.
int columnaGlifo(int boton) {
    for (int c = 0; c < static_cast<int>(sizeof(COLUMNAS) / sizeof(COLUMNAS[0])); ++c)
        if (COLUMNAS[c] == boton) return c;
    return -1;
}

Pista pistaDe(AccionPista accion, const Ajustes& ajustes, FamiliaMando familia) {
    Pista p;
    // An action out of range gives a default Pista: empty key name, button 0 and no family.
    if (accion < 0 || accion >= NUM_PISTAS) return p;
    const Fuente& f = FUENTES[accion];
    p.tecla = nombreTecla(f.tecla >= 0 ? ajustes.teclas[f.tecla] : f.teclaFija);
    // Without a pad the button stays 0 and the family stays none, so every renderer shows the key
    // alone.
    if (familia != FAMILIA_NINGUNA) {
        p.boton = f.boton >= 0 ? ajustes.botones[f.boton] : f.botonFijo;
        p.familia = familia;
    }
    return p;
}

std::string textoPista(const Pista& pista) {
    // Button 0 also counts as no button, even with a pad family set.
    if (pista.familia == FAMILIA_NINGUNA || pista.boton == 0) return pista.tecla;
    return pista.tecla + SEPARADOR + nombreBoton(pista.boton, pista.familia);
}

namespace {

// The width of the pad's part; draws it when dibujar is set.
int parteMando(const Pista& pista, int x, int y, int tamano, Color color, bool dibujar) {
    // Buttons with a picture are drawn from the atlas as a scaled square, and the others fall back
    // to their name in the font.
    const int columna = columnaGlifo(pista.boton);
    if (columna < 0) {
        const std::string nombre = nombreBoton(pista.boton, pista.familia);
        if (dibujar) Letras::dibujar(nombre.c_str(), x, y, tamano, color);
        return Letras::medir(nombre.c_str(), tamano);
    }
    const int lado = LADO_GLIFO * Letras::escala(tamano);
    if (dibujar) {
        const Texture2D glifos = Recursos::textura(RUTA_GLIFOS);
        // The atlas cell's column comes from COLUMNAS and its row from the family's enum value: a
        // family of value 2 and column 3 read from (30, 20).
        const Rectangle origen{static_cast<float>(columna * LADO_GLIFO),
                               static_cast<float>(static_cast<int>(pista.familia) * LADO_GLIFO),
                               static_cast<float>(LADO_GLIFO), static_cast<float>(LADO_GLIFO)};
        const Rectangle destino{static_cast<float>(x), static_cast<float>(y), static_cast<float>(lado),
                                static_cast<float>(lado)};
        DrawTexturePro(glifos, origen, destino, {0, 0}, 0, WHITE);
    }
    return lado;
}

// The key's name is always laid out; the separator and pad part follow only when a family and a
// non-zero button are both set.
int pista(const Pista& p, int x, int y, int tamano, Color color, bool dibujar) {
    int ancho = Letras::medir(p.tecla.c_str(), tamano);
    if (dibujar) Letras::dibujar(p.tecla.c_str(), x, y, tamano, color);
    if (p.familia == FAMILIA_NINGUNA || p.boton == 0) return ancho;
    if (dibujar) Letras::dibujar(SEPARADOR, x + ancho, y, tamano, color);
    ancho += Letras::medir(SEPARADOR, tamano);
    return ancho + parteMando(p, x + ancho, y, tamano, color, dibujar);
}

}  // namespace

int dibujarPista(const Pista& p, int x, int y, int tamano, Color color) { return pista(p, x, y, tamano, color, true); }

// Nothing is drawn here, so the position and colour passed are never used.
int medirPista(const Pista& p, int tamano) { return pista(p, 0, 0, tamano, BLANK, false); }

namespace {

constexpr const char* ENTRE_PARTES = "   ";

}  // namespace

std::string textoLinea(const LineaPistas& linea) {
    std::string texto;
    for (const ParteLinea& p : linea) {
        // The gap goes only between parts, never before the first.
        if (!texto.empty()) texto += ENTRE_PARTES;
        texto += p.etiqueta + " " + textoPista(p.pista);
    }
    return texto;
}

int medirLinea(const LineaPistas& linea, int tamano) {
    int ancho = 0;
    for (const ParteLinea& p : linea) {
        if (ancho > 0) ancho += Letras::medir(ENTRE_PARTES, tamano);
        ancho += Letras::medir((p.etiqueta + " ").c_str(), tamano) + medirPista(p.pista, tamano);
    }
    return ancho;
}

void dibujarLinea(const LineaPistas& linea, int x, int y, int tamano, Color etiquetas, Color teclas) {
    const int hueco = Letras::medir(ENTRE_PARTES, tamano);
    for (const ParteLinea& p : linea) {
        const std::string etiqueta = p.etiqueta + " ";
        Letras::dibujar(etiqueta.c_str(), x, y, tamano, etiquetas);
        x += Letras::medir(etiqueta.c_str(), tamano);
        // The gap is added after every part, the last included, which only moves x past the end of
        // the line.
        x += dibujarPista(p.pista, x, y, tamano, teclas) + hueco;
    }
}

LineaPistas lineaPausa(const Ajustes& ajustes, FamiliaMando familia) {
    return {{Textos::texto("pausa.seguir"), pistaDe(PISTA_PAUSA, ajustes, familia)},
            {Textos::texto("pausa.salir"), pistaDe(PISTA_SALIR, ajustes, familia)}};
}

std::string pistaMarcador(const Ajustes& ajustes, int creditos, FamiliaMando familia) {
    // One part only: the join prompt when a credit is waiting, else the coin prompt.
    const LineaPistas linea = {creditos > 0
                                   ? ParteLinea{Textos::texto("titulo.unirse"), pistaDe(PISTA_JUGAR_2, ajustes, familia)}
                                   : ParteLinea{Textos::texto("titulo.moneda"), pistaDe(PISTA_MONEDA, ajustes, familia)}};
    return textoLinea(linea);
}
