#pragma once
#include "enemigos/Enemigo.h"

// What the walking kinds (Robot, Fantasma) share: the ground and ceiling
// probes, the landing, the patrol and the jumps.
class Caminante : public Enemigo {
public:
    static constexpr int PREPARACION_IZQUIERDA = 30;  // wind-up frames looking left
    static constexpr int PREPARACION = 60;            // then looking right until here

    // The three jump shapes.
    enum FormaSalto : int { SALTO_VERTICAL, SALTO_HUECO, SALTO_ARRIBA };

    // Probes, set by the platform pass and cleared by the next update after use.
    bool sensorArriba = false;          // a platform within a jump straight above
    bool sensorSueloDerecha = false;    // ground ahead below-right
    bool sensorSueloIzquierda = false;  // ground ahead below-left
    // The jump flags.
    bool saltoArribaDerecha = false;
    bool saltoHuecoDerecha = false;
    bool saltoArribaIzquierda = false;
    bool saltoHuecoIzquierda = false;
    bool preparandoSalto = false;  // a jump with wind-up is being prepared or flown
    bool eligeArribaIzquierda = false;
    bool eligeArribaDerecha = false;
    int contadorPaseo = 0;  // "Original" mode: frames patrolled since the last approach
    int contadorPreparacion = 0;

    // The target stands level with the walker: its y within the walker's height.
    bool nivelado(const Rectangle& objetivo) const;

    void iniciarSalto();
    void terminarSalto(float objetivoX);
    // A leap toward a level target when there is no ground toward it; true when
    // one is taken or in flight. `avance` and `subida` scale the sideways step
    // and the height gained per step, in vertical steps.
    bool intentarSaltoHueco(const Rectangle& objetivo, float avance, float subida);
    void saltoHueco(int lado, float avance, float subida, float objetivoX);
    // Half a second looking left, half looking right, then straight up J and back.
    void saltoVertical(float bajada, float objetivoX);
    // The wind-up; true while it runs.
    bool prepararSalto();
    // One frame of a jump in flight: rise until J is gained, turn, come down;
    // it ends on landing (a = 0) or back at the take-off height. `dx` is the
    // sideways move per frame, `subida` and `bajada` the height gained and lost
    // per frame in vertical steps.
    void vuelo(FormaSalto forma, int lado, float dx, float subida, float bajada, float objetivoX);
    void patrullar();

    // The reaction to a platform touched from the stored side.
    void reaccionarBloque(int lado, const Bloque& bloque);
    void sondear(const Bloque& bloque);
    void limpiarSensores();

protected:
    void limpiarSaltos();
};
