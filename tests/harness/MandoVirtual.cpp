/*
 * Attaches an SDL virtual game controller and drives its buttons and left stick using raylib
 * button codes. The constructor plugs it in and the destructor unplugs it. enchufar and
 * desenchufar return early when the pad is already in that state, so repeated calls do nothing.
 * Each plug change draws an empty frame, so raylib polls and notices the pad. Button and stick
 * calls are ignored while the pad is unplugged.
 */
#include "harness/MandoVirtual.h"

#include <cmath>
#include <cstdio>

#include "harness/Ventana.h"
#include "raylib.h"

namespace {

// A virtual game controller's buttons follow SDL's controller order; this is
// raylib's name for each of them.
struct BotonSdl {
    int raylib;
    SDL_GameControllerButton sdl;
};
// Pairs each raylib button code with the SDL controller button that produces it.
constexpr BotonSdl BOTONES[] = {
    {GAMEPAD_BUTTON_RIGHT_FACE_DOWN, SDL_CONTROLLER_BUTTON_A},
    {GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, SDL_CONTROLLER_BUTTON_B},
    {GAMEPAD_BUTTON_RIGHT_FACE_LEFT, SDL_CONTROLLER_BUTTON_X},
    {GAMEPAD_BUTTON_RIGHT_FACE_UP, SDL_CONTROLLER_BUTTON_Y},
    {GAMEPAD_BUTTON_MIDDLE_LEFT, SDL_CONTROLLER_BUTTON_BACK},
    {GAMEPAD_BUTTON_MIDDLE, SDL_CONTROLLER_BUTTON_GUIDE},
    {GAMEPAD_BUTTON_MIDDLE_RIGHT, SDL_CONTROLLER_BUTTON_START},
    {GAMEPAD_BUTTON_LEFT_THUMB, SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {GAMEPAD_BUTTON_RIGHT_THUMB, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {GAMEPAD_BUTTON_LEFT_TRIGGER_1, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {GAMEPAD_BUTTON_RIGHT_TRIGGER_1, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {GAMEPAD_BUTTON_LEFT_FACE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {GAMEPAD_BUTTON_LEFT_FACE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {GAMEPAD_BUTTON_LEFT_FACE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {GAMEPAD_BUTTON_LEFT_FACE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
// The pad declares every SDL controller axis, and buttons up to the d-pad right, so SDL's
// controller layout fits its indices.
constexpr int EJES = SDL_CONTROLLER_AXIS_MAX;
constexpr int NUM_BOTONES_SDL = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;

// A linear search of BOTONES; a raylib code with no entry gives -1.
int botonSdl(int raylib) {
    for (const BotonSdl& b : BOTONES)
        if (b.raylib == raylib) return b.sdl;
    return -1;
}

}  // namespace

MandoVirtual::MandoVirtual() { enchufar(); }

MandoVirtual::MandoVirtual(unsigned short vendedor_, unsigned short producto_, const char* nombre_)
    : vendedor(vendedor_), producto(producto_), nombre(nombre_) {
    enchufar();
}

MandoVirtual::~MandoVirtual() { desenchufar(); }

void MandoVirtual::enchufar() {
    if (joystick != nullptr) return;
    SDL_VirtualJoystickDesc descripcion{};
    descripcion.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    descripcion.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    descripcion.naxes = EJES;
    descripcion.nbuttons = NUM_BOTONES_SDL;
    descripcion.vendor_id = vendedor;
    descripcion.product_id = producto;
    descripcion.name = nombre;
    // With a vendor id, the extended descriptor carries the USB identity and the name. Otherwise
    // the plain call creates a controller with the same axes and buttons and no identity.
    const int indice = vendedor != 0 ? SDL_JoystickAttachVirtualEx(&descripcion)
                                     : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, EJES, NUM_BOTONES_SDL, 0);
    // On failure the SDL error is printed and joystick stays null, so enchufado() reports false.
    if (indice < 0) {
        std::fprintf(stderr, "MandoVirtual: %s\n", SDL_GetError());
        return;
    }
    joystick = SDL_JoystickOpen(indice);
    // The instance id is kept because detaching needs a device index, and indices can shift as
    // devices come and go.
    instancia = SDL_JoystickInstanceID(joystick);
    ventana::frameVacio();
}

void MandoVirtual::desenchufar() {
    if (joystick == nullptr) return;
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    // The device index is found by matching the saved instance id among the joysticks currently
    // present.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instancia) SDL_JoystickDetachVirtual(i);
    ventana::frameVacio();
}

void MandoVirtual::pulsar(int boton) {
    if (joystick != nullptr) SDL_JoystickSetVirtualButton(joystick, botonSdl(boton), SDL_PRESSED);
}

void MandoVirtual::soltar(int boton) {
    if (joystick != nullptr) SDL_JoystickSetVirtualButton(joystick, botonSdl(boton), SDL_RELEASED);
}

void MandoVirtual::inclinar(float x) {
    // Moves only the left stick's horizontal axis. The value from -1 to 1 is scaled to Sint16: 0.5
    // gives lround(16383.5) = 16384, and 1 gives 32767.
    if (joystick != nullptr)
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(std::lround(x * 32767)));
}
