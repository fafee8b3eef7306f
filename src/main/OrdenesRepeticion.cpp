#include "main/OrdenesRepeticion.h"

#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "comun/Recursos.h"
#include "main/Juego.h"
#include "main/ReproductorPartida.h"
#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/Verificacion.h"

namespace {

// The objects of a game need a graphics context to load their pictures: a
// hidden window gives one. Until the game plays at its play size by itself,
// the window has the recorded size, within what a hidden window can afford.
constexpr int kLadoMaximo = 4096;

// Nothing is heard: there is no audio device, and no object asks for one.
void silenciar(Partida& partida) {
    partida.mapa.musica.musicaApagada = true;
    partida.mapa.musica.sonidoApagado = true;
    partida.mundo->silenciarEfectos = true;
    partida.jugador1.silenciarEfectos = partida.jugador2.silenciarEfectos = true;
}

}  // namespace

bool leerRepeticionPedida(const std::string& ruta, Repeticion& repeticion, std::FILE* errores) {
    std::string error;
    if (ArchivoRepeticion(ruta).leer(repeticion, error)) return true;
    std::fprintf(errores, "%s\n", error.c_str());
    return false;
}

int verificarRepeticion(const std::string& ruta, std::FILE* salida, std::FILE* errores) {
    Repeticion r;
    if (!leerRepeticionPedida(ruta, r, errores)) return Veredicto::ILEGIBLE;
    const CabeceraRepeticion& c = r.cabecera();
    const bool cabe = c.ancho <= kLadoMaximo && c.alto <= kLadoMaximo;
    if (!abrirVentanaOculta(cabe ? c.ancho : 800, cabe ? c.alto : 450)) {
        std::fprintf(errores, "Spumora: cannot check the replay \"%s\": no graphics context to load the game in\n",
                     ruta.c_str());
        return Veredicto::ILEGIBLE;
    }
    // The lines the game prints while it plays would bury the answer's one line.
    std::fflush(stdout);
    const int salidaPropia = ::dup(STDOUT_FILENO);
    const int nula = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nula >= 0) ::dup2(nula, STDOUT_FILENO);
    Veredicto v;
    {
        auto partida = std::make_unique<Partida>();
        silenciar(*partida);
        v = verificar(r, partidaVerificable(*partida, c), ruta);
    }
    cerrarVentana();
    std::fflush(stdout);
    if (salidaPropia >= 0) ::dup2(salidaPropia, STDOUT_FILENO);
    for (int fd : {nula, salidaPropia})
        if (fd >= 0) ::close(fd);
    std::fprintf(salida, "%s\n", v.linea.c_str());
    return v.estado;
}
