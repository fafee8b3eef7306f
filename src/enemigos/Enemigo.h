#pragma once
#include "enemigos/Sprite.h"
#include "nivel/Bloque.h"

class MarcoNivel;
class GestorPompas;

// Kind ids: decide trapping and scoring.
enum TipoEnemigo : int {
    TIPO_NINGUNO = -1,
    TIPO_ROBOT = 1,
    TIPO_FANTASMA = 3,
    TIPO_MORADO = 4,
    TIPO_ROSA = 5,
    TIPO_JEFE = 7,
    TIPO_INVENCIBLE = -2,  // the hurry-up chaser and the ghosts' balls
    TIPO_BOTELLA = -3,
};

// Every enemy kind derives from Enemigo; the world drives them only through the
// five operations below. The shared routines of the kinds live here, once.
class Enemigo : public Sprite {
public:
    // Boss only.
    bool sinVida = false;
    bool golpeado = false;
    int vida = 0;
    bool tocado = false;
    bool derrotado = false;

    int tipo = TIPO_NINGUNO;
    bool quitar = false;
    bool muriendo = false;
    bool saltoMuerte = false;
    float velMuerteY = 0;
    float velMuerteX = 0;
    float inicioMuerteY = 0;
    bool atrapadoPorAgua = false;
    bool enAgua = false;
    int tramoAgua = 0;
    bool muertoPorRayo = false;
    bool saltando = false;
    bool bajando = false;
    bool enAire = true;
    bool enfadado = false;
    float pasoX = 0;
    float pasoY = 0;
    float alturaSubida = 0;
    float alturaSalto = 0;
    int ultimoAlto = 450;
    int ultimoAncho = 800;
    int indiceCombo = 0;
    Rectangle rectAnterior{};

    GestorPompas* mundo = nullptr;

    virtual void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) = 0;
    virtual void dibujar() = 0;
    virtual void comprobarSuelo() = 0;
    virtual void colisionBloque(Bloque& bloque, int indice) = 0;
    virtual void colisionMarco(const MarcoNivel& marco) = 0;

    // Shared owners are always created from the concrete kind, but a virtual
    // destructor keeps destruction right whatever owner releases it last.
    virtual ~Enemigo() = default;

    // Whether the bubble world may trap this kind.
    bool atrapable() const { return tipo >= 0 && tipo != TIPO_JEFE; }
};
