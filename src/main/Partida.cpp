#include "main/Partida.h"

#include <ctime>

#include "comun/AreaJuego.h"
#include "comun/Recursos.h"
#include "enemigos/Alineacion.h"
#include "nivel/TablaNiveles.h"

Partida::Partida()
    : contadorVida(40.0f, 0.0f),
      marco(datosNivel(1).ruta("bloque_grande.png"), 40.0f, 0.0f, 1),
      mapa(datosNivel(1).ruta("bloque_pequeno.png"), datosNivel(1).ruta("mapa.txt"), 40.0f, 0.0f, 1),
      mundo(std::make_unique<GestorPompas>()),
      jugador1(2.0f, 4.0f, 2.0f, 60, {750, 50, 32, 32}, mundo.get(), true),
      jugador2(2.0f, 4.0f, 2.0f, 60, {750, 50, 32, 32}, mundo.get(), false),
      azar(semillaDelReloj()),
      jugador1Nuevo(jugador1),
      jugador2Nuevo(jugador2),
      contadorVidaNuevo(contadorVida),
      aguaNueva({-100, -100, altoJuego() / 34.6f, 61.5f}, true, Recursos::textura("resources/agua.png"),
                static_cast<int>(mapa.bloques.size())) {
    activar();
    aguaNueva.activa = false;
    mundo->agua = aguaNueva;
    mundo->marco = &marco;
    mundo->mapa = &mapa;
}

Partida::~Partida() {
    usarAzar(nullptr);
    usarReloj(nullptr);
}

void Partida::activar() {
    usarAzar(&azar);
    usarReloj(&reloj);
}

std::uint64_t Partida::semillaFija = 0;

std::uint64_t Partida::semillaDelReloj() {
    return semillaFija != 0 ? semillaFija : static_cast<std::uint64_t>(std::time(nullptr));
}

void Partida::empezar(int jugadores, std::uint64_t semilla, int nivelInicial) {
    azar.sembrar(semilla);
    reloj = RelojPartida{};
    reiniciar(nivelInicial);
    mundo->marcador.jugador1Activo = true;
    if (jugadores == 2) unirJugador2();
    mapa.mostrarRonda(nivel);
}


void Partida::unirJugador2() {
    mundo->marcador.jugador2Activo = true;
    contadorVida.dosJugadores = true;
}

// The frame the world reports a level cleared loads the next one (or ends the
// game after the boss); the frame after it lets the new enemies in; the
// others are ordinary play.
void Partida::avanzar(const Intencion& intencion1, const Intencion& intencion2) {
    reloj.avanzar();
    if (mundo->nivelTerminado) {
        if (datosNivel(nivel).esJefe())
            ganar();
        else
            cambiarNivel(nivel);
        return;
    }
    if (!rondaActiva) {
        prepararNivel(nivel + 1);
        return;
    }
    jugarNivel(intencion1, intencion2);
}

void Partida::fotograma(const Intencion& intencion1, const Intencion& intencion2) {
    avanzar(intencion1, intencion2);
    prepararDibujo();
    terminarDibujo();
}

void Partida::jugarNivel(const Intencion& intencion1, const Intencion& intencion2) {
    // The computer player decides its moves in its own update and keeps
    // reading the real "jump held", as bubbles always have.
    soltarEnemigos();
    jugador1.tomarIntencion(intencion1);
    jugador2.tomarIntencion(intencion2);
    puntosInicioJ1 = mundo->marcador.puntosJ1;
    puntosInicioJ2 = mundo->marcador.puntosJ2;
    marco.calcularMarco();
    mapa.actualizar();
    mundo->marcador.actualizar();
    actualizarJugador(jugador1);
    if (contadorVida.dosJugadores) actualizarJugador(jugador2);
    mundo->agua.actualizar(mapa, marco.anchoPared, marco.paredDerecha);
    mundo->actualizar();
    mundo->llevarEnemigosEnAgua(datosNivel(nivel).esJefe());
    mundo->actualizarEnemigos(mapa, marco);
    mundo->actualizarFrutas(mapa);
    mundo->actualizarRayos();
    contadorVida.vidasJ1 = jugador1.vidas;
    contadorVida.vidasJ2 = jugador2.vidas;
    avisarPrisa();
    if (perdida()) terminada = true;
    if (mundo->marcador.ganaVidaExtra(puntosInicioJ1, mundo->marcador.puntosJ1)) ++jugador1.vidas;
    if (mundo->marcador.ganaVidaExtra(puntosInicioJ2, mundo->marcador.puntosJ2)) ++jugador2.vidas;
}

// The hurry-up the world raised this frame: the ghost sound, the blinking
// warning and the hurry track, once per hurry-up.
void Partida::avisarPrisa() {
    if (!mundo->prisaActivada) return;
    mapa.musica.iniciarAviso();
    mundo->prisaActivada = false;
}

// The frame the world reports level n cleared: level n + 1 is loaded and the
// old one starts scrolling away; nothing else moves this frame.
void Partida::cambiarNivel(int n) {
    const DatosNivel& siguiente = datosNivel(n + 1);
    mundo->prepararNivel(siguiente.enemigosADerrotar, siguiente.limitePrisa);
    if (siguiente.esJefe()) mapa.musica.musicaJefe = true;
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

// The frame after a level change: level m is played (the players fly to
// their places while its map scrolls in); its enemies wait for the map.
void Partida::prepararNivel(int m) {
    nivel = m;
    if (datosNivel(m).esJefe()) jugador1.rondaJefe = jugador2.rondaJefe = true;
    enemigosEsperando = true;
    mundo->frutas.clear();
    rondaActiva = true;
    mapa.mostrarRonda(m);
}

// Level m's enemies start gliding in once its map stands where they play.
void Partida::soltarEnemigos() {
    if (!enemigosEsperando || mapa.cambiando) return;
    enemigosEsperando = false;
    crearEnemigosNivel(nivel);
}

// The boss is defeated: the results show every level cleared.
void Partida::ganar() {
    completada = terminada = true;
    mundo->frutas.clear();
}

// The game is over when player 1 has finished dying with no lives left and,
// in a two-player game, player 2 too.
bool Partida::perdida() const {
    const auto fuera = [](const Jugador& j) { return j.muerteTerminada && j.vidas == 0; };
    return fuera(jugador1) && (!contadorVida.dosJugadores || fuera(jugador2));
}

// A player's frame: its own update, every block in list order, the walls,
// then the water: a player in it rides its carrier segment.
void Partida::actualizarJugador(Jugador& jugador) {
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

// The one way back to level 1: whatever the last game was doing (flying in,
// scrolling to the next level, hurrying, dying, riding the water, between a
// cleared level and the next), nothing of it is left for the next game.
void Partida::reiniciar(int nivelInicial) {
    nivel = nivelInicial;
    rondaActiva = true;
    enemigosEsperando = false;
    terminada = completada = false;
    puntosInicioJ1 = puntosInicioJ2 = 0;
    renovarJugador(jugador1, jugador1Nuevo);
    renovarJugador(jugador2, jugador2Nuevo);
    // Both fly in from the top-right corner to their spawn points.
    for (Jugador* j : {&jugador1, &jugador2}) {
        j->destino = {750, 50, 32, 32};
        j->ultimoAncho = 800;
        j->ultimoAlto = 450;
        j->reiniciarAparicion();
        j->nivel = nivel - 1;
        j->rondaJefe = datosNivel(nivel).esJefe();
    }
    const bool aspecto = contadorVida.aspectoAlternativo;
    contadorVida = contadorVidaNuevo;
    contadorVida.aspectoAlternativo = aspecto;
    const DatosNivel& datos = datosNivel(nivel);
    marco.reiniciar(datos.ruta("bloque_grande.png"), nivel);
    mapa.reiniciar(datos.ruta("bloque_pequeno.png"), datos.ruta("mapa.txt"));
    mapa.musica.musicaJefe = datos.esJefe();
    GestorPompas& m = *mundo;
    m.marcador.jugador1Activo = m.marcador.jugador2Activo = false;
    m.marcador.puntosJ1 = m.marcador.puntosJ2 = 0;
    m.agua = aguaNueva;
    m.agua.fijarCantidadBloques(static_cast<int>(mapa.bloques.size()));
    m.rayos.clear();
    // Neither player is in the new game's world until it plays: what the last
    // game left there (a player's place, its death) must not steer enemies.
    m.estadoJ1 = m.estadoJ2 = EstadoJugador{};
    m.cadenaJ1 = m.cadenaPreviaJ1 = m.cadenaJ2 = m.cadenaPreviaJ2 = 0;
    m.tiempoPuntosJ1 = m.tiempoPuntosJ2 = 0;
    m.puntosVisiblesJ1 = m.puntosVisiblesJ2 = false;
    m.posicionPuntos = Rectangle{};
    poblarNivel(nivel);
}

void Partida::poblarNivel(int n) {
    const DatosNivel& datos = datosNivel(n);
    mundo->prepararNivel(datos.enemigosADerrotar, datos.limitePrisa);
    mundo->generador.establecerNivel(n - 1);
    crearEnemigosNivel(n);
}

void Partida::renovarJugador(Jugador& j, const Jugador& nuevo) {
    Jugador renovado = nuevo;
    renovado.teclas = j.teclas;
    renovado.aspectoAlternativo = j.aspectoAlternativo;
    renovado.silenciarEfectos = j.silenciarEfectos;
    renovado.controladoPorIA = j.controladoPorIA;
    j = renovado;
}

// The roster of a level, appended to the world's enemy list in table order.
void Partida::crearEnemigosNivel(int n) { Alineacion::crear(n, *mundo, modoEnemigos); }

bool Partida::jugadorEnPantalla(const Jugador& j) const {
    return !j.muerteTerminada && (&j == &jugador1 || contadorVida.dosJugadores);
}

// The scroll, the prompt and the pop-ups count drawn frames of a level.
void Partida::prepararDibujo() {
    marco.avanzarCambio();
    mapa.avanzarCambio();
    contadorVida.avanzarAviso();
    for (Jugador* j : {&jugador1, &jugador2})
        if (jugadorEnPantalla(*j)) j->elegirFotograma();
    mundo->elegirFotogramasPompas();
    mundo->avanzarPuntos();
}

void Partida::terminarDibujo() {
    mapa.terminarCambio();
    marco.terminarCambio();
}

void Partida::dibujar() const {
    marco.dibujarIzquierda();
    mapa.dibujar();
    marco.dibujarDerecha();
    mundo->agua.dibujar();
    for (const Jugador* j : {&jugador1, &jugador2})
        if (jugadorEnPantalla(*j)) j->dibujar();
    mundo->dibujarPompas();
    mundo->dibujarEnemigos();
    mundo->dibujarFrutas();
    for (const Rayo& r : mundo->rayos) r.dibujar();
    mundo->dibujarPuntos();
    // The score line and the spare lives stay in front of everything.
    mapa.dibujarEncima();
    mundo->marcador.dibujar();
    contadorVida.dibujar();
}
