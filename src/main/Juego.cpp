#include "main/Juego.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdarg>
#include <initializer_list>
#include <cstdio>

#include "comun/EntradaRetenida.h"
#include "comun/Recursos.h"
#include "comun/Letras.h"
#include "comun/Teclado.h"
#include "config/Almacen.h"
#include "menus/PantallaRecords.h"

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

bool altAbajo() { return IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT); }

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

// Full rate in play and on the menus; fewer frames paused, fewer still
// without the focus.
void Juego::elegirRitmo() {
    const int fps = !conFoco ? FPS_SIN_FOCO : (pausado ? FPS_PAUSA : FPS_JUEGO);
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
}

void Juego::aplicarAjustes() {
    const Ajustes& a = opciones.ajustes;
    mapa.estiloPlano = a.map2d != 0;
    mapa.musica.musicaApagada = a.muteMusic != 0;
    mapa.musica.sonidoApagado = a.muteEffects != 0;
    mapa.musica.variante = MusicaNivel::varianteDeAjustes(a.altMusic, a.altSkins);
    mundo->silenciarEfectos = a.muteEffects != 0;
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
    return cerrada || salir;
}

// A window without the focus pauses play and draws a few frames a second
// (elegirRitmo), so that it costs next to nothing; with the focus back it
// draws at full rate again (the pause stays until the player ends it).
void Juego::seguirFoco() {
    const bool foco = lectorFoco();
    if (foco == conFoco) return;
    conFoco = foco;
    const bool jugando = estadoJuego >= ESTADO_NIVEL_1 && estadoJuego <= ESTADO_JEFE && !enDemo;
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
    if (framesAviso > 0) --framesAviso;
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
    partida.prepararDibujo();
}

void Juego::terminarDibujo() {
    if (!nivelEnPantalla() || pausado) return;
    partida.terminarDibujo();
}

void Juego::dibujar() const {
    if (siguienteEstado == ESTADO_TITULO)
        dibujarTitulo();
    else if (nivelEnPantalla() && pausado)
        dibujarJuegoPausado();
    else if (nivelEnPantalla())
        dibujarJuego();
    else if (siguienteEstado == ESTADO_OPCIONES)
        dibujarOpciones();
    else if (siguienteEstado == ESTADO_FINAL)
        dibujarFinal();
    else if (siguienteEstado == ESTADO_INICIALES)
        dibujarIniciales();
    else if (siguienteEstado == ESTADO_RECORDS)
        dibujarRecords();
    dibujarAviso();
}

void Juego::actualizarTitulo() {
    // The menu only needs to tell none, one and two or more credits apart.
    const int creditosMenu = static_cast<int>(creditos.creditos < 2 ? creditos.creditos : 2);
    const bool entrada = hayEntrada();
    if (IsKeyPressed(KEY_ESCAPE)) salir = true;
    if (menuPrincipal.actualizar(creditosMenu)) {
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
    framesRecords = 0;
    siguienteEstado = estado;
}

void Juego::actualizarJuego() {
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
    partida.avanzar(intencionDeJugador(jugador1, 0), intencionDeJugador(jugador2, 1));
    siguienteEstado = partida.nivel;
    if (partida.terminada) {
        pantallaFinal.nivelAlcanzado = partida.nivel;
        pantallaFinal.juegoCompletado = partida.completada;
        siguienteEstado = ESTADO_FINAL;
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
        mostrarAviso(opciones.errorGuardado, "Los ajustes siguen en uso hasta cerrar el juego");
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
    anotarCandidatos();
    // Stored before the reset reads level 1 again, under provisional initials
    // until the players sign them.
    for (const Candidato& c : candidatos)
        records.anotarProvisional((c.jugador == 1 ? jugador1 : jugador2).controladoPorIA ? "CPU" : ultimasIniciales,
                                  c.puntos);
    guardarRecords();
    prepararNuevaPartida();
    siguienteEstado = siguienteCandidato() ? ESTADO_INICIALES : ESTADO_RECORDS;
}

// Every player of the game, while the scores are still there.
void Juego::anotarCandidatos() {
    const Marcador& m = mundo->marcador;
    candidatos.clear();
    puestoResaltado = -1;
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
    mostrarAviso("No se pudo guardar la tabla de records", "Sigue en pantalla hasta cerrar el juego");
}

void Juego::actualizarIniciales() {
    mundo->marcador.actualizar();
    creditos.actualizar();
    if (!iniciales.actualizar()) return;
    const std::string escritas = iniciales.resultado();
    if (!iniciales.agotado) ultimasIniciales = escritas;
    puestoResaltado = records.firmar(escritas, iniciales.puntos);
    if (!siguienteCandidato()) siguienteEstado = ESTADO_RECORDS;
}

// The table for a few seconds, or until a key or a button.
void Juego::actualizarRecords() {
    mundo->marcador.actualizar();
    const bool entrada = hayEntrada();
    creditos.actualizar();
    if (++framesRecords < FRAMES_RECORDS && !entrada) return;
    framesRecords = 0;
    puestoResaltado = -1;
    framesInactivo = 0;
    siguienteEstado = ESTADO_TITULO;
}

void Juego::comprobarInicio() {
    const int jugadores = creditos.intentarInicio(IsKeyPressed(teclaJugar1) || startPulsado(0),
                                                  IsKeyPressed(teclaJugar2) || startPulsado(1));
    if (jugadores != 0) empezarPartida(jugadores, Partida::semillaDelReloj());
}

void Juego::empezarPartida(int jugadores, std::uint64_t semilla) {
    // A start beats an options click of the same frame.
    siguienteEstado = ESTADO_NIVEL_1;
    partida.activar();
    partida.empezar(jugadores, semilla);
    if (jugadores == 2) pantallaFinal.dosJugadores = true;
}

void Juego::comprobarUnion() {
    Marcador& m = mundo->marcador;
    if (!creditos.intentarUnion(IsKeyPressed(teclaJugar2) || startPulsado(1), m.jugador1Activo, m.jugador2Activo))
        return;
    partida.unirJugador2();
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
    creditos.dibujar();
    mundo->marcador.dibujar();
}

void Juego::dibujarJuego() const {
    partida.dibujar();
    if (enDemo) dibujarLetreroDemo();
}

void Juego::fotografiarPausa() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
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

void Juego::dibujarJuegoPausado() const {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // A picture drawn into a texture stands upside down.
    DrawTextureRec(fotoPausa.texture, {0, 0, static_cast<float>(W), -static_cast<float>(H)}, {0, 0}, WHITE);
}

// The frame dimmed, "PAUSE" and the keys that end it.
void Juego::dibujarPausa() const {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    DrawRectangle(0, 0, W, H, Fade(BLACK, 0.6f));
    const int s = std::max(10, H / 8);
    // Above the middle, where the round's banner and the hurry-up stand.
    const int y = H / 2 - 5 * s / 2;
    Letras::dibujar("PAUSE", (W - Letras::medir("PAUSE", s)) / 2, y, s, RAYWHITE);
    const char* teclas = "P, ESC o START: seguir     Q o BACK: salir al titulo";
    const int t = std::max(8, H / 28);
    Letras::dibujar(teclas, (W - Letras::medir(teclas, t)) / 2, y + 5 * s / 4, t, YELLOW);
}

// "DEMO" and "INSERT COIN" over the level, blinking.
void Juego::dibujarLetreroDemo() const {
    const int W = GetScreenWidth(), H = GetScreenHeight();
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
    dibujarTablaRecords(records, puestoResaltado);
}

void Juego::dibujarFinal() const {
    mundo->marcador.dibujar();
    pantallaFinal.dibujar();
}

