#pragma once
#include <array>
#include <cstddef>
#include <memory>

#include "comun/Sprite.h"
#include "comun/Vocabulario.h"
#include "nivel/Bloque.h"

class Agua;
class MarcoNivel;
class GestorPompas;

// One picture strip of a kind: the image, its number of equal cells and, when
// its cells are cut like another strip's (an angry strip borrowing the plain
// one's), that strip's index; otherwise its own.
struct Tira {
    const char* ruta;
    int columnas;
    int cortadaComo = -1;
};

// What a kind is handed at its birth: its size and steps, where it glides to,
// the world it acts in and the enemy mode (0 "Original", 1 "Dificil").
struct Nacimiento {
    float escala = 2.0f;
    float alturaSalto = 80.0f;
    float pasoY = 2.0f;
    float pasoX = 2.0f;
    float fotogramasPorSegundo = 60.0f;
    Rectangle aparicion{};
    GestorPompas* mundo = nullptr;
    int modoIA = 0;
};

// The animations every glide-in kind has at the same index (its strips of
// walk, death, water and anger; the water strip is never shown).
enum AnimacionEnemigo : int {
    ANIMACION_CAMINAR = 0,
    ANIMACION_MUERTO = 1,
    ANIMACION_ENFADADO = 3,
};

// Every enemy kind derives from Enemigo; the world drives them only through the
// five operations below. The routines the kinds share live here, once.
class Enemigo : public Sprite {
public:
    static constexpr int MAX_ANIMACIONES = 5;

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

    // Entry glide from the top centre to the spawn point (0: no glide).
    signed char entrada = 0;
    Rectangle rectEntrada{400, 50, 32, 32};
    Rectangle rectAparicion{};
    int entradaContador = 0;
    int entradaDuracion = 180;
    double entradaPasoX = 0;
    double entradaPasoY = 0;
    bool entradaSinPasos = true;
    int anchoOrigen = 16;  // the images face left; a negative source width faces right

    // Animation: one horizontal strip of equal cells per animation.
    std::array<Texture2D, MAX_ANIMACIONES> texturas{};
    std::array<int, MAX_ANIMACIONES> fotogramas{};
    // Image whose cells size each animation (an angry strip may borrow the plain one's).
    std::array<int, MAX_ANIMACIONES> imagenCelda{0, 1, 2, 3, 4};
    int anchoCelda = 0;
    int altoCelda = 0;
    int animacion = 0;
    int columna = 0;
    int fotogramasPorSegundo = 60;
    int contadorTick = 0;
    int divisorTick = 4;

    Bloque plataformaActual{};  // the platform last landed on
    int haciaDerecha = 0;       // heading: 0 left, 1 right
    float toleranciaX = 15;     // dead bands around the target, scaled with the window
    float toleranciaY = 15;
    bool frutaSoltada = false;
    bool modoOriginal = true;  // enemy mode "Original" (0) rather than "Dificil"

    virtual void actualizar(const Rectangle& jugador1, const Rectangle& jugador2) = 0;
    virtual void colisionBloque(Bloque& bloque, int indice) = 0;
    // Hooks with the common behaviour; a kind overrides only what it does its own way.
    virtual void dibujar() const { dibujarSprite(); }
    virtual void comprobarSuelo() { comprobarSueloComun(); }
    virtual void colisionMarco(const MarcoNivel& marco) { colisionMarcoComun(marco); }

    // Questions the world asks instead of looking at the kind. The answers
    // follow the kind id, so a stand-in with the boss's id is met as the boss;
    // a kind may still answer its own way.
    // Meets only the first and the last platform of the map (the boss and its bottles).
    virtual bool chocaSoloConExtremos() const { return tipo == TIPO_JEFE || tipo == TIPO_BOTELLA; }
    // Counts as defeated when it leaves the window: carried off by the water
    // (but not a bottle: in the boss level the one kill to make is the boss),
    // and the boss always.
    virtual bool cuentaAlSalir() const { return (atrapadoPorAgua && tipo != TIPO_BOTELLA) || tipo == TIPO_JEFE; }
    // Big enough to cover a band it crosses (a bolt's, a player's height or width).
    virtual bool cubreFranjas() const { return tipo == TIPO_JEFE; }
    // The hurry-up chaser and the ghosts' balls: no bubble, bolt or level end keeps them.
    bool invencible() const { return tipo == TIPO_INVENCIBLE; }
    // Bolts pass by the invincible ones and the bottles.
    bool ignoraRayos() const { return tipo < 0; }

    // What happens to it.
    // A bolt hits it: it dies (the boss answers its own way). True when the
    // bolt is spent.
    virtual bool golpearConRayo(GestorPompas& mundo);
    // A player touches it. True when the touch kills the player, as every
    // enemy's does (but the defeated boss's).
    virtual bool tocadoPorJugador(GestorPompas& mundo, bool jugador1);
    // Whether a vertical band from arriba to abajo reaches it: one of its top and
    // bottom edges lies in it, or it covers the band.
    bool alcanzaFranjaVertical(float arriba, float abajo) const;

    // A copy of the same kind that shares nothing with this one (a saved game
    // holds its own enemies).
    virtual std::shared_ptr<Enemigo> clonar() const = 0;

    // Shared owners are always created from the concrete kind, but a virtual
    // destructor keeps destruction right whatever owner releases it last.
    virtual ~Enemigo() = default;

    // Whether the bubble world may trap this kind.
    bool atrapable() const { return tipo >= 0 && tipo != TIPO_JEFE; }

    // --- Shared routines ---

    // Size and frame set-up common to every kind: sprites of 16 × escala.
    void iniciar(float escala, float alturaSalto, float pasoY, float pasoX);
    // Loads a kind's strips, one row per animation in animation order, and
    // sizes the cells by the first.
    template <std::size_t N>
    void cargarTiras(const Tira (&tiras)[N]) {
        static_assert(N <= MAX_ANIMACIONES, "more strips than animations");
        cargarTiras(tiras, static_cast<int>(N));
    }
    // Draws the death-arc velocities once; copies keep them.
    void sortearSaltoMuerte();

    // Caught by the water stream when it touches a piece of it (not while dying).
    void atraparEnAgua(const Agua& agua);

    // Follows the window size by the sprite size rule,
    // positions and distances in proportion.
    void reescalar();
    // The common head of a frame: rescale, remember the rectangle, then the
    // glide, the water carriage or the death arc. True when one of those took
    // the frame and the kind's own behaviour must not run.
    bool pasoComun();
    void avanzarEntrada();
    void llevarPorAgua();
    void avanzarSaltoMuerte();
    // The player to head for; an absent player has x = y = -1.
    Rectangle elegirObjetivo(const Rectangle& jugador1, const Rectangle& jugador2) const;
    // Wraps a flyer (and a ghost) from bottom to top and back.
    void envolverVertical();
    // Advances the animation clock; true when a new column was taken.
    bool animar();
    void dibujarSprite() const { dibujarCelda(columna); }
    // One column of the current animation's strip.
    void dibujarCelda(int columnaCelda) const;

    // Platform contact and classification of a block not touched. The lower
    // probe sits `sondaInferior` of the height below the centre (a bottle's
    // reaches its very bottom).
    bool tocaBloque(const Bloque& b, double sondaInferior = 0.49) const;
    // The side code of an untouched block (1-3, else 4). `alturaSondaLateral`
    // is the fraction of the height above the centre probed for side blocks.
    int clasificarBloque(const Bloque& b, float alturaSondaLateral = 0.5f, double sondaInferior = 0.49) const;
    // The same, but 4 only for a block just above, and 0 when nothing matches.
    int clasificarBloqueEstricto(const Bloque& b) const;
    // Gliding and the death arc pass through platforms.
    bool ignoraBloques() const { return entrada > 0 || saltoMuerte; }

    // Feet on plataformaActual (within a pixel above its top) and a side over it.
    bool estaDePie() const;
    // The standing test; a dying enemy that stands drops its fruit.
    void comprobarSueloComun();
    void soltarFruta();
    // Points of the fruit this death leaves, 0 for none.
    int valorFruta() const;

    // Keeps the enemy between the frame's walls; walls turn it round.
    void colisionParedes(float paredIzquierda, float paredDerecha);
    void colisionMarcoComun(const MarcoNivel& marco);

    // Faces right (d > 0) or left (the images face left).
    void mirarHacia(int d);

protected:
    // The common construction of the glide-in kinds (Morado, Robot, Rosa, Fantasma).
    template <std::size_t N>
    void construirFamilia(const Tira (&tiras)[N], int tipoEnemigo, const Nacimiento& n) {
        cargarTiras(tiras);
        construirFamilia(tipoEnemigo, n);
    }

private:
    void cargarTiras(const Tira* tiras, int cantidad);
    void construirFamilia(int tipoEnemigo, const Nacimiento& n);
};
