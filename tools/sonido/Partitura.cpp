/*
 * Parses a tune text file line by line into a Partitura and renders it to samples. leerPartitura
 * handles the commands: settings, 'instrumento' lines (each adds an instrument and an empty
 * channel) and 'patron' lines that open a pattern. Later lines starting with an instrument name
 * fill that pattern with step tokens. 'orden' lines append copies of patterns to the end of every
 * channel through leerEntrada and leerPaso. Patterns must therefore be written before the 'orden'
 * line that uses them. interpretar turns each channel's steps into timed Notas, renders them with
 * the synthesizer and sums the channels.
 */
#include "Partitura.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Holds the file path and current line number for messages; error always returns false, so callers
// can write "return lector.error(...)".
struct Lector {
    std::string ruta;
    int linea = 0;
    bool error(const std::string& porque) const {
        std::fprintf(stderr, "%s:%d: %s\n", ruta.c_str(), linea, porque.c_str());
        return false;
    }
};

// The whole string must parse: an empty string or trailing text such as "1.5x" fails.
bool numero(const std::string& texto, double& valor) {
    char* fin = nullptr;
    valor = std::strtod(texto.c_str(), &fin);
    return fin != texto.c_str() && *fin == '\0';
}

bool entero(const std::string& texto, int& valor) {
    char* fin = nullptr;
    long v = std::strtol(texto.c_str(), &fin, 10);
    if (fin == texto.c_str() || *fin != '\0') return false;
    valor = static_cast<int>(v);
    return true;
}

// "C4" = 60, "F#3" = 54, "Bb2" = 46.
bool leerNota(const std::string& t, size_t& i, double& midi) {
    // Semitones above C for each letter, indexed by letter minus 'A'.
    static const int BASE[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (i >= t.size() || t[i] < 'A' || t[i] > 'G') return false;
    int s = BASE[t[i] - 'A'];
    ++i;
    // One accidental at most: '#' raises by one and 'b' lowers by one.
    if (i < t.size() && (t[i] == '#' || t[i] == 'b')) s += t[i++] == '#' ? 1 : -1;
    // A '-' allows negative octaves; the octave is a single digit, so only -9 to 9.
    bool negativa = i < t.size() && t[i] == '-';
    if (negativa) ++i;
    if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    int octava = t[i++] - '0';
    if (negativa) octava = -octava;
    // MIDI number = 12·(octave+1) + semitone, e.g. Bb2 → 12·3 + 11 − 1 = 46.
    midi = 12.0 * (octava + 1) + s;
    return true;
}

// Fills paso from one step token and returns false on a malformed token; paso is expected to
// arrive default-constructed.
bool leerPaso(const std::string& t, const Instrumento& ins, Paso& paso) {
    std::string cuerpo = t;
    // The apostrophe is stripped before anything else is checked, so it combines with notes, drums
    // and even '.' or '-'.
    if (!cuerpo.empty() && cuerpo.back() == '\'') {
        paso.fuerza = 0.6; // a soft note
        cuerpo.pop_back();
    }
    if (cuerpo == ".") return paso.tipo = Paso::Silencio, true;
    if (cuerpo == "-") return paso.tipo = Paso::Mantener, true;
    paso.tipo = Paso::Tocar;
    // A drum step must be exactly one letter from this kit list; longer tokens get golpe 0 and are
    // rejected.
    if (ins.onda == Onda::Bateria) {
        paso.golpe = cuerpo.size() == 1 ? cuerpo[0] : 0;
        return std::string("ksgxhocmpt").find(paso.golpe) != std::string::npos && paso.golpe != 0;
    }
    size_t i = 0;
    // A leading '~' ties the note to the previous one, which becomes a glide when rendered.
    if (!cuerpo.empty() && cuerpo[0] == '~') {
        paso.ligado = true;
        ++i;
    }
    double midi = 0;
    if (!leerNota(cuerpo, i, midi)) return false;
    paso.semitonos = {midi};
    // Each hex digit is one offset of 0–15 from the base note, e.g. "C4:047" gives 60, 64, 67; the
    // base itself is only kept if a '0' is listed.
    if (i < cuerpo.size() && cuerpo[i] == ':') { // arpeggio offsets in hexadecimal semitones
        paso.semitonos.clear();
        for (++i; i < cuerpo.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(cuerpo[i]))) return false;
            paso.semitonos.push_back(midi + std::strtol(std::string(1, cuerpo[i]).c_str(), nullptr, 16));
        }
        if (paso.semitonos.empty()) return false;
    }
    // Leftover characters, as in "C4x", make the step invalid.
    return i == cuerpo.size();
}

// Reads the instrument name and then key=value pairs; a key given twice keeps its last value.
bool leerInstrumento(std::istringstream& palabras, Instrumento& ins, const Lector& lector) {
    if (!(palabras >> ins.nombre)) return lector.error("instrument without a name");
    std::string par;
    while (palabras >> par) {
        size_t igual = par.find('=');
        if (igual == std::string::npos) return lector.error("expected key=value, got '" + par + "'");
        std::string clave = par.substr(0, igual), valor = par.substr(igual + 1);
        if (clave == "onda") {
            static const std::map<std::string, Onda> ONDAS = {
                {"cuadrado", Onda::Cuadrado}, {"triangulo", Onda::Triangulo}, {"sierra", Onda::Sierra},
                {"seno", Onda::Seno}, {"ruido", Onda::Ruido}, {"bateria", Onda::Bateria}};
            auto o = ONDAS.find(valor);
            if (o == ONDAS.end()) return lector.error("unknown wave '" + valor + "'");
            ins.onda = o->second;
            continue;
        }
        // Pointers into ins let numero write the chosen field directly.
        const std::map<std::string, double*> CAMPOS = {
            {"vol", &ins.volumen}, {"ancho", &ins.ancho}, {"pwm", &ins.pwmProfundidad},
            {"pwmvel", &ins.pwmVelocidad}, {"a", &ins.ataque}, {"d", &ins.decaimiento},
            {"s", &ins.sostenido}, {"r", &ins.relajacion}, {"vib", &ins.vibratoProfundidad},
            {"vibvel", &ins.vibratoVelocidad}, {"vibret", &ins.vibratoRetardo},
            {"arp", &ins.arpegioVelocidad}, {"coro", &ins.coro}, {"intervalo", &ins.intervalo}, {"dist", &ins.distorsion},
            {"eco", &ins.ecoTiempo}, {"econivel", &ins.ecoNivel}, {"glide", &ins.deslizar},
            {"filtro", &ins.filtro}};
        // octava is an int field, so it is parsed apart from the double fields.
        if (clave == "octava") {
            if (!entero(valor, ins.octava)) return lector.error("octava needs a whole number");
            continue;
        }
        auto campo = CAMPOS.find(clave);
        if (campo == CAMPOS.end()) return lector.error("unknown instrument key '" + clave + "'");
        if (!numero(valor, *campo->second)) return lector.error("'" + clave + "' needs a number");
    }
    return true;
}

using Patron = std::map<std::string, std::vector<std::string>>; // channel -> step tokens

// "A+B^2*3": patterns A and B together, B two semitones up, three times.
bool leerEntrada(const std::string& texto, const std::map<std::string, Patron>& patrones, Partitura& p,
                 const Lector& lector) {
    std::string cuerpo = texto;
    int veces = 1;
    // Everything after the first '*' is the repeat count, which must be at least 1.
    size_t estrella = cuerpo.find('*');
    if (estrella != std::string::npos) {
        if (!entero(cuerpo.substr(estrella + 1), veces) || veces < 1) return lector.error("bad repeat in '" + texto + "'");
        cuerpo = cuerpo.substr(0, estrella);
    }
    std::vector<std::pair<const Patron*, int>> partes;
    std::istringstream trozos(cuerpo);
    std::string parte;
    // Parts are split at '+', and each part may carry its own '^' transposition.
    while (std::getline(trozos, parte, '+')) {
        int transporte = 0;
        size_t sombrero = parte.find('^');
        if (sombrero != std::string::npos) {
            if (!entero(parte.substr(sombrero + 1), transporte)) return lector.error("bad transposition in '" + texto + "'");
            parte = parte.substr(0, sombrero);
        }
        auto patron = patrones.find(parte);
        if (patron == patrones.end()) return lector.error("unknown pattern '" + parte + "'");
        partes.push_back({&patron->second, transporte});
    }
    // An entry's length is the longest channel in any of its parts; every listed channel must then
    // match it.
    size_t largo = 0;
    for (auto& [patron, t] : partes)
        for (auto& [canal, pasos] : *patron) largo = std::max(largo, pasos.size());
    // Each repeat grows every channel by largo steps, so channels that no part names stay silent
    // there.
    for (int v = 0; v < veces; ++v) {
        size_t base = p.pasos();
        for (auto& canal : p.canales) canal.resize(base + largo);
        // Parts are written in order, so a later part overwrites steps an earlier part set on the
        // same channel.
        for (auto& [patron, transporte] : partes) {
            for (auto& [nombre, fichas] : *patron) {
                size_t c = 0;
                while (p.instrumentos[c].nombre != nombre) ++c;
                if (fichas.size() != largo) return lector.error("channel '" + nombre + "' of '" + texto + "' has a different length");
                for (size_t i = 0; i < fichas.size(); ++i) {
                    Paso paso;
                    if (!leerPaso(fichas[i], p.instrumentos[c], paso))
                        return lector.error("bad step '" + fichas[i] + "' in channel '" + nombre + "'");
                    // Drum steps have no semitones, so transposition leaves them untouched.
                    for (double& s : paso.semitonos) s += transporte;
                    p.canales[c][base + i] = paso;
                }
            }
        }
    }
    return true;
}

} // namespace

bool leerPartitura(const std::string& ruta, Partitura& p) {
    std::ifstream entrada(ruta);
    Lector lector{ruta};
    if (!entrada) return lector.error("cannot open");
    p.archivo = ruta;
    std::map<std::string, Patron> patrones;
    Patron* actual = nullptr;
    std::string texto;
    while (std::getline(entrada, texto)) {
        ++lector.linea;
        // A comment starts at a '#' that begins a word (so F#4 stays a note).
        for (size_t i = 0; i < texto.size(); ++i)
            if (texto[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(texto[i - 1])))) {
                texto.resize(i);
                break;
            }
        std::istringstream palabras(texto);
        std::string orden;
        if (!(palabras >> orden)) continue;
        // Values must be non-negative; pasos is truncated to a whole number.
        if (orden == "tempo" || orden == "pasos" || orden == "swing") {
            std::string v;
            palabras >> v;
            double valor = 0;
            if (!numero(v, valor) || valor < 0) return lector.error(orden + " needs a number");
            if (orden == "tempo") p.tempo = valor;
            else if (orden == "pasos") p.pasosPorPulso = static_cast<int>(valor);
            else p.swing = valor;
        } else if (orden == "instrumento") {
            Instrumento ins;
            if (!leerInstrumento(palabras, ins, lector)) return false;
            p.instrumentos.push_back(ins);
            // One channel per instrument, matched by index.
            p.canales.emplace_back();
        } else if (orden == "patron") {
            std::string nombre;
            if (!(palabras >> nombre)) return lector.error("pattern without a name");
            // operator[] creates the pattern, and reopening an existing name keeps adding steps to
            // it.
            actual = &patrones[nombre];
        } else if (orden == "orden") {
            // An 'orden' line closes the open pattern, so step lines after it are errors until the
            // next 'patron'.
            actual = nullptr;
            std::string entrada;
            while (palabras >> entrada)
                if (!leerEntrada(entrada, patrones, p, lector)) return false;
        } else {
            bool conocido = false;
            for (auto& ins : p.instrumentos) conocido = conocido || ins.nombre == orden;
            if (!conocido || !actual) return lector.error("unknown word '" + orden + "'");
            std::string ficha;
            while (palabras >> ficha)
                if (ficha != "|") (*actual)[orden].push_back(ficha);
        }
    }
    // pasos() looks at channel 0, so a file with no instrument or no 'orden' entry ends here.
    if (p.pasos() == 0) return lector.error("no 'orden' line: the tune is empty");
    return true;
}

std::vector<float> interpretar(const Partitura& p, const Interpretacion& como) {
    // E.g. tempo 120 at 4 steps per beat: 60/120/4 · 44100 = 5512.5 samples per step.
    const double muestrasPorPaso = 60.0 / (p.tempo * como.factorTempo) / p.pasosPorPulso * FRECUENCIA_MUESTREO;
    const size_t pasosVuelta = p.pasos();
    // The turn length is rounded once, so every turn starts on an exact multiple and step
    // positions do not drift between turns.
    const int64_t largoVuelta = std::llround(pasosVuelta * muestrasPorPaso);
    // A loop is played twice and the second turn kept: the tails of the last
    // notes then ring on into the start, just as they will when the game loops it.
    const int turnos = como.bucle ? 2 : 1;
    auto posicion = [&](size_t paso) {
        size_t turno = paso / pasosVuelta, k = paso % pasosVuelta;
        // Odd steps are pushed late by the swing fraction, e.g. swing 0.5 at 5512.5 samples per
        // step delays them 2756 samples.
        double retraso = (k % 2 == 1) ? p.swing * muestrasPorPaso : 0.0;
        return static_cast<int64_t>(turno) * largoVuelta + std::llround(k * muestrasPorPaso + retraso);
    };
    std::vector<float> mezcla;
    for (size_t c = 0; c < p.instrumentos.size(); ++c) {
        const Instrumento& ins = p.instrumentos[c];
        // Drum channels ignore the pitch shift.
        double factorTono = ins.onda == Onda::Bateria ? 1.0 : std::pow(2.0, como.semitonos / 12.0);
        std::vector<Nota> notas;
        int64_t abierta = -1; // index of the note still sounding
        double ultimoSemitono = -1;
        for (size_t i = 0; i < pasosVuelta * turnos; ++i) {
            const Paso& paso = p.canales[c][i % pasosVuelta];
            int64_t aqui = posicion(i), siguiente = posicion(i + 1);
            // A hold extends the sounding note to the end of this step; a hold with nothing open
            // (at the start or after a silence) does nothing.
            if (paso.tipo == Paso::Mantener && abierta >= 0) {
                notas[abierta].duracion = siguiente - notas[abierta].inicio;
                continue;
            }
            // Anything but a hold closes the open note, so a later hold cannot reach back past a
            // silence.
            abierta = -1;
            if (paso.tipo != Paso::Tocar) continue;
            // The new note cuts the previous one even if its gate already ended, so that note's
            // release tail stops here.
            if (!notas.empty()) notas.back().corte = aqui;
            Nota n;
            n.inicio = aqui;
            n.duracion = siguiente - aqui;
            n.semitonos = paso.semitonos;
            n.golpe = paso.golpe;
            n.fuerza = paso.fuerza;
            // A tied note glides from the first pitch of the channel's last played note; with
            // none, -1 is passed and no glide happens.
            if (paso.ligado) n.semitonoAnterior = ultimoSemitono;
            if (!paso.semitonos.empty()) ultimoSemitono = paso.semitonos[0];
            notas.push_back(n);
            abierta = static_cast<int64_t>(notas.size()) - 1;
        }
        std::vector<float> canal;
        for (const Nota& n : notas) renderizarNota(ins, n, factorTono, canal);
        aplicarEco(ins, canal);
        // Channels differ in length because release and echo tails ring past the last step.
        if (mezcla.size() < canal.size()) mezcla.resize(canal.size(), 0.0f);
        for (size_t i = 0; i < canal.size(); ++i) mezcla[i] += canal[i];
    }
    if (!como.bucle) return mezcla;
    // Keeping samples [largoVuelta, 2·largoVuelta) gives the second turn with the first turn's
    // tails in it; it is padded with zeros if short, and tails past it are dropped.
    mezcla.resize(2 * largoVuelta, 0.0f);
    return std::vector<float>(mezcla.begin() + largoVuelta, mezcla.end());
}
