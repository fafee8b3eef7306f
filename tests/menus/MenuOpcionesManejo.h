#pragma once
// Works the options screen the way a player does: the mouse on an item, a
// button or a key, frame by frame, through injected input.
#include <functional>

#include "harness/Entrada.h"
#include "harness/Ventana.h"
#include "menus/MenuOpciones.h"

struct ManejoMenu {
    MenuOpciones* menu = nullptr;
    // One frame of whatever runs the screen (the screen alone, or the game).
    std::function<void()> frame;

    void apuntar(const Rectangle& zona) const {
        entrada::moverRaton(static_cast<int>(zona.x + zona.width / 2), static_cast<int>(zona.y + zona.height / 2));
    }
    // A spot with no item (the top-right corner).
    void apuntarFuera() const { entrada::moverRaton(GetScreenWidth() - 5, 5); }

    // Press and release over an item, aimed again for the release: the item's
    // text, and so its rectangle, may have changed.
    void clic(int opcion, int boton = MOUSE_BUTTON_LEFT) const {
        apuntar(menu->elementoOpcion(opcion).zona);
        entrada::pulsarBoton(boton);
        frame();
        apuntar(menu->elementoOpcion(opcion).zona);
        entrada::soltarBoton(boton);
        frame();
    }

    void tecla(int codigo) const {
        entrada::pulsar(codigo);
        frame();
        entrada::soltar(codigo);
        frame();
    }
    void teclaFuera(int codigo) const {
        apuntarFuera();
        tecla(codigo);
    }
    void teclaSobreControl(int control, int codigo) const {
        apuntar(menu->elementoControl(control).zona);
        tecla(codigo);
    }

    // A few frames with the mouse away, for the window system to settle.
    void esperar() const {
        for (int i = 0; i < 3; ++i) {
            apuntarFuera();
            frame();
        }
    }

    // Leaves input, window and volume as the other tests expect them.
    static void restaurarPantalla(float volumen) {
        entrada::soltarTodo();
        entrada::moverRaton(0, 0);
        if (IsWindowFullscreen()) ToggleFullscreen();
        ventana::restaurarTamano();
        SetMasterVolume(volumen);
    }
};
