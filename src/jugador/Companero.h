#pragma once
#include <vector>

#include "comun/Intencion.h"
#include "nivel/GrafoNivel.h"

class Jugador;
class GestorPompas;
class Enemigo;
class Pompa;

// Which computer player drives a player: the plain one that chases the
// nearest enemy, or the partner that finds its way on the level's graph.
enum TipoCompanero : int {
    COMPANERO_CLASICO = 0,
    COMPANERO_LISTO = 1,
};

// The smart computer partner. Each frame it looks at what a player sees (the
// blocks, the enemies, bubbles and fruits, its own player) and fills the same
// intentions record a person's keys fill. It finds its way on a graph of the
// level built once per level, and chooses a goal every second: an enemy to
// trap, a trapped bubble to pop, a fruit, a water or lightning bubble, a
// safe place away from what cannot be trapped.
class Companero {
public:
    enum TipoMeta : int { META_NINGUNA, META_ENEMIGO, META_POMPA, META_FRUTA, META_ESPECIAL, META_PASEO, META_HUIDA };

    Intencion decidir(const Jugador& yo, const GestorPompas& mundo);
    // A new game or level: everything it remembered goes.
    void olvidar();

    const GrafoNivel& grafo() const { return grafo_; }
    TipoMeta meta() const { return meta_.tipo; }
    // Frames it stood still while enemies remained and it was not waiting for
    // a bubble to float within reach: the current stretch and the longest.
    int quieto() const { return quieto_; }
    int quietoMasLargo = 0;

private:
    struct Meta {
        TipoMeta tipo = META_NINGUNA;
        const void* objeto = nullptr;  // the enemy, bubble or fruit followed
        int tramo = -1;
        float x = 0;
        int mirar = 0;  // 0, or the direction to face and blow (+1 right, -1 left)
        bool saltar = false;  // jump at the spot (into a bubble above)
        bool esperando = false;  // the bubble is still out of reach
        int salto = -1;  // the jump that reaches the bubble (index into the graph's jumps)
    };
    struct Vuelo {
        bool activo = false;
        int arista = -1;  // the edge followed, or -1 for a jump at a bubble
        int maniobra = 0;
        int t = 0;
        int direccion = 1;
        int espera = 0;
    };

    static constexpr int HORIZONTE = 1000;  // keys held for the whole look ahead
    GrafoNivel grafo_;
    static constexpr int CLAVES_GRAFO = 6;
    float claveGrafo_[CLAVES_GRAFO] = {-1, -1, -1, -1, -1, -1};
    std::vector<int> castigo_;
    Meta meta_;
    Vuelo vuelo_;
    int framesMeta_ = 0;
    int reloj_ = 0;
    int quieto_ = 0;
    float ultimoX_ = -1, ultimoY_ = -1;
    float velX_ = 0, velY_ = 0;  // the player's last step
    int paseoForzado_ = 0;
    int atascado_ = 0;
    int framesEnPuesto_ = 0;
    const void* vetado_ = nullptr;  // an enemy it could not trap from its place
    int vetoHasta_ = 0;
    int tramoAnterior_ = -1;
    int ultimoSoplido_ = 0;
    float alto_ = 32;
    float alturaSalto_ = 87;

    void asegurarGrafo(const Jugador& yo, const GestorPompas& mundo);
    void contarQuieto(const Jugador& yo, const GestorPompas& mundo);
    void elegirMeta(const Jugador& yo, const GestorPompas& mundo, int tramo);
    bool seguirMeta(const Jugador& yo, const GestorPompas& mundo);
    static Punto enemigoEn(const Enemigo& e, int t);
    static bool puedeLlegar(const Enemigo& e, int t, Punto q, float mx, float my, bool vuelta);
    static constexpr int HORIZONTE_PELIGRO = 16;  // frames the enemies are looked ahead
    void trayectoria(const Jugador& yo, const GestorPompas& mundo, const Intencion& in, int seguir,
                     Punto (&camino)[HORIZONTE_PELIGRO + 1]) const;
    int primerToque(const GestorPompas& mundo, const Punto (&camino)[HORIZONTE_PELIGRO + 1], const Enemigo** quien) const;
    int soplidoQueAtrapa(const Jugador& yo, const Enemigo& e, const Punto (&camino)[HORIZONTE_PELIGRO + 1], int cara,
                         int desde, int toque) const;
    // Waited long enough for a way to clear: it goes anyway.
    bool impaciente() const { return quieto_ > FRAMES_IMPACIENTE; }
    static constexpr int FRAMES_IMPACIENTE = 60;
    bool vueloSeguro(const Jugador& yo, const GestorPompas& mundo, int direccion, int maniobra) const;
    bool proteger(const Jugador& yo, const GestorPompas& mundo, Intencion& in);
    Intencion planear(const Jugador& yo, const GestorPompas& mundo);
    const Enemigo* cazador(const Jugador& yo, const GestorPompas& mundo) const;
    Meta metaHuida(const Jugador& yo, const Enemigo& c, int tramo) const;
    bool huir(const Jugador& yo, const GestorPompas& mundo, int tramo, Intencion& in);
    bool soplarSiHay(const Jugador& yo, const GestorPompas& mundo, Intencion& in);
    void ir(const Jugador& yo, const GestorPompas& mundo, int tramo, Intencion& in);
    void volarManiobra(Intencion& in);
    void despegar(int arista, int tramo);
    int saltoQueAlcanza(const Pompa& p, int tramo, float x) const;
    bool alcanza(const Salto& s, const Pompa& p, float holgura) const;
    Meta metaEnemigo(const Jugador& yo, const Enemigo& e) const;
    Meta metaPompa(const Jugador& yo, const Pompa& p, TipoMeta tipo) const;
    void saltarA(Intencion& in);
    int costeDesde(int tramo, const Meta& m, float x) const;
};
