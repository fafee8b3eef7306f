#include "Escena.h"

#include <memory>

#include "enemigos/Alineacion.h"
#include "main/Juego.h"
#include "nivel/TablaNiveles.h"

namespace escena {

namespace {

constexpr int NIVEL = 9;

// Level 9's map and frame, read once.
void ponerNivel(Juego& juego) {
    if (juego.marco.textoNivel == std::to_string(NIVEL)) return;
    const DatosNivel& d = datosNivel(NIVEL);
    juego.marco.reiniciar(d.ruta("bloque_grande.png"), NIVEL);
    juego.mapa.reiniciar(d.ruta("bloque_pequeno.png"), d.ruta("mapa.txt"));
}

// A player in play where the level drops it, in 800 × 450 design units that
// it rescales itself.
void ponerJugador(Jugador& j, float x) {
    j.vidas = 2;
    j.destino = {x, 380, 32, 32};
    j.ultimoAncho = 800;
    j.ultimoAlto = 450;
    j.entrada = 0;
    j.columna = 0;
    j.animacion = ANIM_QUIETO;
    j.muerto = j.muerteTerminada = j.aturdido = j.enAgua = false;
    j.tamanoNormal = true;
    j.nivel = NIVEL - 1;
}

}  // namespace

void montarCargada(Juego& juego) {
    ponerNivel(juego);
    const DatosNivel& d = datosNivel(NIVEL);
    GestorPompas& m = *juego.mundo;
    m.prepararNivel(d.enemigosADerrotar, d.limitePrisa);
    m.rayos.clear();
    m.generador.establecerNivel(NIVEL - 1);
    Alineacion::crear(NIVEL, m, juego.partida.modoEnemigos);
    juego.estadoJuego = juego.siguienteEstado = NIVEL;
    juego.partida.rondaActiva = true;

    juego.contadorVida.dosJugadores = juego.pantallaFinal.dosJugadores = true;
    m.marcador.jugador1Activo = m.marcador.jugador2Activo = true;
    ponerJugador(juego.jugador1, 200);
    ponerJugador(juego.jugador2, 600);

    // Bubbles and fruits are built in design units and rescale themselves;
    // bolts and the water take the window they are started in.
    for (int i = 0; i < 20; ++i) {
        const Rectangle r{120.0f + 60 * (i % 10), 90.0f + 70 * (i / 10), 32, 32};
        m.pompas.push_back(std::make_shared<Pompa>(juego.jugador1.pompas[0], r, 0.0f, 0.0f, 3600, false));
    }
    for (int i = 0; i < 10; ++i) {
        const Rectangle r{140.0f + 55 * i, 200, 32, 32};
        m.frutas.push_back(std::make_shared<Frutas>(1000 * (i % 6 + 1), r, Vector2{16, 16}, 450, 800));
    }
    const float sx = GetScreenWidth() / 800.0f, sy = GetScreenHeight() / 450.0f;
    for (int i = 0; i < 3; ++i) {
        Rayo r(m.texturaRayo, {sx * (250 + 150 * i), sy * (130 + 90 * i), sx * 32, sy * 32}, m.sonidoRayo);
        r.haciaIzquierda = i % 2 == 1;
        m.rayos.push_back(r);
    }
    m.agua.activa = false;
    m.agua.fijarCantidadBloques(static_cast<int>(juego.mapa.bloques.size()));
    m.agua.iniciar(sx * 400, sy * 60, true);
}

}  // namespace escena
