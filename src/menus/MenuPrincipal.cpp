/*
 * Runs the title screen. The constructor loads five title pictures, the options button, the title
 * music and the click sound, then starts the music. Each frame, actualizar picks the picture from
 * the credits (cycling the first three while none are in) and reports a left click on the button,
 * and dibujar draws the picture and the button. The hint line below is built from a fixed table
 * filtered by credits. It shrinks one font step at a time to fit between the button and the right
 * reserve, and is replaced by a red question while a two-press Escape exit is pending.
 */
#include "menus/MenuPrincipal.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "comun/Geometria.h"
#include "comun/Letras.h"
#include "comun/Mando.h"
#include "comun/Recursos.h"
#include "config/Textos.h"
#include "menus/Pistas.h"

namespace {

// The whole texture as the source rectangle, so DrawTexturePro scales all of it into the
// destination.
Rectangle origenDe(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
}

// Only pictures 0 to 2 cycle; slots 3 and 4 are the stills for one credit and for two or more.
constexpr std::uint32_t IMAGENES_ANIMACION = 3;

}  // namespace

MenuPrincipal::MenuPrincipal(std::int32_t framesPorImagen_, std::uint32_t ladoBoton_)
    : framesPorImagen(framesPorImagen_), ladoBoton(ladoBoton_) {
    // Files menu_1 to menu_5 go to slots 0 to 4.
    for (int i = 0; i < 5; ++i)
        imagenesTitulo[i] = Recursos::textura("resources/main_menu/menu_" + std::to_string(i + 1) + ".png");
    botonOpciones = Recursos::textura("resources/main_menu/options.png");
    imagenActual = imagenesTitulo[0];
    musicaTitulo = Recursos::musica("resources/music/sonido_main_menu.mp3");
    sonidoClic = Recursos::sonido("resources/music/clic.mp3");
    origenTitulo = origenDe(imagenesTitulo[0]);
    origenBoton = origenDe(botonOpciones);
    // The music starts with the program; it is only fed while the title shows no credits.
    PlayMusicStream(*musicaTitulo);
}

void MenuPrincipal::animar() {
    if (!muteMusic) UpdateMusicStream(*musicaTitulo);
    // The counter is pre-incremented and then compared for equality. With framesPorImagen 10, the
    // picture changes on every tenth call and the counter goes back to 0.
    if (++contadorFrames == framesPorImagen) {
        contadorFrames = 0;
        // Wraps within the three animated pictures: index 2 gives (2 + 1) % 3 = 0.
        indiceAnimacion = (indiceAnimacion + 1) % IMAGENES_ANIMACION;
    }
    imagenActual = imagenesTitulo[indiceAnimacion];
}

bool MenuPrincipal::actualizar(int creditos) {
    // A negative credit count falls through to the animation, the same as zero.
    if (creditos == 1)
        imagenActual = imagenesTitulo[3];
    else if (creditos >= 2)
        imagenActual = imagenesTitulo[4];
    else
        animar();

    // Kept in the public field every frame, clicked or not.
    posicionRaton = GetMousePosition();
    // The button's edges belong to it: a press on its right or bottom edge counts.
    if (dentroConBordes(posicionRaton, boton(GetScreenHeight())) &&
        IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        // A muted click still returns true; only the sound is skipped.
        if (!muteEffects) PlaySound(sonidoClic);
        return true;
    }
    return false;
}

Rectangle MenuPrincipal::boton(int altoVentana) const {
    // Signed, so a window lower than the button puts it above the top edge
    // instead of wrapping round to a huge y.
    const int y = altoVentana - static_cast<int>(ladoBoton / 2);
    const float lado = ladoBoton * 0.5f;
    return {0, static_cast<float>(y), lado, lado};
}

void MenuPrincipal::dibujar() const {
    const float W = static_cast<float>(GetScreenWidth());
    const float H = static_cast<float>(GetScreenHeight());
    // The picture takes the full width and 12/14 of the height, leaving H/14 bands above and
    // below; the lower band holds the hint line.
    DrawTexturePro(imagenActual, origenTitulo, {0, H / 14, W, H * 12 / 14}, {0, 0}, 0, WHITE);
    DrawTexturePro(botonOpciones, origenBoton, boton(GetScreenHeight()), {0, 0}, 0, WHITE);
}

// ---------------------------------------------------------------- hints

namespace {

// What the title offers: the coin always, the starts with their credits,
// the options always.
struct PistaTitulo {
    AccionPista accion;
    const char* etiqueta;  // text key
    int creditosMinimos;
};
// Entries are kept and drawn in this order, left to right.
constexpr PistaTitulo PISTAS_TITULO[] = {
    {PISTA_MONEDA, "titulo.moneda", 0},
    {PISTA_JUGAR_1, "titulo.jugar_1", 1},
    {PISTA_JUGAR_2, "titulo.jugar_2", 2},
    {PISTA_OPCIONES, "titulo.opciones", 0},
};

const Color COLOR_ETIQUETA = {255, 203, 0, 255};

// One twenty-eighth of the height, never under 10: H = 560 gives 20, and any H below 308 gives 10.
int tamanoPistas(int H) { return std::max(10, H / 28); }

}  // namespace

bool MenuPrincipal::opcionesPedidas(const Ajustes& a) {
    bool tecla = false, boton = false;
    // If the options key was given to the coin or a start, its press is ignored below; the same
    // holds for the pad buttons.
    for (int t : {TECLA_MONEDA, TECLA_JUGAR_1, TECLA_JUGAR_2}) tecla |= a.teclas[t] == TECLA_OPCIONES;
    for (int b : {BOTON_MONEDA_J1, BOTON_START_J1}) boton |= a.botones[b] == BOTON_OPCIONES;
    for (int b : {BOTON_MONEDA_J2, BOTON_START_J2}) boton |= a.botones[b] == BOTON_OPCIONES;
    if (!tecla && IsKeyPressed(TECLA_OPCIONES)) return true;
    // A taken button skips every pad; otherwise the first pad pressing the button answers.
    for (int mando = 0; mando < MANDOS && !boton; ++mando)
        if (botonPulsado(mando, BOTON_OPCIONES)) return true;
    return false;
}

bool MenuPrincipal::escapeSale(double ahora) {
    // A second press inside the window quits. Any other press becomes the new first one, so a late
    // second press restarts the wait instead of quitting.
    if (confirmandoSalida(ahora)) return true;
    primerEscape = ahora;
    return false;
}

bool MenuPrincipal::confirmandoSalida(double ahora) const {
    // With a first press at 10.0, the question shows for 10.0 <= ahora < 12.0. A clock reading
    // earlier than the first press does not count.
    return primerEscape >= 0 && ahora >= primerEscape && ahora - primerEscape < segundosConfirmacion;
}

LineaPistas MenuPrincipal::lineaTitulo(const Ajustes& a, int creditos, FamiliaMando familia) {
    LineaPistas linea;
    for (const PistaTitulo& p : PISTAS_TITULO)
        if (creditos >= p.creditosMinimos) linea.push_back({Textos::texto(p.etiqueta), pistaDe(p.accion, a, familia)});
    return linea;
}

std::string MenuPrincipal::textoPistas(const Ajustes& a, int creditos, FamiliaMando familia, double ahora) const {
    if (confirmandoSalida(ahora)) return Textos::texto("titulo.confirmar_salida");
    return textoLinea(lineaTitulo(a, creditos, familia));
}

void MenuPrincipal::dibujarPistas(const Ajustes& a, int creditos, FamiliaMando familia, double ahora,
                                  int reservaDerecha) const {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    int s = tamanoPistas(H);
    // In the band below the picture, clear of the options button and of what
    // the right end holds; a whole font step smaller while it does not fit.
    const int izquierda = static_cast<int>(boton(H).width) + s / 2;
    const int derecha = W - reservaDerecha - s / 2;
    const auto y = [&] { return H - (H / 14 + 10 * Letras::escala(s)) / 2; };
    if (confirmandoSalida(ahora)) {
        const std::string aviso = Textos::texto("titulo.confirmar_salida");
        // The question is centred across the whole window, ignoring the button and the reserve.
        Letras::dibujar(aviso.c_str(), (W - Letras::medir(aviso.c_str(), s)) / 2, y(), s, RED);
        return;
    }
    const LineaPistas linea = lineaTitulo(a, creditos, familia);
    while (Letras::escala(s) > 1 && medirLinea(linea, s) > derecha - izquierda) s = 10 * (Letras::escala(s) - 1);
    const int ancho = medirLinea(linea, s);
    // The line is centred when it fits and pulled left to end at derecha otherwise, but never
    // starts left of izquierda. Example: W = 800, izquierda 45, derecha 775, width 300 gives
    // min(250, 475) = 250.
    const int x = std::min(std::max(izquierda, (W - ancho) / 2), std::max(izquierda, derecha - ancho));
    dibujarLinea(linea, x, y(), s, COLOR_ETIQUETA, RAYWHITE);
}
