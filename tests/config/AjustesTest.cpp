/*
 * Tests the settings code against real files in a fresh temporary folder. leerAjustes takes each
 * key from config.ini, then from the factory file, then from the built-in value, key by key, and
 * sets raylib's master volume as it reads. guardarAjustes writes or merges config.ini so that
 * reading it back gives the same values. Expected values are built with registro, and the fixture
 * puts the master volume back after every test.
 */
#include "config/Ajustes.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "config/AjustesCarpeta.h"
#include "config/ArchivoIni.h"
#include "config/Textos.h"
#include "raylib.h"

namespace {

// The pad buttons of the factory: A jumps, B blows, Start, Back.
constexpr int BOTONES_FABRICA[NUM_BOTONES] = {7, 6, 15, 13, 7, 6, 15, 13};

// The eleven keys follow the file's order: P1 left, right, jump, spit, then P2 the same, then
// coin, play1, play2. Fields it takes no argument for keep whatever a default-built Ajustes holds.
Ajustes registro(const int (&teclas)[NUM_TECLAS], int screenMode, int resolution, int iaMode, int altSkins,
                 int map2d, int muteMusic, int altMusic, int volumen, int muteEffects, int gameMode,
                 const int (&botones)[NUM_BOTONES] = BOTONES_FABRICA) {
    Ajustes a;
    for (int i = 0; i < NUM_TECLAS; ++i) a.teclas[i] = teclas[i];
    for (int i = 0; i < NUM_BOTONES; ++i) a.botones[i] = botones[i];
    a.screenMode = screenMode;
    a.resolution = resolution;
    a.iaMode = iaMode;
    a.altSkins = altSkins;
    a.map2d = map2d;
    a.muteMusic = muteMusic;
    a.altMusic = altMusic;
    a.volumen = volumen;
    a.muteEffects = muteEffects;
    a.gameMode = gameMode;
    return a;
}

// What FABRICA_DE_PRUEBA holds.
Ajustes fabricaDePrueba() {
    // FABRICA_DE_PRUEBA has no [gamepad] section, so the buttons here are the built-in ones from
    // the default argument.
    return registro({81, 262, 265, 32, 65, 68, 87, 83, 53, 49, 50}, 0, 2, 1, 0, 1, 0, 0, 8, 1, 0);
}

// A complete settings file whose every value differs from both factories.
const char* const AJUSTES_COMPLETOS =
    "[P1]\nleft=74\nright=76\njump=73\nspit=75\n"
    "[P2]\nleft=263\nright=262\njump=265\nspit=264\n"
    "[global]\ncoin=290\nplay1=291\nplay2=292\nIA_mode=0\nalt_skins=1\nmap_2d=0\nGame_mode=1\n"
    "[screen]\nscreen_mode=2\nresolution=4\n"
    "[sound]\nmute_music=1\nalt_music=0\nvolumen=3\nmute_effects=0\n"
    "[gamepad]\np1_jump=8\np1_spit=5\np1_start=16\np1_coin=14\np2_jump=1\np2_spit=2\np2_start=3\np2_coin=17\n";

Ajustes ajustesCompletos() {
    // Its alt_music=0 with alt_skins=1 stays 0: only alt_music=1 is raised by the alternative
    // skins.
    return registro({74, 76, 73, 75, 263, 262, 265, 264, 290, 291, 292}, 2, 4, 0, 1, 0, 1, 0, 3, 0, 1,
                    {8, 5, 16, 14, 1, 2, 3, 17});
}

// Each test gets its own folder. The volume is saved and restored because every read of the
// settings changes the master volume.
class AjustesTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    float volumenPrevio = 1.0f;

    void SetUp() override {
        // If mkdtemp failed, camino is empty and ruta() would name bare file names in the working
        // folder, where the game's real config.ini lives.
        ASSERT_FALSE(carpeta.camino.empty());
        volumenPrevio = GetMasterVolume();
    }
    void TearDown() override { SetMasterVolume(volumenPrevio); }

    Ajustes leer(const std::string& config) {
        // An empty text writes nothing, so the read sees whatever config.ini the test already left
        // there, or none at all.
        if (!config.empty()) carpeta.escribir("config.ini", config);
        Ajustes a;
        // The factory file sits beside config.ini and exists only when the test writes it;
        // otherwise every key falls to its built-in value.
        leerAjustes(a, carpeta.ruta("config.ini"), carpeta.ruta("config_default.ini"));
        return a;
    }
};

// ---------------------------------------------------------------- reading

TEST_F(AjustesTest, SinNingunArchivoArrancaConLosValoresDeFabricaJugables) {
    const Ajustes a = leer("");
    // The built-in volumen 5 is why the master volume is expected at 0.5.
    const Ajustes esperado =
        registro({263, 262, 265, 32, 65, 68, 87, 83, 53, 49, 50}, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
    EXPECT_EQ(a, esperado);
    EXPECT_EQ(a, ajustesDeFabrica());
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.5f); }
}

// The shipped factory file and the built-in values are the same settings.
TEST_F(AjustesTest, ElArchivoDeFabricaDelJuegoCoincideConLosValoresIncorporados) {
    const std::filesystem::path fabrica = std::filesystem::current_path() / RUTA_AJUSTES_FABRICA;
    if (!std::filesystem::exists(fabrica)) GTEST_SKIP() << "no " << fabrica;
    Ajustes a;
    // The shipped file is read as config.ini with no factory file behind it. A key missing from it
    // would still fall to the same built-in value, so the key count below is what catches a
    // missing or extra key.
    leerAjustes(a, fabrica.string(), carpeta.ruta("no_existe.ini"));
    EXPECT_EQ(a, ajustesDeFabrica());
    DocumentoIni documento;
    ASSERT_TRUE(ArchivoIni(fabrica.string()).leer(documento));
    std::size_t claves = 0;
    for (const auto& seccion : documento) claves += seccion.second.tamano();
    EXPECT_EQ(claves, 30u) << "every settings key, and only those";
}

TEST_F(AjustesTest, SinConfigIniArrancaConElArchivoDeFabrica) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    EXPECT_EQ(leer(""), fabricaDePrueba());
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.8f); }
}

TEST_F(AjustesTest, LeeCadaClaveSinDistinguirMayusculas) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    EXPECT_EQ(leer(AJUSTES_COMPLETOS), ajustesCompletos());

    // The same file with other spellings of the names, spaces and CRLF.
    const std::string otraForma =
        "\xEF\xBB\xBF[ p1 ]\r\nLEFT = 74\r\nRight=76\r\njump=73\r\nspit=75\r\n"
        "[p2]\r\nleft=263\r\nright=262\r\njump=265\r\nspit=264\r\n"
        "[GLOBAL]\r\nCoin=290\r\nplay1=291\r\nplay2=292\r\nia_mode=0\r\nALT_SKINS=1\r\nmap_2d=0\r\n"
        "game_mode=1\r\n[Screen]\r\nscreen_mode=2\r\nresolution=4\r\n"
        "[SOUND]\r\nmute_music=1\r\nalt_music=0\r\nvolumen=3\r\nmute_effects=0\r\n"
        "[GamePad]\r\nP1_JUMP=8\r\np1_spit = 5\r\np1_start=16\r\np1_coin=14\r\np2_jump=1\r\np2_spit=2\r\n"
        "p2_start=3\r\np2_coin=17\r\n";
    EXPECT_EQ(leer(otraForma), ajustesCompletos());
    if (IsAudioDeviceReady()) { EXPECT_FLOAT_EQ(GetMasterVolume(), 0.3f); }
}

TEST_F(AjustesTest, MusicaAlternativaConAspectoAlternativoEsLaTercera) {
    struct Caso {
        const char* altMusic;
        const char* altSkins;
        int esperado;
    };
    // alt_music=1 becomes 2 only with alt_skins=1; 0 and 2 are kept as written, whatever the
    // skins.
    const Caso casos[] = {{"1", "1", 2}, {"1", "0", 1}, {"2", "0", 2}, {"2", "1", 2}, {"0", "1", 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("alt_music=") + caso.altMusic + " alt_skins=" + caso.altSkins);
        const Ajustes a = leer(std::string("[global]\nalt_skins=") + caso.altSkins +
                               "\n[sound]\nalt_music=" + caso.altMusic + "\n");
        EXPECT_EQ(a.altMusic, caso.esperado);
    }
}

TEST_F(AjustesTest, ElVolumenGeneralSigueAlArchivo) {
    if (!IsAudioDeviceReady()) GTEST_SKIP() << "no sound device";
    const struct {
        const char* volumen;
        float esperado;
    } casos[] = {{"7", 0.7f}, {"0", 0.0f}, {"10", 1.0f}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.volumen);
        // The returned settings are ignored: only the volume set during the read is checked, at
        // volumen / 10.
        leer(std::string("[sound]\nvolumen=") + caso.volumen + "\n");
        EXPECT_FLOAT_EQ(GetMasterVolume(), caso.esperado);
    }
}

// ---------------------------------------------------------------- bad input

// One key of a complete file spoilt: that key takes the factory file's value,
// every other key keeps the file's.
TEST_F(AjustesTest, ClaveInvalidaTomaElValorDeFabricaYLasDemasSeConservan) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    struct Caso {
        const char* cambio;  // the line as spoilt ("" removes it)
        const char* original;
        void (*esperado)(Ajustes&);
    };
    // Fallbacks come from FABRICA_DE_PRUEBA, for example resolution 2 and volumen 8. alt_music=3
    // changes nothing in the expected settings because the file's value and the factory's are both
    // 0. Numbers too large for an int are refused rather than wrapped.
    const Caso casos[] = {
        {"resolution=99", "resolution=4", [](Ajustes& a) { a.resolution = 2; }},
        {"resolution=-1", "resolution=4", [](Ajustes& a) { a.resolution = 2; }},
        {"", "resolution=4", [](Ajustes& a) { a.resolution = 2; }},
        {"resolution=", "resolution=4", [](Ajustes& a) { a.resolution = 2; }},
        {"resolution=abc", "resolution=4", [](Ajustes& a) { a.resolution = 2; }},
        {"resolution=99999999999", "resolution=4", [](Ajustes& a) { a.resolution = 2; }},
        {"screen_mode=-1", "screen_mode=2", [](Ajustes& a) { a.screenMode = 0; }},
        {"screen_mode=3", "screen_mode=2", [](Ajustes& a) { a.screenMode = 0; }},
        {"volumen=500", "volumen=3", [](Ajustes& a) { a.volumen = 8; }},
        {"volumen=-1", "volumen=3", [](Ajustes& a) { a.volumen = 8; }},
        {"IA_mode=2", "IA_mode=0", [](Ajustes& a) { a.iaMode = 1; }},
        {"map_2d=x1", "map_2d=0", [](Ajustes& a) { a.map2d = 1; }},
        {"alt_music=3", "alt_music=0", [](Ajustes&) {}},
        {"mute_effects=7", "mute_effects=0", [](Ajustes& a) { a.muteEffects = 1; }},
        {"", "Game_mode=1", [](Ajustes& a) { a.gameMode = 0; }},
        // Pad buttons run from 1 to 17; the test factory file has none, so
        // the built-in button stands in.
        {"p1_jump=0", "p1_jump=8", [](Ajustes& a) { a.botones[BOTON_SALTAR_J1] = 7; }},
        {"p2_coin=18", "p2_coin=17", [](Ajustes& a) { a.botones[BOTON_MONEDA_J2] = 13; }},
        {"left=512", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 81; }},
        {"left=-1", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 81; }},
        {"left=4294967295", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 81; }},
        {"left=", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 81; }},
        // P and ESC always pause: a control given one (an older file) never
        // acted, so it reads as the factory key.
        {"left=80", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 81; }},
        {"spit=256", "spit=264", [](Ajustes& a) { a.teclas[TECLA_ESCUPIR_J2] = 83; }},
        {"coin=80", "coin=290", [](Ajustes& a) { a.teclas[TECLA_MONEDA] = 53; }},
        // Inside raylib's key range: kept, even where raylib has no such key.
        {"left=58", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 58; }},
        {"left=511", "left=74", [](Ajustes& a) { a.teclas[TECLA_IZQUIERDA_J1] = 511; }},
        // Numbers end at the first non-digit.
        {"resolution=3 ; big", "resolution=4", [](Ajustes& a) { a.resolution = 3; }},
        {"volumen= +9", "volumen=3", [](Ajustes& a) { a.volumen = 9; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("'") + caso.original + "' -> '" + caso.cambio + "'");
        std::string texto = AJUSTES_COMPLETOS;
        // The line break in the search makes it match a whole line's text. The replacement then
        // covers only the key text, so an empty change leaves a blank line behind instead of
        // joining two lines.
        const std::size_t donde = texto.find(std::string(caso.original) + "\n");
        ASSERT_NE(donde, std::string::npos);
        texto.replace(donde, std::string(caso.original).size(), caso.cambio);
        Ajustes esperado = ajustesCompletos();
        caso.esperado(esperado);
        EXPECT_EQ(leer(texto), esperado);
    }
}

TEST_F(AjustesTest, SeccionQueFaltaTomaTodasSusClavesDeFabrica) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    std::string texto = AJUSTES_COMPLETOS;
    // Erasing from [sound] to the end removes [gamepad] as well, since it comes last in
    // AJUSTES_COMPLETOS.
    texto.erase(texto.find("[sound]"));
    Ajustes esperado = ajustesCompletos();
    esperado.muteMusic = 0;
    esperado.altMusic = 0;
    esperado.volumen = 8;
    esperado.muteEffects = 1;
    // The pad section after it goes too, as in a file from before the pads.
    std::copy(std::begin(BOTONES_FABRICA), std::end(BOTONES_FABRICA), esperado.botones);
    EXPECT_EQ(leer(texto), esperado);

    // A key under another section is not that key.
    EXPECT_EQ(leer("[sound]\nresolution=4\n").resolution, 2);
}

TEST_F(AjustesTest, SiElArchivoDeFabricaTampocoSirveQuedaElValorIncorporado) {
    // Every value is bad in both files: resolution 7 and 8, volumen 11 and empty, jump -5. Each
    // key therefore reaches its built-in value: resolution 0, volumen 5 and jump 265.
    carpeta.escribir("config_default.ini", "[screen]\nresolution=8\n[sound]\nvolumen=\n[p1]\njump=-5\n");
    const Ajustes a = leer("[screen]\nresolution=7\n[sound]\nvolumen=11\n");
    EXPECT_EQ(a.resolution, 0);
    EXPECT_EQ(a.volumen, 5);
    EXPECT_EQ(a.teclas[TECLA_SALTAR_J1], 265);
    EXPECT_EQ(a, ajustesDeFabrica());
}

TEST_F(AjustesTest, ArchivoIlegibleOBinarioNoRompeLaLectura) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    // A folder in config.ini's place cannot be read, so every key comes from the factory file.
    std::filesystem::create_directory(carpeta.ruta("config.ini"));
    EXPECT_EQ(leer(""), fabricaDePrueba());
    std::filesystem::remove(carpeta.ruta("config.ini"));
    const char binario[] = "\0\xff[p1]\nleft=\xff\x01\n[sound\nvolumen=2\0";
    // sizeof - 1 drops only the final terminator and keeps the embedded NUL bytes, which a plain
    // C-string constructor would stop at. Nothing in the file counts, not even volumen=2, which
    // stands under an unclosed header.
    EXPECT_EQ(leer(std::string(binario, sizeof binario - 1)), fabricaDePrueba());
}

TEST(TablaResoluciones, IndiceFueraDeLaTablaDaLaPrimeraEntrada) {
    EXPECT_EQ(TablaResoluciones::de(3).ancho, 1024);
    EXPECT_EQ(TablaResoluciones::de(3).alto, 768);
    // The list covers one below the table, one past its end, far past it, and INT_MIN, written as
    // an expression because 2147483648 does not fit an int literal. The address check proves the
    // first entry itself is returned, not a copy.
    for (int indice : {-1, TablaResoluciones::cantidad, 99, -2147483647 - 1}) {
        SCOPED_TRACE(indice);
        EXPECT_EQ(&TablaResoluciones::de(indice), &TablaResoluciones::entradas[0]);
    }
}

// ---------------------------------------------------------------- writing

TEST_F(AjustesTest, SinConfigIniGuardarCreaLasSeccionesEnOrden) {
    // With no file present the sections come out in a fixed order with CRLF line ends. In
    // [global], play1 and play2 precede coin. partner, language and the assists, which registro
    // never sets, carry the values of a default Ajustes.
    ASSERT_TRUE(guardarAjustes(ajustesCompletos(), carpeta.ruta("config.ini")));
    EXPECT_EQ(carpeta.leer("config.ini"),
              "[P1]\r\nleft=74\r\nright=76\r\njump=73\r\nspit=75\r\n"
              "[P2]\r\nleft=263\r\nright=262\r\njump=265\r\nspit=264\r\n"
              "[global]\r\nplay1=291\r\nplay2=292\r\ncoin=290\r\nIA_mode=0\r\nalt_skins=1\r\n"
              "map_2d=0\r\nGame_mode=1\r\npartner=1\r\n"
              "[screen]\r\nscreen_mode=2\r\nresolution=4\r\n"
              "[sound]\r\nmute_music=1\r\nalt_music=0\r\nvolumen=3\r\nmute_effects=0\r\n"
              "[gamepad]\r\np1_jump=8\r\np1_spit=5\r\np1_start=16\r\np1_coin=14\r\n"
              "p2_jump=1\r\np2_spit=2\r\np2_start=3\r\np2_coin=17\r\n"
              "[language]\r\nlanguage=0\r\n[assists]\r\ngame_speed=0\r\nflashes=0\r\n");
    // No factory file exists here, so this read depends entirely on the file just written.
    EXPECT_EQ(leer(""), ajustesCompletos());
}

// The merge keeps the player's file: the score section, comments, order,
// spacing and case; '#' lines and key lines before the first header go.
TEST_F(AjustesTest, GuardarFusionaConservandoElRecord) {
    carpeta.escribir("config.ini",
                     "stray=1\n; my settings\n# old note\n[score]\nhigh_score = 98765\n"
                     "[P1]\nleft = 263 ; left arrow\nright=262\n[Sound]\nVolumen = 5\n");
    Ajustes a = ajustesDeFabrica();
    a.volumen = 9;
    ASSERT_TRUE(guardarAjustes(a, carpeta.ruta("config.ini")));
    // In the merge, the inline comment after left is dropped while the spacing around its '=' is
    // kept. Keys a section lacks are added at the end of that section. The file's own LF line ends
    // all become CRLF.
    EXPECT_EQ(carpeta.leer("config.ini"),
              "; my settings\r\n[score]\r\nhigh_score = 98765\r\n"
              "[P1]\r\nleft = 263\r\nright=262\r\njump=265\r\nspit=32\r\n"
              "[Sound]\r\nVolumen = 9\r\nmute_music=0\r\nalt_music=0\r\nmute_effects=0\r\n"
              // the file's last line break, then the sections it lacked
              "\r\n"
              "[P2]\r\nleft=65\r\nright=68\r\njump=87\r\nspit=83\r\n"
              "[global]\r\nplay1=49\r\nplay2=50\r\ncoin=53\r\nIA_mode=0\r\nalt_skins=0\r\n"
              "map_2d=0\r\nGame_mode=0\r\npartner=1\r\n"
              "[screen]\r\nscreen_mode=0\r\nresolution=0\r\n"
              "[gamepad]\r\np1_jump=7\r\np1_spit=6\r\np1_start=15\r\np1_coin=13\r\n"
              "p2_jump=7\r\np2_spit=6\r\np2_start=15\r\np2_coin=13\r\n"
              "[language]\r\nlanguage=0\r\n[assists]\r\ngame_speed=0\r\nflashes=0\r\n");
    // The stray line and the '#' note are gone, yet every value still reads back as saved.
    EXPECT_EQ(leer(""), a);
}

TEST_F(AjustesTest, GuardarYLeerDevuelveCadaValorValido) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    // These cover the ends of every valid range: keys 0 and 511, buttons 1 and 17, volume 0 and
    // 10, alt_music 2, and the screen modes and resolutions used.
    const Ajustes extremos[] = {
        registro({0, 511, 1, 510, 257, 348, 349, 58, 92, 39, 301}, 1, 5, 1, 1, 1, 1, 2, 10, 1, 1,
                 {1, 17, 2, 16, 3, 15, 4, 14}),
        registro({511, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0),
    };
    for (const Ajustes& a : extremos) {
        ASSERT_TRUE(guardarAjustes(a, carpeta.ruta("config.ini")));
        EXPECT_EQ(leer(""), a);
    }
}

// A negative value is written as what it is, never as its unsigned text,
// and reading it back falls to the factory value like any other bad key.
TEST_F(AjustesTest, ValorNegativoSeEscribeConSigno) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    Ajustes a = ajustesDeFabrica();
    a.teclas[TECLA_IZQUIERDA_J1] = -1;
    // INT_MIN is the case where an unsigned or negated conversion would write wrong text.
    a.volumen = -2147483647 - 1;
    ASSERT_TRUE(guardarAjustes(a, carpeta.ruta("config.ini")));
    const std::string texto = carpeta.leer("config.ini");
    EXPECT_NE(texto.find("left=-1\r\n"), std::string::npos);
    EXPECT_NE(texto.find("volumen=-2147483648\r\n"), std::string::npos);
    EXPECT_EQ(texto.find("4294967295"), std::string::npos);
    const Ajustes leido = leer("");
    // Both values read back at the FABRICA_DE_PRUEBA values, 81 and 8.
    EXPECT_EQ(leido.teclas[TECLA_IZQUIERDA_J1], 81);
    EXPECT_EQ(leido.volumen, 8);
}

TEST_F(AjustesTest, GuardarSinPoderEscribirFallaSinPerderElArchivo) {
    const std::string original = "[score]\nhigh_score=500\n[p1]\nleft=263\n";
    carpeta.escribir("config.ini", original);
    Ajustes a = ajustesDeFabrica();
    a.teclas[TECLA_IZQUIERDA_J1] = 74;

    // No room for a single byte: even root cannot write.
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit anterior = limite;
    // A file-size limit of 0 makes any write that grows a file fail. Without ignoring SIGXFSZ, the
    // first such write would kill the test process.
    limite.rlim_cur = 0;
    auto senalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool guardado = guardarAjustes(a, carpeta.ruta("config.ini"));
    // The limit and the signal are restored straight after the call, before any assertion, so
    // nothing later in this test or the run inherits them.
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senalAnterior);
    EXPECT_FALSE(guardado);
    // The save failed without truncating or replacing the old contents.
    EXPECT_EQ(carpeta.leer("config.ini"), original);

    std::filesystem::create_directory(carpeta.ruta("carpeta.ini"));
    // A folder where the file should be makes the save fail and is left in place.
    EXPECT_FALSE(guardarAjustes(a, carpeta.ruta("carpeta.ini")));
    EXPECT_TRUE(std::filesystem::is_directory(carpeta.ruta("carpeta.ini")));
    // Beside the lock files of the two saves, which stay for the next ones.
    std::vector<std::string> nombres;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta.camino))
        nombres.push_back(entrada.path().filename().string());
    // Sorting makes the comparison independent of the order the directory listing returns.
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"carpeta.ini", "carpeta.ini.spumora-lock", "config.ini",
                                                 "config.ini.spumora-lock"}))
        << "no stray temporary file";
}

}  // namespace

// The language and the assists have sections of their own: a file from
// before them reads every other value as it did, and these at the factory's.
TEST_F(AjustesTest, IdiomaYAsistenciasTienenSuSeccionYSinEllaValenDeFabrica) {
    carpeta.escribir("config_default.ini", FABRICA_DE_PRUEBA);
    Ajustes esperado = ajustesCompletos();
    // A file without [language] takes its language from the environment. The expected game speed
    // and flashes are a default Ajustes's, which the comparison below shows to be 0.
    esperado.idioma = Textos::idiomaDelEntorno();
    EXPECT_EQ(leer(AJUSTES_COMPLETOS), esperado);

    struct Caso {
        const char* secciones;
        int idioma, velocidad, destellos;
    };
    // Section order and case do not matter. A key left out, like game_speed in the second case,
    // stays 0. In the third case game_speed=3, flashes=-1 and language=2 are all refused and fall
    // back.
    const Caso casos[] = {
        {"[language]\nlanguage=1\n[assists]\ngame_speed=2\nflashes=1\n", 1, 2, 1},
        {"[ASSISTS]\nflashes=2\n[language]\nlanguage=0\n", 0, 0, 2},
        {"[assists]\ngame_speed=3\nflashes=-1\n[language]\nlanguage=2\n", Textos::idiomaDelEntorno(), 0, 0},
    };
    for (const Caso& c : casos) {
        const Ajustes a = leer(std::string(AJUSTES_COMPLETOS) + c.secciones);
        EXPECT_EQ(a.idioma, c.idioma) << c.secciones;
        EXPECT_EQ(a.velocidad, c.velocidad) << c.secciones;
        EXPECT_EQ(a.destellos, c.destellos) << c.secciones;
        Ajustes resto = a;
        resto.idioma = esperado.idioma;
        // With the three checked fields reset to what esperado holds, the rest of the settings can
        // be compared whole.
        resto.velocidad = resto.destellos = 0;
        EXPECT_EQ(resto, esperado) << "the other settings read as before";
    }
}
