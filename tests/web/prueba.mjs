// The web build in headless Chromium, played as a new player would: the
// title, a coin and a start key, the player walking, the options saved and
// still there after a reload, a bad stored file, a pad, the page fitting the game to
// the window; never an error in the console. Screenshots are left in the second
// argument's folder.
//   node tests/web/prueba.mjs <page folder> <screenshot folder>
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { abrirNavegador, cargar, empezar, esperar, esperarCuadros, servir } from "./navegador.mjs";

const [carpetaPagina, carpetaCapturas] = process.argv.slice(2);
mkdirSync(carpetaCapturas, { recursive: true });
const fallos = [];

function comprobar(condicion, texto) {
    console.log(`${condicion ? "ok  " : "FAIL"} ${texto}`);
    if (!condicion) fallos.push(texto);
}

// Game coordinates (the game draws 800 × 450) to page coordinates.
async function puntoDeJuego(pagina, x, y) {
    return pagina.evaluate((x, y) => {
        const lienzo = document.getElementById("canvas");
        const r = lienzo.getBoundingClientRect();
        return { x: r.left + (x * r.width) / lienzo.width, y: r.top + (y * r.height) / lienzo.height };
    }, x, y);
}

// Input is read once a frame: each step waits for the game to draw a few,
// however slow the machine.
async function clicEnJuego(pagina, x, y) {
    const p = await puntoDeJuego(pagina, x, y);
    await pagina.mouse.move(p.x, p.y);
    await esperarCuadros(pagina, 3);
    await pagina.mouse.down();
    await esperarCuadros(pagina, 3);
    await pagina.mouse.up();
    await esperarCuadros(pagina, 3);
}

// A button of the stand-in pad held for three frames.
async function botonMando(pagina, numero, cuadros = 3) {
    await pagina.evaluate((n) => window.botonMando(n, true), numero);
    await esperarCuadros(pagina, cuadros);
    await pagina.evaluate((n) => window.botonMando(n, false), numero);
    await esperarCuadros(pagina, 3);
}

async function pulsar(pagina, tecla) {
    await pagina.keyboard.down(tecla);
    await esperarCuadros(pagina, 3);
    await pagina.keyboard.up(tecla);
    await esperarCuadros(pagina, 3);
}

// A screenshot of the canvas, saved under its name and returned as pixels
// measured in the game's own 800 × 450 coordinates.
async function captura(pagina, nombre) {
    const lienzo = await pagina.$("#canvas");
    const datos = await lienzo.screenshot({ encoding: "base64" });
    writeFileSync(join(carpetaCapturas, `${nombre}.png`), Buffer.from(datos, "base64"));
    return pagina.evaluate(async (datos) => {
        const imagen = new Image();
        imagen.src = `data:image/png;base64,${datos}`;
        await imagen.decode();
        const c = document.createElement("canvas");
        c.width = 800;
        c.height = 450;
        const g = c.getContext("2d");
        g.drawImage(imagen, 0, 0, 800, 450);
        return Array.from(g.getImageData(0, 0, 800, 450).data);
    }, datos);
}

// Share of the pixels of a box that pass a colour test.
function proporcion(px, [x0, y0, x1, y1], prueba) {
    let si = 0, total = 0;
    for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
            const i = (y * 800 + x) * 4;
            if (prueba(px[i], px[i + 1], px[i + 2])) ++si;
            ++total;
        }
    }
    return si / total;
}

// Colours on screen: the title's letters are of many hues; the level-1 walls
// are teal bricks; the player is bright green.
const saturado = (r, g, b) => Math.max(r, g, b) - Math.min(r, g, b) > 80;
const tono = (r, g, b) => {
    const max = Math.max(r, g, b), min = Math.min(r, g, b);
    if (max === min) return 0;
    const h = max === r ? (g - b) / (max - min) : max === g ? 2 + (b - r) / (max - min) : 4 + (r - g) / (max - min);
    return Math.floor((((h * 60) + 360) % 360) / 45);
};
const pared = (r, g, b) => g > 70 && b > 70 && r < g - 30 && r < b - 30;
const verdeJugador = (r, g, b) => g > 150 && r < 150 && b < 120;

function tonosDelLogo(px) {
    const cuenta = new Array(8).fill(0);
    for (let y = 60; y < 200; ++y) {
        for (let x = 130; x < 670; ++x) {
            const i = (y * 800 + x) * 4;
            if (saturado(px[i], px[i + 1], px[i + 2])) ++cuenta[tono(px[i], px[i + 1], px[i + 2])];
        }
    }
    return cuenta.filter((n) => n > 300).length;
}

// Where the player is: the middle of the green pixels inside the walls.
function posicionJugador(px) {
    let sx = 0, sy = 0, n = 0;
    for (let y = 60; y < 440; ++y) {
        for (let x = 70; x < 730; ++x) {
            const i = (y * 800 + x) * 4;
            if (verdeJugador(px[i], px[i + 1], px[i + 2])) { sx += x; sy += y; ++n; }
        }
    }
    return n < 30 ? null : { x: sx / n, y: sy / n };
}

// Waits for the player to stand still (the level starts with a floating entry).
async function jugadorQuieto(pagina) {
    let antes = null;
    for (let i = 0; i < 30; ++i) {
        await esperar(300);
        const ahora = posicionJugador(await captura(pagina, "nivel1-espera"));
        if (antes && ahora && Math.abs(ahora.x - antes.x) < 1 && Math.abs(ahora.y - antes.y) < 1) return ahora;
        antes = ahora;
    }
    return antes;
}

// The stored settings file, read straight from the page's IndexedDB.
function configGuardada(pagina) {
    return pagina.evaluate(() => new Promise((listo) => {
        // Looking must not create the database, and must not keep it open:
        // the game's own opening would wait for it.
        const peticion = indexedDB.open("/guardado");
        peticion.onupgradeneeded = () => peticion.transaction.abort();
        peticion.onerror = () => listo(null);
        peticion.onsuccess = () => {
            const bd = peticion.result;
            const fin = (texto) => { bd.close(); listo(texto); };
            if (!bd.objectStoreNames.contains("FILE_DATA")) return fin(null);
            const leer = bd.transaction("FILE_DATA").objectStore("FILE_DATA").get("/guardado/config.ini");
            leer.onsuccess = () => fin(leer.result ? new TextDecoder().decode(leer.result.contents) : null);
            leer.onerror = () => fin(null);
        };
    }));
}

function escribirConfig(pagina, texto) {
    return pagina.evaluate((texto) => new Promise((listo, fallo) => {
        const peticion = indexedDB.open("/guardado");
        peticion.onsuccess = () => {
            const tx = peticion.result.transaction("FILE_DATA", "readwrite");
            tx.objectStore("FILE_DATA").put({ timestamp: new Date(), mode: 0o100666,
                                              contents: new TextEncoder().encode(texto) }, "/guardado/config.ini");
            tx.oncomplete = () => { peticion.result.close(); listo(); };
            tx.onerror = () => fallo(tx.error);
        };
        peticion.onerror = () => fallo(peticion.error);
    }), texto);
}

// The "AI mode" line of the options screen (label and value).
const LINEA_IA = [415, 234, 650, 250];
function mismaZona(a, b, [x0, y0, x1, y1]) {
    let distintos = 0;
    for (let y = y0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) {
            const i = (y * 800 + x) * 4;
            if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 60) ++distintos;
        }
    }
    return distintos < 20;
}

// The mouse over an empty part of the options screen.
async function apartarRaton(pagina) {
    const p = await puntoDeJuego(pagina, 400, 440);
    await pagina.mouse.move(p.x, p.y);
    await esperarCuadros(pagina, 3);
}

async function abrirOpciones(pagina) {
    await clicEnJuego(pagina, 17, 432);  // the button in the bottom-left corner of the title
    await esperarCuadros(pagina, 10);
    await apartarRaton(pagina);

}

const servidor = await servir(carpetaPagina);
const sesion = await abrirNavegador();
const { pagina, mensajes } = sesion;
try {
    const primerCuadro = await cargar(pagina, servidor.url);
    console.log(`     first frame ${Math.round(primerCuadro)} ms after the start of the page`);
    await empezar(pagina);
    await esperarCuadros(pagina, 30);

    const titulo = await captura(pagina, "1-titulo");
    comprobar(tonosDelLogo(titulo) >= 4, "the title shows the many-coloured name");
    comprobar(proporcion(titulo, [0, 80, 50, 400], pared) < 0.2, "the title has no level walls");
    const teclas = await pagina.$eval("#teclas", (e) => e.textContent);
    comprobar(/coin/.test(teclas) && /jump/.test(teclas), "the page shows the keys");

    await pulsar(pagina, "Digit5");
    await pulsar(pagina, "Digit1");
    await esperarCuadros(pagina, 60);
    const nivel = await captura(pagina, "2-nivel1");
    comprobar(proporcion(nivel, [0, 80, 50, 400], pared) > 0.5 && proporcion(nivel, [750, 80, 800, 400], pared) > 0.5,
              "a coin and the start key begin level 1 (its walls on both sides)");

    const quieto = await jugadorQuieto(pagina);
    comprobar(quieto !== null, "the player is on screen");
    await pagina.keyboard.down("ArrowLeft");
    await esperarCuadros(pagina, 40);
    const izquierda = posicionJugador(await captura(pagina, "3-jugador-izquierda"));
    await pagina.keyboard.up("ArrowLeft");
    comprobar(quieto && izquierda && izquierda.x < quieto.x - 15,
              `the player walks left with the cursor key (${quieto?.x.toFixed(0)} → ${izquierda?.x.toFixed(0)})`);
    await pagina.keyboard.down("ArrowRight");
    await esperarCuadros(pagina, 60);
    const derecha = posicionJugador(await captura(pagina, "4-jugador-derecha"));
    await pagina.keyboard.up("ArrowRight");
    comprobar(izquierda && derecha && derecha.x > izquierda.x + 15,
              `the player walks right (${izquierda?.x.toFixed(0)} → ${derecha?.x.toFixed(0)})`);

    // The options, in a fresh page of the same profile: saved, then reloaded.
    await cargar(pagina, servidor.url);
    await empezar(pagina);
    comprobar(await configGuardada(pagina) === null, "no settings are stored before the first save");
    await abrirOpciones(pagina);
    const fabrica = await captura(pagina, "5-opciones-fabrica");
    await clicEnJuego(pagina, 450, 242);  // "AI mode: Original" → "Hard"
    await apartarRaton(pagina);
    const cambiada = await captura(pagina, "6-opciones-cambiada");
    comprobar(!mismaZona(fabrica, cambiada, LINEA_IA), "a click changes the enemy behaviour on the options screen");
    await pulsar(pagina, "Enter");
    await esperar(500);
    const guardada = await configGuardada(pagina);
    comprobar(guardada !== null && /^ia_mode=1\r?$/im.test(guardada), "ENTER saves the settings into the browser's storage");

    await cargar(pagina, servidor.url);
    await empezar(pagina);
    await abrirOpciones(pagina);
    const recargada = await captura(pagina, "7-opciones-recargada");
    // The reloaded screen has the focus on its first item, so it is compared
    // with the factory screen (same focus), whose value it must not show.
    comprobar(!mismaZona(fabrica, recargada, LINEA_IA), "the saved value is still there after a reload");

    // A stored file the game cannot use: the factory values, and the game runs.
    await escribirConfig(pagina, "\u0000\u00ff[global\nIA_mode=banana\n");
    await cargar(pagina, servidor.url);
    await empezar(pagina);
    await abrirOpciones(pagina);
    const estropeada = await captura(pagina, "8-opciones-archivo-estropeado");
    comprobar(mismaZona(fabrica, estropeada, LINEA_IA), "a bad stored file gives the factory value");

    // A pad through the browser's gamepad API: Back is a coin, Start a game,
    // the d-pad walks.
    await cargar(pagina, servidor.url);
    await empezar(pagina);
    await pagina.evaluate(() => window.enchufarMando());
    await esperarCuadros(pagina, 5);
    await botonMando(pagina, 8);
    await botonMando(pagina, 9);
    await esperarCuadros(pagina, 60);
    const nivelMando = await captura(pagina, "9-mando-nivel1");
    comprobar(proporcion(nivelMando, [0, 80, 50, 400], pared) > 0.5,
              "a pad's Back and Start begin level 1");
    const quietoMando = await jugadorQuieto(pagina);
    await pagina.evaluate(() => window.botonMando(15, true));
    await esperarCuadros(pagina, 60);
    const derechaMando = posicionJugador(await captura(pagina, "10-mando-derecha"));
    await pagina.evaluate(() => window.botonMando(15, false));
    comprobar(quietoMando && derechaMando && derechaMando.x > quietoMando.x + 15,
              `the player walks right with the pad's d-pad (${quietoMando?.x.toFixed(0)} → ${derechaMando?.x.toFixed(0)})`);

    // A tall, narrow window: the whole game, centred, in its own proportions.
    await pagina.setViewport({ width: 600, height: 900 });
    await esperarCuadros(pagina, 5);
    const caja = await pagina.$eval("#canvas", (e) => {
        const r = e.getBoundingClientRect();
        return { x: r.left, y: r.top, ancho: r.width, alto: r.height, zona: e.parentElement.clientHeight };
    });
    await pagina.screenshot({ path: join(carpetaCapturas, "11-ventana-estrecha.png") });
    comprobar(Math.abs(caja.ancho - 600) < 2 && Math.abs(caja.ancho / caja.alto - 800 / 450) < 0.01 &&
              Math.abs(caja.y - (caja.zona - caja.alto) / 2) < 2,
              `the game fills the width of a narrow window, centred, in its proportions (${caja.ancho}×${caja.alto})`);
} finally {
    if (process.env.WEB_TODO) for (const m of mensajes) console.log(`     console: ${m.texto}`);
    const errores = mensajes.filter((m) => m.tipo === "error");
    for (const m of errores) console.log(`     console error: ${m.texto}`);
    comprobar(errores.length === 0, "no error in the browser's console");
    await sesion.cerrar();
    servidor.cerrar();
}

console.log(fallos.length === 0 ? "test-web: all checks passed" : `test-web: ${fallos.length} check(s) failed`);
process.exit(fallos.length === 0 ? 0 : 1);
