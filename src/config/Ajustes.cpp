#include "config/Ajustes.h"

#include <iterator>
#include <string>

#include "comun/Asistencias.h"
#include "comun/Mando.h"
#include "config/ArchivoIni.h"
#include "config/Numeros.h"
#include "config/Textos.h"
#include "raylib.h"

namespace {

// Where one setting lives in the file, which values it may take and what it
// is when no file gives it. Control keys name their slot in teclas; the
// options name their field.
struct ClaveAjuste {
    const char* seccion;
    const char* clave;
    int tecla;
    int Ajustes::*campo;
    int minimo;
    int maximo;
    int fabrica;
    int boton = -1;  // the slot in botones, for a pad button
};

constexpr int SIN_TECLA = -1;

// In the order keys are written when the file has to gain them: a new file
// holds the sections P1, P2, global, screen and sound, in that order.
constexpr ClaveAjuste CLAVES[] = {
    {"P1", "left", TECLA_IZQUIERDA_J1, nullptr, 0, TECLA_MAXIMA, 263},
    {"P1", "right", TECLA_DERECHA_J1, nullptr, 0, TECLA_MAXIMA, 262},
    {"P1", "jump", TECLA_SALTAR_J1, nullptr, 0, TECLA_MAXIMA, 265},
    {"P1", "spit", TECLA_ESCUPIR_J1, nullptr, 0, TECLA_MAXIMA, 32},
    {"P2", "left", TECLA_IZQUIERDA_J2, nullptr, 0, TECLA_MAXIMA, 65},
    {"P2", "right", TECLA_DERECHA_J2, nullptr, 0, TECLA_MAXIMA, 68},
    {"P2", "jump", TECLA_SALTAR_J2, nullptr, 0, TECLA_MAXIMA, 87},
    {"P2", "spit", TECLA_ESCUPIR_J2, nullptr, 0, TECLA_MAXIMA, 83},
    {"global", "play1", TECLA_JUGAR_1, nullptr, 0, TECLA_MAXIMA, 49},
    {"global", "play2", TECLA_JUGAR_2, nullptr, 0, TECLA_MAXIMA, 50},
    {"global", "coin", TECLA_MONEDA, nullptr, 0, TECLA_MAXIMA, 53},
    {"global", "IA_mode", SIN_TECLA, &Ajustes::iaMode, 0, 1, 0},
    {"global", "alt_skins", SIN_TECLA, &Ajustes::altSkins, 0, 1, 0},
    {"global", "map_2d", SIN_TECLA, &Ajustes::map2d, 0, 1, 0},
    {"screen", "screen_mode", SIN_TECLA, &Ajustes::screenMode, 0, 2, 0},
    {"screen", "resolution", SIN_TECLA, &Ajustes::resolution, 0, TablaResoluciones::cantidad - 1, 0},
    {"sound", "mute_music", SIN_TECLA, &Ajustes::muteMusic, 0, 1, 0},
    {"sound", "alt_music", SIN_TECLA, &Ajustes::altMusic, 0, 2, 0},
    {"sound", "volumen", SIN_TECLA, &Ajustes::volumen, 0, 10, 5},
    {"sound", "mute_effects", SIN_TECLA, &Ajustes::muteEffects, 0, 1, 0},
    {"global", "Game_mode", SIN_TECLA, &Ajustes::gameMode, 0, 1, 0},
    {"global", "partner", SIN_TECLA, &Ajustes::partner, 0, 1, 1},
    // Pads: A jumps, B blows, Start starts, Back inserts a coin.
    {"gamepad", "p1_jump", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, BOTON_SALTAR_J1},
    {"gamepad", "p1_spit", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, BOTON_ESCUPIR_J1},
    {"gamepad", "p1_start", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_MIDDLE_RIGHT, BOTON_START_J1},
    {"gamepad", "p1_coin", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_MIDDLE_LEFT, BOTON_MONEDA_J1},
    {"gamepad", "p2_jump", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, BOTON_SALTAR_J2},
    {"gamepad", "p2_spit", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, BOTON_ESCUPIR_J2},
    {"gamepad", "p2_start", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_MIDDLE_RIGHT, BOTON_START_J2},
    {"gamepad", "p2_coin", SIN_TECLA, nullptr, BOTON_MINIMO, BOTON_MAXIMO, GAMEPAD_BUTTON_MIDDLE_LEFT, BOTON_MONEDA_J2},
    {"language", "language", SIN_TECLA, &Ajustes::idioma, 0, Textos::NUM_IDIOMAS - 1, Textos::INGLES},
    {"assists", "game_speed", SIN_TECLA, &Ajustes::velocidad, 0, NUM_VELOCIDADES - 1, 0},
    {"assists", "flashes", SIN_TECLA, &Ajustes::destellos, 0, NUM_DESTELLOS - 1, DESTELLOS_COMPLETOS},
};
constexpr const ClaveAjuste& CLAVE_IDIOMA = CLAVES[std::size(CLAVES) - 3];

int& campoDe(Ajustes& ajustes, const ClaveAjuste& clave) {
    if (clave.tecla != SIN_TECLA) return ajustes.teclas[clave.tecla];
    if (clave.boton != SIN_TECLA) return ajustes.botones[clave.boton];
    return ajustes.*(clave.campo);
}

int campoDe(const Ajustes& ajustes, const ClaveAjuste& clave) { return campoDe(const_cast<Ajustes&>(ajustes), clave); }

// The key's value in a document, when it is a number inside its range.
bool valorValido(const DocumentoIni& documento, const ClaveAjuste& clave, int& valor) {
    const SeccionIni* seccion = documento.buscar(clave.seccion);
    if (seccion == nullptr) return false;
    const std::string* texto = seccion->buscar(clave.clave);
    int leido = 0;
    if (texto == nullptr || !leerEntero32(*texto, leido)) return false;
    if (leido < clave.minimo || leido > clave.maximo) return false;
    if (clave.tecla != SIN_TECLA && teclaDePausa(leido)) return false;
    valor = leido;
    return true;
}

DocumentoIni leerDocumento(const std::string& ruta) {
    DocumentoIni documento;
    ArchivoIni(ruta).leer(documento);  // an unreadable file leaves it empty
    return documento;
}

}  // namespace

bool Ajustes::operator==(const Ajustes& otro) const {
    for (const ClaveAjuste& clave : CLAVES)
        if (campoDe(*this, clave) != campoDe(otro, clave)) return false;
    return true;
}

bool teclaDePausa(int tecla) { return tecla == KEY_P || tecla == KEY_ESCAPE; }

const Resolucion TablaResoluciones::entradas[TablaResoluciones::cantidad] = {
    {800, 450, "800x450"},   {800, 600, "800x600"},   {900, 600, "900x600"},
    {1024, 768, "1024x768"}, {1280, 720, "1280x720"}, {1920, 1080, "1920x1080"},
    // Last, so the older files' indices keep their sizes.
    {1280, 800, "1280x800"},
};

const Resolucion& TablaResoluciones::de(int indice) {
    return indice >= 0 && indice < cantidad ? entradas[indice] : entradas[0];
}

Ajustes ajustesDeFabrica() {
    Ajustes ajustes;
    for (const ClaveAjuste& clave : CLAVES) campoDe(ajustes, clave) = clave.fabrica;
    return ajustes;
}

void leerAjustes(Ajustes& ajustes, const std::string& ruta, const std::string& rutaFabrica) {
    const DocumentoIni documento = leerDocumento(ruta);
    const DocumentoIni fabrica = leerDocumento(rutaFabrica);
    for (const ClaveAjuste& clave : CLAVES) {
        int& campo = campoDe(ajustes, clave);
        campo = clave.fabrica;
        if (!valorValido(documento, clave, campo)) valorValido(fabrica, clave, campo);
    }
    // The first start speaks the player's language.
    int idioma = 0;
    if (!valorValido(documento, CLAVE_IDIOMA, idioma) && !valorValido(fabrica, CLAVE_IDIOMA, idioma))
        ajustes.idioma = Textos::idiomaDelEntorno();
    if (ajustes.altMusic == 1 && ajustes.altSkins == 1) ajustes.altMusic = 2;
    aplicarVolumen(ajustes.volumen);
}

bool guardarAjustes(const Ajustes& ajustes, const std::string& ruta) {
    // Keeps the high score and anything else the file holds, also what
    // another copy of the game stored since this one read it.
    return ArchivoIni(ruta).actualizar([&](DocumentoIni& documento) {
        for (const ClaveAjuste& clave : CLAVES)
            documento.seccion(clave.seccion).valor(clave.clave) = std::to_string(campoDe(ajustes, clave));
    });
}

void aplicarVolumen(int volumen) {
    // Without a sound device there is no volume to set.
    if (IsAudioDeviceReady()) SetMasterVolume(volumen / 10.0f);
}

void aplicarModoVentana(int screenMode, int resolution) {
    const int monitor = GetCurrentMonitor();
    const bool pantallaCompleta = screenMode == 1;
    if (IsWindowFullscreen() && !pantallaCompleta) ToggleFullscreen();
    if (screenMode == 1 || screenMode == 2) {
        // At the monitor's corner: without a window manager nobody else moves
        // a window the monitor's size, and from where it stood it would hang
        // off the screen.
        const Vector2 esquina = GetMonitorPosition(monitor);
        SetWindowPosition(static_cast<int>(esquina.x), static_cast<int>(esquina.y));
        SetWindowSize(GetMonitorWidth(monitor), GetMonitorHeight(monitor));
    } else {
        const Resolucion& entrada = TablaResoluciones::de(resolution);
        SetWindowSize(entrada.ancho, entrada.alto);
    }
    if (pantallaCompleta && !IsWindowFullscreen()) ToggleFullscreen();
}
