// The texts a frame of play shows at once (the round's banner, the hurry-up,
// the pause card, the demo's sign, a notice) each have a place of their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comun/Letras.h"
#include "main/PartidaEnCarpeta.h"

namespace {

struct TextoDibujado {
    std::string texto;
    Rectangle rect;
};

std::vector<TextoDibujado> dibujados;
void anotarTexto(const char* texto, Rectangle rect) {
    if (rect.width > 0 && rect.height > 0) dibujados.push_back({texto, rect});
}

class Letreros : public PartidaEnCarpeta {
protected:
    void TearDown() override {
        Letras::alDibujar = nullptr;
        PartidaEnCarpeta::TearDown();
    }

public:
    void framesDe(int n) { frames(n); }
    void tocar(int codigo) { tecla(codigo); }
    void empezar() { empezarConTeclado(); }
    // Frames until the round's banner shows.
    bool hastaElLetrero() {
        for (int i = 0; i < 400 && !juego->mapa.rondaVisible; ++i) juego->paso();
        return juego->mapa.rondaVisible;
    }
    bool hastaLaPrisa() {
        juego->mundo->contadorPrisa = juego->mundo->limitePrisa - 2;
        for (int i = 0; i < 10 && !juego->mapa.musica.avisoVisible; ++i) juego->paso();
        return juego->mapa.musica.avisoVisible;
    }
    // The title left alone until the demo plays.
    bool demo() {
        juego->framesInactivo = Juego::FRAMES_HASTA_DEMO - 1;
        frames(2);
        return juego->enDemo;
    }
};

struct Caso {
    const char* nombre;
    // Brings the game to the frame before the one looked at; false if it
    // never got there.
    std::function<bool(Letreros&, Juego&)> preparar;
    // What the looked-at frame presses.
    int tecla = 0;
};

bool seCruzan(const Rectangle& a, const Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describir(const TextoDibujado& t) {
    return "\"" + t.texto + "\" at " + std::to_string(static_cast<int>(t.rect.x)) + "," +
           std::to_string(static_cast<int>(t.rect.y)) + " " + std::to_string(static_cast<int>(t.rect.width)) + "x" +
           std::to_string(static_cast<int>(t.rect.height));
}

}  // namespace

// No two texts drawn in one frame cover the same pixels, in every window size
// the options offer and for every pairing of the texts that can meet.
TEST_F(Letreros, LosTextosDeUnFotogramaNoSeTapan) {
    const Caso casos[] = {
        {"pause over the round's banner", [](Letreros& t, Juego&) { t.empezar(); return t.hastaElLetrero(); }, KEY_P},
        {"pause over the hurry-up",
         [](Letreros& t, Juego&) {
             t.empezar();
             t.framesDe(320);
             return t.hastaLaPrisa();
         },
         KEY_P},
        {"the demo's sign and the round's banner", [](Letreros& t, Juego&) { return t.demo() && t.hastaElLetrero(); }},
        {"the demo's sign and the hurry-up",
         [](Letreros& t, Juego&) {
             const bool enDemo = t.demo();
             t.framesDe(320);  // the hurry-up never comes while the round's banner shows
             return enDemo && t.hastaLaPrisa();
         }},
        {"a notice over the banner and the pause",
         [](Letreros& t, Juego& j) {
             t.empezar();
             const bool letrero = t.hastaElLetrero();
             j.mostrarAviso("Could not save the high-score table", "It stays on screen until the game closes");
             return letrero;
         },
         KEY_P},
    };
    const Vector2 tamanos[] = {{800, 450}, {800, 600}, {1280, 720}};
    for (const Vector2& tamano : tamanos) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nombre) + " in " + std::to_string(static_cast<int>(tamano.x)) + "x" +
                         std::to_string(static_cast<int>(tamano.y)));
            SetWindowSize(static_cast<int>(tamano.x), static_cast<int>(tamano.y));
            ventana::frameVacio();
            arrancar();
            ASSERT_TRUE(caso.preparar(*this, *juego)) << "the game never got there";
            dibujados.clear();
            Letras::alDibujar = anotarTexto;
            if (caso.tecla != 0)
                tocar(caso.tecla);
            else
                juego->paso();
            Letras::alDibujar = nullptr;
            ASSERT_GE(dibujados.size(), 2u);
            for (std::size_t i = 0; i < dibujados.size(); ++i)
                for (std::size_t k = i + 1; k < dibujados.size(); ++k)
                    EXPECT_FALSE(seCruzan(dibujados[i].rect, dibujados[k].rect))
                        << describir(dibujados[i]) << " and " << describir(dibujados[k]);
            juego->paso();
            if (tamano.x == 800 && tamano.y == 450)
                capturar(std::string("letreros_") + std::to_string(&caso - casos));
        }
    }
}
