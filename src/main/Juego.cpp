#include "main/Juego.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdarg>
#include <initializer_list>
#include <iterator>
#include <cstdio>
#include <filesystem>

#include "comun/AreaJuego.h"
#include "comun/Asistencias.h"
#include "comun/EntradaRetenida.h"
#include "comun/FamiliaMando.h"
#include "comun/Recursos.h"
#include "comun/Letras.h"
#include "comun/Teclado.h"
#include "config/Almacen.h"
#include "config/LineaOrdenes.h"
#include "config/Textos.h"
#include "main/ModoEnLinea.h"
#include "menus/PantallaRecords.h"
#include "menus/Pistas.h"
#include "repeticion/ArchivoRepeticion.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// raylib's own messages go to standard error, warnings and worse only:
// standard output carries just the game's diagnostic lines.
void registroRaylib(int nivel, const char* texto, va_list args) {
    if (nivel < LOG_WARNING) return;
    std::fputs("Spumora: raylib: ", stderr);
    std::vfprintf(stderr, texto, args);
    std::fputc('\n', stderr);
}

#ifndef __EMSCRIPTEN__
const char* const RUTA_ICONO = "resources/icono/spumora_64.png";
const char* const RUTA_MAPEOS = "resources/mandos/mapeos.txt";
#endif

// The readable recordings of a folder, by name; the others are named on
// standard error and left out.
std::vector<Repeticion> leerDemos(const std::string& carpeta) {
    std::vector<std::string> rutas;
    std::error_code error;
    for (const auto& e : std::filesystem::directory_iterator(carpeta, error))
        if (e.path().extension() == ArchivoRepeticion::EXTENSION) rutas.push_back(e.path().string());
    std::sort(rutas.begin(), rutas.end());
    std::vector<Repeticion> demos;
    for (const std::string& ruta : rutas) {
        Repeticion r;
        std::string linea;
        if (ArchivoRepeticion(ruta).leer(r, linea))
            demos.push_back(std::move(r));
        else
            std::fprintf(stderr, "%s\n", linea.c_str());
    }
    return demos;
}

bool altAbajo() { return IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT); }

// A button pressed this frame on either pad.
bool botonDeAlguno(int boton) { return botonPulsado(0, boton) || botonPulsado(1, boton); }

// +1, -1 or 0: which of two directions a key or a pad's d-pad asked for.
int direccionPedida(int teclaMas, int botonMas, int teclaMenos, int botonMenos) {
    const bool mas = EntradaRetenida::teclaPulsada(teclaMas) || botonDeAlguno(botonMas);
    const bool menos = EntradaRetenida::teclaPulsada(teclaMenos) || botonDeAlguno(botonMenos);
    return (mas ? 1 : 0) - (menos ? 1 : 0);
}

// The players' labels on the score line when nobody's initials replace them.
const char* const ETIQUETAS_JUGADORES[2] = {"1UP ", "2UP "};

// A key, a mouse button or a pad button pressed this frame.
bool hayEntrada() {
    if (GetKeyPressed() != 0 || EntradaRetenida::algunaTecla() || hayBotonPulsado()) return true;
    for (int boton = MOUSE_BUTTON_LEFT; boton <= MOUSE_BUTTON_BACK; ++boton)
        if (IsMouseButtonPressed(boton)) return true;
    return false;
}

}  // namespace

void abrirVentana(unsigned int banderas) {
    SetTraceLogCallback(registroRaylib);
    if (banderas != 0) SetConfigFlags(banderas);
    InitWindow(800, 450, "Spumora");
    SetWindowMinSize(200, 200);
#ifndef __EMSCRIPTEN__
    // The desktop's icon of the game, also shown by the window (a browser tab
    // has no window icon).
    Recursos::iconoVentana(RUTA_ICONO);
    // Pads SDL does not know by itself; a browser maps pads on its own.
    cargarArchivoMapeos(RUTA_MAPEOS);
#endif
    InitAudioDevice();
    abrirAlmacen();
}

bool abrirVentanaOculta(int ancho, int alto) {
    SetTraceLogCallback(registroRaylib);
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(ancho, alto, "Spumora");
    return IsWindowReady();
}

void cerrarVentana() {
    Recursos::liberarTodo();
    if (IsAudioDeviceReady()) CloseAudioDevice();
#ifdef __SANITIZE_ADDRESS__
    // Leak-checked builds look for leaks while the GL driver is still loaded:
    // once CloseWindow unloads it, its own blocks can no longer be traced to
    // it and their suppression would not match.
    __lsan_do_leak_check();
#endif
    CloseWindow();
}

Juego::Juego(const std::string& rutaAjustes)
    : menuPrincipal(10, 70),
      opciones(rutaAjustes),
      // The window takes its settings right after they are read, before the
      // end screen, the world and the players measure it.
      pantallaFinal((aplicarModoVentana(opciones.ajustes.screenMode, opciones.ajustes.resolution), 300), 40, 0),
      contadorVida(partida.contadorVida),
      marco(partida.marco),
      mapa(partida.mapa),
      mundo(partida.mundo),
      jugador1(partida.jugador1),
      jugador2(partida.jugador2),
      records(rutaAjustes) {
    mundo->marcador = Marcador(mundo->marcador.divisorFuente, rutaAjustes);
    records.incluirRecord(mundo->marcador.record);
    mundo->marcador.record = records.recordMostrado(mundo->marcador.record);
    partida.modoEnemigos = opciones.ajustes.iaMode;
    partida.poblarPrimerNivel();
    aplicarAjustes();
    jugadoresIniciales = {jugador1, jugador2};
    estadoJuego = ESTADO_TITULO;
    siguienteEstado = ESTADO_TITULO;
#ifndef __EMSCRIPTEN__
    // In a browser the page's refresh sets the pace (see main.cpp).
    SetTargetFPS(FPS_JUEGO);
#endif
    conFoco = lectorFoco();
    // ESC is the game's own key: it goes back, pauses or quits by screen.
    SetExitKey(KEY_NULL);
}

bool (*Juego::lectorFoco)() = IsWindowFocused;
bool Juego::ritmoPropio = true;

// A level in play steps at the game speed of the assists: the same frames,
// further apart. Everything else at full rate.
int Juego::pasosPorSegundo() const {
    return nivelEnPantalla() ? framesPorSegundo(opciones.ajustes.velocidad) : FPS_JUEGO;
}

double Juego::periodoPasoMs() const { return 1000.0 / pasosPorSegundo(); }

// The game's own pace in play and on the menus; fewer frames paused, fewer
// still without the focus.
void Juego::elegirRitmo() {
    // An online game keeps its pace out of focus: the other player plays on.
    const int fps = enLinea ? FPS_JUEGO : !conFoco ? FPS_SIN_FOCO : (pausado ? FPS_PAUSA : pasosPorSegundo());
    if (fps == fpsObjetivo) return;
    fpsObjetivo = fps;
#ifndef __EMSCRIPTEN__
    // A browser sets the pace of a page, and slows one out of sight itself.
    if (ritmoPropio) SetTargetFPS(fps == FPS_JUEGO ? FPS_JUEGO : 0);
#endif
    siguienteFrame = GetTime();
}

// The wait is cut into full-rate steps that read the keys and pads, so a tap
// between two slow frames still counts in the next one.
void Juego::dormirHastaElFrame() {
#ifndef __EMSCRIPTEN__
    if (!ritmoPropio || fpsObjetivo == FPS_JUEGO) return;
    const double ahora = GetTime();
    EntradaRetenida::retener();
    for (double t = ahora; siguienteFrame > t; t = GetTime()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(siguienteFrame - t, 1.0 / FPS_JUEGO)));
        EntradaRetenida::sondear();
    }
    siguienteFrame = std::max(siguienteFrame, ahora) + 1.0 / fpsObjetivo;
#endif
}

Juego::~Juego() {
    if (fotoPausa.id != 0) UnloadRenderTexture(fotoPausa);
    fijarAreaJuego({});
}

void Juego::aplicarAjustes() {
    const Ajustes& a = opciones.ajustes;
    mapa.estiloPlano = a.map2d != 0;
    mapa.musica.musicaApagada = a.muteMusic != 0;
    mapa.musica.sonidoApagado = a.muteEffects != 0;
    mapa.musica.variante = MusicaNivel::varianteDeAjustes(a.altMusic, a.altSkins);
    mundo->silenciarEfectos = a.muteEffects != 0;
    mapa.musica.destellos = a.destellos;
    mundo->destellos = a.destellos;
    marco.estiloPlano = a.map2d != 0;
    partida.modoEnemigos = a.iaMode;
    const bool sinMusica = a.muteMusic != 0, sinEfectos = a.muteEffects != 0;
    pantallaFinal.muteMusic = sinMusica;
    menuPrincipal.muteMusic = sinMusica;
    menuPrincipal.muteEffects = sinEfectos;
    creditos.silenciarEfectos = sinEfectos;
    creditos.teclaMoneda = a.teclas[TECLA_MONEDA];
    for (int m = 0; m < MANDOS; ++m) {
        const int base = m * BOTONES_POR_JUGADOR;
        botones[m] = {a.botones[base + BOTON_SALTAR_J1], a.botones[base + BOTON_ESCUPIR_J1],
                      a.botones[base + BOTON_START_J1], a.botones[base + BOTON_MONEDA_J1]};
        creditos.botonesMoneda[m] = botones[m].moneda;
    }
    teclaJugar1 = a.teclas[TECLA_JUGAR_1];
    teclaJugar2 = a.teclas[TECLA_JUGAR_2];
    Jugador* jugadores[2] = {&jugador1, &jugador2};
    for (int i = 0; i < 2; ++i) {
        Jugador& j = *jugadores[i];
        const int base = i == 0 ? TECLA_IZQUIERDA_J1 : TECLA_IZQUIERDA_J2;
        j.teclas = {a.teclas[base], a.teclas[base + 1], a.teclas[base + 2], a.teclas[base + 3]};
        j.silenciarEfectos = sinEfectos;
    }
    jugador2.controladoPorIA = a.gameMode != 0;
    tipoCompanero = a.gameMode != 0 ? a.partner : COMPANERO_CLASICO;
    ponerAspecto(a.altSkins != 0);
}

void Juego::ponerAspecto(bool alternativo) {
    jugador1.aspectoAlternativo = jugador2.aspectoAlternativo = alternativo;
    contadorVida.aspectoAlternativo = alternativo;
    mundo->marcador.aspectoAlternativo = alternativo;
    // The level's own bubbles look like one player's or the other's.
    mundo->generador.texturaA = jugador1.pompas[alternativo ? 1 : 0];
    mundo->generador.texturaB = jugador2.pompas[alternativo ? 1 : 0];
}

void Juego::paso() {
    seguirFoco();
    alternarPantallaCompleta();
    actualizar();
    EntradaRetenida::olvidar();
    prepararDibujo();
    BeginDrawing();
    ClearBackground(BLACK);
    dibujar();
    elegirRitmo();
    EndDrawing();
    terminarDibujo();
    dormirHastaElFrame();
    estadoJuego = siguienteEstado;
}

bool Juego::terminado() {
    // Asked every frame: in a browser this is where the page gets its turn.
    const bool cerrada = WindowShouldClose();
    // A game whose window is closed is kept as one quit.
    if (cerrada) terminarGrabacion();
    return cerrada || salir;
}

// A window without the focus pauses play and draws a few frames a second
// (elegirRitmo), so that it costs next to nothing; with the focus back it
// draws at full rate again (the pause stays until the player ends it).
void Juego::seguirFoco() {
    const bool foco = lectorFoco();
    if (foco == conFoco) return;
    conFoco = foco;
    const bool jugando = estadoJuego >= ESTADO_NIVEL_1 && estadoJuego <= ESTADO_JEFE && !enDemo && !viendoRepeticion();
    if (!foco && jugando && !pausado) pausar(true);
}

// F11 or Alt+Enter, on any screen: full screen, or back to the window size
// of the options. The options' window-mode item follows.
void Juego::alternarPantallaCompleta() {
    if (!EntradaRetenida::teclaPulsada(KEY_F11) && !(EntradaRetenida::teclaPulsada(KEY_ENTER) && altAbajo())) return;
    Ajustes& a = opciones.ajustes;
    a.screenMode = IsWindowFullscreen() ? 0 : 1;
    aplicarModoVentana(a.screenMode, a.resolution);
}

void Juego::actualizar() {
    siguienteEstado = estadoJuego;
    frameJugado = false;
    if (framesAviso > 0) --framesAviso;
    // What a player not in the game can press, in turn with "INSERT COIN":
    // in a game, how to join it with a credit; elsewhere, the coin.
    const bool enPartida = estadoJuego >= ESTADO_NIVEL_1 && estadoJuego <= ESTADO_JEFE && !enDemo;
    mundo->marcador.ponerPista(
        pistaMarcador(opciones.ajustes, enPartida ? static_cast<int>(creditos.creditos) : 0, familiaEnUso()));
    if (estadoJuego == ESTADO_TITULO)
        actualizarTitulo();
    else if (estadoJuego >= ESTADO_NIVEL_1 && estadoJuego <= ESTADO_JEFE)
        actualizarJuego();
    else if (estadoJuego == ESTADO_OPCIONES)
        actualizarOpciones();
    else if (estadoJuego == ESTADO_FINAL)
        actualizarFinal();
    else if (estadoJuego == ESTADO_INICIALES)
        actualizarIniciales();
    else if (estadoJuego == ESTADO_RECORDS)
        actualizarRecords();
    else if (estadoJuego == ESTADO_EN_LINEA)
        actualizarEnLinea();
    // Where coins are not counted (play paused, the options screen) the slot
    // still follows the buttons, so a press held on from there is no coin.
    creditos.seguirSinContar();
}

bool Juego::nivelEnPantalla() const {
    return siguienteEstado >= ESTADO_NIVEL_1 && siguienteEstado <= ESTADO_JEFE;
}

// The scroll, the prompt and the pop-ups count drawn frames of a level.
void Juego::prepararDibujo() {
    if (!nivelEnPantalla()) return;
    // Paused, the frame stays as it was: one picture of it, taken once.
    if (pausado) {
        fotografiarPausa();
        return;
    }
    lienzo.preparar();
    // Only after a frame of play: a replay then replays these steps too.
    if (frameJugado) partida.prepararDibujo();
}

void Juego::terminarDibujo() {
    if (!nivelEnPantalla() || pausado || !frameJugado) return;
    partida.terminarDibujo();
}

void Juego::dibujar() const {
    if (siguienteEstado == ESTADO_TITULO)
        dibujarTitulo();
    else if (nivelEnPantalla() && pausado)
        dibujarJuegoPausado();
    else if (nivelEnPantalla())
        lienzo.dibujar([this] { dibujarJuego(); });
    else if (siguienteEstado == ESTADO_OPCIONES)
        dibujarOpciones();
    else if (siguienteEstado == ESTADO_FINAL)
        dibujarFinal();
    else if (siguienteEstado == ESTADO_INICIALES)
        dibujarIniciales();
    else if (siguienteEstado == ESTADO_RECORDS)
        dibujarRecords();
    else if (siguienteEstado == ESTADO_EN_LINEA && enLinea)
        enLinea->dibujar(partida);
    dibujarAviso();
}

void Juego::actualizarTitulo() {
    // The menu only needs to tell none, one and two or more credits apart.
    const int creditosMenu = static_cast<int>(creditos.creditos < 2 ? creditos.creditos : 2);
    const bool entrada = hayEntrada();
    // Escape asks first; a second press soon after quits.
    if (IsKeyPressed(KEY_ESCAPE) && menuPrincipal.escapeSale(GetTime())) salir = true;
    if (menuPrincipal.actualizar(creditosMenu) || MenuPrincipal::opcionesPedidas(opciones.ajustes)) {
        siguienteEstado = ESTADO_OPCIONES;
        opciones.abrir();
    }
    creditos.actualizar();
    mundo->marcador.actualizar();
    comprobarInicio();
    contarInactividad(entrada);
}

// Frames on the title with nothing pressed and no credit: the art and the
// table take turns, and at the end of the wait the demo starts.
void Juego::contarInactividad(bool entrada) {
    if (entrada || creditos.creditos > 0 || siguienteEstado != ESTADO_TITULO) {
        framesInactivo = 0;
        return;
    }
    if (++framesInactivo >= FRAMES_HASTA_DEMO) empezarDemo();
}

bool Juego::tablaEnTitulo() const {
    return creditos.creditos == 0 && framesInactivo % (FRAMES_ARTE + FRAMES_TABLA) >= FRAMES_ARTE;
}

// The demo: both players the computer's, from a fixed seed so that it plays
// the same every time. What it scores is forgotten.
void Juego::empezarDemo() {
    enDemo = true;
    framesDemo = 0;
    framesInactivo = 0;
    recordAntesDeDemo = mundo->marcador.record;
    if (!demosLeidas) {
        demos = leerDemos(CARPETA_DEMOS);
        demosLeidas = true;
    }
    if (!demos.empty()) {
        verRepeticion(demos[static_cast<std::size_t>(siguienteDemo++) % demos.size()]);
        return;
    }
    // The players are as the program started them, with the settings in
    // effect; the level's enemies are made again from the seed.
    mundo->rayos.clear();
    jugador1 = jugadoresIniciales[0];
    jugador2 = jugadoresIniciales[1];
    aplicarAjustes();
    jugador1.controladoPorIA = jugador2.controladoPorIA = true;
    empezarPartida(2, SEMILLA_DEMO);
}

// True when the demo ended this frame: any key or button (a coin counts at
// once), its time, or the first death.
bool Juego::terminarDemo() {
    if (hayEntrada()) {
        creditos.actualizar();
        salirDeDemo(ESTADO_TITULO);
        return true;
    }
    if (++framesDemo < FRAMES_DEMO && !jugador1.muerto && !jugador2.muerto) return false;
    salirDeDemo(ESTADO_RECORDS);
    return true;
}

void Juego::salirDeDemo(int estado) {
    enDemo = false;
    prepararNuevaPartida(false);
    mundo->marcador.record = recordAntesDeDemo;
    jugador1.controladoPorIA = false;
    jugador2.controladoPorIA = opciones.ajustes.gameMode != 0;
    puestoResaltado = -1;
    puestoElegido = -1;
    framesRecords = 0;
    siguienteEstado = estado;
}

void Juego::actualizarJuego() {
    if (viendoRepeticion()) {
        actualizarRepeticion();
        return;
    }
    if (enDemo && terminarDemo()) return;
    // A minimised window has no size for the world to be placed in: play
    // waits, and everything is where it was when the window comes back.
    if (GetScreenWidth() <= 0 || GetScreenHeight() <= 0) return;
    if (actualizarPausa()) return;
    jugarNivel();
}

void Juego::jugarNivel() {
    const bool enRonda = partida.enRonda();
    if (enRonda) creditos.actualizar();
    partida.nivel = estadoJuego;
    partida.activar();
    const Intencion intencion1 = intencionDeJugador(jugador1, 0);
    const Intencion intencion2 = intencionDeJugador(jugador2, 1);
    grabador.antesDelFrame(intencion1, intencion2);
    partida.avanzar(intencion1, intencion2);
    frameJugado = true;
    grabador.despuesDelFrame(partida);
    siguienteEstado = partida.nivel;
    if (partida.terminada) {
        terminarGrabacion();
        pantallaFinal.nivelAlcanzado = partida.nivel;
        pantallaFinal.juegoCompletado = partida.completada;
        siguienteEstado = ESTADO_FINAL;
        // The results are a screen of the window's, like the title.
        fijarAreaJuego({});
    }
    if (!enRonda) return;
    actualizarAvisoUnion();
    comprobarUnion();
}

// A player's intentions for this frame: the smart partner's when it plays
// that player, else its keys and pad. The demo keeps the classic computer
// players, which replay the same from its seed.
Intencion Juego::intencionDeJugador(Jugador& jugador, int mando) {
    Companero& companero = companeros[mando];
    const bool listo = mando == 0 ? ambosCompaneros
                                  : jugador.controladoPorIA && (ambosCompaneros || tipoCompanero == COMPANERO_LISTO);
    jugador.companeroListo = !enDemo && listo;
    if (jugador.companeroListo) return companero.decidir(jugador, *mundo);
    return intencionDe(jugador, mando);
}

// A player's intentions for this frame, from its keys and its pad together.
Intencion Juego::intencionDe(const Jugador& jugador, int mando) const {
    return unirIntenciones(intencionDelTeclado(jugador.teclas), intencionDelMando(mando, botones[mando]));
}

// True while play is paused: this frame moves nothing of the world, the
// frame that pauses and the one that resumes included.
bool Juego::actualizarPausa() {
    if (!pausado) {
        if (pidePausa()) pausar(true);
        return pausado;
    }
    if (pidePausa()) {
        pausar(false);
    } else if (EntradaRetenida::teclaPulsada(KEY_Q) || botonPulsado(0, GAMEPAD_BUTTON_MIDDLE_LEFT) ||
               botonPulsado(1, GAMEPAD_BUTTON_MIDDLE_LEFT)) {
        // Quitting ends the game as losing it would, without the results.
        pausar(false);
        cerrarPartida();
        if (siguienteEstado == ESTADO_RECORDS) siguienteEstado = ESTADO_TITULO;
    }
    return true;
}

// P, ESC, or a pad's Start (in play player 2's Start joins first when it
// can; paused, it resumes like the others).
bool Juego::pidePausa() const {
    return EntradaRetenida::teclaPulsada(KEY_P) || EntradaRetenida::teclaPulsada(KEY_ESCAPE) || startPulsado(0) ||
           (startPulsado(1) && (pausado || !puedeUnirse()));
}

// The music stops where it is (the game's clock stands by itself).
void Juego::pausar(bool pausa) {
    pausado = pausa;
    fotoPausaLista = false;
    mapa.musica.pausar(pausa);
}

bool Juego::startPulsado(int mando) const { return botonPulsado(mando, botones[mando].start); }

bool Juego::puedeUnirse() const {
    const Marcador& m = mundo->marcador;
    return creditos.creditos >= 1 && m.jugador1Activo && !m.jugador2Activo;
}

// ENTER has saved (or tried to) and hands the settings on; ESC has put them
// back as they were. The window and the volume were already set by the
// screen itself. A save that failed is told for a few seconds: the settings
// stay in effect until the game ends.
void Juego::actualizarOpciones() {
    const SalidaOpciones salida = opciones.actualizar();
    if (salida == OPCIONES_SIGUE) return;
    aplicarAjustes();
    siguienteEstado = ESTADO_TITULO;
    if (salida == OPCIONES_GUARDADAS && !opciones.errorGuardado.empty())
        mostrarAviso(opciones.errorGuardado, Textos::texto("aviso.ajustes_siguen"));
}

void Juego::mostrarAviso(const std::string& linea1, const std::string& linea2) {
    aviso[0] = linea1;
    aviso[1] = linea2;
    framesAviso = FRAMES_AVISO;
}

// A notice over whatever is on screen: two centred lines in a framed box.
void Juego::dibujarAviso() const {
    if (framesAviso <= 0) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int s = std::max(10, H / 24);
    const int ancho = std::max(Letras::medir(aviso[0].c_str(), s), Letras::medir(aviso[1].c_str(), s)) + 2 * s;
    // In the lower part of the window, clear of the round's banner in the
    // middle and of the pause card above it.
    const Rectangle caja{static_cast<float>((W - ancho) / 2), static_cast<float>(H - 5 * s),
                         static_cast<float>(ancho), static_cast<float>(4 * s)};
    DrawRectangleRec(caja, Fade(BLACK, 0.95f));
    DrawRectangleLinesEx(caja, 2, RED);
    for (int i = 0; i < 2; ++i)
        Letras::dibujar(aviso[i].c_str(), (W - Letras::medir(aviso[i].c_str(), s)) / 2,
                 static_cast<int>(caja.y) + s / 2 + i * (3 * s / 2), s, i == 0 ? RED : RAYWHITE);
}

void Juego::actualizarFinal() {
    mundo->marcador.actualizar();
    creditos.actualizar();
    if (pantallaFinal.actualizar()) cerrarPartida();
}

void Juego::cerrarPartida() {
    terminarGrabacion();
    anotarCandidatos();
    // Stored before the reset reads level 1 again, under provisional initials
    // until the players sign them.
    for (const Candidato& c : candidatos)
        records.anotarProvisional((c.jugador == 1 ? jugador1 : jugador2).controladoPorIA ? "CPU" : ultimasIniciales,
                                  c.puntos, porcentajeVelocidad(opciones.ajustes.velocidad));
    guardarRecords();
    prepararNuevaPartida();
    siguienteEstado = siguienteCandidato() ? ESTADO_INICIALES : ESTADO_RECORDS;
}

// Every player of the game, while the scores are still there.
void Juego::anotarCandidatos() {
    const Marcador& m = mundo->marcador;
    candidatos.clear();
    puestoResaltado = -1;
    puestoElegido = -1;
    framesRecords = 0;
    if (m.jugador1Activo) candidatos.push_back({1, m.puntosJ1});
    if (m.jugador2Activo) candidatos.push_back({2, m.puntosJ2});
}

// The next player whose score enters the table writes initials; the
// computer's player 2 signs at once.
bool Juego::siguienteCandidato() {
    while (!candidatos.empty()) {
        const Candidato c = candidatos.front();
        candidatos.erase(candidatos.begin());
        if (!records.pendiente(c.puntos)) continue;
        const Jugador& j = c.jugador == 1 ? jugador1 : jugador2;
        if (j.controladoPorIA) {
            puestoResaltado = records.firmar("CPU", c.puntos);
            grabador.firmar(c.jugador - 1, "CPU", puestosTabla());
            continue;
        }
        iniciales.empezar(c.jugador, c.puntos, ultimasIniciales, j.teclas);
        iniciales.mando = c.jugador - 1;
        iniciales.botones = botones[c.jugador - 1];
        return true;
    }
    guardarRecords();
    return false;
}

void Juego::guardarRecords() {
    if (records.guardar(mundo->marcador.record)) return;
    mostrarAviso(Textos::texto("aviso.records_no_guardados"), Textos::texto("aviso.records_siguen"));
}

void Juego::actualizarIniciales() {
    mundo->marcador.actualizar();
    creditos.actualizar();
    if (!iniciales.actualizar()) return;
    const std::string escritas = iniciales.resultado();
    if (!iniciales.agotado) ultimasIniciales = escritas;
    puestoResaltado = records.firmar(escritas, iniciales.puntos);
    grabador.firmar(iniciales.jugador - 1, escritas, puestosTabla());
    if (!siguienteCandidato()) siguienteEstado = ESTADO_RECORDS;
}

// The table for a few seconds, or until a key or a button other than those
// that pick a place and watch its game.
void Juego::actualizarRecords() {
    mundo->marcador.actualizar();
    const bool entrada = hayEntrada();
    creditos.actualizar();
    if (elegirPuesto()) return;
    if (++framesRecords < FRAMES_RECORDS && !entrada) return;
    framesRecords = 0;
    puestoResaltado = -1;
    puestoElegido = -1;
    framesInactivo = 0;
    siguienteEstado = ESTADO_TITULO;
}

bool Juego::elegirPuesto() {
    const int puestos = std::min(static_cast<int>(records.entradas.size()), static_cast<int>(TablaRecords::PUESTOS));
    const int paso = direccionPedida(KEY_DOWN, GAMEPAD_BUTTON_LEFT_FACE_DOWN, KEY_UP, GAMEPAD_BUTTON_LEFT_FACE_UP);
    const bool ver = puestoElegido >= 0 &&
                     ((EntradaRetenida::teclaPulsada(KEY_ENTER) && !altAbajo()) ||
                      EntradaRetenida::teclaPulsada(KEY_KP_ENTER) || startPulsado(0) || startPulsado(1) ||
                      botonDeAlguno(GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    if (paso == 0 && !ver) return false;
    framesRecords = 0;
    if (ver)
        verPuesto(puestoElegido);
    else if (puestos > 0)
        puestoElegido = std::clamp(puestoElegido < 0 ? 0 : puestoElegido + paso, 0, puestos - 1);
    return true;
}

// The newest stored game with a player whose score and initials are the
// place's; a place without one, or whose file cannot be read, says so.
void Juego::verPuesto(int puesto) {
    const EntradaRecord& e = records.entradas[static_cast<std::size_t>(puesto)];
    for (const RepeticionGuardada& g : grabador.almacen.listar())
        for (int j = 0; j < 2; ++j) {
            if (g.puntos[static_cast<std::size_t>(j)] != e.puntos || g.iniciales[static_cast<std::size_t>(j)] != e.iniciales)
                continue;
            Repeticion r;
            std::string error;
            if (!ArchivoRepeticion(g.ruta).leer(r, error)) {
                mostrarAviso(error, Textos::texto("records.sin_repeticion"));
                return;
            }
            puestoElegido = puestoResaltado = -1;
            verRepeticion(r);
            rutaVista = g.ruta;
            return;
        }
    mostrarAviso(Textos::texto("records.sin_repeticion"), "");
}

void Juego::comprobarInicio() {
    const int jugadores = creditos.intentarInicio(IsKeyPressed(teclaJugar1) || startPulsado(0),
                                                  IsKeyPressed(teclaJugar2) || startPulsado(1));
    if (jugadores != 0) empezarPartida(jugadores, Partida::semillaDelReloj());
}

void Juego::empezarPartida(int jugadores, std::uint64_t semilla) {
    // A start beats an options click of the same frame.
    siguienteEstado = ESTADO_NIVEL_1;
    // The game plays at the window's size of its start, whatever the window
    // does until it ends.
    fijarAreaJuego({GetScreenWidth(), GetScreenHeight()});
    partida.activar();
    partida.empezar(jugadores, semilla);
    if (jugadores == 2) pantallaFinal.dosJugadores = true;
    if (enDemo)
        grabador.descartar();
    else
        grabador.empezar(cabeceraPartida(jugadores, semilla));
}

CabeceraRepeticion Juego::cabeceraPartida(int jugadores, std::uint64_t semilla) const {
    CabeceraRepeticion c;
    c.semilla = semilla;
    const AreaJuego area = areaJuego();
    c.ancho = area.ancho;
    c.alto = area.alto;
    c.modoEnemigos = partida.modoEnemigos;
    c.j2PorOrdenador = jugador2.controladoPorIA;
    const int v = opciones.ajustes.velocidad;
    c.velocidad = v >= 0 && v < NUM_VELOCIDADES ? VELOCIDADES[v] : 100;
    // The same choice intencionDeJugador makes each frame.
    const bool listo = jugador2.controladoPorIA && (ambosCompaneros || tipoCompanero == COMPANERO_LISTO);
    c.companero = listo ? COMPANERO_LISTO : COMPANERO_CLASICO;
    c.entrada = {0, jugadores == 2 ? 0 : CabeceraRepeticion::NUNCA};
    return c;
}

void Juego::terminarGrabacion() {
    const Marcador& m = mundo->marcador;
    grabador.terminar({m.puntosJ1, m.puntosJ2}, puestosTabla());
}

std::vector<PuestoTabla> Juego::puestosTabla() const {
    std::vector<PuestoTabla> tabla;
    for (const EntradaRecord& e : records.entradas) tabla.push_back({e.iniciales, e.puntos});
    return tabla;
}

void Juego::verRepeticion(const Repeticion& repeticion) {
    grabador.descartar();
    if (!viendoRepeticion()) recordAntesDeRepeticion = mundo->marcador.record;
    repeticionVista = repeticion;
    reproductor = std::make_unique<ReproductorPartida>(partida, repeticionVista);
    reproductor->empezar();
    if (pausado) pausar(false);
    pantallaFinal.dosJugadores = repeticion.cabecera().entrada[1] != CabeceraRepeticion::NUNCA;
    rutaVista.clear();
    velocidadRepeticion = 1;
    if (!enDemo) rotularRepeticion();
    // From the title's update (the demo) or before the first frame (main).
    siguienteEstado = estadoJuego = partida.nivel;
}

// A frame of the game watched: ESC, Q or a pad's Back leaves it, P or a
// pad's Start pauses it, Right and Left change its speed; the demo ends on
// any input (a coin counts at once), and at its end shows the table.
void Juego::actualizarRepeticion() {
    if (enDemo) {
        if (hayEntrada()) {
            creditos.actualizar();
            salirDeRepeticion(ESTADO_TITULO);
            return;
        }
        ++framesDemo;
    } else {
        if (pideSalirDeRepeticion()) {
            salirDeRepeticion(ESTADO_TITULO);
            return;
        }
        if (pausaRepeticion()) return;
        cambiarVelocidadRepeticion();
    }
    jugarFramesRepeticion();
    siguienteEstado = partida.nivel;
    if (reproductor->terminado()) salirDeRepeticion(enDemo ? ESTADO_RECORDS : ESTADO_TITULO);
}

bool Juego::pideSalirDeRepeticion() const {
    return EntradaRetenida::teclaPulsada(KEY_ESCAPE) || EntradaRetenida::teclaPulsada(KEY_Q) ||
           botonDeAlguno(GAMEPAD_BUTTON_MIDDLE_LEFT);
}

// True while the replay waits: the frame that pauses and the one that goes
// on play nothing, as in a game.
bool Juego::pausaRepeticion() {
    if (EntradaRetenida::teclaPulsada(KEY_P) || startPulsado(0) || startPulsado(1)) {
        pausar(!pausado);
        return true;
    }
    return pausado;
}

void Juego::cambiarVelocidadRepeticion() {
    const int paso = direccionPedida(KEY_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, KEY_LEFT, GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    if (paso == 0) return;
    constexpr int n = static_cast<int>(std::size(VELOCIDADES_REPETICION));
    int i = 0;
    while (i < n - 1 && VELOCIDADES_REPETICION[i] != velocidadRepeticion) ++i;
    velocidadRepeticion = VELOCIDADES_REPETICION[std::clamp(i + paso, 0, n - 1)];
    rotularRepeticion();
}

// Faster than the game, the frames before the drawn one take the steps of a
// drawn frame by themselves, as each did when recorded; every kept hash is
// still compared.
void Juego::jugarFramesRepeticion() {
    const int frames = enDemo ? 1 : velocidadRepeticion;
    for (int i = 1; i < frames && !reproductor->terminado(); ++i) reproductor->jugarFrameSinDibujo();
    if (reproductor->terminado()) return;
    reproductor->jugarFrame();
    frameJugado = true;
}

void Juego::rotularRepeticion() {
    Marcador& m = mundo->marcador;
    m.letrero = velocidadRepeticion == 1 ? "REPLAY" : "REPLAY " + std::to_string(velocidadRepeticion) + "X";
    for (std::size_t j = 0; j < 2; ++j) {
        const std::string& iniciales = repeticionVista.iniciales()[j];
        m.textos[2 + j] = iniciales.empty() ? ETIQUETAS_JUGADORES[j] : iniciales + " ";
    }
}

void Juego::quitarRotuloRepeticion() {
    Marcador& m = mundo->marcador;
    m.letrero.clear();
    for (std::size_t j = 0; j < 2; ++j) m.textos[2 + j] = ETIQUETAS_JUGADORES[j];
}

void Juego::salirDeRepeticion(int estado) {
    if (reproductor->segundoDistinto() != 0 && !enDemo)
        std::fprintf(stderr, "Spumora: the replay played differently from second %d on\n",
                     reproductor->segundoDistinto());
    const Marcador& m = mundo->marcador;
    ultimaVista = {reproductor->frame(), {m.puntosJ1, m.puntosJ2}, reproductor->segundoDistinto()};
    reproductor.reset();
    if (pausado) pausar(false);
    quitarRotuloRepeticion();
    rutaVista.clear();
    velocidadRepeticion = 1;
    fijarAreaJuego({});
    if (enDemo) {
        salirDeDemo(estado);
    } else {
        prepararNuevaPartida(false);
        mundo->marcador.record = recordAntesDeRepeticion;
        framesInactivo = 0;
        siguienteEstado = estado;
    }
    jugador1.controladoPorIA = false;
    aplicarAjustes();
}

void Juego::comprobarUnion() {
    Marcador& m = mundo->marcador;
    if (!creditos.intentarUnion(IsKeyPressed(teclaJugar2) || startPulsado(1), m.jugador1Activo, m.jugador2Activo))
        return;
    partida.unirJugador2();
    grabador.anotarEntrada(1);
    pantallaFinal.dosJugadores = true;
}

void Juego::actualizarAvisoUnion() {
    if (!contadorVida.dosJugadores) contadorVida.mostrarAviso = creditos.creditos >= 1;
}

void Juego::prepararNuevaPartida(bool guardar) {
    pantallaFinal.juegoCompletado = false;
    pantallaFinal.dosJugadores = false;
    // Stored before level 1 is read again: an unreadable map ends the program.
    if (guardar) mundo->marcador.guardarRecord();
    // Between games the title and the next level 1 follow the window.
    fijarAreaJuego({});
    partida.reiniciar();
}

void Juego::dibujarTitulo() const {
    menuPrincipal.dibujar();
    if (tablaEnTitulo()) {
        // The table over the title picture, dimmed.
        const float W = static_cast<float>(GetScreenWidth()), H = static_cast<float>(GetScreenHeight());
        DrawRectangleRec({0, H / 14, W, H * 12 / 14}, Fade(BLACK, 0.88f));
        dibujarTablaRecords(records, -1);
    }
    menuPrincipal.dibujarPistas(opciones.ajustes, static_cast<int>(creditos.creditos), familiaEnUso(), GetTime(),
                                creditos.anchoOcupado());
    creditos.dibujar();
    mundo->marcador.dibujar();
}

void Juego::dibujarJuego() const {
    partida.dibujar();
    if (enDemo) dibujarLetreroDemo();
}

void Juego::fotografiarPausa() {
    const int W = anchoJuego(), H = altoJuego();
    if (fotoPausaLista && fotoPausa.texture.width == W && fotoPausa.texture.height == H) return;
    if (fotoPausa.id != 0) UnloadRenderTexture(fotoPausa);
    fotoPausa = LoadRenderTexture(W, H);
    BeginTextureMode(fotoPausa);
    ClearBackground(BLACK);
    dibujarJuego();
    dibujarPausa();
    EndTextureMode();
    fotoPausaLista = true;
}

// The picture is of the play size: fitted to the window when that differs.
void Juego::dibujarJuegoPausado() const { LienzoJuego::mostrar(fotoPausa.texture); }

// The frame dimmed, and on a dark card "PAUSE" and the keys that end it,
// clear of whatever the level shows behind.
void Juego::dibujarPausa() const {
    const int W = anchoJuego(), H = altoJuego();
    DrawRectangle(0, 0, W, H, Fade(BLACK, 0.6f));
    const int s = std::max(10, H / 8);
    // Above the middle, where the round's banner and the hurry-up stand.
    const int y = H / 2 - 5 * s / 2;
    const LineaPistas teclas = lineaPausa(opciones.ajustes, familiaEnUso());
    const int t = std::max(8, H / 28);
    const int yTeclas = y + 5 * s / 4;
    const int anchoTeclas = medirLinea(teclas, t);
    const int ancho = std::min(W, std::max(Letras::medir("PAUSE", s), anchoTeclas) + 2 * t);
    const int arriba = y - t, alto = yTeclas + 10 * Letras::escala(t) + t - arriba;
    DrawRectangle((W - ancho) / 2, arriba, ancho, alto, Fade(BLACK, 0.9f));
    Letras::dibujar("PAUSE", (W - Letras::medir("PAUSE", s)) / 2, y, s, RAYWHITE);
    dibujarLinea(teclas, (W - anchoTeclas) / 2, yTeclas, t, YELLOW, RAYWHITE);
}

// "DEMO" and "INSERT COIN" over the level, blinking.
void Juego::dibujarLetreroDemo() const {
    const int W = anchoJuego(), H = altoJuego();
    const int s = std::max(10, H / 10);
    // Above the middle, clear of the round's own "ROUND 1" and "READY !" and
    // of the hurry-up.
    const int y = H / 5;
    Letras::dibujarSobreMapa("DEMO", (W - Letras::medir("DEMO", s)) / 2, y, s, Fade(RAYWHITE, 0.85f));
    if (framesDemo / 30 % 2 == 0)
        Letras::dibujarSobreMapa("INSERT COIN", (W - Letras::medir("INSERT COIN", s / 2)) / 2, y + s + s / 4, s / 2, YELLOW);
}

void Juego::dibujarOpciones() const { opciones.dibujar(); }

void Juego::dibujarIniciales() const {
    mundo->marcador.dibujar();
    iniciales.dibujar();
}

void Juego::dibujarRecords() const {
    mundo->marcador.dibujar();
    dibujarTablaRecords(records, puestoResaltado, puestoElegido);
}

void Juego::dibujarFinal() const {
    mundo->marcador.dibujar();
    pantallaFinal.dibujar();
}


bool Juego::empezarEnLinea(const Ordenes& o, const std::string& carpetaRepeticiones, std::string& error) {
    static constexpr PeticionEnLinea::Tipo TIPOS[] = {PeticionEnLinea::Tipo::Anfitrion, PeticionEnLinea::Tipo::Invitado,
                                                      PeticionEnLinea::Tipo::CrearSala,
                                                      PeticionEnLinea::Tipo::UnirseASala};
    PeticionEnLinea p;
    p.tipo = TIPOS[static_cast<int>(o.enLinea)];
    if (o.puerto > 0) p.puerto = static_cast<std::uint16_t>(o.puerto);
    p.direccion = o.direccion;
    p.servidor = o.servidor;
    p.codigo = o.sala;
    p.retardo = o.retardo;
    // The host's rules: its settings and its play size, the window's now.
    ReglasEnLinea reglas;
    reglas.semilla = Partida::semillaDelReloj();
    reglas.ancho = GetScreenWidth();
    reglas.alto = GetScreenHeight();
    reglas.modoEnemigos = opciones.ajustes.iaMode;
    enLinea = ModoEnLinea::crear(p, partida, reglas, carpetaRepeticiones, error);
    if (!enLinea) return false;
    pantallaFinal.dosJugadores = true;
    estadoJuego = siguienteEstado = ESTADO_EN_LINEA;
    return true;
}

// A frame of online play: the local player's keys and pad (player 1's,
// wherever this player sits in the game); ESC leaves. No coins, no pause.
void Juego::actualizarEnLinea() {
    const ModoEnLinea::Resultado r = enLinea->actualizar(intencionDe(jugador1, 0), IsKeyPressed(KEY_ESCAPE));
    if (enLinea->hayNoticia()) {
        mostrarAviso(enLinea->noticia[0], enLinea->noticia[1]);
        enLinea->olvidarNoticia();
    }
    if (r == ModoEnLinea::Resultado::Sigue) return;
    if (r == ModoEnLinea::Resultado::Terminada) {
        pantallaFinal.nivelAlcanzado = partida.nivel;
        pantallaFinal.juegoCompletado = partida.completada;
        siguienteEstado = ESTADO_FINAL;
    } else {
        prepararNuevaPartida(false);
        siguienteEstado = ESTADO_TITULO;
    }
    terminarEnLinea();
}

// Back to ordinary play: the play size follows the window again and the
// players are as the settings say.
void Juego::terminarEnLinea() {
    enLinea.reset();
    fijarAreaJuego({0, 0});
    aplicarAjustes();
}
