#pragma once
#include "enemigos/Enemigo.h"

// The pink flyer: straight flights that change at random in the "Original"
// mode, and pursuit of a player in the "Dificil" mode.
class Rosa : public Enemigo {
public:
    std::shared_ptr<Enemigo> clonar() const override { return std::make_shared<Rosa>(*this); }
    explicit Rosa(const Nacimiento& n);

    // Pursuit routines the "Dificil" mode picks from.
    enum Persecucion : int { DIRECTA = 0, HORIZONTAL = 1, VERTICAL = 2 };

    int haciaAbajo = 0;  // pursuit: 0 up, 1 down
    int velX = 0;        // straight flight, pixels per frame
    int velY = 0;
    int modoEvasion = 0;    // 1 a platform blocks sideways, 2 above or below; per frame
    int ladoAdyacente = 0;  // side code of the platform found next to it; per frame
    float paso = 0;         // bounds of the random speed
    float medioPaso = 0;
    int contadorTramo = 0;  // frames of the current straight flight
    int contadorPersecucion = 0;
    int modoPersecucion = DIRECTA;

    void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) override;
    void colisionBloque(Bloque& bloque, int indice) override;

    // A whole speed in [medioPaso, paso); never a modulo by zero on a narrow window.
    int velocidadAleatoria() const;
    int velocidadConSigno() const;

private:
    void volar(const Rectangle& objetivo);
    void perseguir(int rutina, const Rectangle& objetivo);
    void perseguirDirecto(const Rectangle& objetivo);
    void perseguirHorizontal(const Rectangle& objetivo);
    void perseguirVertical(const Rectangle& objetivo);
    void rebotar(int lado, const Bloque& bloque);
};
