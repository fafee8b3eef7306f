// Title frames, options button and background, join prompt and the end
// screen, composed from shapes, dithered gradients and the pixel font. Every
// picture is drawn at half the size it is shown at 800 × 450, so its pixels
// come out as clean 2 × 2 squares.
#include "pantallas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lienzo.h"

namespace {

// A small fixed pseudo-random sequence: the same pictures on every run.
struct Azar {
    unsigned estado;
    int siguiente(int n) {
        estado = estado * 1103515245u + 12345u;
        return (int)((estado >> 16) % (unsigned)n);
    }
};

void cielo(Image& img, int semilla) {
    int h = img.height;
    degradado(img, 0, 0, img.width, h * 2 / 3, 'k', 'x');
    degradado(img, 0, h * 2 / 3, img.width, h - h * 2 / 3, 'x', 'p');
    Azar azar{(unsigned)semilla};
    for (int n = 0; n < img.width * h / 400; n++) {
        int x = azar.siguiente(img.width), y = azar.siguiente(h * 3 / 4);
        const char estrellas[] = {'g', 'G', 's', 'w'};
        punto(img, x, y, estrellas[azar.siguiente(4)]);
    }
}

// --- Title -------------------------------------------------------------

const int TW = 400, TH = 193;  // shown at {0, H/14, W, 12H/14}: 800 × 385.7

struct Letra {
    char ch;
    char claro, medio, oscuro;
};
const Letra TITULO[] = {{'S', 'Y', 'y', 'o'}, {'P', 'q', 'M', 'm'}, {'U', 'C', 'c', 't'}, {'M', 'V', 'v', 'e'},
                        {'O', 'Y', 'o', 'r'}, {'R', 'l', 'P', 'p'}, {'A', 's', 'B', 'b'}};
const int ESCALA_TITULO = 7;

// One big letter made of overlapping round blobs: dark outline, glossy
// gradient fill, a shine at the top.
void letraBurbuja(Image& img, const Letra& l, int x0, int y0) {
    const int s = ESCALA_TITULO, w = 5 * s + 8, h = 7 * s + 8;
    std::vector<int> dist(w * h, 0);  // 0 outside, 1 outline, 2 fill
    for (int fy = 0; fy < 7; fy++)
        for (int fx = 0; fx < 5; fx++) {
            if (!pixelFuente(l.ch, fx, fy)) continue;
            int cx = 4 + fx * s + s / 2, cy = 4 + fy * s + s / 2;
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) {
                    int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                    const int r = s * 3 / 4;
                    if (d2 <= r * r + 1) dist[y * w + x] = 2;
                    else if (d2 <= (r + 2) * (r + 2) + 1 && dist[y * w + x] == 0) dist[y * w + x] = 1;
                }
        }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (dist[y * w + x]) punto(img, x0 + x + 2, y0 + y + 3, 'k');  // drop shadow
    static const int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int d = dist[y * w + x];
            if (d == 0) continue;
            char c = 'k';
            if (d == 2) {
                bool borde = y > 0 && dist[(y - 1) * w + x] != 2;
                bool borde2 = y > 1 && dist[(y - 2) * w + x] != 2;
                int nivel = y * 20 / h;  // share of the dark tone, rising down the letter
                c = BAYER[(y0 + y) & 3][(x0 + x) & 3] < nivel - 4 ? l.oscuro : l.medio;
                if (y < h / 3 && BAYER[(y0 + y) & 3][(x0 + x) & 3] >= nivel + 6) c = l.claro;
                if (borde) c = 'w';
                else if (borde2) c = l.claro;
            }
            punto(img, x0 + x, y0 + y, c);
        }
    circulo(img, x0 + 4 + s / 2 - 1, y0 + 4 + s / 2 - 1, 1, 'w');
}

int anchoTitulo() { return 7 * (5 * ESCALA_TITULO + 8) - 6 * 6; }

void titulo(Image& img, int y, int fase) {
    int x = (TW - anchoTitulo()) / 2;
    for (int i = 0; i < 7; i++) {
        // Letters ride a wave that moves one third of a turn per frame.
        int dy = (int)std::lround(5 * std::sin(2 * PI * (fase / 3.0) + i * 0.9));
        letraBurbuja(img, TITULO[i], x, y + dy);
        x += 5 * ESCALA_TITULO + 8 - 6;
    }
}

struct Pompa {
    int x, y, r;
    char borde, brillo;
};

void pompasDeFondo(Image& img, int fase, unsigned semilla) {
    Azar azar{semilla};
    const char bordes[] = {'s', 'C', 'l', 'q', 'c'};
    for (int n = 0; n < 16; n++) {
        Pompa p{};
        do {  // never over the name or the line under it
            p = {azar.siguiente(img.width), 12 + azar.siguiente(img.height - 36), 3 + azar.siguiente(10), bordes[azar.siguiente(5)], 'w'};
        } while (p.x + p.r > 50 && p.x - p.r < 350 && p.y - p.r < 98);
        int dy = (int)std::lround(2 * std::sin(2 * PI * (fase / 3.0) + n * 1.7));
        int dx = (int)std::lround(1 * std::cos(2 * PI * (fase / 3.0) + n * 2.3));
        burbuja(img, p.x + dx, p.y + dy, p.r, p.borde, p.brillo);
    }
}

// A row of raised blocks along the bottom of the title.
void sueloTitulo(Image& img, int alto = TH) {
    int y = alto - 14;
    for (int x = 0; x < TW; x += 16) {
        rect(img, x, y, 16, 10, 'M');
        rect(img, x, y, 16, 1, 'q');
        rect(img, x, y, 1, 10, 'q');
        rect(img, x + 15, y + 1, 1, 9, 'm');
        rect(img, x + 1, y + 9, 15, 1, 'm');
    }
    rect(img, 0, y + 10, TW, 4, 'p');
    trama(img, 0, y + 10, TW, 4, 'k');
}

Image pantallaTitulo(int fase) {
    Image img = lienzoNuevo(TW, TH, 'k');
    cielo(img, 7);
    pompasDeFondo(img, fase, 11);
    titulo(img, 16, fase);
    textoCentrado(img, "BLOW  -  TRAP  -  POP", TW / 2, 84, 1, 'C', 'k');
    // Sparkles that blink from frame to frame.
    const int chispas[][2] = {{44, 20}, {356, 28}, {70, 76}, {330, 70}, {200, 8}, {120, 100}, {280, 104}};
    for (int i = 0; i < 7; i++) {
        if ((i + fase) % 3 == 0) continue;
        int x = chispas[i][0], y = chispas[i][1];
        char c = (i + fase) % 3 == 1 ? 'Y' : 'w';
        punto(img, x, y, c);
        punto(img, x - 1, y, c);
        punto(img, x + 1, y, c);
        punto(img, x, y - 1, c);
        punto(img, x, y + 1, c);
        if ((i + fase) % 3 == 2) {
            punto(img, x - 2, y, 'G');
            punto(img, x + 2, y, 'G');
            punto(img, x, y - 2, 'G');
            punto(img, x, y + 2, 'G');
        }
    }
    sueloTitulo(img);
    return img;
}

Image pantallaCreditos(const char* aviso, const char* linea) {
    Image img = pantallaTitulo(0);
    int ancho = anchoTexto(linea, 3) + 24;
    int x = (TW - ancho) / 2;
    panel(img, x, 112, ancho, 50, 'x', 'y', 'b');
    textoCentrado(img, aviso, TW / 2, 118, 1, 'C', 'k');
    textoCentrado(img, linea, TW / 2, 133, 3, 'y', 'k');
    // Arrows pointing at the prompt.
    texto(img, ">", x - 12, 137, 2, 'Y');
    texto(img, "<", x + ancho + 2, 137, 2, 'Y');
    return img;
}

// --- Options -------------------------------------------------------------

Image botonOpciones() {
    Image img = lienzoNuevo(32, 32, '.');
    panel(img, 0, 0, 32, 32, 'b', 'k', 'B');
    const int cx = 16, cy = 16;
    for (int k = 0; k < 8; k++) {
        double a = k * PI / 4;
        int tx = cx + (int)std::lround(10 * std::cos(a)), ty = cy + (int)std::lround(10 * std::sin(a));
        rect(img, tx - 2, ty - 2, 5, 5, 'k');
    }
    circulo(img, cx, cy, 10, 'k');
    for (int k = 0; k < 8; k++) {
        double a = k * PI / 4;
        int tx = cx + (int)std::lround(10 * std::cos(a)), ty = cy + (int)std::lround(10 * std::sin(a));
        rect(img, tx - 1, ty - 1, 3, 3, 'G');
    }
    circulo(img, cx, cy, 9, 'G');
    circulo(img, cx - 1, cy - 1, 7, 'z');
    circulo(img, cx, cy, 7, 'G');
    circulo(img, cx, cy, 4, 'k');
    circulo(img, cx, cy, 3, 'b');
    punto(img, cx - 4, cy - 5, 'w');
    punto(img, cx - 5, cy - 4, 'w');
    return img;
}

// Bubbles drifting up the two sides of a picture, clear of the middle
// `libre` share of the width where a screen writes its texts.
void pompasLaterales(Image& img, unsigned semilla, int cuantas, float libre, int radioMax) {
    Azar azar{semilla};
    const char bordes[] = {'s', 'C', 'l', 'q', 'c'};
    const int lado = (int)(img.width * (1 - libre) / 2);
    for (int n = 0; n < cuantas; n++) {
        int r = 2 + azar.siguiente(radioMax - 1);
        int x = r + 2 + azar.siguiente(std::max(1, lado - 2 * r - 4));
        if (n % 2) x = img.width - 1 - x;
        int y = r + 4 + azar.siguiente(img.height - 2 * r - 22);
        burbuja(img, x, y, r, bordes[azar.siguiente(5)], 'w');
    }
}

// Title-style sparkle: a small cross with a paler halo.
void destello(Image& img, int x, int y, char c) {
    for (int d = -1; d <= 1; d++) {
        punto(img, x + d, y, c);
        punto(img, x, y + d, c);
    }
    for (int d : {-2, 2}) {
        punto(img, x + d, y, 'G');
        punto(img, x, y + d, 'G');
    }
}

// Options background, 400 × 225, stretched over the whole window: the
// title's night sky, bubbles up both sides and the row of blocks along the
// bottom; the middle, where the menu writes, stays dark and quiet.
Image fondoOpciones() {
    const int w = 400, h = 225;
    Image img = lienzoNuevo(w, h, 'k');
    degradado(img, 0, 0, w, h * 3 / 4, 'k', 'x');
    degradado(img, 0, h * 3 / 4, w, h - h * 3 / 4, 'x', 'p');
    Azar azar{29};
    for (int n = 0; n < 90; n++) {
        int x = azar.siguiente(w), y = azar.siguiente(h - 16);
        bool lado = x < 24 || x > w - 24;
        punto(img, x, y, lado ? (n % 3 ? 'G' : 's') : (n % 2 ? 'K' : 'g'));  // dim where the menu writes
    }
    pompasLaterales(img, 5, 16, 0.86f, 5);
    const int chispas[][2] = {{14, 16}, {386, 22}, {12, 120}, {388, 140}};
    for (int i = 0; i < 4; i++) destello(img, chispas[i][0], chispas[i][1], i % 2 ? 'Y' : 'w');
    // The block row of the title, lower and darker, under the footer.
    const int y = h - 8;
    for (int x = 0; x < w; x += 16) {
        rect(img, x, y, 16, 6, 'm');
        rect(img, x, y, 16, 1, 'M');
        rect(img, x, y, 1, 6, 'M');
        rect(img, x + 15, y + 1, 1, 5, 'p');
    }
    rect(img, 0, h - 2, w, 2, 'p');
    trama(img, 0, h - 2, w, 2, 'k');
    // A thin frame, as on the end screens' panels.
    marco(img, 1, 1, w - 2, h - 10, 'b');
    return img;
}

// --- GAME OVER card ------------------------------------------------------

// 400 × 205, shown where the results were ({0, m, W, H - m}); the game writes
// "GAME OVER" in the middle, over the card. A burst bubble lies on each side.
const int GW = 400, GH = 205;

void pompaReventada(Image& img, int cx, int cy, int r, char borde) {
    const int trozos = 8;
    for (int n = 0; n < trozos; n++) {
        double a0 = (n + 0.5) * 2 * PI / trozos;
        for (double a = a0 - 0.25; a <= a0 + 0.25; a += 0.05)
            punto(img, cx + (int)std::lround(std::cos(a) * r), cy + (int)std::lround(std::sin(a) * r), n % 3 ? borde : 'w');
        int x = cx + (int)std::lround(std::cos(a0) * (r + 4)), y = cy + (int)std::lround(std::sin(a0) * (r + 4));
        punto(img, x, y, 'w');
    }
}

Image tarjetaGameOver() {
    Image img = lienzoNuevo(GW, GH, 'k');
    cielo(img, 13);
    pompasLaterales(img, 17, 12, 0.56f, 8);
    pompaReventada(img, 52, 56, 14, 'l');
    pompaReventada(img, 350, 152, 11, 's');
    // The card: a dark plate with a red rim, its centre one text line high.
    const int cw = 246, ch = 44, cx = (GW - cw) / 2, cy = 103 - ch / 2;
    rect(img, cx + 3, cy + 4, cw, ch, 'k');  // drop shadow
    panel(img, cx, cy, cw, ch, 'x', 'k', 'b');
    marco(img, cx + 2, cy + 2, cw - 4, ch - 4, 'r');
    marco(img, cx + 3, cy + 3, cw - 6, ch - 6, 'm');
    for (int x = cx + 8; x < cx + cw - 8; x += 6) {  // studs along the rim
        punto(img, x, cy + 5, 'R');
        punto(img, x, cy + ch - 6, 'R');
    }
    for (int k = 0; k < 2; k++) {
        int bx = k ? cx + cw - 10 : cx + 9;  // a round rivet at each end
        circulo(img, bx, cy + ch / 2, 3, 'r');
        circulo(img, bx - 1, cy + ch / 2 - 1, 1, 'R');
    }
    const int chispas[][2] = {{150, 40}, {262, 38}, {120, 160}, {280, 166}};
    for (int i = 0; i < 4; i++) destello(img, chispas[i][0], chispas[i][1], i % 2 ? 'Y' : 'w');
    sueloTitulo(img, GH);
    return img;
}

// --- Join prompt -------------------------------------------------------

Image avisoJugador2(bool alterno) {
    Image img = lienzoNuevo(64, 40, '.');
    panel(img, 0, 0, 64, 40, alterno ? 'm' : 'b', alterno ? 'Y' : 'w', alterno ? 'M' : 'B');
    burbuja(img, 9, 12, 5, alterno ? 'q' : 's', 'w');
    burbuja(img, 55, 12, 5, alterno ? 'q' : 's', 'w');
    textoCentrado(img, "2P", 32, 4, 2, alterno ? 'w' : 'y', 'k');
    textoCentrado(img, "JOIN IN!", 32, 24, 1, alterno ? 'Y' : 'w', 'k');
    return img;
}

// --- End screen --------------------------------------------------------

const int FW = 400, FH = 205;  // shown at {0, m, W, H - m}: 800 × 409.1

Image fondoFinal() {
    Image img = lienzoNuevo(FW, FH, 'k');
    degradado(img, 0, 0, FW, FH, 'k', 'p');
    textoCentrado(img, "RESULTS", FW / 2, 3, 1, 'y', 'k');
    for (int k = 0; k < 10; k++) {
        // Row k starts 0.09 + 0.077 k of the height down and is 0.077 high.
        int y = (int)std::lround((0.09 + 0.077 * k) * FH), alto = (int)std::lround((0.09 + 0.077 * (k + 1)) * FH) - y;
        if (k % 2 == 0) trama(img, 6, y, FW - 12, alto, 'x');
        for (int x = 8; x < FW - 8; x += 4) punto(img, x, y + alto - 1, 'K');
        // The round number sits in the middle, between the two players' panels.
        panel(img, FW / 2 - 12, y + 1, 24, alto - 2, k == 9 ? 'r' : 'b', 'k', k == 9 ? 'R' : 'B');
        std::string n = std::to_string(k + 1);
        texto(img, n, FW / 2 - anchoTexto(n, 1) / 2, y + (alto - 7) / 2, 1, 'w');
    }
    return img;
}

// Player panel, 177 × 40 (shown 354.4 × 80.2). The game writes the round
// reached in black, size 40, in the lower half near the player's outer edge:
// that slot is left light and empty.
Image panelJugador(int jugador, bool ganado) {
    const int w = 177, h = 40;
    const char relleno = ganado ? (jugador == 1 ? 'v' : 'B') : (jugador == 1 ? 'e' : 'b');
    const char luz = ganado ? (jugador == 1 ? 'V' : 's') : (jugador == 1 ? 'v' : 'B');
    Image img = lienzoNuevo(w, h, '.');
    panel(img, 0, 0, w, h, relleno, ganado ? 'y' : 'k', luz);
    if (ganado) {
        marco(img, 1, 1, w - 2, h - 2, 'Y');
        for (int i = 0; i < 9; i++) punto(img, 8 + i * 19 + (i % 2) * 5, 3 + (i % 3), 'Y');
    }
    const bool izquierda = jugador == 1;
    // The slot: 3 %..35 % (player 1) or 66 %..98 % (player 2) of the width, lower half.
    int hx = izquierda ? 5 : 117, hy = 19, hw = 56, hh = 20;
    rect(img, hx, hy, hw, hh, 'w');
    rect(img, hx + 1, hy + hh - 2, hw - 2, 1, 'G');
    marco(img, hx - 1, hy - 1, hw + 2, hh + 2, 'k');
    const std::string quien = izquierda ? "1P" : "2P";
    textoContorno(img, quien, izquierda ? 6 : w - 6 - anchoTexto(quien, 2), 3, 2, ganado ? 'Y' : 'w', 'k');
    int tx = izquierda ? 68 : 8;  // the text column beside the slot
    const std::string cabecera = ganado ? "ALL CLEAR!" : "GAME OVER";
    textoContorno(img, cabecera, tx + (104 - anchoTexto(cabecera, 2)) / 2, 3, 2, ganado ? 'Y' : 'R', 'k');
    const char* l1 = ganado ? "WELL DONE," : "BETTER LUCK";
    const char* l2 = ganado ? "CHAMPION!" : "NEXT TIME!";
    textoContorno(img, l1, tx + (104 - anchoTexto(l1, 1)) / 2, 21, 1, 'w', 'k');
    textoContorno(img, l2, tx + (104 - anchoTexto(l2, 1)) / 2, 30, 1, ganado ? 'Y' : 'G', 'k');
    return img;
}

void guardarYLiberar(Image img, const std::string& ruta) {
    guardar(img, ruta);
    UnloadImage(img);
}

// The end screen as the game shows it at 800 × 450 with player 1 out in round
// 4 and player 2 out in round 10, and the title frames side by side.
void vistas(const std::string& carpeta) {
    Image fin = GenImageColor(800, 450, BLACK);
    Image fondo = fondoFinal();
    const float m = 450.0f / 11, A = 450 - m;
    estampar(fin, fondo, 0, m, 800, A);
    struct Caso { int jugador; bool ganado; int fila; const char* etiqueta; };
    const Caso casos[] = {{1, false, 3, "4"}, {2, true, 9, "BOSS"}};
    for (const Caso& c : casos) {
        Image p = panelJugador(c.jugador, c.ganado);
        float x = c.jugador == 1 ? 0.024f * 800 : 0.532f * 800, y = c.fila * 0.077f * A + 0.09f * A + m;
        estampar(fin, p, x, y, 0.443f * 800, 0.196f * A);
        bool jefe = std::string(c.etiqueta) == "BOSS";
        float tx = c.jugador == 1 ? (jefe ? 0.047f : 0.069f) * 800 : (jefe ? 0.837f : 0.862f) * 800;
        texto(fin, c.etiqueta, (int)tx, (int)(y + 0.498f * 0.196f * A), 4, 'k');
        UnloadImage(p);
    }
    guardarYLiberar(fin, carpeta + "/pantalla_final.png");
    UnloadImage(fondo);

    Image hoja = GenImageColor(800 * 2 + 8, 386 * 3 + 16, DARKGRAY);
    for (int i = 0; i < 5; i++) {
        Image t = i < 3 ? pantallaTitulo(i) : i == 3 ? pantallaCreditos("PUSH START", "1 PLAYER") : pantallaCreditos("PUSH START", "1 OR 2 PLAYERS");
        estampar(hoja, t, (float)(i % 2) * 808, (float)(i / 2) * 394, 800, 386);
        UnloadImage(t);
    }
    Image extra[] = {botonOpciones(), avisoJugador2(false), avisoJugador2(true)};
    estampar(hoja, extra[0], 808 + 20, 394 * 2 + 20, 140, 140);
    estampar(hoja, extra[1], 808 + 200, 394 * 2 + 20, 200, 126);
    estampar(hoja, extra[2], 808 + 420, 394 * 2 + 20, 200, 126);
    for (Image& e : extra) UnloadImage(e);
    guardarYLiberar(hoja, carpeta + "/titulo.png");
    Image opciones = fondoOpciones();
    Image o = GenImageColor(800, 450, BLACK);
    estampar(o, opciones, 0, 0, 800, 450);
    guardarYLiberar(o, carpeta + "/opciones.png");
    UnloadImage(opciones);
}

}  // namespace

void generarPantallas(const std::string& previstas) {
    for (int i = 0; i < 3; i++) guardarYLiberar(pantallaTitulo(i), "resources/main_menu/menu_" + std::to_string(i + 1) + ".png");
    guardarYLiberar(pantallaCreditos("PUSH START", "1 PLAYER"), "resources/main_menu/menu_4.png");
    guardarYLiberar(pantallaCreditos("PUSH START", "1 OR 2 PLAYERS"), "resources/main_menu/menu_5.png");
    guardarYLiberar(botonOpciones(), "resources/main_menu/options.png");
    guardarYLiberar(fondoOpciones(), "resources/main_menu/controls.png");
    guardarYLiberar(avisoJugador2(false), "resources/Push2P/Push2P_1.png");
    guardarYLiberar(avisoJugador2(true), "resources/Push2P/Push2P_2.png");
    guardarYLiberar(fondoFinal(), "resources/gameover/pantalla_gameover.png");
    guardarYLiberar(panelJugador(1, false), "resources/gameover/pantalla_gameover_p1.png");
    guardarYLiberar(panelJugador(2, false), "resources/gameover/pantalla_gameover_p2.png");
    guardarYLiberar(panelJugador(1, true), "resources/gameover/pantalla_clear_p1.png");
    guardarYLiberar(panelJugador(2, true), "resources/gameover/pantalla_clear_p2.png");
    guardarYLiberar(tarjetaGameOver(), "resources/gameover/pantalla_gameover_tarjeta.png");
    vistas(previstas);
}
