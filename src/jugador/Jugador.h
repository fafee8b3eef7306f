#pragma once
#include "comun/Intencion.h"
#include "comun/Teclado.h"
#include "comun/Vocabulario.h"
#include "nivel/Bloque.h"
#include "nivel/TablaNiveles.h"
#include "raylib.h"

class Enemigo;
class GestorPompas;
class MarcoNivel;
struct EstadoJugador;

// Animation identifiers; the sheet row is the identifier modulo 4 (the stunned
// one borrows the death row).
enum AnimacionJugador : int {
    ANIM_QUIETO = 0,
    ANIM_ANDAR = 1,
    ANIM_SALTAR = 2,
    ANIM_CAER = 3,
    ANIM_ESCUPIR = 4,
    ANIM_MORIR = 5,
    ANIM_APARECER = 6,
    ANIM_ATURDIDO = 7,
};

// The enemy the computer player goes after: where it was at its last update
// and its kind. A zero rectangle means there is nothing to go after.
struct ObjetivoIA {
    Rectangle rect{};
    int tipo = 0;
};

// One of the two player characters. Created once for the whole run; levels,
// deaths and new games reset its fields. `destino` is centre-based: x and y are
// the sprite's centre and it is drawn with a pivot of half its size.
class Jugador {
public:
    Jugador(float escala, float impulsoInicial, float pasoInicial, int fotogramasPorSegundo,
            Rectangle rectInicial, GestorPompas* mundo, bool esJugador1);

    // One frame: blink, resize, derived values, wrap, the computer player's
    // decision, then the entry flight, the respawn or play, and the animation clock.
    void actualizar();
    // Resolves the player against one platform and sets the computer player's probes.
    void colisionarPlataforma(Bloque& bloque);
    // Keeps the player between the frame's walls.
    void limitarParedes(const MarcoNivel& marco);
    // Once per drawn frame: the sheet cell of the animation, turned the way
    // the player last asked to go (idle keeps the facing).
    void elegirFotograma();
    void dibujar() const;
    // Takes this frame's intentions and publishes whether jump is held, which
    // the bubbles read.
    void tomarIntencion(const Intencion& nueva);
    // Puts the own spawn point back to its place in the 800 × 450 window.
    void reiniciarAparicion();

    // The computer player's two steps at the start of a playing frame: the
    // enemy to go after, then the virtual keys for this frame.
    ObjetivoIA elegirObjetivoIA() const;
    void decidirIA(const Rectangle& objetivo, int tipo);

    // Frames on the ground waiting for a target below before trying a jump.
    static constexpr int ESPERA_ATASCO_IA = 301;

    // The sheet and the bubbles of each skin: [0] ordinary, [1] alternative.
    Texture2D hojas[2]{};
    Texture2D pompas[2]{};
    Rectangle origen{0, 0, 16, 16};  // a negative width mirrors the sprite
    Rectangle destino{};
    Vector2 pivote{16, 16};
    float escala = 2.0f;
    int animaciones[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    Sound sonidoEscupir{};
    Sound sonidoSalto{};
    Sound sonidoComerFruta{};
    int filasHoja = 4;
    int fotogramasQuieto = 4;
    int fotogramasAndar = 4;
    int fotogramasSaltar = 4;
    int fotogramasCaer = 4;
    int finEscupir = 5;
    int finMorir = 30;
    int finAparecer = 10;
    float velocidadPompa = 5.0f;
    float distanciaPompa = 200.0f;
    Rectangle rectInicial{};
    int anchoReferencia = 800;
    TeclasJugador teclas;  // the game copies the configured ones in
    // This frame's intentions; the game fills it before the update (the
    // computer player's decision replaces the moves during it).
    Intencion intencion;
    bool aspectoAlternativo = false;
    bool silenciarEfectos = false;
    bool esJugador1 = true;
    bool controladoPorIA = false;
    // The smart partner fills the intentions instead of the decision below.
    bool companeroListo = false;

    // Entry flight: 2 start, 1 flying, -1 arrived (the bubble opens), 0 playing.
    signed char entrada = 2;
    Rectangle aparicion{};  // where the entry flight ends and a respawn starts
    int entradaContador = 0;
    int entradaDuracion = 180;
    double entradaPasoX = 0;
    double entradaPasoY = 0;
    bool tamanoNormal = true;

    Bloque plataformaActual{};
    bool disparando = false;
    bool disparoLiberado = false;
    int multVelocidadPompa = 1;
    int multDistanciaPompa = 1;
    // Frames a bubble blown on each level lasts (by level index), from the level table.
    int vidaPompaPorNivel[NIVEL_JEFE] = {};
    int nivel = 0;  // the level index (level number - 1)
    GestorPompas* mundo = nullptr;
    bool muerto = false;
    bool muerteTerminada = false;
    int vidas = 2;
    int anchoFotograma = 16;
    int altoFotograma = 16;
    int direccionPedida = DIR_QUIETO;
    int orientacion = DIR_IZQUIERDA;
    int modoAereo = 0;        // momentum on take-off: 0 none, 1 left, 2 right
    int ultimaDireccion = 0;  // last horizontal key: 1 left, 2 right
    int animacion = ANIM_QUIETO;
    int fotogramasPorSegundo = 60;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    int columna = 0;
    int contadorTick = 0;
    int divisorTick = 8;
    bool enAire = false;
    bool cayendo = false;
    bool enAgua = false;
    int graciaAgua = 0;
    float alturaSubida = 0;
    float alturaSalto = 60.0f;
    float impulsoSalto = 4.0f;
    float pasoAndar = 2.0f;
    float gravedad = 0.1f;
    float velocidadSubida = 0;
    int parpadeo = 0;
    bool invulnerable = false;
    bool visible = true;
    bool aturdido = false;
    int inmunidadAturdido = 0;
    int vueltasAturdido = 0;
    int maxVueltasAturdido = 3;
    bool rondaJefe = false;
    bool sensorArriba = false;
    bool sensorSueloDerecha = false;
    bool sensorSueloIzquierda = false;
    int rumboIA = 1;  // 0 left, 1 right
    int contadorAtascoIA = 0;
    int saltoIA = 0;

    // Whether the sprite is shown at double size (the entry flight's bubble).
    bool duplicado() const;

private:
    int indice() const { return esJugador1 ? 0 : 1; }
    int piel() const { return aspectoAlternativo ? 1 : 0; }
    EstadoJugador* estado() const;

    void parpadear();
    void reescalar();
    void derivarValores();
    void envolverVertical();
    void volar();
    void relojAnimacion();
    void terminarAparicion();
    void duplicar();
    void deshacerDuplicado();

    void reaparecer();
    void jugar();
    void comprobarAturdido();
    void rebotar();
    void dirigirEnAire();
    void andar();
    void comprobarSuelo();
    bool saltar();
    void moverVertical();
    bool soplar();
    void tocarEnemigos();
    void recogerFrutas();
    void publicar();
    void moverX(float paso);
    void sonar(const Sound& s) const;

    void decidirHaciaIA(float tx, float ty, int tipo);
    void girarIA(bool haciaDerecha);
    void seguirRumboIA();

    float pasoEsteFrame = 0;  // horizontal step taken this frame, for pushing bubbles
};
