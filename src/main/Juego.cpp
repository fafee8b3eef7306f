#include "main/Juego.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "enemigos/Alineacion.h"
#include "main/Recursos.h"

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

Juego::Juego()
    : mapa("resources/mapa_nivel_1/bloque_pequeno.png", "resources/mapa_nivel_1/mapa.txt", 40.0f, 0.0f,
           1),
      mundo(std::make_unique<GestorPompas>()) {
    mundo->agua = Agua({-100, -100, GetScreenHeight() / 34.6f, 61.5f}, true,
                       Recursos::textura("resources/agua.png"), static_cast<int>(mapa.bloques.size()));
    mundo->agua.activa = false;
    mundo->mapa = &mapa;
    mundo->prepararNivel(4, 1800);
    mundo->generador.establecerNivel(0);
    Alineacion::crear(1, *mundo, modoEnemigos);
    rondaActiva = true;
    estadoJuego = ESTADO_TITULO;
    siguienteEstado = ESTADO_TITULO;
    SetTargetFPS(60);
}

Juego::~Juego() = default;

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

void Juego::actualizarTitulo() {}

void Juego::actualizarJuego() {
    mapa.actualizar();
    mundo->actualizar();
    mundo->actualizarFrutas(mapa);
}

void Juego::actualizarOpciones() {}

void Juego::actualizarFinal() {}

void Juego::dibujarTitulo() {}

void Juego::dibujarJuego() {
    mundo->dibujarPompas();
    mundo->dibujarFrutas();
    mundo->dibujarPuntos();
}

void Juego::dibujarOpciones() {}

void Juego::dibujarFinal() {}
