/*
 * Tests the command-line parser and its answers. LineaOrdenes::leer turns arguments into an
 * Ordenes value holding the action, the replay file, the online settings or a usage error.
 * LineaOrdenes::responder turns that value into printed text and an exit status.
 * LineaOrdenes::rutaDesde resolves a replay path against the folder the game was started from.
 * Each test is a table of rows compared field by field.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/LineaOrdenes.h"

namespace {

using A = Ordenes::Accion;

// The vector is taken by value so the program name can be put in front as argv[0]. The rows then
// list only the real arguments, and data() gives the char-pointer array that leer expects.
Ordenes leer(std::vector<const char*> argumentos) {
    argumentos.insert(argumentos.begin(), "spumora");
    return LineaOrdenes::leer(static_cast<int>(argumentos.size()), argumentos.data());
}

TEST(LineaOrdenes, TablaDeLineas) {
    struct Caso {
        std::vector<const char*> argumentos;
        A accion;
        const char* archivo;
        const char* error;
    };
    // The rows show several rules. A value may follow in the next argument or after '='. A next
    // argument starting with '-' is still taken as the file after --verify. A rejected option is
    // named without its "=value". --help wins even after a valid --replay or before an unknown
    // option.
    const Caso casos[] = {
        {{}, A::Jugar, "", ""},
        {{"--help"}, A::Ayuda, "", ""},
        {{"-h"}, A::Ayuda, "", ""},
        {{"--version"}, A::Version, "", ""},
        {{"--replay", "a.spr"}, A::Repetir, "a.spr", ""},
        {{"--verify=b c.spr"}, A::Verificar, "b c.spr", ""},
        {{"--verify", "-raro.spr"}, A::Verificar, "-raro.spr", ""},
        {{"--replay", "a.spr", "--help"}, A::Ayuda, "", ""},
        {{"--bogus"}, A::ErrorDeUso, "", "unknown option '--bogus'"},
        {{"--bogus=3"}, A::ErrorDeUso, "", "unknown option '--bogus'"},
        {{"-x"}, A::ErrorDeUso, "", "unknown option '-x'"},
        {{"partida.spr"}, A::ErrorDeUso, "", "unexpected argument 'partida.spr'"},
        {{"--replay"}, A::ErrorDeUso, "", "option '--replay' needs a replay file"},
        {{"--verify="}, A::ErrorDeUso, "", "option '--verify' needs a replay file"},
        {{"--version=2"}, A::ErrorDeUso, "", "option '--version' takes no value"},
        {{"--replay", "a", "--verify", "b"}, A::ErrorDeUso, "", "only one of --replay and --verify, once"},
        {{"--help", "--bogus"}, A::Ayuda, "", ""},
    };
    for (const Caso& c : casos) {
        const Ordenes o = leer(c.argumentos);
        // Only the first argument labels a failing row, or "(none)" for an empty line.
        const std::string linea = c.argumentos.empty() ? "(none)" : c.argumentos[0];
        EXPECT_EQ(o.accion, c.accion) << linea;
        EXPECT_EQ(o.archivo, c.archivo) << linea;
        EXPECT_EQ(o.error, c.error) << linea;
    }
}

// The online options: what each asks for, and every way to get them wrong.
TEST(LineaOrdenes, TablaDeLineasEnLinea) {
    using E = Ordenes::EnLinea;
    struct Caso {
        std::vector<const char*> argumentos;
        A accion;
        E enLinea;
        int puerto;
        // Compared with direccion for a guest and with servidor for every other online mode.
        const char* destino;  // the address, or the server's URL
        const char* sala;
        int retardo;
        const char* error;
    };
    // The rows show the defaults: port 0 when --host has no number, and an input delay of 2.
    // --server without --room creates a room; with --room it joins one, in either order. --room
    // after --join is still an error.
    const Caso casos[] = {
        {{"--host"}, A::EnLinea, E::Anfitrion, 0, "", "", 2, ""},
        {{"--host", "9000"}, A::EnLinea, E::Anfitrion, 9000, "", "", 2, ""},
        {{"--host=9000", "--input-delay", "0"}, A::EnLinea, E::Anfitrion, 9000, "", "", 0, ""},
        {{"--host", "--input-delay=4"}, A::EnLinea, E::Anfitrion, 0, "", "", 4, ""},
        {{"--join", "10.0.0.2:9000"}, A::EnLinea, E::Invitado, 0, "10.0.0.2:9000", "", 2, ""},
        {{"--server", "ws://h:8765/", "--room", "qwerty"}, A::EnLinea, E::UnirseASala, 0, "ws://h:8765/", "qwerty", 2, ""},
        {{"--room=ABCDEF", "--server=ws://h"}, A::EnLinea, E::UnirseASala, 0, "ws://h", "ABCDEF", 2, ""},
        {{"--server", "ws://h"}, A::EnLinea, E::CrearSala, 0, "ws://h", "", 2, ""},
        {{"--host", "0"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "the port of '--host' must be a number from 1 to 65535"},
        {{"--host=x"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "the port of '--host' must be a number from 1 to 65535"},
        {{"--host", "70000"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "the port of '--host' must be a number from 1 to 65535"},
        {{"--join"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "option '--join' needs an ADDRESS[:PORT]"},
        {{"--host", "--join", "a"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "only one of --host, --join and --server"},
        {{"--room", "ABCDEF"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "'--room' needs '--server URL'"},
        {{"--join", "a", "--room", "ABCDEF"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "'--room' needs '--server URL'"},
        {{"--host", "--input-delay", "5"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "the input delay must be 0 to 4 frames"},
        {{"--input-delay", "1"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2,
         "'--input-delay' is for online play (--host, --join or --server)"},
        {{"--replay", "a.spr", "--host"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "a replay is watched alone, not online"},
        {{"--host", "--verify", "a.spr"}, A::ErrorDeUso, E::Anfitrion, 0, "", "", 2, "a replay is watched alone, not online"},
    };
    for (const Caso& c : casos) {
        const Ordenes o = leer(c.argumentos);
        std::string linea;
        for (const char* a : c.argumentos) linea += std::string(a) + " ";
        EXPECT_EQ(o.accion, c.accion) << linea;
        EXPECT_EQ(o.error, c.error) << linea;
        // Error rows check only the action and the message, because the online fields are not
        // promised then.
        if (c.accion != A::EnLinea) continue;
        EXPECT_EQ(o.enLinea, c.enLinea) << linea;
        EXPECT_EQ(o.puerto, c.puerto) << linea;
        EXPECT_EQ(o.enLinea == E::Invitado ? o.direccion : o.servidor, c.destino) << linea;
        EXPECT_EQ(o.sala, c.sala) << linea;
        EXPECT_EQ(o.retardo, c.retardo) << linea;
    }
}

std::string leerTodo(std::FILE* f) {
    // The writer left the position at the end of the file, so rewind before reading it back.
    std::rewind(f);
    std::string texto;
    for (int c; (c = std::fgetc(f)) != EOF;) texto += static_cast<char>(c);
    return texto;
}

// What each answer prints where, and the exit status it ends with.
TEST(LineaOrdenes, RespuestasYEstados) {
    struct Caso {
        std::vector<const char*> argumentos;
        int estado;
        const char* enSalida;
        const char* enErrores;
    };
    // A status of -1 means nothing is printed and the game goes on, as in the rows for plain play
    // and --verify.
    const Caso casos[] = {
        {{"--help"}, 0, "--verify FILE", ""},
        {{"--version"}, 0, "spumora 1.0.0\n", ""},
        {{"--nada"}, 2, "", "spumora: unknown option '--nada'\nTry 'spumora --help' for more information.\n"},
        {{"--verify", "x.spr"}, -1, "", ""},
        {{}, -1, "", ""},
    };
    for (const Caso& c : casos) {
        // Temporary files stand in for stdout and stderr, so each stream can be read back
        // separately.
        std::FILE* salida = std::tmpfile();
        std::FILE* errores = std::tmpfile();
        ASSERT_TRUE(salida && errores);
        EXPECT_EQ(LineaOrdenes::responder(leer(c.argumentos), salida, errores), c.estado);
        const std::string dicho = leerTodo(salida), error = leerTodo(errores);
        EXPECT_NE(dicho.find(c.enSalida), std::string::npos) << dicho;
        // find("") always matches, so this line is what checks that output is empty exactly when
        // none is expected.
        EXPECT_EQ(std::string(c.enSalida).empty(), dicho.empty()) << dicho;
        // Errors are compared whole. A usage error prints the message and a hint, and ends with
        // status 2.
        EXPECT_EQ(error, c.enErrores);
        std::fclose(salida);
        std::fclose(errores);
    }
}

}  // namespace

namespace {

// The replay named on the command line is found from the folder the game was
// started in, although the game then works in its data folder.
TEST(LineaOrdenes, ElArchivoRelativoSeNombraDesdeDondeSeArranco) {
    struct Caso {
        const char* archivo;
        const char* trabajo;
        const char* ruta;
    };
    // A relative file is joined to the working folder with one slash, and a trailing slash is not
    // doubled. "../" is kept as is, not folded. Absolute paths pass through, and an empty working
    // folder leaves the name unchanged.
    const Caso casos[] = {
        {"a.spr", "/home/ana", "/home/ana/a.spr"},
        {"replays/b.spr", "/home/ana/", "/home/ana/replays/b.spr"},
        {"../c.spr", "/tmp/x", "/tmp/x/../c.spr"},
        {"/srv/d.spr", "/home/ana", "/srv/d.spr"},
        {"e.spr", "/", "/e.spr"},
        {"f.spr", "", "f.spr"},
    };
    for (const Caso& c : casos) EXPECT_EQ(LineaOrdenes::rutaDesde(c.archivo, c.trabajo), c.ruta) << c.archivo;
}

}  // namespace
