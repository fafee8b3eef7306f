#include "main/Juego.h"

#include <cstdarg>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "enemigos/Alineacion.h"
#include "main/Recursos.h"
#include "main/TablaNiveles.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// raylib's own messages go to standard error, warnings and worse only:
// standard output carries just the game's diagnostic lines.
void registroRaylib(int nivel, const char* texto, va_list args) {
    if (nivel < LOG_WARNING) return;
    std::vfprintf(stderr, texto, args);
    std::fputc('\n', stderr);
}

}  // namespace

void abrirVentana(unsigned int banderas) {
    SetTraceLogCallback(registroRaylib);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (banderas != 0) SetConfigFlags(banderas);
    InitWindow(800, 450, "Spumora");
    SetWindowMinSize(200, 200);
    InitAudioDevice();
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

Juego::Juego()
    : contadorVida("resources/Players/Gloppin/ContadorVida.png", "resources/Players/Gloppin/ContadorVida2.png",
                   40.0f, 0.0f),
      menuPrincipal(10, 70),
      marco("resources/mapa_nivel_1/bloque_grande.png", 40.0f, 0.0f, 1),
      mapa("resources/mapa_nivel_1/bloque_pequeno.png", "resources/mapa_nivel_1/mapa.txt", 40.0f, 0.0f,
           1),
      opciones(RUTA_AJUSTES),
      // The window takes its settings right after they are read, before the
      // end screen, the world and the players measure it.
      pantallaFinal((aplicarModoVentana(opciones.ajustes.screenMode, opciones.ajustes.resolution), 300), 40, 0),
      mundo(std::make_unique<GestorPompas>()),
      jugador1(2.0f, 4.0f, 2.0f, 60, {750, 50, 32, 32}, mundo.get(), true),
      jugador2(2.0f, 4.0f, 2.0f, 60, {750, 50, 32, 32}, mundo.get(), false) {
    mundo->agua = Agua({-100, -100, GetScreenHeight() / 34.6f, 61.5f}, true,
                       Recursos::textura("resources/agua.png"), static_cast<int>(mapa.bloques.size()));
    mundo->agua.activa = false;
    mundo->marco = &marco;
    mundo->mapa = &mapa;
    mundo->prepararNivel(4, 1800);
    mundo->generador.establecerNivel(0);
    modoEnemigos = opciones.ajustes.iaMode;
    crearEnemigosNivel(1);
    aplicarAjustes();
    rondaActiva = true;
    estadoJuego = ESTADO_TITULO;
    siguienteEstado = ESTADO_TITULO;
    SetTargetFPS(60);
}

Juego::~Juego() = default;

void Juego::aplicarAjustes() {
    const Ajustes& a = opciones.ajustes;
    mapa.estiloPlano = a.map2d != 0;
    mapa.musica.musicaApagada = a.muteMusic != 0;
    mapa.musica.sonidoApagado = a.muteEffects != 0;
    mapa.musica.variante = MusicaNivel::varianteDeAjustes(a.altMusic, a.altSkins);
    mundo->silenciarEfectos = a.muteEffects != 0;
    Pompa::teclaSaltarJ1 = a.teclas[TECLA_SALTAR_J1];
    Pompa::teclaSaltarJ2 = a.teclas[TECLA_SALTAR_J2];
    marco.estiloPlano = a.map2d != 0;
    modoEnemigos = a.iaMode;
    const bool sinMusica = a.muteMusic != 0, sinEfectos = a.muteEffects != 0;
    pantallaFinal.muteMusic = sinMusica;
    menuPrincipal.muteMusic = sinMusica;
    menuPrincipal.muteEffects = sinEfectos;
    creditos.silenciarEfectos = sinEfectos;
    creditos.teclaMoneda = a.teclas[TECLA_MONEDA];
    teclaJugar1 = a.teclas[TECLA_JUGAR_1];
    teclaJugar2 = a.teclas[TECLA_JUGAR_2];
    Jugador* jugadores[2] = {&jugador1, &jugador2};
    for (int i = 0; i < 2; ++i) {
        Jugador& j = *jugadores[i];
        const int base = i == 0 ? TECLA_IZQUIERDA_J1 : TECLA_IZQUIERDA_J2;
        j.teclaIzquierda = a.teclas[base];
        j.teclaDerecha = a.teclas[base + 1];
        j.teclaSaltar = a.teclas[base + 2];
        j.teclaEscupir = a.teclas[base + 3];
        j.aspectoAlternativo = a.altSkins != 0;
        j.silenciarEfectos = sinEfectos;
    }
    jugador2.controladoPorIA = a.gameMode != 0;
}

void Juego::paso() {
    actualizar();
    BeginDrawing();
    ClearBackground(BLACK);
    dibujar();
    EndDrawing();
    estadoJuego = siguienteEstado;
}

void Juego::actualizar() {
    siguienteEstado = estadoJuego;
    if (estadoJuego == ESTADO_TITULO)
        actualizarTitulo();
    else if (estadoJuego >= ESTADO_NIVEL_1 && estadoJuego <= ESTADO_JEFE)
        actualizarJuego();
    else if (estadoJuego == ESTADO_OPCIONES)
        actualizarOpciones();
    else if (estadoJuego == ESTADO_FINAL)
        actualizarFinal();
}

void Juego::dibujar() {
    if (siguienteEstado == ESTADO_TITULO)
        dibujarTitulo();
    else if (siguienteEstado >= ESTADO_NIVEL_1 && siguienteEstado <= ESTADO_JEFE)
        dibujarJuego();
    else if (siguienteEstado == ESTADO_OPCIONES)
        dibujarOpciones();
    else if (siguienteEstado == ESTADO_FINAL)
        dibujarFinal();
}

void Juego::actualizarTitulo() {
    // The menu only needs to tell none, one and two or more credits apart.
    const int creditosMenu = static_cast<int>(creditos.creditos < 2 ? creditos.creditos : 2);
    if (menuPrincipal.actualizar(creditosMenu)) siguienteEstado = ESTADO_OPCIONES;
    creditos.actualizar();
    mundo->marcador.actualizar();
    comprobarInicio();
}

void Juego::actualizarJuego() {
    // A minimised window has no size for the world to be placed in: play
    // waits, and everything is where it was when the window comes back.
    if (GetScreenWidth() <= 0 || GetScreenHeight() <= 0) return;
    if (mundo->nivelTerminado) {
        if (estadoJuego == ESTADO_JEFE)
            ganarPartida();
        else
            cambiarNivel(estadoJuego);
        return;
    }
    if (!rondaActiva) {
        prepararNivel(estadoJuego + 1);
        return;
    }
    jugarNivel();
}

void Juego::jugarNivel() {
    puntosInicioJ1 = mundo->marcador.puntosJ1;
    puntosInicioJ2 = mundo->marcador.puntosJ2;
    marco.calcularMarco();
    mapa.actualizar();
    creditos.actualizar();
    mundo->marcador.actualizar();
    actualizarJugador(jugador1);
    if (contadorVida.dosJugadores) actualizarJugador(jugador2);
    mundo->agua.actualizar(mapa, marco.anchoPared, marco.paredDerecha);
    mundo->actualizar();
    llevarEnemigosEnAgua();
    mundo->actualizarEnemigos(mapa, marco);
    mundo->actualizarFrutas(mapa);
    actualizarRayos();
    contadorVida.vidasJ1 = jugador1.vidas;
    contadorVida.vidasJ2 = jugador2.vidas;
    actualizarAvisoUnion();
    avisarPrisa();
    if (partidaPerdida()) {
        pantallaFinal.nivelAlcanzado = estadoJuego;
        siguienteEstado = ESTADO_FINAL;
    }
    comprobarUnion();
    if (mundo->marcador.ganaVidaExtra(puntosInicioJ1, mundo->marcador.puntosJ1)) ++jugador1.vidas;
    if (mundo->marcador.ganaVidaExtra(puntosInicioJ2, mundo->marcador.puntosJ2)) ++jugador2.vidas;
}

// The hurry-up the world raised this frame: the ghost sound, the blinking
// warning and the hurry track, once per hurry-up.
void Juego::avisarPrisa() {
    if (!mundo->prisaActivada) return;
    mapa.musica.iniciarAviso();
    mundo->prisaActivada = false;
}

// The frame the world reports level n cleared: level n + 1 is loaded and the
// old one starts scrolling away; nothing else moves this frame.
void Juego::cambiarNivel(int n) {
    const DatosNivel& siguiente = datosNivel(n + 1);
    mundo->prepararNivel(siguiente.enemigosADerrotar, siguiente.limitePrisa);
    if (n + 1 == NIVEL_JEFE) mapa.musica.musicaJefe = true;
    mundo->generador.establecerNivel(n);
    marco.cambiarNivel(siguiente.ruta("bloque_grande.png"), n + 1);
    mapa.cambiarNivel(siguiente.ruta("bloque_pequeno.png"), siguiente.ruta("mapa.txt"));
    jugador1.nivel = jugador2.nivel = n;
    contadorVida.esconderAviso();
    jugador1.entrada = jugador2.entrada = 2;
    rondaActiva = false;
    // The stream keeps running into the next level and meets its blocks.
    mundo->agua.fijarCantidadBloques(static_cast<int>(mapa.bloquesSiguientes.size()));
}

// The frame after a level change: level m's enemies start gliding in.
void Juego::prepararNivel(int m) {
    siguienteEstado = m;
    if (m == NIVEL_JEFE) jugador1.rondaJefe = jugador2.rondaJefe = true;
    crearEnemigosNivel(m);
    mundo->frutas.clear();
    rondaActiva = true;
    mapa.mostrarRonda(m);
}

// The boss is defeated: the results show every level cleared.
void Juego::ganarPartida() {
    pantallaFinal.nivelAlcanzado = ESTADO_JEFE;
    pantallaFinal.juegoCompletado = true;
    mundo->frutas.clear();
    siguienteEstado = ESTADO_FINAL;
}

// ENTER saves (the options screen may already have saved this frame: the
// second save writes the same) and hands the settings on; the window was
// already set by the options screen itself.
void Juego::actualizarOpciones() {
    opciones.actualizar();
    if (!IsKeyPressed(KEY_ENTER)) return;
    opciones.guardar();
    aplicarAjustes();
    siguienteEstado = ESTADO_TITULO;
}

// The game is over when player 1 has finished dying with no lives left and,
// in a two-player game, player 2 too.
bool Juego::partidaPerdida() const {
    const auto fuera = [](const Jugador& j) { return j.muerteTerminada && j.vidas == 0; };
    return fuera(jugador1) && (!pantallaFinal.dosJugadores || fuera(jugador2));
}

// A player's frame: its own update, every block in list order, the walls,
// then the water: a player in it rides its carrier segment.
void Juego::actualizarJugador(Jugador& jugador) {
    jugador.actualizar();
    for (Bloque& b : mapa.bloques) jugador.colisionarPlataforma(b);
    jugador.limitarParedes(marco);
    Agua& agua = mundo->agua;
    if (jugador.enAgua) {
        jugador.velocidadSubida = 0;
        jugador.destino.x = agua.tramos[agua.indicePortador].rect.x;
        jugador.destino.y = agua.tramos[agua.indicePortador].rect.y;
    } else if (agua.activa) {
        jugador.enAgua = agua.atraparJugador(jugador.destino, jugador.graciaAgua);
    }
}

// Enemies caught by the water ride their segment (not in the boss level,
// where they are only marked); the others may be caught.
void Juego::llevarEnemigosEnAgua() {
    Agua& agua = mundo->agua;
    for (std::size_t i = 0; i < mundo->enemigos.size(); ++i) {
        Enemigo& e = *mundo->enemigos[i];
        if (estadoJuego != ESTADO_JEFE && e.enAgua) {
            const int t = e.tramoAgua >= 0 && e.tramoAgua < Agua::TRAMOS ? e.tramoAgua : 0;
            e.destino.x = agua.tramos[t].rect.x + agua.tramos[t].rect.width / 2;
            e.destino.y = agua.tramos[t].rect.y - e.destino.height / 2;
        } else {
            agua.atraparEnemigo(e);
        }
    }
}

// The lightning step: bolts fly, stun players, and kill the first enemy they
// touch (or wound the boss); finished bolts are erased.
void Juego::actualizarRayos() {
    GestorPompas& m = *mundo;
    for (std::size_t i = 0; i < m.rayos.size();) {
        Rayo& r = m.rayos[i];
        if (r.quitar) {
            m.rayos.erase(m.rayos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        r.actualizar(m.estadoJ1, m.estadoJ2, m.silenciarEfectos);
        if (!r.agotado) golpearConRayo(r);
        ++i;
    }
}

void Juego::golpearConRayo(Rayo& r) {
    GestorPompas& m = *mundo;
    for (const auto& pe : m.enemigos) {
        Enemigo& e = *pe;
        if (e.quitar || e.muriendo || e.tipo < 0) continue;
        const float arriba = e.destino.y - e.destino.height / 2, abajo = e.destino.y + e.destino.height / 2;
        const float ry1 = r.destino.y - r.destino.height / 2, ry2 = r.destino.y + r.destino.height / 2;
        const bool vertical = (ry1 <= abajo && abajo <= ry2) || (ry1 <= arriba && arriba <= ry2) ||
                              (e.tipo == TIPO_JEFE && arriba <= ry1 && ry2 <= abajo);
        if (!vertical || !r.alcanzaHorizontal(e.destino.x - e.destino.width / 2, e.destino.x + e.destino.width / 2))
            continue;
        m.sumarPuntos(r.deJugador1, 1000);
        if (e.tipo == TIPO_JEFE) {
            e.golpeado = true;
            e.vida -= 3;
            r.agotado = true;
        } else {
            e.muertoPorRayo = e.muriendo = e.saltoMuerte = true;
            if (m.enemigosRestantes > 0) --m.enemigosRestantes;
        }
        r.impactando = 1;
        r.fotograma = 0;
        if (!m.silenciarEfectos) PlaySound(m.sonidoRayo);
        return;
    }
}

void Juego::actualizarFinal() {
    mundo->marcador.actualizar();
    creditos.actualizar();
    if (pantallaFinal.actualizar()) {
        prepararNuevaPartida();
        siguienteEstado = ESTADO_TITULO;
    }
}

void Juego::comprobarInicio() {
    const int jugadores = creditos.intentarInicio(IsKeyPressed(teclaJugar1), IsKeyPressed(teclaJugar2));
    if (jugadores == 0) return;
    // A start beats an options click of the same frame.
    siguienteEstado = ESTADO_NIVEL_1;
    mundo->marcador.jugador1Activo = true;
    if (jugadores == 2) {
        mundo->marcador.jugador2Activo = true;
        contadorVida.dosJugadores = true;
        pantallaFinal.dosJugadores = true;
    }
    mapa.mostrarRonda(1);
    // Both fly in from the top-right corner to their spawn points.
    jugador1.destino = {750, 50, 32, 32};
    if (jugadores == 2) jugador2.destino = {750, 50, 32, 32};
    for (Jugador* j : {&jugador1, &jugador2}) {
        j->ultimoAncho = 800;
        j->ultimoAlto = 450;
        j->reiniciarAparicion();
    }
}

void Juego::comprobarUnion() {
    Marcador& m = mundo->marcador;
    if (!creditos.intentarUnion(IsKeyPressed(teclaJugar2), m.jugador1Activo, m.jugador2Activo)) return;
    m.jugador2Activo = true;
    contadorVida.dosJugadores = true;
    pantallaFinal.dosJugadores = true;
}

void Juego::actualizarAvisoUnion() {
    if (!contadorVida.dosJugadores) contadorVida.mostrarAviso = creditos.creditos >= 1;
}

void Juego::prepararNuevaPartida() {
    Marcador& m = mundo->marcador;
    m.jugador1Activo = false;
    reiniciarJugador(jugador1);
    jugador2.rondaJefe = false;
    if (m.jugador2Activo) {
        m.jugador2Activo = false;
        contadorVida.dosJugadores = false;
        reiniciarJugador(jugador2);
    }
    pantallaFinal.juegoCompletado = false;
    pantallaFinal.dosJugadores = false;
    m.puntosJ1 = 0;
    m.puntosJ2 = 0;
    mundo->prepararNivel(4, 1800);
    mundo->generador.establecerNivel(0);
    // Neither player is in the new game's world until it plays: what the last
    // game left there (a player's place, its death) must not steer enemies.
    mundo->estadoJ1 = EstadoJugador{};
    mundo->estadoJ2 = EstadoJugador{};
    jugador1.nivel = jugador2.nivel = 0;
    // Stored before level 1 is read again: an unreadable map ends the program.
    m.guardarRecord();
    marco.reiniciar("resources/mapa_nivel_1/bloque_grande.png", 1);
    mapa.reiniciar("resources/mapa_nivel_1/bloque_pequeno.png", "resources/mapa_nivel_1/mapa.txt");
    mapa.musica.musicaJefe = false;
    crearEnemigosNivel(1);
}

// A player as a new game finds it: two lives, flying in again from the corner.
void Juego::reiniciarJugador(Jugador& j) {
    j.vidas = 2;
    j.destino = {750, 50, 32, 32};
    j.ultimoAncho = 800;
    j.ultimoAlto = 450;
    j.entrada = 2;
    j.columna = 0;
    j.animacion = 0;
    j.muerto = j.muerteTerminada = false;
    j.tamanoNormal = true;
    j.rondaJefe = false;
}

void Juego::dibujarTitulo() {
    menuPrincipal.dibujar();
    creditos.dibujar();
    mundo->marcador.dibujar();
}

void Juego::dibujarJuego() {
    marco.dibujarIzquierda();
    mapa.dibujar();
    marco.dibujarDerecha();
    mundo->marcador.dibujar();
    mundo->agua.dibujar();
    contadorVida.dibujar();
    if (!jugador1.muerteTerminada) jugador1.dibujar();
    if (contadorVida.dosJugadores && !jugador2.muerteTerminada) jugador2.dibujar();
    mundo->dibujarPompas();
    mundo->dibujarEnemigos();
    mundo->dibujarFrutas();
    for (const Rayo& r : mundo->rayos) r.dibujar();
    mundo->dibujarPuntos();
}

void Juego::dibujarOpciones() { opciones.dibujar(); }

void Juego::dibujarFinal() {
    mundo->marcador.dibujar();
    pantallaFinal.dibujar();
}

// The roster of a level, appended to the world's enemy list in table order.
void Juego::crearEnemigosNivel(int nivel) { Alineacion::crear(nivel, *mundo, modoEnemigos); }
