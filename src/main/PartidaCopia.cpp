// A game's state as one number, and as a copy in memory to go back to.
#include "comun/Huella.h"
#include "main/Partida.h"

namespace {

// A list's length, the same width on every machine.
template <class Lista>
std::uint32_t cuantos(const Lista& l) {
    return static_cast<std::uint32_t>(l.size());
}

// The contact and enemy sides go in as raw bytes over their full sizeof, so every element of each
// array is mixed, not just the first.
void sumar(Huella& h, const Bloque& b) {
    h.mezclar(b.columna, b.fila, b.ancho, b.alto, b.arriba, b.abajo, b.izquierda, b.derecha);
    h.bytes(b.ladoContacto, sizeof b.ladoContacto);
    h.bytes(b.ladoEnemigo, sizeof b.ladoEnemigo);
}

// Mixed in two calls, then the block the enemy currently stands on, so a change of platform alone
// changes the hash.
void sumar(Huella& h, const Enemigo& e) {
    h.mezclar(e.tipo, e.quitar, e.muriendo, e.saltoMuerte, e.velMuerteY, e.velMuerteX, e.inicioMuerteY,
              e.atrapadoPorAgua, e.enAgua, e.tramoAgua, e.muertoPorRayo, e.saltando, e.bajando, e.enAire,
              e.enfadado, e.pasoX, e.pasoY, e.alturaSubida, e.alturaSalto, e.ultimoAlto, e.ultimoAncho,
              e.indiceCombo, e.rectAnterior, e.entrada, e.rectEntrada, e.rectAparicion, e.entradaContador,
              e.entradaDuracion, e.entradaPasoX, e.entradaPasoY, e.entradaSinPasos, e.anchoOrigen);
    h.mezclar(e.animacion, e.columna, e.contadorTick, e.divisorTick, e.haciaDerecha, e.toleranciaX,
              e.toleranciaY, e.frutaSoltada, e.modoOriginal, e.origen, e.destino, e.pivote, e.escala);
    sumar(h, e.plataformaActual);
}

void sumar(Huella& h, const Pompa& p) {
    h.mezclar(p.origen, p.destino, p.pivote, p.contadorVaiven, p.relojBalanceo, p.flotando, p.bajando,
              p.topeAlcanzado, p.contadorFlote, p.ultimoAlto, p.ultimoAncho, p.unidadX, p.unidadY,
              p.orientacionReventador, p.deJugador1, p.delNivel, p.vidaInicial, p.vida, p.terminada,
              p.reventadaPor, p.posicionCadena, p.contenido, p.velocidad, p.recorrido, p.distanciaMaxima,
              p.movimiento, p.estadoAnimacion, p.fotograma, p.contadorTick, p.perdida);
    // The presence flag goes in before any enemy data, so a bubble holding nothing and one holding
    // an enemy differ at the same point of the stream; the enemy is dereferenced only when
    // present.
    h.mezclar(p.enemigo != nullptr);
    if (p.enemigo) sumar(h, *p.enemigo);
}

void sumar(Huella& h, const Frutas& f) {
    h.mezclar(f.indiceFruta, f.animacion, f.pasoSubida, f.puntos, f.cogidaJ1, f.cogidaJ2, f.terminada,
              f.cayendo, f.temporizando, f.inicioTemporizador, f.contadorSubida, f.ultimoAlto, f.ultimoAncho,
              f.framesSubida, f.origen, f.destino);
}

void sumar(Huella& h, const Rayo& r) {
    h.mezclar(r.origen, r.destino, r.ultimoAlto, r.ultimoAncho, r.unidad, r.velocidad, r.haciaIzquierda,
              r.deJugador1, r.impactando, r.fotograma, r.contadorTick, r.quitar, r.agotado);
}

void sumar(Huella& h, const EstadoJugador& e) {
    h.mezclar(e.rect, e.cayendo, e.orientacion, e.fuera, e.peticionRebote, e.pasoEmpuje, e.alcanzado, e.aturdido,
              e.inmunidad, e.rondaJefe, e.saltoMantenido);
}

void sumar(Huella& h, const Jugador& j) {
    const Intencion& i = j.intencion;
    h.mezclar(i.izquierda, i.derecha, i.saltar, i.soplar, i.saltoMantenido);
    h.mezclar(j.origen, j.destino, j.pivote, j.escala, j.controladoPorIA, j.entrada, j.aparicion,
              j.entradaContador, j.entradaDuracion, j.entradaPasoX, j.entradaPasoY, j.tamanoNormal, j.disparando,
              j.disparoLiberado, j.multVelocidadPompa, j.multDistanciaPompa, j.nivel, j.muerto, j.muerteTerminada,
              j.vidas, j.direccionPedida, j.orientacion, j.modoAereo, j.ultimaDireccion, j.animacion,
              j.ultimoAlto, j.ultimoAncho, j.columna, j.contadorTick, j.enAire, j.cayendo, j.enAgua, j.graciaAgua);
    h.mezclar(j.alturaSubida, j.alturaSalto, j.impulsoSalto, j.pasoAndar, j.gravedad, j.velocidadSubida,
              j.parpadeo, j.invulnerable, j.visible, j.aturdido, j.inmunidadAturdido, j.vueltasAturdido,
              j.rondaJefe, j.sensorArriba, j.sensorSueloDerecha, j.sensorSueloIzquierda, j.rumboIA,
              j.contadorAtascoIA, j.saltoIA);
}

void sumar(Huella& h, const Agua& a) {
    h.mezclar(a.activa, a.indicePortador, a.anchoRecordado, a.altoRecordado);
    for (const TramoAgua& t : a.tramos)
        h.mezclar(t.rect, t.cambiado, t.cantidadBloques, t.haciaDerecha, t.cayendo, t.indiceApoyo);
}

void sumar(Huella& h, const GestorPompas& m) {
    const Marcador& s = m.marcador;
    h.mezclar(s.puntosJ1, s.puntosJ2, s.jugador1Activo, s.jugador2Activo);
    h.mezclar(m.contadorPrisa, m.limitePrisa, m.prisaActivada, m.nivelTerminado, m.cuentaFinal, m.esperaFinal,
              m.enemigosRestantes, m.cadenaJ1, m.cadenaPreviaJ1, m.cadenaJ2, m.cadenaPreviaJ2,
              m.generador.tipoNivel, m.generador.contador, m.posicionPuntos);
    sumar(h, m.estadoJ1);
    sumar(h, m.estadoJ2);
    sumar(h, m.agua);
    // The four counts go in before any element, so the split between lists is fixed: two bubbles
    // and one enemy cannot mix the same as one bubble and two enemies.
    h.mezclar(cuantos(m.pompas), cuantos(m.enemigos), cuantos(m.rayos), cuantos(m.frutas));
    // Bubbles, enemies and fruits are held by pointer and hashed through it, so the hash follows
    // their contents rather than their addresses, and a restored copy hashes like the original.
    for (const auto& p : m.pompas) sumar(h, *p);
    for (const auto& e : m.enemigos) sumar(h, *e);
    for (const Rayo& r : m.rayos) sumar(h, r);
    for (const auto& f : m.frutas) sumar(h, *f);
}

void sumar(Huella& h, const Mapa& m) {
    h.mezclar(m.cambiando, m.desplazamiento, m.framesCambio, m.rondaActiva, m.contadorRonda,
              cuantos(m.bloques), cuantos(m.bloquesSiguientes));
    for (const Bloque& b : m.bloques) sumar(h, b);
    for (const Bloque& b : m.bloquesSiguientes) sumar(h, b);
}

void sumar(Huella& h, const MarcoNivel& m) {
    h.mezclar(m.arriba, m.abajo, m.paredDerecha, m.anchoPared, m.cambiando, m.desplazamiento, m.framesCambio,
              m.jefe, m.jefeSiguiente);
}

// Copies a value into an optional, reusing what it already holds.
template <class T>
void copiarEn(std::optional<T>& destino, const T& origen) {
    // Assigning into an engaged optional lets T reuse what it already holds (a vector's capacity,
    // for example); emplace builds only on the first save into this slot.
    if (destino)
        *destino = origen;
    else
        destino.emplace(origen);
}

}  // namespace

// Mixes the scalar game fields, then both players, the world behind mundo (which must not be
// null), the map and the level frame, and returns the accumulated value.
std::uint64_t Partida::huella() const {
    Huella h;
    // The random seed and state and the frame clock are all mixed, so two equal boards at
    // different frames or with different random futures hash differently.
    h.mezclar(azar.semilla, azar.estado, reloj.frames, modoEnemigos, nivel, rondaActiva, enemigosEsperando, terminada, completada,
              puntosInicioJ1, puntosInicioJ2, contadorVida.vidasJ1, contadorVida.vidasJ2, contadorVida.dosJugadores);
    sumar(h, jugador1);
    sumar(h, jugador2);
    sumar(h, *mundo);
    sumar(h, mapa);
    sumar(h, marco);
    return h.valor;
}

// Repeated saves into the same copy reuse its storage through copiarEn; the world copies itself
// through its own method into copia.mundo.
void Partida::guardar(CopiaPartida& copia) const {
    copiarEn(copia.contadorVida, contadorVida);
    copiarEn(copia.marco, marco);
    copiarEn(copia.mapa, mapa);
    mundo->copiarEn(copia.mundo);
    copiarEn(copia.jugador1, jugador1);
    copiarEn(copia.jugador2, jugador2);
    copia.azar = azar;
    copia.reloj = reloj;
    copia.modoEnemigos = modoEnemigos;
    copia.nivel = nivel;
    copia.rondaActiva = rondaActiva;
    copia.enemigosEsperando = enemigosEsperando;
    copia.terminada = terminada;
    copia.completada = completada;
    copia.puntosInicioJ1 = puntosInicioJ1;
    copia.puntosInicioJ2 = puntosInicioJ2;
}

// Every optional is dereferenced, so copia must have been filled by guardar at least once before
// it is restored.
void Partida::restaurar(const CopiaPartida& copia) {
    contadorVida = *copia.contadorVida;
    marco = *copia.marco;
    mapa = *copia.mapa;
    // The world is restored in place through its own method, so the object mundo points to stays
    // the same.
    mundo->restaurar(*copia.mundo);
    jugador1 = *copia.jugador1;
    jugador2 = *copia.jugador2;
    azar = copia.azar;
    reloj = copia.reloj;
    modoEnemigos = copia.modoEnemigos;
    nivel = copia.nivel;
    rondaActiva = copia.rondaActiva;
    enemigosEsperando = copia.enemigosEsperando;
    terminada = copia.terminada;
    completada = copia.completada;
    puntosInicioJ1 = copia.puntosInicioJ1;
    puntosInicioJ2 = copia.puntosInicioJ2;
}
