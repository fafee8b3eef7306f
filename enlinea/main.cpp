// Online play between two real processes on this machine, as `make test` runs
// it: four pairs at once, each a host and a guest over UDP on 127.0.0.1
// through the impairment wrapper, playing a two-player game for three minutes
// of game time from seeded intentions held for several frames, as people hold
// keys:
//   - a clean link; 40 ± 10 ms one way with 5 % lost; 100 ± 30 ms with 15 % lost;
//   - a 40 ms link the guest leaves without a word half-way: the host plays on
//     with the computer partner and keeps the game's replay, which must play
//     back to the same hashes.
// Each side writes what it measured; this program compares both sides'
// confirmed hashes second by second and prints the deepest rollback, the
// longest wait, the bytes sent per second and the 99th-percentile frame time.
//
//   spumora_enlinea --pruebas DIR      the four pairs (exit status 0: all passed)
//   spumora_enlinea --lado 0|1 --red N --carpeta DIR [--corte FRAME]   one side
// SPUMORA_ENLINEA_SEGUNDOS shortens the game time (for a quick look).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "main/Juego.h"
#include "main/JuegoEnLinea.h"
#include "red/Azar.h"
#include "red/IntencionEnByte.h"
#include "red/TransporteDegradado.h"
#include "red/TransporteEnet.h"
#include "repeticion/ArchivoRepeticion.h"
#include "repeticion/Verificacion.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

constexpr int FPS = 60;
// A side that has not finished by then has failed (waits, a stuck link).
constexpr int SEGUNDOS_MAXIMOS_EXTRA = 90;
// After its last frame a side keeps its link alive this long, so the other
// receives the last intentions whatever the loss.
constexpr int MS_DESPEDIDA = 1500;
// A side woken this much later than its frame was starved by the machine:
// the waits of that pair say nothing about the link.
constexpr double TARDANZA_ADMITIDA_MS = 250;

struct Red {
    const char* nombre;
    red::Degradacion degradacion;
};
const Red REDES[] = {{"clean", {0, 0, 0}}, {"40 ms, 5 % lost", {40, 10, 5}}, {"100 ms, 15 % lost", {100, 30, 15}}};

struct Pareja {
    const char* nombre;
    int red;
    bool corte;
};
const Pareja PAREJAS[] = {{"limpia", 0, false}, {"40ms", 1, false}, {"100ms", 2, false}, {"corte", 1, true}};

int segundosDeJuego() {
    const char* v = std::getenv("SPUMORA_ENLINEA_SEGUNDOS");
    const int n = v != nullptr ? std::atoi(v) : 0;
    return n > 0 ? n : 180;
}

// A person at the keys: a direction held for a stretch or none, jumps held a
// while, blows now and then.
class Manos {
public:
    explicit Manos(std::uint64_t semilla) : azar_(semilla) {}

    std::uint8_t siguiente() {
        if (--tramo_ <= 0) {
            direccion_ = static_cast<int>(azar_.entre(0, 4));
            tramo_ = static_cast<int>(azar_.entre(10, 150));
        }
        Intencion i;
        i.izquierda = direccion_ == 1 || direccion_ == 2;
        i.derecha = direccion_ >= 3;
        if (salto_ == 0 && azar_.menorQue(45) == 0) {
            salto_ = static_cast<int>(azar_.entre(2, 30));
            i.saltar = true;
        }
        if (salto_ > 0) {
            --salto_;
            i.saltoMantenido = true;
        }
        if (soplo_ == 0 && azar_.menorQue(20) == 0) {
            soplo_ = static_cast<int>(azar_.entre(1, 12));
            i.soplar = true;
        }
        if (soplo_ > 0) --soplo_;
        return red::aByte(i);
    }

private:
    red::Azar azar_;
    int tramo_ = 0, direccion_ = 0, salto_ = 0, soplo_ = 0;
};

std::string leerTexto(const std::string& ruta) {
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void escribirTexto(const std::string& ruta, const std::string& texto) {
    const std::string temporal = ruta + ".tmp";
    {
        std::ofstream f(temporal);
        f << texto;
    }
    fs::rename(temporal, ruta);
}

// ---- One side

struct OpcionesLado {
    int lado = 0;
    int red = 0;
    std::string carpeta;
    int corte = -1;
};

// The port the host listens on, written by the host, waited for by the guest.
std::uint16_t esperarPuerto(const std::string& ruta) {
    const auto limite = Reloj::now() + std::chrono::seconds(30);
    while (Reloj::now() < limite) {
        const std::string t = leerTexto(ruta);
        if (!t.empty()) return static_cast<std::uint16_t>(std::atoi(t.c_str()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// A hidden window for the game's pictures and no sound: the mixer's thread
// would contend with the frames for nothing anyone hears.
void abrirSinSonido() {
    SetTraceLogLevel(LOG_WARNING);
    abrirVentana(FLAG_WINDOW_HIDDEN);
    if (IsAudioDeviceReady()) CloseAudioDevice();
}

int jugarLado(const OpcionesLado& o) {
    abrirSinSonido();
    SetTargetFPS(0);
    Juego::lectorFoco = [] { return true; };
    Juego::ritmoPropio = false;
    const std::string yo = o.carpeta + "/lado" + std::to_string(o.lado);
    fs::create_directories(yo);
    auto juego = std::make_unique<Juego>(yo + "/config.ini");

    red::TiempoReal tiempo;
    std::string error;
    const bool anfitrion = o.lado == 0;
    std::unique_ptr<red::TransporteEnet> enet;
    if (anfitrion) {
        enet = red::TransporteEnet::anfitrion("127.0.0.1", 0, error);
        if (enet) escribirTexto(o.carpeta + "/puerto", std::to_string(enet->puerto()));
    } else {
        const std::uint16_t puerto = esperarPuerto(o.carpeta + "/puerto");
        if (puerto == 0) error = "the host never wrote its port";
        else enet = red::TransporteEnet::invitado("127.0.0.1", puerto, error);
    }
    if (!enet) {
        std::fprintf(stderr, "side %d: %s\n", o.lado, error.c_str());
        return 1;
    }
    const std::uint64_t semillaRed = 1000 + static_cast<std::uint64_t>(o.red) * 10;
    red::TransporteDegradado enlace(std::move(enet), tiempo, REDES[o.red].degradacion, semillaRed + o.lado);

    ReglasEnLinea reglas;
    reglas.semilla = 77 + static_cast<std::uint64_t>(o.red);
    reglas.ancho = 800;
    reglas.alto = 450;
    JuegoEnLinea enLinea(juego->partida, enlace, tiempo, anfitrion, reglas, red::AjustesSesion{}, true);
    Manos manos(semillaRed * 3 + o.lado);

    const int frames = segundosDeJuego() * FPS;
    const auto inicio = Reloj::now();
    const auto limite = inicio + std::chrono::seconds(segundosDeJuego() + SEGUNDOS_MAXIMOS_EXTRA);
    auto siguiente = inicio;
    std::vector<double> tiemposFrame;
    tiemposFrame.reserve(static_cast<std::size_t>(frames) * 2);
    Reloj::time_point fin{};
    bool cortado = false;
    // How late this process woke for a frame at worst: a machine too busy to
    // run it on time, not the link, is then behind any wait.
    double tardanzaMaxima = 0;
    for (long vuelta = 0; Reloj::now() < limite; ++vuelta) {
        if (enLinea.fase() == JuegoEnLinea::Fase::Fallido || enLinea.fase() == JuegoEnLinea::Fase::Desincronizado)
            break;
        const red::SesionRollback* s = enLinea.sesion();
        if (s != nullptr && o.corte >= 0 && s->frame() >= o.corte) {
            // The guest goes without a word, as a pulled cable does.
            enlace.cortar();
            cortado = true;
            break;
        }
        const auto t0 = Reloj::now();
        if (s != nullptr && !enLinea.solo())
            tardanzaMaxima = std::max(tardanzaMaxima, std::chrono::duration<double>(t0 - siguiente).count());
        enLinea.paso(manos.siguiente());
        if (s != nullptr) tiemposFrame.push_back(std::chrono::duration<double>(Reloj::now() - t0).count());
        if (s != nullptr && fin == Reloj::time_point{} && s->frame() >= frames && s->confirmado() >= frames - 1)
            fin = Reloj::now();
        if (fin != Reloj::time_point{} &&
            (enLinea.solo() || Reloj::now() - fin > std::chrono::milliseconds(MS_DESPEDIDA)))
            break;
        // Alone, nothing waits for the network: the rest plays at once.
        if (enLinea.solo()) continue;
        siguiente += std::chrono::microseconds(1000000 / FPS);
        if (siguiente < Reloj::now() - std::chrono::milliseconds(100)) siguiente = Reloj::now();
        std::this_thread::sleep_until(siguiente);
    }

    const red::SesionRollback* s = enLinea.sesion();
    std::ostringstream informe;
    std::sort(tiemposFrame.begin(), tiemposFrame.end());
    const double p99 = tiemposFrame.empty() ? 0 : tiemposFrame[tiemposFrame.size() * 99 / 100];
    const double segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
    informe << "fase " << static_cast<int>(enLinea.fase()) << '\n'
            << "solo " << enLinea.solo() << '\n'
            << "cortado " << cortado << '\n'
            << "terminado " << (fin != Reloj::time_point{}) << '\n'
            << "p99_ms " << p99 * 1e3 << '\n'
            << "tardanza_ms " << tardanzaMaxima * 1e3 << '\n'
            << "segundos " << segundos << '\n';
    if (s != nullptr) {
        const red::EstadisticasSesion& e = s->estadisticas();
        informe << "frames " << s->frame() << '\n'
                << "confirmado " << s->confirmado() << '\n'
                << "profundo " << e.rollbackMasProfundo << '\n'
                << "rollbacks " << e.rollbacks << '\n'
                << "repetidos " << e.framesRepetidos << '\n'
                << "saltados " << e.framesSaltados << '\n'
                << "espera_ms " << e.esperaMasLarga << '\n'
                << "bytes " << e.bytesEnviados << '\n'
                << "mensajes " << e.mensajesEnviados << '\n'
                << "comparados " << e.hashesComparados << '\n'
                << "rechazados " << s->cuentas().rechazados() << '\n';
        for (const red::MensajeHash& h : s->hashesConfirmados()) informe << "hash " << h.frame << ' ' << h.hash << '\n';
    }
    escribirTexto(yo + "/informe.txt", informe.str());
    if (s != nullptr && !ArchivoRepeticion(yo + "/partida.spr").escribir(enLinea.repeticion())) return 1;
    juego.reset();
    cerrarVentana();
    return enLinea.fase() == JuegoEnLinea::Fase::Jugando ? 0 : 1;
}

// ---- The pairs

struct Informe {
    std::map<std::string, double> valores;
    std::map<long, std::uint64_t> hashes;
    bool leido = false;

    double operator[](const std::string& clave) const {
        const auto it = valores.find(clave);
        return it == valores.end() ? -1 : it->second;
    }
};

Informe leerInforme(const std::string& ruta) {
    Informe i;
    std::istringstream f(leerTexto(ruta));
    std::string clave;
    while (f >> clave) {
        if (clave == "hash") {
            long frame = 0;
            std::uint64_t h = 0;
            f >> frame >> h;
            i.hashes[frame] = h;
        } else {
            f >> i.valores[clave];
        }
        i.leido = true;
    }
    return i;
}

pid_t lanzar(const std::vector<std::string>& argumentos, const std::string& salida) {
    std::vector<char*> argv;
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", &acciones, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&acciones);
    return pid;
}

// Waits for every child until the deadline; those still running then are
// stopped. True when every one ended with status 0.
bool esperarHijos(std::vector<pid_t>& hijos, Reloj::time_point limite) {
    bool bien = true;
    std::vector<bool> vivos(hijos.size(), true);
    for (;;) {
        bool alguno = false;
        for (std::size_t i = 0; i < hijos.size(); ++i) {
            if (!vivos[i]) continue;
            int estado = 0;
            const pid_t r = waitpid(hijos[i], &estado, WNOHANG);
            if (r == 0) {
                alguno = true;
                continue;
            }
            vivos[i] = false;
            if (r < 0 || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) bien = false;
        }
        if (!alguno) return bien;
        if (Reloj::now() > limite) {
            for (std::size_t i = 0; i < hijos.size(); ++i)
                if (vivos[i]) {
                    kill(hijos[i], SIGKILL);
                    waitpid(hijos[i], nullptr, 0);
                }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

class Comprobacion {
public:
    explicit Comprobacion(std::string pareja) : pareja_(std::move(pareja)) {}
    void exigir(bool cumple, const std::string& que) {
        if (cumple) return;
        std::printf("FAIL %s: %s\n", pareja_.c_str(), que.c_str());
        bien_ = false;
    }
    bool bien() const { return bien_; }

private:
    std::string pareja_;
    bool bien_ = true;
};

// Both sides' confirmed hashes, every second from the first to `hasta`.
void compararHashes(Comprobacion& c, const Informe& a, const Informe& b, long hasta) {
    for (long f = FPS; f <= hasta; f += FPS) {
        const auto ia = a.hashes.find(f), ib = b.hashes.find(f);
        if (ia == a.hashes.end() || ib == b.hashes.end()) {
            c.exigir(false, "no confirmed hash of frame " + std::to_string(f) + " on " +
                                (ia == a.hashes.end() ? "the host" : "the guest"));
            return;
        }
        if (ia->second != ib->second) {
            c.exigir(false, "the hashes differ first at second " + std::to_string(f / FPS));
            return;
        }
    }
}

// The host's replay of the cut game plays back to its own hashes, and agrees
// with what the guest confirmed before it left.
void comprobarRepeticion(Comprobacion& c, Juego& juego, const std::string& ruta, const Informe& invitado) {
    Repeticion r;
    std::string error;
    if (!ArchivoRepeticion(ruta).leer(r, error)) return c.exigir(false, error);
    PartidaEnLinea partida(juego.partida);
    partida.empezar(ReglasEnLinea::deCabecera(r.cabecera()));
    PartidaVerificable v;
    v.jugarFrame = [&partida](std::uint8_t j1, std::uint8_t j2) {
        partida.avanzar(j1, j2, false);
        return partida.hash();
    };
    v.puntos = [&juego] {
        const Marcador& m = juego.partida.mundo->marcador;
        return std::array<std::uint32_t, 2>{m.puntosJ1, m.puntosJ2};
    };
    const Veredicto veredicto = verificar(r, v, ruta);
    std::printf("  replay: %d frames; %s\n", r.frames(), veredicto.linea.c_str());
    c.exigir(veredicto.estado == Veredicto::COINCIDE, "the replay does not play back to its hashes");
    c.exigir(r.frames() > 0 && r.hashes().size() == static_cast<std::size_t>(r.frames() / FPS),
             "the replay holds " + std::to_string(r.frames()) + " frames and " + std::to_string(r.hashes().size()) +
                 " hashes");
    int comunes = 0;
    for (std::size_t i = 0; i < r.hashes().size(); ++i) {
        const auto it = invitado.hashes.find(static_cast<long>((i + 1) * FPS));
        if (it == invitado.hashes.end()) continue;
        ++comunes;
        c.exigir(it->second == r.hashes()[i], "the replay and the guest differ at second " + std::to_string(i + 1));
    }
    c.exigir(comunes > 0, "no second of the replay to compare with the guest's");
}

int pruebas(const std::string& carpeta) {
    fs::remove_all(carpeta);
    const int frames = segundosDeJuego() * FPS;
    std::vector<pid_t> hijos;
    for (const Pareja& p : PAREJAS) {
        const std::string dir = carpeta + "/" + p.nombre;
        fs::create_directories(dir);
        for (int lado = 0; lado < 2; ++lado) {
            std::vector<std::string> args = {"spumora_enlinea", "--lado",    std::to_string(lado), "--red",
                                             std::to_string(p.red), "--carpeta", dir};
            if (p.corte && lado == 1) args.insert(args.end(), {"--corte", std::to_string(frames / 2)});
            const pid_t pid = lanzar(args, dir + "/salida" + std::to_string(lado) + ".txt");
            if (pid < 0) {
                std::printf("FAIL: cannot start a side of %s\n", p.nombre);
                return 1;
            }
            hijos.push_back(pid);
        }
    }
    std::printf("online: 4 pairs on 127.0.0.1, %d s of game time each\n", segundosDeJuego());
    std::fflush(stdout);
    const bool hijosBien =
        esperarHijos(hijos, Reloj::now() + std::chrono::seconds(segundosDeJuego() + SEGUNDOS_MAXIMOS_EXTRA + 30));

    abrirSinSonido();
    Juego::lectorFoco = [] { return true; };
    Juego::ritmoPropio = false;
    auto juego = std::make_unique<Juego>(carpeta + "/config.ini");
    bool todo = hijosBien;
    if (!hijosBien) std::printf("FAIL: a side did not end well (see %s/*/salida*.txt)\n", carpeta.c_str());
    std::printf("| Link | Deepest rollback (frames) | Rollbacks | Longest wait | Bytes/s per player | p99 frame | "
                "Latest wake-up |\n|---|---|---|---|---|---|---|\n");
    for (const Pareja& p : PAREJAS) {
        const std::string dir = carpeta + "/" + p.nombre;
        const Informe a = leerInforme(dir + "/lado0/informe.txt"), b = leerInforme(dir + "/lado1/informe.txt");
        Comprobacion c(p.nombre);
        c.exigir(a.leido && b.leido, "a side wrote no report");
        if (!a.leido || !b.leido) {
            todo = false;
            continue;
        }
        const double bytesPorSegundo =
            std::max(a["bytes"] / std::max(a["segundos"], 1.0), b["bytes"] / std::max(b["segundos"], 1.0));
        std::printf("| %s%s | %.0f / %.0f | %.0f / %.0f | %.0f / %.0f ms | %.0f | %.2f / %.2f ms | %.0f / %.0f ms |\n",
                    REDES[p.red].nombre, p.corte ? ", cut half-way" : "", a["profundo"], b["profundo"],
                    a["rollbacks"], b["rollbacks"], a["espera_ms"], b["espera_ms"], bytesPorSegundo, a["p99_ms"],
                    b["p99_ms"], a["tardanza_ms"], b["tardanza_ms"]);
        if (!p.corte) {
            c.exigir(a["terminado"] == 1 && b["terminado"] == 1, "a side did not reach the end of the game");
            compararHashes(c, a, b, frames);
            const double espera = std::max(a["espera_ms"], b["espera_ms"]);
            const double tardanza = std::max(a["tardanza_ms"], b["tardanza_ms"]);
            if (p.red == 1 && espera >= 500 && tardanza > TARDANZA_ADMITIDA_MS)
                std::printf("NOTE 40ms: the wait (%.0f ms) is not judged: this machine held a side %.0f ms past "
                            "its frame\n", espera, tardanza);
            else if (p.red == 1)
                c.exigir(espera < 500, "a wait of " + std::to_string(static_cast<int>(espera)) + " ms on the 40 ms link");
        } else {
            c.exigir(b["cortado"] == 1, "the guest did not leave");
            c.exigir(a["solo"] == 1 && a["terminado"] == 1, "the host did not play on alone to the end");
            // Up to the last second both confirmed before the guest left.
            const long comun = std::min(a.hashes.empty() ? 0 : a.hashes.rbegin()->first,
                                        b.hashes.empty() ? 0 : b.hashes.rbegin()->first);
            c.exigir(comun >= frames / 2 - 2 * FPS, "the sides confirmed too little before the cut");
            compararHashes(c, a, b, comun);
            comprobarRepeticion(c, *juego, dir + "/lado0/partida.spr", b);
        }
        todo = todo && c.bien();
    }
    juego.reset();
    cerrarVentana();
    std::printf("%s\n", todo ? "online: every pair passed" : "online: FAILED");
    return todo ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    OpcionesLado o;
    std::string carpetaPruebas;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string clave = argv[i], valor = argv[i + 1];
        if (clave == "--pruebas") carpetaPruebas = valor;
        else if (clave == "--lado") o.lado = std::atoi(valor.c_str());
        else if (clave == "--red") o.red = std::clamp(std::atoi(valor.c_str()), 0, 2);
        else if (clave == "--carpeta") o.carpeta = valor;
        else if (clave == "--corte") o.corte = std::atoi(valor.c_str());
    }
    if (!carpetaPruebas.empty()) return pruebas(fs::absolute(carpetaPruebas).string());
    if (o.carpeta.empty()) {
        std::fprintf(stderr, "usage: spumora_enlinea --pruebas DIR | --lado 0|1 --red N --carpeta DIR [--corte F]\n");
        return 2;
    }
    return jugarLado(o);
}
