// Shared by the browser test and the web bench: serves the built page on
// 127.0.0.1 and opens it in headless Chromium with a fresh profile, WebGL
// drawn by SwiftShader.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const CHROMIUM = ["/usr/lib/chromium/chromium", "/usr/bin/chromium"].find(existsSync);

// Serves a folder with Python's http.server on a free port.
export async function servir(carpeta) {
    const proceso = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                      "--directory", carpeta], { stdio: ["ignore", "pipe", "ignore"] });
    const puerto = await new Promise((listo, fallo) => {
        proceso.stdout.on("data", (d) => {
            const m = /port (\d+)/.exec(d.toString());
            if (m) listo(Number(m[1]));
        });
        proceso.on("exit", (codigo) => fallo(new Error(`http.server ended (${codigo})`)));
    });
    return { url: `http://127.0.0.1:${puerto}/`, cerrar: () => proceso.kill() };
}

// Before the page's own scripts: every frame of the game begins with one
// clear of the canvas, so the times of those clears are the frame times.
function contarCuadros() {
    window.cuadros = [];
    for (const tipo of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
        if (!tipo) continue;
        const limpiar = tipo.prototype.clear;
        tipo.prototype.clear = function (mascara) {
            window.cuadros.push(performance.now());
            return limpiar.call(this, mascara);
        };
    }
}

// Before the page's own scripts: a pad the browser's gamepad API reports
// once the test plugs it in (window.enchufarMando), in the standard layout
// (button 8 Back, 9 Start, 15 d-pad right), its buttons pressed and released
// by window.botonMando(numero, pulsado).
function mandoDePrueba() {
    const mando = {
        id: "Spumora test pad", index: 0, connected: true, mapping: "standard", timestamp: 0,
        axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    let enchufado = false;
    navigator.getGamepads = () => [enchufado ? mando : null, null, null, null];
    window.enchufarMando = () => {
        enchufado = true;
        const evento = new Event("gamepadconnected");
        evento.gamepad = mando;
        window.dispatchEvent(evento);
    };
    window.botonMando = (numero, pulsado) => {
        mando.buttons[numero] = { pressed: pulsado, touched: pulsado, value: pulsado ? 1 : 0 };
        mando.timestamp = performance.now();
    };
}

// A browser with a fresh profile; perfil may name one to reuse (a reload
// with the same storage). Console lines are collected in mensajes.
export async function abrirNavegador({ perfil } = {}) {
    const propio = !perfil;
    if (propio) perfil = mkdtempSync(join(tmpdir(), "spumora-chromium-"));
    const navegador = await puppeteer.launch({
        executablePath: CHROMIUM,
        ignoreDefaultArgs: true,
        pipe: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--use-angle=swiftshader",
               "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", `--user-data-dir=${perfil}`,
               "--window-size=1000,620", "about:blank"],
    });
    const mensajes = [];
    const [pagina] = await navegador.pages();
    await pagina.setViewport({ width: 1000, height: 620 });
    pagina.on("console", (m) => mensajes.push({ tipo: m.type(), texto: m.text() }));
    pagina.on("pageerror", (e) => mensajes.push({ tipo: "error", texto: process.env.WEB_TODO ? String(e.stack) : String(e) }));
    pagina.on("requestfailed", (r) => mensajes.push({ tipo: "error", texto: `${r.url()}: ${r.failure()?.errorText}` }));
    await pagina.evaluateOnNewDocument(contarCuadros);
    await pagina.evaluateOnNewDocument(mandoDePrueba);
    return {
        navegador, pagina, mensajes, perfil,
        async cerrar() {
            await navegador.close();
            if (propio) rmSync(perfil, { recursive: true, force: true });
        },
    };
}

// Loads the page and waits for the click-to-start overlay to be ready and
// for the game to draw; returns the milliseconds from the start of the
// navigation to the game's first frame. raylib clears the canvas once when it
// opens it: the game's own frames are the clears after that one.
export async function cargar(pagina, url) {
    await pagina.goto(url, { waitUntil: "load" });
    await pagina.waitForFunction(() => window.cuadros.length > 3 &&
        document.getElementById("aviso").textContent === "Click to play", { timeout: 60000 });
    return pagina.evaluate(() => window.cuadros[1]);
}

// The first click: hides the overlay, starts the sound, gives the game the keys.
export async function empezar(pagina) {
    await pagina.click("#aviso");
    await pagina.waitForFunction(() => document.getElementById("aviso").classList.contains("oculto"));
}

export const esperar = (ms) => new Promise((listo) => setTimeout(listo, ms));

// Waits until the game has drawn n more frames.
export async function esperarCuadros(pagina, n) {
    const desde = await pagina.evaluate(() => window.cuadros.length);
    await pagina.waitForFunction((hasta) => window.cuadros.length >= hasta, { timeout: 30000 }, desde + n);
}
