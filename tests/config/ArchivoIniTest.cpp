/*
 * Tests the INI reader and writer from end to end: a table drives analizarLinea over single lines,
 * and a fixture gives each test a fresh temporary folder where ArchivoIni reads, merges, generates
 * and saves real files. Reading tests check how sections, keys, byte-order marks, CRLF, NUL bytes
 * and oversized files end up in a DocumentoIni and its raw line list. Merging tests feed a file
 * through leer, a change to the document and escribir, then compare the exact bytes on disk. The
 * remaining tests provoke failures with folders, file-size limits, read-only folders, symbolic
 * links, stale temporary files and very large inputs, and check what is left on disk afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "config/ArchivoIni.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- analizarLinea

struct CasoLinea {
    // Raw text handed to analizarLinea; the expected tipo, nombre and valor follow, with nombre
    // and valor left empty where the line's kind carries none.
    std::string linea;
    TipoLineaIni tipo;
    std::string nombre;
    std::string valor;
};

// Each row pins one rule. '#' is not a comment marker. A section name runs to the last ']', so
// "[a]b]" names "a]b", and a ';' inside the brackets makes the line unknown. A line with no
// closing bracket but an '=' is a key, so "[x=1" gives key "[x". The first unescaped '=' splits
// key from value. "\=" becomes '=' in keys yet stays as typed in values. A ';' after a value is
// kept as part of it, unlike after a header.
TEST(AnalizarLinea, TablaDeFormas) {
    using T = TipoLineaIni;
    const CasoLinea casos[] = {
        {"", T::Vacia, "", ""},
        {" \t\f\v", T::Vacia, "", ""},
        {"; note", T::Comentario, "", ""},
        {"   ;x = 1", T::Comentario, "", ""},
        {"# note", T::Desconocida, "", ""},
        {"just text", T::Desconocida, "", ""},
        {"[Global]", T::Seccion, "Global", ""},
        {"  [ Global ]  ", T::Seccion, "Global", ""},
        {"[]", T::Seccion, "", ""},
        {"[sec] ; comment", T::Seccion, "sec", ""},
        {"[a]b]", T::Seccion, "a]b", ""},
        {"[sec ; x]", T::Desconocida, "", ""},
        {"[a;b]", T::Desconocida, "", ""},
        {"[x=1", T::ClaveValor, "[x", "1"},
        {"[x=1;c", T::ClaveValor, "[x", "1"},
        {"Key = Value ", T::ClaveValor, "Key", "Value"},
        {"a\\=b = c", T::ClaveValor, "a=b", "c"},
        {"x = 1 = 2", T::ClaveValor, "x", "1 = 2"},
        {"k = a\\=b", T::ClaveValor, "k", "a\\=b"},
        {"k =", T::ClaveValor, "k", ""},
        {"= v", T::ClaveValor, "", "v"},
        {"left = 263 ; left arrow", T::ClaveValor, "left", "263 ; left arrow"},
        {"a \\= b", T::Desconocida, "", ""},
    };
    for (const CasoLinea& caso : casos) {
        // Labels any failure with the row's text, since this one test covers every row.
        SCOPED_TRACE("linea: \"" + caso.linea + "\"");
        const LineaIni resultado = analizarLinea(caso.linea);
        EXPECT_EQ(resultado.tipo, caso.tipo);
        EXPECT_EQ(resultado.nombre, caso.nombre);
        EXPECT_EQ(resultado.valor, caso.valor);
    }
}

// ---------------------------------------------------------------- fixture

class ArchivoIniTest : public ::testing::Test {
protected:
    // Unique folder made by SetUp; every path the tests use lies under it, so removing it in
    // TearDown leaves nothing behind.
    fs::path carpeta;

    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer that
        // &plantilla[0] gives, and afterwards the string holds the created folder's name.
        std::string plantilla = (fs::temp_directory_path() / "spumora_ini_XXXXXX").string();
        ASSERT_NE(mkdtemp(&plantilla[0]), nullptr);
        carpeta = plantilla;
    }

    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(carpeta, error);
    }

    std::string ruta(const std::string& nombre = "config.ini") const {
        return (carpeta / nombre).string();
    }

    void ponerBytes(const std::string& bytes, const std::string& nombre = "config.ini") const {
        // Binary mode with trunc writes the bytes exactly, with no newline translation, replacing
        // any earlier content.
        std::ofstream salida(ruta(nombre), std::ios::binary | std::ios::trunc);
        salida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // An ASSERT in a helper only returns from the helper; the calling test carries on with
        // whatever was written.
        ASSERT_TRUE(salida.good());
    }

    std::string bytesDe(const std::string& nombre = "config.ini") const {
        std::ifstream entrada(ruta(nombre), std::ios::binary);
        // Reads every byte, NULs and CRs included; a file that cannot be opened yields an empty
        // string.
        return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> contenidoCarpeta() const {
        std::vector<std::string> nombres;
        for (const auto& entrada : fs::directory_iterator(carpeta)) {
            nombres.push_back(entrada.path().filename().string());
        }
        // Sorted so comparisons do not depend on the order in which the folder lists its entries.
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    }

    // Reads the file, lets the caller change the document, writes it back and
    // returns the bytes on disk.
    template <typename Cambio>
    std::string reescribir(const std::string& original, Cambio cambio) {
        ponerBytes(original);
        ArchivoIni archivo(ruta());
        DocumentoIni documento;
        // EXPECT rather than ASSERT, because ASSERT_* can only be used in functions returning void
        // and this one returns the bytes.
        EXPECT_TRUE(archivo.leer(documento));
        // cambio gets the document by reference, so whatever it sets or adds is what escribir
        // saves.
        cambio(documento);
        EXPECT_TRUE(archivo.escribir(documento));
        return bytesDe();
    }
};

// ---------------------------------------------------------------- reading

TEST_F(ArchivoIniTest, LeeSeccionYClaveNormalizadasConValorRecortado) {
    // The trailing space after Value and the missing final newline are both tolerated.
    ponerBytes("[Global]\nKey = Value ");
    DocumentoIni documento;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento));
    ASSERT_EQ(documento.tamano(), 1u);
    // The stored name keeps its spelling from the file, while seccion and valor look names up
    // without regard to case.
    EXPECT_EQ(documento.begin()->first, "Global");
    EXPECT_EQ(documento.seccion("global").valor("key"), "Value");
}

TEST_F(ArchivoIniTest, LeeSegunLasReglasDeCadaLinea) {
    ponerBytes(
        "k0=before any header\n"
        "; comment\n"
        "[ A ]\n"
        "x = 1\n"
        "junk\n"
        "y=3\n"
        "[b]\n"
        "[a]\n"
        "x = 2\n"
        "z=4\n"
        "[]\n"
        "e=5\n");
    DocumentoIni documento;
    std::vector<std::string> lineas;
    bool conMarcaBom = true;
    // conMarcaBom starts true to show that leer resets it when the file has no byte-order mark.
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento, lineas, conMarcaBom));

    std::vector<std::string> secciones;
    for (const auto& par : documento) secciones.push_back(par.first);
    // "[ A ]" is trimmed to "A" and the later "[a]" merges into it, so only three sections exist;
    // the "[]" header makes a section with an empty name, which takes e=5.
    EXPECT_EQ(secciones, (std::vector<std::string>{"A", "b", ""}));

    // A repeated key keeps its first position and takes the last value.
    std::vector<std::string> claves;
    for (const auto& par : documento.seccion("a")) claves.push_back(par.first + "=" + par.second);
    EXPECT_EQ(claves, (std::vector<std::string>{"x=2", "y=3", "z=4"}));
    EXPECT_EQ(documento.seccion("b").tamano(), 0u);
    EXPECT_EQ(documento.seccion("").valor("e"), "5");

    // Unknown lines and key lines before the first header are not kept.
    EXPECT_EQ(lineas, (std::vector<std::string>{"; comment", "[ A ]", "x = 1", "y=3", "[b]", "[a]",
                                                "x = 2", "z=4", "[]", "e=5", ""}));
    EXPECT_FALSE(conMarcaBom);
}

TEST_F(ArchivoIniTest, ArchivoQueNoSePuedeLeerDaDocumentoVacio) {
    // A folder named like a file, so the path exists but cannot be read as one.
    fs::create_directory(carpeta / "carpeta.ini");
    // Empty, missing, a folder, and a path that runs through a regular file: each must fail.
    const std::string rutas[] = {"", ruta("falta.ini"), ruta("carpeta.ini"),
                                 ruta("config.ini") + "/dentro.ini"};
    ponerBytes("[a]\nk=v");
    for (const std::string& r : rutas) {
        SCOPED_TRACE("ruta: " + r);
        DocumentoIni documento;
        // Preloaded so the check shows that leer empties the document even when it fails.
        documento.seccion("previa").valor("k") = "v";
        EXPECT_FALSE(ArchivoIni(r).leer(documento));
        EXPECT_TRUE(documento.vacia());
    }
}

TEST_F(ArchivoIniTest, ArchivoVacioNoTieneLineas) {
    ponerBytes("");
    DocumentoIni documento;
    // Both outputs start non-empty to show that an empty file resets them instead of leaving them
    // as they were.
    std::vector<std::string> lineas{"resto"};
    bool conMarcaBom = true;
    EXPECT_TRUE(ArchivoIni(ruta()).leer(documento, lineas, conMarcaBom));
    EXPECT_TRUE(documento.vacia());
    EXPECT_TRUE(lineas.empty());
    EXPECT_FALSE(conMarcaBom);
}

TEST_F(ArchivoIniTest, MarcaBomYFinesDeLineaCrlf) {
    // Starts with the UTF-8 byte-order mark, uses CRLF ends and has a stray CR inside the last key
    // line.
    ponerBytes("\xEF\xBB\xBF[Sound]\r\nvolumen = 5\r\n\r\nmute_music=\r1\r\n");
    DocumentoIni documento;
    std::vector<std::string> lineas;
    bool conMarcaBom = false;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento, lineas, conMarcaBom));
    EXPECT_TRUE(conMarcaBom);
    EXPECT_EQ(documento.seccion("sound").valor("volumen"), "5");
    EXPECT_EQ(documento.seccion("sound").valor("mute_music"), "1");
    // The mark is not part of the first line, and every CR is gone, including the one between '='
    // and '1'.
    EXPECT_EQ(lineas, (std::vector<std::string>{"[Sound]", "volumen = 5", "", "mute_music=1", ""}));
}

TEST_F(ArchivoIniTest, BytesBinariosNoRompenLaLectura) {
    std::string bytes;
    // A fixed seed, so the same bytes are tested on every run.
    std::mt19937 azar(1234);
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(azar() & 0xFF);
    // Appends every byte value once, so no value is missed by chance.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // NUL bytes vanish, so the key still reads once they are dropped.
    bytes += std::string("\n[bin]\nk=v\0w\n", 13);
    ponerBytes(bytes);

    DocumentoIni documento;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento));
    EXPECT_EQ(documento.seccion("bin").valor("k"), "vw");

    // Writing it back must not fail either, and keeps the readable part.
    EXPECT_TRUE(ArchivoIni(ruta()).escribir(documento));
    DocumentoIni releido;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(releido));
    EXPECT_EQ(releido.seccion("bin").valor("k"), "vw");
}

TEST_F(ArchivoIniTest, LineasEnormesSeLeenEnteras) {
    // Four MiB, both as a line of its own and as a value, to show that no line-length cap cuts
    // either.
    const std::string enorme(4 * 1024 * 1024, 'x');
    ponerBytes(enorme + "\n[s]\nk=" + enorme + "\nk2 = fin");
    DocumentoIni documento;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento));
    EXPECT_EQ(documento.seccion("s").valor("k"), enorme);
    EXPECT_EQ(documento.seccion("s").valor("k2"), "fin");
}

TEST_F(ArchivoIniTest, ArchivoDesmesuradoSeRechazaSinTocarlo) {
    ponerBytes("[a]\nk=v\n");
    fs::resize_file(ruta(), ArchivoIni::tamanoMaximo + 1);  // sparse: costs no disk
    DocumentoIni documento;
    // leer refuses a file over tamanoMaximo and still empties the document.
    EXPECT_FALSE(ArchivoIni(ruta()).leer(documento));
    EXPECT_TRUE(documento.vacia());

    documento.seccion("a").valor("k") = "nuevo";
    // escribir refuses too, and the size check afterwards shows the file was left alone.
    EXPECT_FALSE(ArchivoIni(ruta()).escribir(documento));
    EXPECT_EQ(fs::file_size(ruta()), ArchivoIni::tamanoMaximo + 1);
}

// ---------------------------------------------------------------- new files

TEST_F(ArchivoIniTest, ArchivoNuevoTieneLaFormaGenerada) {
    // Values are trimmed and a key's '=' is escaped as \=. The section keeps the spelling of its
    // first use (P1, not p1), and a section with no keys still gets a header. Every line ends in
    // CRLF, with no blank lines between sections.
    DocumentoIni documento;
    documento.seccion("P1").valor("Left") = " 263 ";
    documento.seccion("p1").valor("right") = "262";
    // Calling seccion with no key creates the section, which is what puts [Vacia] in the file.
    documento.seccion("Vacia");
    documento.seccion("x").valor("a=b") = "c";
    ASSERT_TRUE(ArchivoIni(ruta()).escribir(documento));
    EXPECT_EQ(bytesDe(), "[P1]\r\nLeft=263\r\nright=262\r\n[Vacia]\r\n[x]\r\na\\=b=c\r\n");

    DocumentoIni releido;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(releido));
    // Reading back undoes the escape, so the key a=b survives the round trip.
    EXPECT_EQ(releido.seccion("x").valor("a=b"), "c");
    EXPECT_EQ(releido.seccion("p1").valor("left"), "263");
    EXPECT_TRUE(releido.contiene("vacia"));
}

TEST_F(ArchivoIniTest, DocumentoVacioGeneraArchivoVacio) {
    // Even with nothing to write, a file is created, zero bytes long.
    ASSERT_TRUE(ArchivoIni(ruta()).escribir(DocumentoIni()));
    EXPECT_TRUE(fs::exists(ruta()));
    EXPECT_EQ(bytesDe(), "");
}

TEST_F(ArchivoIniTest, ArchivoExistenteDeCeroBytesRecibeLaFormaGenerada) {
    // An existing zero-byte file has no lines to merge into, so it gets the same form as a new
    // one.
    EXPECT_EQ(reescribir("",
                         [](DocumentoIni& d) {
                             d.seccion("a").valor("k") = "1";
                             d.seccion("b");
                         }),
              "[a]\r\nk=1\r\n[b]\r\n");
}

TEST_F(ArchivoIniTest, ArchivoNuevoRespetaLaMascaraYElViejoConservaSusPermisos) {
    // With mask 022 the new file must come out 0644, the mask having cleared write for group and
    // others. The old mask is restored at once so later tests are unaffected.
    const mode_t anterior = umask(022);
    ASSERT_TRUE(ArchivoIni(ruta()).generar(DocumentoIni()));
    umask(anterior);
    EXPECT_EQ(fs::status(ruta()).permissions(), fs::perms(0644));

    // A rewrite must keep the file's own mode, 0640 here, rather than the mode the mask would give
    // a new file.
    fs::permissions(ruta(), fs::perms(0640));
    DocumentoIni documento;
    documento.seccion("a").valor("k") = "v";
    ASSERT_TRUE(ArchivoIni(ruta()).escribir(documento));
    EXPECT_EQ(fs::status(ruta()).permissions(), fs::perms(0640));
}

// ---------------------------------------------------------------- merging

TEST_F(ArchivoIniTest, SinCambiosReproduceElArchivoConCrlf) {
    // Mixes LF and CRLF ends, a key before any header, a '#' line, a trailing NUL, and whitespace
    // around a key and its value.
    const std::string original =
        "; Spumora settings\n"
        "stray=before header\n"
        "[P1]\n"
        "  Left   =   263   \n"
        "RIGHT=262 ; arrow\n"
        "# not a comment\n"
        "\n"
        "[Sound]\r\n"
        "\t; volume from 0 to 10\n" +
        std::string("Volumen = 5\0\n", 13);
    // The change does nothing, so the output shows only what a plain read and save does.
    const std::string escrito = reescribir(original, [](DocumentoIni&) {});
    // Known lines come back byte for byte, except that line ends become CRLF; the stray key, the
    // '#' line and the NUL are dropped.
    EXPECT_EQ(escrito,
              "; Spumora settings\r\n"
              "[P1]\r\n"
              "  Left   =   263   \r\n"
              "RIGHT=262 ; arrow\r\n"
              "\r\n"
              "[Sound]\r\n"
              "\t; volume from 0 to 10\r\n"
              "Volumen = 5\r\n");
}

TEST_F(ArchivoIniTest, SoloCambiaLaLineaDelValorCambiado) {
    const std::string escrito = reescribir(
        "; Controles\n"
        "[P1]\n"
        "Left   =  263\n"
        "right = 262 ; right arrow\n"
        "jump =\n"
        "spit =   \n"
        "\n"
        "[Sound]\n"
        "volumen = 5",
        [](DocumentoIni& d) {
            // Only values are set. An edited line keeps its text up to and including the spaces
            // after '=', and only the value part is replaced; an equal value leaves its line as it
            // was.
            SeccionIni& p1 = d.seccion("p1");
            p1.valor("left") = "300";
            p1.valor("right") = "262";  // differs from the text "262 ; right arrow"
            p1.valor("jump") = "32";
            p1.valor("spit") = " 17 ";
        });
    // right's stored value includes "; right arrow", so setting "262" is a change and the comment
    // goes. jump gets its value straight after '=', and spit keeps its three spaces, with " 17 "
    // trimmed to "17".
    EXPECT_EQ(escrito,
              "; Controles\r\n"
              "[P1]\r\n"
              "Left   =  300\r\n"
              "right = 262\r\n"
              "jump =32\r\n"
              "spit =   17\r\n"
              "\r\n"
              "[Sound]\r\n"
              "volumen = 5\r\n");
}

// The settings writer and the score writer each read the whole file, change
// their own part and write it back; neither may erase the other's entries.
TEST_F(ArchivoIniTest, FusionConservaOtrasSeccionesYClavesDesconocidas) {
    // New keys go after the last key of their section, ahead of its trailing comment and blank
    // line. A new section is appended after one blank line, with its value trimmed.
    const std::string escrito = reescribir(
        "[p1]\n"
        "left = 263\n"
        "mystery = abc\n"
        "; end of p1\n"
        "\n"
        "[Score]\n"
        "High_Score = 1200\n"
        "[Extra]\n"
        "foo=bar\n",
        [](DocumentoIni& d) {
            d.seccion("p1").valor("left") = "65";
            d.seccion("p1").valor("Spit") = "32";
            d.seccion("p1").valor("a=b") = "1";
            d.seccion("Nueva").valor("Clave") = "valor ";
            // A section with no keys still appears as a bare header at the end.
            d.seccion("vacia");
        });
    EXPECT_EQ(escrito,
              "[p1]\r\n"
              "left = 65\r\n"
              "mystery = abc\r\n"
              "Spit=32\r\n"
              "a\\=b=1\r\n"
              "; end of p1\r\n"
              "\r\n"
              "[Score]\r\n"
              "High_Score = 1200\r\n"
              "[Extra]\r\n"
              "foo=bar\r\n"
              "\r\n"
              "[Nueva]\r\n"
              "Clave=valor\r\n"
              "[vacia]\r\n");
}

TEST_F(ArchivoIniTest, ClaveNuevaEnSeccionSinClavesVaTrasLaCabecera) {
    // With no key in [a], the new key goes right after the header, ahead of the comment.
    EXPECT_EQ(reescribir("[a]\n; comment\n[b]\nx=1",
                         [](DocumentoIni& d) { d.seccion("a").valor("k") = "v"; }),
              "[a]\r\nk=v\r\n; comment\r\n[b]\r\nx=1\r\n");
}

TEST_F(ArchivoIniTest, SeccionesYClavesQuitadasDesaparecen) {
    const std::string original =
        "[keep]\n"
        "a=1\n"
        "gone=2\n"
        "[Old]\n"
        "\n"
        "; note under old\n"
        "x=1\n"
        "\n"
        "[keep2]\n"
        "b=2\n";
    ponerBytes(original);
    // The document is built fresh rather than read, so gone=2 and all of [Old] are absent from it
    // and must vanish from the file.
    DocumentoIni documento;
    documento.seccion("keep").valor("a") = "1";
    documento.seccion("keep2").valor("b") = "2";
    ASSERT_TRUE(ArchivoIni(ruta()).escribir(documento));
    // The first empty line after a dropped header goes with it; comments stay.
    EXPECT_EQ(bytesDe(),
              "[keep]\r\n"
              "a=1\r\n"
              "; note under old\r\n"
              "\r\n"
              "[keep2]\r\n"
              "b=2\r\n");
}

TEST_F(ArchivoIniTest, CabeceraRepetidaRecibeLasClavesNuevasUnaSolaVez) {
    // [a] and [A] are one section: x changes in place, the new z is added only after the first
    // header's keys, and y stays under [A].
    EXPECT_EQ(reescribir("[a]\nx=1\n[b]\n[A]\ny=2",
                         [](DocumentoIni& d) {
                             d.seccion("a").valor("x") = "5";
                             d.seccion("a").valor("z") = "3";
                         }),
              "[a]\r\nx=5\r\nz=3\r\n[b]\r\n[A]\r\ny=2\r\n");
    DocumentoIni releido;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(releido));
    // x, z and y: the repeated header did not make z appear twice.
    EXPECT_EQ(releido.seccion("a").tamano(), 3u);
}

TEST_F(ArchivoIniTest, MarcaBomSeConservaAlReescribir) {
    // The mark at the start survives the rewrite while the rest takes CRLF ends.
    EXPECT_EQ(reescribir("\xEF\xBB\xBF[a]\nk=1",
                         [](DocumentoIni& d) { d.seccion("a").valor("k") = "2"; }),
              "\xEF\xBB\xBF[a]\r\nk=2\r\n");
}

// ---------------------------------------------------------------- failures

TEST_F(ArchivoIniTest, RutaQueEsCarpetaNoSeEscribeNiSeToca) {
    // A folder takes the file's name and holds a file, to prove that neither save path deletes or
    // replaces it.
    fs::create_directory(carpeta / "config.ini");
    ponerBytes("dentro", "config.ini/archivo");
    DocumentoIni documento;
    documento.seccion("a").valor("k") = "v";
    EXPECT_FALSE(ArchivoIni(ruta()).escribir(documento));
    EXPECT_FALSE(ArchivoIni(ruta()).generar(documento));
    EXPECT_TRUE(fs::is_directory(ruta()));
    EXPECT_EQ(bytesDe("config.ini/archivo"), "dentro");
    // Nothing else appears beside it, so no temporary file was left.
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"config.ini"}));
}

TEST_F(ArchivoIniTest, CarpetaQueNoSePuedeCrearInformaDelFallo) {
    // A regular file named padre means padre/config.ini can never be created, because its folder
    // cannot exist.
    ponerBytes("[a]\nk=v", "padre");
    DocumentoIni documento;
    documento.seccion("a").valor("k") = "nuevo";
    EXPECT_FALSE(ArchivoIni(ruta("padre") + "/config.ini").escribir(documento));
    EXPECT_FALSE(ArchivoIni("").escribir(documento));
    EXPECT_FALSE(ArchivoIni("").generar(documento));
    // The file standing in the way keeps its bytes.
    EXPECT_EQ(bytesDe("padre"), "[a]\nk=v");
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"padre"}));
}

// A write that fails half-way (here the file-size limit cuts it short, which
// stops even root) must leave the old file exactly as it was and no stray
// temporary file behind.
TEST_F(ArchivoIniTest, EscrituraCortadaDejaIntactoElArchivoViejo) {
    const std::string original = "; mine\n[score]\nhigh_score = 1200\n";
    ponerBytes(original);
    DocumentoIni documento;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento));
    // A 64 KiB value, far past the 4096-byte limit set below, so the save must fail partway.
    documento.seccion("score").valor("high_score") = std::string(64 * 1024, '9');

    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    const rlimit anterior = limite;
    // Only the soft limit is lowered, so the saved copy can restore it.
    limite.rlim_cur = 4096;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
    // process.
    auto senalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool escrito = ArchivoIni(ruta()).escribir(documento);
    const bool generado = ArchivoIni(ruta()).generar(documento);
    // Limit and handler are restored before any EXPECT, so reporting and later tests run without
    // them.
    setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senalAnterior);

    EXPECT_FALSE(escrito);
    EXPECT_FALSE(generado);
    EXPECT_EQ(bytesDe(), original);
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"config.ini"}));
}

// A folder the game may not write in, holding a settings file it may write:
// no temporary file can be made, so the file is rewritten in place, and a
// write that fails there (a file-size limit) puts the old bytes back. Run in a
// child process without root's rights, which would ignore the folder's mode.
TEST_F(ArchivoIniTest, CarpetaDeSoloLecturaEscribeEnElSitio) {
    struct Caso {
        const char* nombre;
        std::size_t largoValor;
        rlim_t limite;
        bool guardado;
    };
    const Caso casos[] = {
        {"fits", 5, RLIM_INFINITY, true},
        {"cut by the file-size limit", 64 * 1024, 4096, false},
    };
    const std::string original = "; mine\n[score]\nhigh_score = 1200\n";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ponerBytes(original);
        // The file is writable by anyone and the folder is 0555, so the child can change the file
        // but cannot create another file beside it.
        ASSERT_EQ(chmod(ruta().c_str(), 0666), 0);
        ASSERT_EQ(chmod(carpeta.c_str(), 0555), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            // When running as root, the child switches group before user, because after giving up
            // the user id it could no longer change its group. Exit codes 9, 8 and 7 mark setup
            // failures, so they are not taken for the save's own 0 or 1.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
            // Soft and hard limits are both set, so the child cannot raise them back.
            const rlimit limite{caso.limite, caso.limite};
            if (caso.limite != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(8);
            DocumentoIni documento;
            ArchivoIni archivo(ruta());
            if (!archivo.leer(documento)) _exit(7);
            documento.seccion("score").valor("high_score") = std::string(caso.largoValor, '9');
            // _exit skips atexit handlers and static destructors, so the forked copy of the test
            // runner never runs its own shutdown.
            _exit(archivo.escribir(documento) ? 0 : 1);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        // The mode is restored before any assertion can return, so TearDown can still remove the
        // folder.
        chmod(carpeta.c_str(), 0755);
        ASSERT_TRUE(WIFEXITED(estado)) << "status " << estado;
        EXPECT_EQ(WEXITSTATUS(estado), caso.guardado ? 0 : 1);
        // With largoValor 5 the value is "99999". In the cut case the file must read exactly as
        // before, LF ends and all.
        EXPECT_EQ(bytesDe(), caso.guardado ? "; mine\r\n[score]\r\nhigh_score = 99999\r\n" : original);
        EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"config.ini"}));
    }
}

// A rewrite in place killed after any byte of any of its steps leaves a file
// whose every key reads as it was or as it was saved (no duplicate section
// or line cut in two takes effect); finished, the file is the new text.
TEST_F(ArchivoIniTest, EscrituraEnSitioCortadaEnCualquierByteSeLee) {
    struct Caso {
        const char* nombre;
        std::string viejo;
        std::function<void(DocumentoIni&)> cambiar;
    };
    const Caso casos[] = {
        {"shorter: a long section dropped",
         "; mine\n[p1]\nleft=263\nright=262\n[old]\nk=" + std::string(300, 'x') + "\n[score]\nhigh_score=1200\n",
         [](DocumentoIni& d) {
             // Copies every section except old into a new document, so the save drops [old] with
             // its 300-byte line and the file gets shorter.
             DocumentoIni sin;
             for (const auto& par : d)
                 if (par.first != "old") sin.seccion(par.first) = par.second;
             sin.seccion("score").valor("high_score") = "99";
             d = sin;
         }},
        {"longer: values and keys added",
         "[p1]\nleft=1\n[score]\nhigh_score=5",
         [](DocumentoIni& d) {
             d.seccion("p1").valor("left") = "263";
             d.seccion("p1").valor("right") = "262";
             // Adds a section and keys, so the new text is longer than the old.
             d.seccion("high_scores").valor("1") = "ABC 5000";
             d.seccion("score").valor("high_score") = "5000";
         }},
        {"byte-order mark, same length, values swapped",
         "\xEF\xBB\xBF[a]\r\nx=12\r\ny=34\r\n\r\n[b]\r\nz=56\r\n",
         [](DocumentoIni& d) {
             // Values of equal length are swapped in a file with a byte-order mark and CRLF ends,
             // so the old and new texts have the same length.
             d.seccion("a").valor("x") = "34";
             d.seccion("a").valor("y") = "12";
             d.seccion("b").valor("z") = "65";
         }},
    };
    // Every key of either document reads in `leido` with its value in one of them.
    const auto comprobar = [](const DocumentoIni& leido, const DocumentoIni& a, const DocumentoIni& b,
                              const std::string& donde) {
        // Looks a key up without creating it, giving "(absent)" when the section or key is
        // missing, so that absence can match too.
        const auto valor = [](const DocumentoIni& d, const std::string& s, const std::string& k) {
            const SeccionIni* seccion = d.buscar(s);
            const std::string* v = seccion ? seccion->buscar(k) : nullptr;
            return v ? *v : std::string("(absent)");
        };
        // Keys are taken from both documents, so a key present in only one must read as that value
        // or be absent.
        for (const DocumentoIni* d : {&a, &b})
            for (const auto& [nombre, seccion] : *d)
                for (const auto& par : seccion) {
                    const std::string visto = valor(leido, nombre, par.first);
                    if (visto != valor(a, nombre, par.first) && visto != valor(b, nombre, par.first)) {
                        ADD_FAILURE() << donde << ": [" << nombre << "] " << par.first << " reads \"" << visto << "\"";
                        // Stops at the first bad key; the caller then returns, so a broken step is
                        // reported once rather than for every later cut.
                        return false;
                    }
                }
        return true;
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ponerBytes(caso.viejo);
        DocumentoIni viejo, nuevo;
        ASSERT_TRUE(ArchivoIni(ruta()).leer(viejo));
        nuevo = viejo;
        caso.cambiar(nuevo);
        // The text a save makes of it.
        ASSERT_TRUE(ArchivoIni(ruta()).escribir(nuevo));
        const std::string textoNuevo = bytesDe();
        // If the save produced the old text there would be no steps and nothing to test.
        ASSERT_NE(textoNuevo, caso.viejo);

        std::string archivo = caso.viejo;
        // The steps that turn the old text into the new one, each either a truncation at posicion
        // or bytes written from posicion onward.
        const std::vector<PasoEnSitio> pasos = pasosEnSitio(caso.viejo, textoNuevo);
        for (std::size_t n = 0; n < pasos.size(); ++n) {
            const PasoEnSitio& paso = pasos[n];
            // A truncation is tried as one cut point only; a write is cut after each of 0 to size
            // bytes, so every partial prefix gets read.
            const std::size_t largo = paso.truncar ? 0 : paso.bytes.size();
            for (std::size_t k = 0; k <= largo; ++k) {
                std::string cortado = archivo;
                if (paso.truncar) {
                    cortado.resize(paso.posicion);
                } else {
                    // A write past the current end is padded with NULs, as an extended but
                    // unfilled region of a file reads; the reader drops NUL bytes.
                    if (cortado.size() < paso.posicion + k) cortado.resize(paso.posicion + k, '\0');
                    cortado.replace(paso.posicion, k, paso.bytes, 0, k);
                }
                ponerBytes(cortado);
                DocumentoIni leido;
                // leer must succeed on every intermediate file.
                ASSERT_TRUE(ArchivoIni(ruta()).leer(leido));
                if (!comprobar(leido, viejo, nuevo,
                               "step " + std::to_string(n) + " cut after " + std::to_string(k) + " bytes"))
                    return;
                // Once a step is complete, its result becomes the base for the next step.
                if (k == largo) archivo = cortado;
            }
        }
        // Applying every step whole must give exactly the saved text.
        EXPECT_EQ(archivo, textoNuevo);
    }
}

// A settings file that is a symbolic link stays one: the save goes to its
// target, and its temporary file is made beside the target.
TEST_F(ArchivoIniTest, EnlaceSimbolicoSeEscribeATraves) {
    fs::create_directory(carpeta / "real");
    ponerBytes("[score]\nhigh_score=1\n", "real/ajustes.ini");
    // A relative link target, resolved from the link's own folder.
    fs::create_symlink("real/ajustes.ini", carpeta / "config.ini");
    DocumentoIni documento;
    ASSERT_TRUE(ArchivoIni(ruta()).leer(documento));
    documento.seccion("score").valor("high_score") = "2";
    ASSERT_TRUE(ArchivoIni(ruta()).escribir(documento));
    EXPECT_TRUE(fs::is_symlink(carpeta / "config.ini"));
    EXPECT_EQ(bytesDe("real/ajustes.ini"), "[score]\r\nhigh_score=2\r\n");
    // Only the link and the real folder exist, and real holds only the target, so the temporary
    // file went beside the target and was removed.
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"config.ini", "real"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta / "real"), fs::directory_iterator()), 1);
}

// A link whose target does not exist yet (or a chain of links ending in
// none) is kept: the save creates the target, with the folders it lacks.
TEST_F(ArchivoIniTest, EnlaceSinDestinoCreaElDestino) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, std::string>> enlaces;  // link, what it points to
        std::string destino;
    };
    const Caso casos[] = {
        {"relative, in an existing folder", {{"config.ini", "real/ajustes.ini"}}, "real/ajustes.ini"},
        {"absolute", {{"config.ini", (carpeta / "real/abs.ini").string()}}, "real/abs.ini"},
        {"into a missing folder", {{"config.ini", "nueva/sub/ajustes.ini"}}, "nueva/sub/ajustes.ini"},
        {"a chain of links", {{"config.ini", "real/paso.ini"}, {"real/paso.ini", "fin.ini"}}, "real/fin.ini"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case starts from a folder holding only real, so links from earlier cases do not
        // interfere.
        fs::remove_all(carpeta);
        fs::create_directories(carpeta / "real");
        // Links are made in order. In the chain, real/paso.ini points to fin.ini relative to real,
        // so the final target is real/fin.ini.
        for (const auto& [enlace, apunta] : caso.enlaces) fs::create_symlink(apunta, carpeta / enlace);
        DocumentoIni documento;
        documento.seccion("score").valor("high_score") = "7";
        ASSERT_TRUE(ArchivoIni(ruta()).escribir(documento));
        for (const auto& par : caso.enlaces) EXPECT_TRUE(fs::is_symlink(carpeta / par.first)) << par.first;
        // Only the first 21 bytes, "[score]\r\nhigh_score=7", are compared: the start of the file
        // the save created.
        EXPECT_EQ(bytesDe(caso.destino).substr(0, 21), "[score]\r\nhigh_score=7");
        DocumentoIni releido;
        ASSERT_TRUE(ArchivoIni(ruta()).leer(releido));
        EXPECT_EQ(releido.seccion("score").valor("high_score"), "7");
    }
}

// A save killed midway leaves its temporary file: the next start removes the
// game's own once they are a minute old, and nothing else, however much a
// file of the player's looks like one.
TEST_F(ArchivoIniTest, TemporalesAbandonadosSeBorranAlEmpezar) {
    ponerBytes("[a]\nk=1\n");
    struct Caso {
        const char* nombre;
        bool antiguo;
        bool seBorra;
    };
    const Caso casos[] = {
        {"config.ini.spumora-guardando-Ab12Cd.tmp", true, true},
        {"config.ini.spumora-guardando-Zz9xY8.tmp", false, false},  // another copy may be saving
        {"config.ini.backup", true, false},
        {"config.ini.before", true, false},
        {"config.ini.orig01", true, false},
        {"config.ini.Ab12Cd", true, false},
        {"config.ini.bak", true, false},
        {"config.ini.spumora-guardando-Ab12Cde.tmp", true, false},
        {"config.ini.spumora-guardando-Ab12Cd.tmpx", true, false},
        {"config.ini.spumora-guardando-Ab-2Cd.tmp", true, false},
        {"otro.spumora-guardando-Ab12Cd.tmp", true, false},
    };
    // Both times are set an hour back, well past the age at which a stale temporary file may be
    // removed.
    const utimbuf antiguo{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
    std::vector<std::string> quedan{"config.ini"};
    for (const Caso& caso : casos) {
        // Every file holds one byte; only its name and age differ between cases.
        ponerBytes("x", caso.nombre);
        if (caso.antiguo) {
            ASSERT_EQ(utime(ruta(caso.nombre).c_str(), &antiguo), 0);
        }
        // Kept: anything recent, a suffix of another length or with another ending, a '-' in the
        // suffix, or another file's base name.
        if (!caso.seBorra) quedan.push_back(caso.nombre);
    }
    ArchivoIni(ruta()).limpiarTemporales();
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(contenidoCarpeta(), quedan);
}

// Past a file-size limit the kernel kills a writer with SIGXFSZ unless it is
// ignored: the save must fail cleanly instead, old file kept, nothing left.
TEST_F(ArchivoIniTest, LimiteDeTamanoNoMataAlJuego) {
    const std::string original = "[score]\nhigh_score = 1200\n";
    ponerBytes(original);
    // Runs in the death-test child. SIGXFSZ is put back to its default, so a save that did not
    // guard against it would die by signal rather than exit with 3.
    const auto guardarConLimite = [this] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limite{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limite);
        DocumentoIni documento;
        documento.seccion("score").valor("high_score") = std::string(64 * 1024, '9');
        std::exit(ArchivoIni(ruta()).escribir(documento) ? 0 : 3);
    };
    // Besides exit code 3, the child's stderr must match "could not save", so a failed save
    // reports itself there.
    EXPECT_EXIT(guardarConLimite(), testing::ExitedWithCode(3), "could not save");
    // The child's failed save left the file as the parent wrote it.
    EXPECT_EQ(bytesDe(), original);
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"config.ini"}));
}

// Files a broken or hostile machine may hold, each made here: every one is
// read and saved with its content kept, and the saved file reads again.
TEST_F(ArchivoIniTest, ArchivosHostilesSeLeenYSeGuardan) {
    struct Caso {
        const char* nombre;
        std::function<std::string()> bytes;
        std::function<void(const DocumentoIni&)> comprobar;
    };
    // Each "\=" is two bytes read as one '=', so 800000 of them make a 1.6 MB line and an
    // 800000-character key.
    const std::size_t escapes = 800 * 1000;  // a 1.6 MB key
    const Caso casos[] = {
        {"a key of many escaped '='",
         [&] {
             std::string t = "[a]\n";
             for (std::size_t i = 0; i < escapes; ++i) t += "\\=";
             return t + "=1\n";
         },
         [&](const DocumentoIni& d) {
             ASSERT_NE(d.buscar("a"), nullptr);
             EXPECT_NE(d.buscar("a")->buscar(std::string(escapes, '=')), nullptr);
         }},
        {"over 8 MB of blank lines, which CRLF line ends would double",
         [] { return "[score]\nhigh_score=77777\n" + std::string(8500 * 1000, '\n'); },
         [](const DocumentoIni& d) { EXPECT_EQ(*d.buscar("score")->buscar("high_score"), "5"); }},
        {"200000 section headers",
         [] {
             std::string t;
             for (int i = 0; i < 200 * 1000; ++i) t += "[s" + std::to_string(i) + "]\n";
             return t;
         },
         [](const DocumentoIni& d) { EXPECT_EQ(d.tamano(), 200u * 1000u + 1); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ponerBytes(caso.bytes());
        const ArchivoIni archivo(ruta());
        DocumentoIni documento;
        ASSERT_TRUE(archivo.leer(documento));
        // Every case gets this change, so each save has something to merge.
        documento.seccion("score").valor("high_score") = "5";
        ASSERT_TRUE(archivo.escribir(documento));
        // However big the input, the saved file stays within the size leer accepts, so it can be
        // read back.
        EXPECT_LE(fs::file_size(ruta()), ArchivoIni::tamanoMaximo);
        DocumentoIni releido;
        ASSERT_TRUE(archivo.leer(releido));
        // The blank-line case expects the 5 set above rather than the file's 77777; the header
        // case expects 200000 sections plus score.
        caso.comprobar(releido);
    }
}

}  // namespace
