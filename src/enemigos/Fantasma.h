#pragma once
#include "enemigos/Caminante.h"

// The ghost: walks and jumps like the robot and throws a ball (Bola) at a
// player standing level with it at a moderate distance.
class Fantasma : public Caminante {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Fantasma>(*this); }
    explicit Fantasma(const Nacimiento& n);

    // Animations.
    enum Animacion : int {
        CAMINAR = ANIMACION_CAMINAR,
        MUERTO = ANIMACION_MUERTO,
        LANZAR = 2,
        CAMINAR_ENFADADO = ANIMACION_ENFADADO,
        LANZAR_ENFADADO = 4,
    };
    static constexpr long long ESPERA_LANZAMIENTO = 5000;  // ms between a release and the next throw

    bool lanzando = false;       // a throw was triggered and the ball not released yet
    bool lanzarDerecha = false;  // the ball will fly right
    bool enEspera = false;       // a ball was released less than 5 s ago
    long long ultimoLanzamiento = 0;  // the game's millisecond clock at the last release

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void comprobarSuelo() override;
    void colisionBloque(Bloque& bloque, int indice) override;

private:
    void enfriar();
    void moverse(const Rectangle& objetivo);
    bool quiereSaltar(const Rectangle& objetivo) const;
    void acercarseOLanzar(const Rectangle& objetivo);
    void disparar(int lado);
    void animarYLanzar();
    void soltarBola();
};
