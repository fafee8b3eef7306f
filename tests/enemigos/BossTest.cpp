// The boss: its glide in, the diagonal bounce, the fans of bottles, the phases
// lightning drives it through, the fall that ends the level, and a long fight.
#include "enemigos/Boss.h"

#include <algorithm>
#include <string>

#include "comun/Recursos.h"
#include "enemigos/BossMundo.h"

namespace {

constexpr int SIN_PRISA = 180000000;

class BossEscena : public BossMundo {
protected:
    void SetUp() override { mundo->prepararNivel(1, SIN_PRISA); }

    // What a lightning bolt does to the boss it reaches.
    static void golpear(Boss& b) {
        b.golpeado = true;
        b.vida -= 3;
    }
    // Hits, one frame each, until the boss's hit points run out.
    void agotarVida(Boss& b) {
        for (int k = 0; k < 34; ++k) {
            golpear(b);
            paso();
        }
    }
    // Through the trapped phase to the angry one.
    void enfadar(Boss& b) {
        agotarVida(b);
        ASSERT_TRUE(b.atrapadoJefe);
        paso(601);
        ASSERT_TRUE(b.enfadado);
    }
    void derrotar(Boss& b) {
        enfadar(b);
        agotarVida(b);
        ASSERT_TRUE(b.derrotado);
    }
};

}  // namespace

TEST_F(BossEscena, EntraDesdeArribaEnMedioConSuPrimerAbanicoYSinChocarMientrasSeDesliza) {
    auto b = jefe();
    EXPECT_EQ(b->tipo, TIPO_JEFE);
    EXPECT_EQ(b->vida, 100);
    EXPECT_FALSE(b->atrapable());
    b->haciaArriba = 1;
    paso();
    // The first update sizes it to the window and throws the first fan at once.
    EXPECT_FLOAT_EQ(b->destino.width, 128);
    EXPECT_FLOAT_EQ(b->destino.height, 128);
    EXPECT_FLOAT_EQ(b->pivote.x, 64);
    EXPECT_FLOAT_EQ(b->pivote.y, 64);
    EXPECT_EQ(contar(TIPO_BOTELLA), 5);
    EXPECT_EQ(mundo->enemigos.front(), b);
    // It glides from (400, 50) to where it was built, scaled from 799 × 449.
    const float x = 400 * (800.0f / 799);
    const float y = 100 * (450.0f / 449);
    EXPECT_NEAR(b->destino.x, 400 + (x - 400) / 180, 1e-3);
    EXPECT_NEAR(b->destino.y, 50 + (y - 50) / 180, 1e-3);
    // The ceiling would turn it down, but not while it glides.
    paso(178);
    EXPECT_GT(b->entrada, 0);
    EXPECT_EQ(b->haciaArriba, 1);
    paso();
    EXPECT_EQ(b->entrada, 0);
    EXPECT_NEAR(b->destino.x, x, 1e-3);
    EXPECT_NEAR(b->destino.y, y, 1e-3);
    EXPECT_EQ(b->haciaArriba, 0) << "the ceiling turns it down as soon as the glide is over";
    EXPECT_EQ(b->rectAnterior.width, 0) << "the boss never records its previous rectangle";
}

TEST_F(BossEscena, RebotaEnDiagonalConPasosQueCrecenConLaVentanaYConElEnfado) {
    struct Caso {
        int ancho, alto;
        bool enfadado;
        float paso;
    };
    const Caso casos[] = {
        {800, 450, false, 2},   {800, 450, true, 2.6f},  {1280, 720, false, 2},
        {1280, 720, true, 2.6f}, {1600, 900, false, 4}, {1600, 900, true, 4.6f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + (c.enfadado ? " angry" : ""));
        SetWindowSize(c.ancho, c.alto);
        ventana::frameVacio();
        ASSERT_EQ(GetScreenWidth(), c.ancho);
        mundo->enemigos.clear();
        auto b = jefeEn(c.ancho / 2.0f, c.alto / 2.0f);
        EXPECT_FLOAT_EQ(b->destino.width, 4 * c.ancho / 25.0f);
        EXPECT_FLOAT_EQ(b->destino.height, 4 * c.alto / 14.0625f);
        b->enfadado = c.enfadado;
        for (int derecha : {0, 1}) {
            for (int arriba : {0, 1}) {
                b->haciaDerecha = derecha;
                b->haciaArriba = arriba;
                const float x = b->destino.x;
                const float y = b->destino.y;
                paso();
                EXPECT_NEAR(b->destino.x - x, derecha ? c.paso : -c.paso, 1e-3);
                EXPECT_NEAR(b->destino.y - y, arriba ? -c.paso : c.paso, 1e-3);
                EXPECT_EQ(b->origen.width, derecha ? -128 : 128) << "the images face left";
                EXPECT_EQ(b->animacion, c.enfadado ? Boss::ENFADO : arriba ? Boss::SUBIR : Boss::BAJAR);
            }
        }
    }
}

TEST_F(BossEscena, RebotaEntreLasParedesElTechoYElSueloSinSalirse) {
    auto b = jefeEn(400, 250);
    const float W = 800;
    float izquierda = 1e9f, derecha = -1e9f, arriba = 1e9f, abajo = -1e9f;
    bool rumbos[2][2] = {};
    for (int f = 0; f < 3000; ++f) {
        paso();
        quitarBotellas();
        izquierda = std::min(izquierda, b->destino.x - 64);
        derecha = std::max(derecha, b->destino.x + 64);
        arriba = std::min(arriba, b->destino.y - 64);
        abajo = std::max(abajo, b->destino.y + 64);
        rumbos[b->haciaDerecha][b->haciaArriba] = true;
    }
    EXPECT_GE(izquierda, W / 16);
    EXPECT_LE(derecha, W - W / 16);
    EXPECT_NEAR(izquierda, W / 16, 2.1);
    EXPECT_NEAR(derecha, W - W / 16, 2.1);
    // The ceiling's lower edge turns it down, the floor's upper edge up.
    EXPECT_NEAR(arriba, techo().abajo, 2.1);
    EXPECT_NEAR(abajo, suelo().arriba, 2.1);
    for (auto& fila : rumbos)
        for (bool visto : fila) EXPECT_TRUE(visto);
}

TEST_F(BossEscena, LanzaCadaDiezSegundosUnAbanicoDeCincoBotellasHaciaDondeVa) {
    struct Botella {
        float pasoY, pasoX;
    };
    const Botella abanico[] = {{0, 4}, {0.5f, 3.5f}, {1, 3}, {2, 2}, {3, 0}};
    for (int derecha : {0, 1}) {
        SCOPED_TRACE(derecha ? "heading right" : "heading left");
        mundo->enemigos.clear();
        auto b = jefeEn(300, 200);
        b->haciaDerecha = derecha;
        pasarTiempo(9900);
        paso();
        EXPECT_EQ(contar(TIPO_BOTELLA), 0) << "not yet ten seconds";
        pasarTiempo(100);
        const float x = b->destino.x;
        const float y = b->destino.y;
        paso();
        ASSERT_EQ(mundo->enemigos.size(), 6u);
        // Thrown from the boss's centre at an ordinary enemy's size, bottle 1
        // first, and stepped in the frame they were thrown.
        const float lado = derecha ? 1.0f : -1.0f;
        for (int n = 0; n < 5; ++n) {
            const Enemigo& e = *mundo->enemigos[1 + n];
            EXPECT_EQ(e.tipo, TIPO_BOTELLA);
            EXPECT_FALSE(e.atrapable());
            EXPECT_FLOAT_EQ(e.destino.width, 32);
            EXPECT_FLOAT_EQ(e.destino.height, 32);
            EXPECT_NEAR(e.destino.x, x + lado * abanico[n].pasoX, 1e-3) << "bottle " << n + 1;
            EXPECT_NEAR(e.destino.y, y + abanico[n].pasoY, 1e-3) << "bottle " << n + 1;
            EXPECT_EQ(e.origen.width, derecha ? -16 : 16);
        }
        const std::shared_ptr<Enemigo> quinta = mundo->enemigos[5];
        paso(60);
        EXPECT_NEAR(quinta->destino.x, x, 1e-3) << "bottle 5 falls straight down";
        EXPECT_NEAR(quinta->destino.y, y + 61 * 3, 1e-3);
        paso(400);
        EXPECT_EQ(contar(TIPO_BOTELLA), 0) << "all five met a wall or the floor";
    }
}

TEST_F(BossEscena, ElRayoLoHiereYAlAgotarseLaVidaQuedaAtrapadoDiezSegundos) {
    auto b = jefeEn(200, 380);
    for (int k = 1; k <= 33; ++k) {
        golpear(*b);
        paso();
        ASSERT_EQ(b->animacion, Boss::GOLPE) << "hit " << k << " flashes the dead image";
        ASSERT_FALSE(b->golpeado);
        paso();
        ASSERT_NE(b->animacion, Boss::GOLPE) << "for one frame only";
    }
    EXPECT_EQ(b->vida, 1);
    EXPECT_FALSE(b->atrapadoJefe);
    golpear(*b);
    paso();
    // The 34th hit: trapped, harmless, hit points restored.
    EXPECT_TRUE(b->sinVida);
    EXPECT_TRUE(b->atrapadoJefe);
    EXPECT_TRUE(b->muriendo);
    EXPECT_FALSE(b->derrotado);
    EXPECT_EQ(b->vida, 100);
    EXPECT_EQ(b->animacion, Boss::ATRAPADO);
    // It drifts to the middle band and throws nothing, though its last fan is
    // more than ten seconds old by the end.
    paso(600);
    EXPECT_TRUE(b->atrapadoJefe);
    EXPECT_EQ(contar(TIPO_BOTELLA), 0);
    EXPECT_NEAR(b->destino.x, 400, 0.01f * 800 + 2);
    EXPECT_GE(b->destino.y, 0.2f * 800 - 2);
    EXPECT_LE(b->destino.y, 0.24f * 800 + 2);
    // On the first frame more than ten seconds on it escapes angry, with a
    // fan at once.
    paso();
    EXPECT_FALSE(b->atrapadoJefe);
    EXPECT_FALSE(b->muriendo);
    EXPECT_TRUE(b->enfadado);
    EXPECT_EQ(b->vida, 100);
    EXPECT_EQ(b->animacion, Boss::ENFADO);
    EXPECT_EQ(contar(TIPO_BOTELLA), 5);
}

TEST_F(BossEscena, EnfadadoNoParpadeaYAlAgotarseOtraVezQuedaDerrotadoEnMedio) {
    auto b = jefeEn(600, 150);
    enfadar(*b);
    for (int k = 1; k <= 33; ++k) {
        golpear(*b);
        paso();
        ASSERT_EQ(b->animacion, Boss::ENFADO) << "no flash after the trap";
    }
    EXPECT_FALSE(b->derrotado);
    golpear(*b);
    paso();
    EXPECT_TRUE(b->derrotado);
    EXPECT_FALSE(b->muriendo) << "a player's touch is what finishes it";
    EXPECT_EQ(b->animacion, Boss::ATRAPADO);
    // Defeated: more hits change nothing, no fans come, it waits in the middle.
    quitarBotellas();
    for (int k = 0; k < 5; ++k) golpear(*b);
    paso(1200);
    EXPECT_TRUE(b->derrotado);
    EXPECT_EQ(b->animacion, Boss::ATRAPADO);
    EXPECT_EQ(contar(TIPO_BOTELLA), 0);
    EXPECT_NEAR(b->destino.x, 400, 0.01f * 800 + 2.6f);
    EXPECT_GE(b->destino.y, 0.2f * 800 - 2.6f);
    EXPECT_LE(b->destino.y, 0.24f * 800 + 2.6f);
}

TEST_F(BossEscena, TocadoDerrotadoCaeFueraDeLaVentanaYElMundoLoCuentaComoVencido) {
    auto b = jefeEn(300, 300);
    derrotar(*b);
    paso(300);
    quitarBotellas();
    // What the player who touches the defeated boss does to it (it also scores
    // Boss::PUNTOS_DERROTA for that player).
    b->tocado = true;
    b->muriendo = true;
    const float x = b->destino.x;
    float y = b->destino.y;
    int fotogramas = 0;
    while (!b->quitar && fotogramas < 1000) {
        paso();
        ++fotogramas;
        ASSERT_EQ(b->animacion, Boss::GOLPE);
        ASSERT_FLOAT_EQ(b->destino.x, x);
        ASSERT_NEAR(b->destino.y - y, 2, 1e-3) << "straight down";
        y = b->destino.y;
    }
    ASSERT_TRUE(b->quitar);
    EXPECT_GT(b->destino.y, 1.1f * 128 + 450);
    EXPECT_LE(b->destino.y, 1.1f * 128 + 450 + 2);
    EXPECT_EQ(contar(TIPO_BOTELLA), 0);
    EXPECT_EQ(mundo->enemigosRestantes, 1);
    paso();
    EXPECT_TRUE(mundo->enemigos.empty());
    EXPECT_EQ(mundo->enemigosRestantes, 0) << "the level's one enemy is defeated";
}

TEST_F(BossEscena, VeinteMinutosDeCombateNoAcumulanBotellasNiMemoria) {
    // Twenty minutes of boss level on the shipped map: glide, normal phase,
    // trapped, then angry for good, with a bolt every few seconds. Bottles
    // that slip through the floor must not pile up in the list.
    auto b = jefe();
    paso();
    const int recursos = Recursos::cantidadCargada();
    std::size_t mayor = 0;
    int abanicos = 1;
    for (int f = 1; f < 72000; ++f) {
        const std::size_t antes = mundo->enemigos.size();
        if (f % 300 == 0 && !b->sinVida) golpear(*b);
        if (f % 900 == 0 && b->enfadado && b->vida > 10) golpear(*b);
        paso();
        abanicos += mundo->enemigos.size() >= antes + 5;
        mayor = std::max(mayor, mundo->enemigos.size());
        ASSERT_FALSE(b->derrotado);
    }
    EXPECT_TRUE(b->enfadado);
    EXPECT_GE(abanicos, 110) << "a fan every ten seconds, but for the trapped phase";
    EXPECT_LE(mayor, 6u) << "the boss and one fan in flight";
    EXPECT_EQ(Recursos::cantidadCargada(), recursos) << "every bottle shares the cached picture";
}

TEST_F(BossEscena, SeDibujaConSusBotellasDondeEstan) {
    auto b = jefeEn(300, 200);
    b->haciaDerecha = 1;
    b->lanzarBotellas();
    paso(30);
    dibujar();
    Image pantalla = LoadImageFromScreen();
    // Something of each sprite shows around its centre.
    auto pintado = [&pantalla](const Rectangle& r) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const Color c = GetImageColor(pantalla, static_cast<int>(r.x) + dx, static_cast<int>(r.y) + dy);
                if (c.r + c.g + c.b > 60) return true;
            }
        return false;
    };
    EXPECT_TRUE(pintado(b->destino));
    for (std::size_t i = 1; i < mundo->enemigos.size(); ++i)
        EXPECT_TRUE(pintado(mundo->enemigos[i]->destino)) << "bottle " << i;
    // Nothing is drawn where no sprite is.
    EXPECT_FALSE(pintado({700, 80, 0, 0}));
    UnloadImage(pantalla);
    dibujar(true);
    ventana::guardarCaptura("jefe_y_botellas");
}
