#pragma once
// A pad for tests: an SDL virtual game controller, which raylib finds and
// reads exactly like a plugged-in pad. A change (a button, the stick, the
// plug) reaches raylib with the next input poll, at the end of the next frame
// drawn (ventana::frameVacio, or a game frame). Plugging and unplugging poll
// once themselves.
#include <SDL.h>

class MandoVirtual {
public:
    MandoVirtual();   // plugged in
    // Plugged in with a USB identity and a name, as a pad of that make.
    MandoVirtual(unsigned short vendedor, unsigned short producto, const char* nombre);
    ~MandoVirtual();  // unplugged
    MandoVirtual(const MandoVirtual&) = delete;
    MandoVirtual& operator=(const MandoVirtual&) = delete;

    void enchufar();
    void desenchufar();
    bool enchufado() const { return joystick != nullptr; }

    // Buttons by raylib's codes (GAMEPAD_BUTTON_…); the stick from -1 to 1.
    void pulsar(int boton);
    void soltar(int boton);
    void inclinar(float x);

private:
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID instancia = -1;
    unsigned short vendedor = 0, producto = 0;
    const char* nombre = nullptr;
};
