// The web build's numbers for docs/performance.md: time from the start of
// the page to the game's first frame, frame times over a minute of play in
// headless Chromium (WebGL drawn by SwiftShader), and the download size.
//   node bench/web.mjs <page folder> [seconds of play]
import { statSync } from "node:fs";
import { join } from "node:path";
import { abrirNavegador, cargar, empezar, esperar, esperarCuadros, servir } from "../tests/web/navegador.mjs";

const [carpeta, segundos = "60"] = process.argv.slice(2);
const ARCHIVOS = ["index.html", "index.js", "index.wasm", "index.data"];
const MB = 1024 * 1024;

function percentil(ordenados, p) {
    return ordenados[Math.min(ordenados.length - 1, Math.floor((p / 100) * ordenados.length))];
}

// Random play of player 1: walking, jumping and blowing, a key at a time.
async function jugar(pagina, ms) {
    const teclas = ["ArrowLeft", "ArrowRight", "ArrowUp", "Space"];
    const fin = Date.now() + ms;
    while (Date.now() < fin) {
        const tecla = teclas[Math.floor(Math.random() * teclas.length)];
        await pagina.keyboard.down(tecla);
        await esperar(100 + Math.random() * 400);
        await pagina.keyboard.up(tecla);
        if (Math.random() < 0.1) {  // a coin and a start key now and then: a lost game starts again
            await pagina.keyboard.press("Digit5");
            await pagina.keyboard.press("Digit1");
        }
    }
}

const servidor = await servir(carpeta);
const sesion = await abrirNavegador();
const { pagina } = sesion;
try {
    const primerCuadro = await cargar(pagina, servidor.url);
    await empezar(pagina);
    await pagina.keyboard.press("Digit5");
    await esperarCuadros(pagina, 5);
    await pagina.keyboard.press("Digit1");
    await esperarCuadros(pagina, 60);

    const desde = await pagina.evaluate(() => window.cuadros.length);
    await jugar(pagina, Number(segundos) * 1000);
    const cuadros = await pagina.evaluate((desde) => window.cuadros.slice(desde), desde);
    const tiempos = cuadros.slice(1).map((t, i) => t - cuadros[i]).sort((a, b) => a - b);
    const bytes = ARCHIVOS.map((a) => statSync(join(carpeta, a)).size);
    const total = bytes.reduce((a, b) => a + b, 0);

    const filas = [
        ["first frame after the start of the page", `${(primerCuadro / 1000).toFixed(2)} s`, "≤ 3 s"],
        [`frame time, median (${tiempos.length} frames)`, `${percentil(tiempos, 50).toFixed(1)} ms`, "≈ 16.7 ms (60 fps)"],
        ["frame time, 99th percentile", `${percentil(tiempos, 99).toFixed(1)} ms`, "< 20 ms"],
        ["frames per second", `${(1000 * tiempos.length / (cuadros.at(-1) - cuadros[0])).toFixed(1)}`, "60"],
        [`download (${ARCHIVOS.map((a, i) => `${a.slice(6)} ${(bytes[i] / MB).toFixed(2)}`).join(", ")} MB)`,
         `${(total / MB).toFixed(2)} MB`, "< 8 MB"],
    ];
    console.log("| Web (headless Chromium, SwiftShader) | Measured | Target |\n|---|---|---|");
    for (const [que, medido, objetivo] of filas) console.log(`| ${que} | ${medido} | ${objetivo} |`);
} finally {
    await sesion.cerrar();
    servidor.cerrar();
}
