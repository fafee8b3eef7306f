#include "pompas/TablaRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "config/AjustesCarpeta.h"
#include "pompas/Marcador.h"

namespace {

class TablaRecordsTest : public testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta() const { return carpeta.ruta("config.ini"); }

    static std::vector<unsigned int> puntos(const TablaRecords& t) {
        std::vector<unsigned int> p;
        for (const EntradaRecord& e : t.entradas) p.push_back(e.puntos);
        return p;
    }
};

// Best first; an equal score goes below the ones already there; a score
// below the tenth does not enter.
TEST_F(TablaRecordsTest, OrdenEmpatesYUltimoPuesto) {
    TablaRecords t(ruta());
    ASSERT_EQ(t.entradas.size(), 10u);
    EXPECT_EQ(t.entradas.front().puntos, 30000u) << "a fresh table is headed by the starting high score";
    EXPECT_EQ(t.anotar("ABC", 15000), 3) << "tied with the third: below it";
    EXPECT_EQ(t.entradas[2].iniciales, "ROS");
    EXPECT_EQ(t.entradas[3].iniciales, "ABC");
    EXPECT_EQ(t.anotar("XYZ", 99999), 0);
    EXPECT_EQ(t.anotar("LOW", 2000), -1) << "equal to the tenth is not enough";
    EXPECT_EQ(t.anotar("low", 50000), -1) << "initials are three capitals";
    EXPECT_EQ(t.entradas.size(), 10u);
    EXPECT_EQ(puntos(t), (std::vector<unsigned int>{99999, 30000, 20000, 15000, 15000, 10000, 8000, 6000, 5000, 4000}));
}

// Written beside everything else of the file, read back the same; the high
// score beside it is never lowered.
TEST_F(TablaRecordsTest, SeGuardaYSeLeeJuntoAlRestoDelArchivo) {
    carpeta.escribir("config.ini", "; mine\n[p1]\nleft=65\n[score]\nhigh_score=120000\n");
    TablaRecords t(ruta());
    t.incluirRecord(120000);
    EXPECT_EQ(t.entradas.front().puntos, 120000u) << "an older file's high score heads the table";
    t.anotar("JOE", 45000);
    ASSERT_TRUE(t.guardar(50000));
    const std::string texto = carpeta.leer("config.ini");
    for (const char* linea : {"; mine", "left=65", "high_score=120000", "[high_scores]", "1=SPU 120000",
                              "2=JOE 45000", "3=SPU 30000", "10=BOS 4000"})
        EXPECT_NE(texto.find(linea), std::string::npos) << linea << "\n" << texto;
    TablaRecords otra(ruta());
    EXPECT_EQ(puntos(otra), puntos(t));
    EXPECT_EQ(otra.entradas[1].iniciales, "JOE");
}

// Bad lines are skipped, the good ones kept in order of score, and the places
// left get the starting table's entries.
TEST_F(TablaRecordsTest, LineasMalasSeSaltan) {
    carpeta.escribir("config.ini",
                     "[high_scores]\n"
                     "1=AB 50000\n"          // two letters
                     "2=abc 40000\n"         // not capitals
                     "3=ABC -5\n"            // negative
                     "4=ABC 99999999999\n"   // beyond 32 bits
                     "5=ABC\n"               // no score
                     "6=DEF 70000\n"
                     "6=GHI 80000\n"         // the same place again (same key: the last value)
                     "11=JKL 90000\n"        // an eleventh place
                     "0=JKL 90000\n"
                     "x=JKL 90000\n"
                     "7=MNO 35000\n"
                     "8=P Q 1\n");
    testing::internal::CaptureStderr();
    TablaRecords t(ruta());
    const std::string errores = testing::internal::GetCapturedStderr();
    ASSERT_EQ(t.entradas.size(), 10u);
    EXPECT_EQ(t.entradas[0].iniciales, "GHI");
    EXPECT_EQ(t.entradas[1].iniciales, "MNO");
    EXPECT_EQ(puntos(t), (std::vector<unsigned int>{80000, 35000, 15000, 10000, 8000, 6000, 5000, 4000, 3000, 2000}));
    EXPECT_NE(errores.find("1=AB 50000"), std::string::npos) << errores;
    EXPECT_NE(errores.find("11=JKL 90000"), std::string::npos) << errores;
}

// Two copies of the game, each started with the table as it then stood,
// end games and store them at the same moment: no entry of either is lost
// and the high score is never lowered, round after round.
TEST_F(TablaRecordsTest, DosCopiasGuardandoALaVezNoPierdenNada) {
    constexpr int RONDAS = 12;
    constexpr int PARTIDAS = 5;  // per copy: both copies' entries fill the table
    for (int ronda = 0; ronda < RONDAS; ++ronda) {
        SCOPED_TRACE("round " + std::to_string(ronda));
        carpeta.escribir("config.ini", "[p1]\nleft=65\n[score]\nhigh_score=6000\n");
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        pid_t hijos[2];
        for (int copia = 0; copia < 2; ++copia) {
            hijos[copia] = fork();
            ASSERT_GE(hijos[copia], 0);
            if (hijos[copia] != 0) continue;
            close(tubo[1]);
            TablaRecords tabla(ruta());
            Marcador marcador(20, ruta());
            char salida = 0;
            // Both start together once the parent closes the pipe.
            if (read(tubo[0], &salida, 1) != 0) _exit(3);
            bool bien = true;
            for (int partida = 0; partida < PARTIDAS; ++partida) {
                const unsigned int puntos = 50000 + static_cast<unsigned>(100 * partida + copia);
                const std::string iniciales = std::string(1, static_cast<char>('A' + copia)) +
                                              static_cast<char>('A' + partida) + "Z";
                // As a game ends: the table with the high score, then the high score.
                marcador.record = std::max(marcador.record, puntos);
                if (tabla.anotar(iniciales, puntos) < 0) _exit(4);
                bien = tabla.guardar(marcador.record) && bien;
                bien = marcador.guardarRecord() && bien;
            }
            _exit(bien ? 0 : 1);
        }
        close(tubo[0]);
        close(tubo[1]);
        for (pid_t hijo : hijos) {
            int estado = 0;
            ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "status " << estado;
        }
        const TablaRecords tabla(ruta());
        std::vector<std::string> vistas;
        for (const EntradaRecord& e : tabla.entradas) vistas.push_back(e.iniciales + " " + std::to_string(e.puntos));
        std::vector<std::string> esperadas;
        for (int partida = PARTIDAS - 1; partida >= 0; --partida)
            for (int copia = 1; copia >= 0; --copia)
                esperadas.push_back(std::string(1, static_cast<char>('A' + copia)) +
                                    static_cast<char>('A' + partida) + "Z " +
                                    std::to_string(50000 + 100 * partida + copia));
        ASSERT_EQ(vistas, esperadas) << carpeta.leer("config.ini");
        EXPECT_EQ(Marcador(20, ruta()).record, 50401u);
        EXPECT_NE(carpeta.leer("config.ini").find("left=65"), std::string::npos);
    }
}

// A hand-edited or older file whose table's best passes its high score:
// the higher one is the high score shown, and a save stores it.
TEST_F(TablaRecordsTest, ElRecordMostradoEsElMayorDeLosDos) {
    struct Caso {
        const char* archivo;
        unsigned int mostrado;
    };
    const Caso casos[] = {
        {"[score]\nhigh_score=100\n[high_scores]\n1=ABC 90000\n", 90000},
        {"[score]\nhigh_score=95000\n[high_scores]\n1=ABC 90000\n", 95000},
        {"[score]\nhigh_score=100\n", 30000},  // the starting table
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.archivo);
        carpeta.escribir("config.ini", caso.archivo);
        const Marcador marcador(20, ruta());
        TablaRecords tabla(ruta());
        tabla.incluirRecord(marcador.record);
        EXPECT_EQ(tabla.recordMostrado(marcador.record), caso.mostrado);
        EXPECT_EQ(tabla.entradas.front().puntos, caso.mostrado);
        ASSERT_TRUE(tabla.guardar(marcador.record));
        EXPECT_EQ(Marcador(20, ruta()).record, caso.mostrado);
    }
}

// A game played slower keeps its speed beside its score, in the file and in
// the table; a line without one is a game at full speed, and a speed the
// options do not offer is a bad line.
TEST_F(TablaRecordsTest, LaVelocidadDeUnaPartidaLentaSeGuardaConSuPuesto) {
    carpeta.escribir("config.ini",
                     "[high_scores]\n1=OLD 90000\n2=SLO 80000 @50\n3=BAD 70000 @80\n4=BAD 60000 @100\n"
                     "5=BAD 50000 @\n");
    testing::internal::CaptureStderr();
    TablaRecords t(ruta());
    const std::string errores = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t.entradas[0].velocidad, 100);
    EXPECT_EQ(t.entradas[1].velocidad, 50);
    EXPECT_EQ(t.entradas[2].puntos, 15000u) << "the three bad lines are skipped";
    for (const char* mala : {"@80", "@100", "50000 @"}) EXPECT_NE(errores.find(mala), std::string::npos) << mala;

    EXPECT_EQ(t.anotar("MID", 85000, 75), 1);
    EXPECT_EQ(t.anotar("ODD", 20000, 60), 3);
    EXPECT_EQ(t.entradas[3].velocidad, 100) << "a speed the options never offer counts as full speed";
    ASSERT_TRUE(t.guardar(90000));
    const std::string texto = carpeta.leer("config.ini");
    for (const char* linea : {"1=OLD 90000\r", "2=MID 85000 @75\r", "3=SLO 80000 @50\r", "4=ODD 20000\r"})
        EXPECT_NE(texto.find(linea), std::string::npos) << linea << "\n" << texto;
    TablaRecords otra(ruta());
    for (std::size_t i = 0; i < otra.entradas.size(); ++i) EXPECT_EQ(otra.entradas[i].velocidad, t.entradas[i].velocidad);
}

}  // namespace
