// Level layouts: ASCII grids turned into mapa.txt records, and the checks
// that keep every layout playable with its fixed roster.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "niveles.h"

namespace {

const float ANCHO = 800, ALTO = 450, MARGEN = 40;
const float FILA = (ALTO - MARGEN) / 26;  // row height
const float COLUMNA = ANCHO / 32;

[[noreturn]] void fallo(const std::string& msg) {
    std::fprintf(stderr, "escenas: %s\n", msg.c_str());
    std::exit(1);
}

bool dentro(float v, float a, float b) { return a < v && v < b; }

bool solapa(const Rectangle& a, const Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A walker dropped at (x, y) with a 32 × 32 body falls straight down: it must
// start clear of every block and find one under its left or right edge.
std::string revisarCaida(const char* quien, float x, float y, const std::vector<Registro>& registros) {
    Rectangle cuerpo{x - 16, y - 16, 32, 32};
    bool apoyo = false;
    for (const Registro& r : registros) {
        Rectangle b = rectanguloDe(r);
        if (solapa(cuerpo, b)) return std::string(quien) + " starts inside a block";
        bool bajo = b.y >= y + 16 - 0.01f;
        if (bajo && (dentro(x - 16, b.x, b.x + b.width) || dentro(x + 16, b.x, b.x + b.width))) apoyo = true;
    }
    return apoyo ? "" : std::string(quien) + " has no platform below";
}

struct Superficie {
    int fila, a, b;  // a block top a player can stand on: row, first and last column
};

std::vector<Superficie> superficies(const Rejilla& g) {
    std::vector<Superficie> lista;
    for (int f = 2; f <= 26; f++)
        for (int c = 1; c <= 28; c++) {
            if (!g[f][c] || g[f - 1][c]) continue;
            int fin = c;
            while (fin + 1 <= 28 && g[f][fin + 1] && !g[f - 1][fin + 1]) fin++;
            lista.push_back({f, c, fin});
            c = fin;
        }
    return lista;
}

int indiceEn(const std::vector<Superficie>& s, int fila, int columna) {
    for (size_t i = 0; i < s.size(); i++)
        if (s[i].fila == fila && s[i].a <= columna && columna <= s[i].b) return (int)i;
    return -1;
}

// First block top met by a player falling down column c from row `desde`;
// past the floor it re-enters from the top (passing through the ceiling).
int caidaEn(const Rejilla& g, const std::vector<Superficie>& s, int c, int desde) {
    for (int f = desde; f <= 26; f++)
        if (g[f][c]) return indiceEn(s, f, c);
    for (int f = 2; f <= 26; f++)
        if (g[f][c]) return indiceEn(s, f, c);
    return -1;
}

// Which block tops a player can reach from the spawn floors: a jump rises a
// little over five rows and carries about three columns sideways; walking off
// an edge drops into one of the next columns.
std::vector<bool> alcanzables(const Rejilla& g, const std::vector<Superficie>& s) {
    std::vector<bool> visto(s.size(), false);
    std::vector<int> pendientes;
    for (int c : {2, 27}) {
        int i = caidaEn(g, s, c, 25);
        if (i >= 0 && !visto[i]) { visto[i] = true; pendientes.push_back(i); }
    }
    while (!pendientes.empty()) {
        Superficie o = s[pendientes.back()];
        pendientes.pop_back();
        std::vector<int> destinos;
        for (size_t j = 0; j < s.size(); j++) {
            const Superficie& d = s[j];
            int hueco = std::max(d.a - o.b, o.a - d.b) - 1;
            int sube = o.fila - d.fila;
            if ((sube >= 1 && sube <= 5 && hueco <= 2) || (sube <= 0 && hueco <= 4)) destinos.push_back((int)j);
        }
        for (int paso = 1; paso <= 3; paso++)
            for (int c : {o.a - paso, o.b + paso})
                if (c >= 1 && c <= 28) destinos.push_back(caidaEn(g, s, c, o.fila));
        for (int j : destinos)
            if (j >= 0 && !visto[j]) { visto[j] = true; pendientes.push_back(j); }
    }
    return visto;
}

}  // namespace

Rectangle rectanguloDe(const Registro& r) {
    float izquierda = (r.columna + 1) * COLUMNA;
    float arriba = MARGEN + (r.fila - 1) * FILA;
    float abajo = arriba + r.alto * FILA;
    if (r.fila == 1) arriba -= 4 * r.alto * FILA;
    else if (r.fila == 26) abajo += 2 * r.alto * FILA;
    return {izquierda, arriba, r.ancho * COLUMNA, abajo - arriba};
}

Rejilla leerRejilla(const std::string& ruta) {
    std::ifstream in(ruta);
    if (!in) fallo("cannot read " + ruta);
    Rejilla g{};
    std::string linea;
    int fila = 0;
    while (std::getline(in, linea)) {
        if (!linea.empty() && linea[0] == ';') continue;
        if (++fila > 26) fallo(ruta + ": more than 26 rows");
        if (linea.size() != 28) fallo(ruta + ": row " + std::to_string(fila) + " is not 28 columns wide");
        for (int c = 1; c <= 28; c++) {
            char ch = linea[c - 1];
            if (ch != '#' && ch != '.') fallo(ruta + ": unknown cell '" + std::string(1, ch) + "'");
            g[fila][c] = ch == '#';
        }
    }
    if (fila != 26) fallo(ruta + ": needs 26 rows");
    return g;
}

// Rows of blocks become records; a run repeated on the rows below becomes one
// taller record (never across the ceiling or the floor, which keep height 1).
// Order: the floor first (so the water stream, which tests only the first
// blocks of the list, always sees it), then the platforms from the bottom up,
// the ceiling last. The boss map starts with its ceiling and ends with its
// floor: the boss and its bottles collide only with those two.
std::vector<Registro> registrosDe(const Rejilla& g, bool jefe) {
    Rejilla usado{};
    std::vector<Registro> todos;
    for (int f = 1; f <= 26; f++)
        for (int c = 1; c <= 28; c++) {
            if (!g[f][c] || usado[f][c]) continue;
            int fin = c;
            while (fin + 1 <= 28 && g[f][fin + 1]) fin++;
            auto mismaTira = [&](int fila) {
                if (fila >= 26 || !g[fila][c] || (c > 1 && g[fila][c - 1]) || (fin < 28 && g[fila][fin + 1])) return false;
                for (int k = c; k <= fin; k++)
                    if (!g[fila][k]) return false;
                return true;
            };
            int alto = 1;
            if (f != 1 && f != 26)
                while (mismaTira(f + alto)) alto++;
            for (int j = f; j < f + alto; j++)
                for (int k = c; k <= fin; k++) usado[j][k] = true;
            todos.push_back({c, f, fin - c + 1, alto});
            c = fin;
        }
    std::vector<Registro> suelo, techo, resto;
    for (const Registro& r : todos) (r.fila == 26 ? suelo : r.fila == 1 ? techo : resto).push_back(r);
    std::stable_sort(resto.begin(), resto.end(), [](const Registro& a, const Registro& b) { return a.fila > b.fila; });
    std::vector<Registro> lista;
    const auto anadir = [&](const std::vector<Registro>& v) { lista.insert(lista.end(), v.begin(), v.end()); };
    if (jefe) { anadir(techo); anadir(resto); anadir(suelo); }
    else { anadir(suelo); anadir(resto); anadir(techo); }
    return lista;
}

std::vector<std::string> revisarNivel(const Nivel& nivel, const Rejilla& g, const std::vector<Registro>& registros) {
    std::vector<std::string> p;
    if (registros.empty()) return {"no blocks"};
    for (const Registro& r : registros)
        if (r.columna < 1 || r.columna + r.ancho - 1 > 28 || r.fila < 1 || r.fila + r.alto - 1 > 26)
            p.push_back("record outside the playfield");
    // The black band over the score line starts at the first record's left edge.
    if (registros.front().columna != 1) p.push_back("first record does not start at column 1");
    if (nivel.jefe) {
        const Registro& a = registros.front();
        const Registro& z = registros.back();
        if (a.columna != 1 || a.fila != 1 || a.ancho != 28 || a.alto != 1) p.push_back("boss map must start with the full ceiling");
        if (z.columna != 1 || z.fila != 26 || z.ancho != 28 || z.alto != 1) p.push_back("boss map must end with the full floor");
    }
    for (const Aparicion& e : nivel.enemigos) {
        if (std::string(e.tipo) == "Boss") continue;
        std::string q = revisarCaida((std::string(e.tipo) + " at " + std::to_string((int)e.x) + "," + std::to_string((int)e.y)).c_str(), e.x, e.y, registros);
        if (!q.empty()) p.push_back(q);
    }
    for (float x : {100.0f, 700.0f}) {
        std::string q = revisarCaida(("player spawn " + std::to_string((int)x)).c_str(), x, 400, registros);
        if (!q.empty()) p.push_back(q);
    }
    // A dying enemy falls straight down until it lands: every column needs a
    // block below the ceiling.
    for (int c = 1; c <= 28; c++) {
        bool hay = false;
        for (int f = 2; f <= 26; f++) hay = hay || g[f][c];
        if (!hay) p.push_back("column " + std::to_string(c) + " holds no platform");
    }
    if (!nivel.jefe) {
        // Water leaves through a gap in the floor at least two columns wide.
        int anchoHueco = 0, mejor = 0;
        for (int c = 1; c <= 28; c++) {
            anchoHueco = g[26][c] ? 0 : anchoHueco + 1;
            mejor = std::max(mejor, anchoHueco);
        }
        if (mejor < 2) p.push_back("the floor has no gap for the water");
    }
    std::vector<Superficie> s = superficies(g);
    std::vector<bool> visto = alcanzables(g, s);
    for (size_t i = 0; i < s.size(); i++) {
        if (!visto[i]) p.push_back("platform on row " + std::to_string(s[i].fila) + " columns " + std::to_string(s[i].a) + "-" + std::to_string(s[i].b) + " cannot be reached");
        // A player is two rows tall.
        for (int c = s[i].a; c <= s[i].b; c++)
            if (s[i].fila >= 3 && g[s[i].fila - 2][c]) {
                p.push_back("no headroom over row " + std::to_string(s[i].fila) + " column " + std::to_string(c));
                break;
            }
    }
    return p;
}

void escribirMapa(const std::vector<Registro>& registros, const std::string& ruta) {
    std::ofstream out(ruta, std::ios::binary);
    if (!out) fallo("cannot write " + ruta);
    for (const Registro& r : registros) out << r.columna << ' ' << r.fila << ' ' << r.ancho << ' ' << r.alto << '\n';
}
