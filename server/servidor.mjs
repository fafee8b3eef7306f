// Rooms for online games and a relay between the two players of a room.
//
// Control messages are text, one JSON object each:
//   → {"tipo":"crear"}                   ← {"tipo":"sala","codigo":"ABCDEF","jugador":1}
//   → {"tipo":"unirse","codigo":"ABCDEF"} ← {"tipo":"dentro","codigo":"ABCDEF","jugador":2}
//                                          (and the first player gets {"tipo":"companero"})
//   → {"tipo":"salir"}                   ← the other player gets {"tipo":"solo"}
//   ← {"tipo":"error","motivo":"..."}    when a request is refused or malformed
//   ← {"tipo":"fin","motivo":"vida"}     when the room has lived its time
// Binary messages are the game's own and go, untouched, to the other player
// of the room. Nothing a client sends is trusted: sizes, rates, rooms per
// connection and room lifetimes are limited, and garbage is dropped and
// counted, never thrown.
import { randomInt } from 'node:crypto';
import { WebSocketServer } from 'ws';

export const LIMITES = Object.freeze({
  tamanoMaximo: 1024,          // bytes a message; bigger closes the connection (1009)
  mensajesPorSegundo: 150,     // sustained per connection (the game sends about 65)
  rafaga: 300,                 // messages allowed at once above that
  descartesParaCerrar: 1000,   // messages dropped for rate before the connection is closed
  salasPorConexion: 4,         // rooms one connection may create in its life
  vidaSala: 3 * 3600 * 1000,   // ms a room lives
  salasMaximas: 2000,
  conexionesMaximas: 4000,
  latido: 15000,               // ms between pings; a connection silent for two is dropped
});

const LETRAS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
const CODIGO = /^[A-Z]{6}$/;

export function nuevoCodigo() {
  let c = '';
  for (let i = 0; i < 6; i++) c += LETRAS[randomInt(LETRAS.length)];
  return c;
}

// Starts a server; resolves once it listens. opciones: {puerto, direccion,
// limites (partial, over LIMITES)}. The result has .puerto, .cuentas, .salas
// and .cerrar().
export function crearServidor({ puerto = 8765, direccion = '127.0.0.1', limites = {} } = {}) {
  const lim = { ...LIMITES, ...limites };
  const salas = new Map();  // code → {miembros: [ws, ws?], temporizador}
  const cuentas = { retransmitidos: 0, descartados: 0, errores: 0, cerradas: 0 };
  const wss = new WebSocketServer({ host: direccion, port: puerto, maxPayload: lim.tamanoMaximo, clientTracking: true });

  const enviar = (ws, objeto) => {
    if (ws.readyState === ws.OPEN) ws.send(JSON.stringify(objeto));
  };
  const rechazar = (ws, motivo) => {
    cuentas.errores++;
    enviar(ws, { tipo: 'error', motivo });
  };

  const cerrarSala = (codigo, motivo) => {
    const sala = salas.get(codigo);
    if (!sala) return;
    clearTimeout(sala.temporizador);
    salas.delete(codigo);
    cuentas.cerradas++;
    for (const m of sala.miembros) {
      m.estado.sala = null;
      enviar(m, { tipo: 'fin', motivo });
    }
  };

  const dejarSala = (ws) => {
    const codigo = ws.estado.sala;
    if (!codigo) return;
    ws.estado.sala = null;
    const sala = salas.get(codigo);
    if (!sala) return;
    sala.miembros = sala.miembros.filter((m) => m !== ws);
    if (sala.miembros.length === 0) {
      clearTimeout(sala.temporizador);
      salas.delete(codigo);
      cuentas.cerradas++;
    } else {
      for (const m of sala.miembros) enviar(m, { tipo: 'solo' });
    }
  };

  const crear = (ws) => {
    if (ws.estado.sala) return rechazar(ws, 'ya_en_sala');
    if (ws.estado.creadas >= lim.salasPorConexion) return rechazar(ws, 'demasiadas_salas');
    if (salas.size >= lim.salasMaximas) return rechazar(ws, 'servidor_lleno');
    let codigo;
    for (let i = 0; i < 100 && (!codigo || salas.has(codigo)); i++) codigo = nuevoCodigo();
    if (salas.has(codigo)) return rechazar(ws, 'servidor_lleno');
    ws.estado.creadas++;
    ws.estado.sala = codigo;
    const temporizador = setTimeout(() => cerrarSala(codigo, 'vida'), lim.vidaSala);
    temporizador.unref();
    salas.set(codigo, { miembros: [ws], temporizador });
    enviar(ws, { tipo: 'sala', codigo, jugador: 1 });
  };

  const unirse = (ws, codigo) => {
    if (ws.estado.sala) return rechazar(ws, 'ya_en_sala');
    if (typeof codigo !== 'string' || !CODIGO.test(codigo)) return rechazar(ws, 'codigo_invalido');
    const sala = salas.get(codigo);
    if (!sala) return rechazar(ws, 'sin_sala');
    if (sala.miembros.length >= 2) return rechazar(ws, 'sala_llena');
    sala.miembros.push(ws);
    ws.estado.sala = codigo;
    enviar(ws, { tipo: 'dentro', codigo, jugador: 2 });
    enviar(sala.miembros[0], { tipo: 'companero' });
  };

  const control = (ws, texto) => {
    let m;
    try {
      m = JSON.parse(texto);
    } catch {
      return rechazar(ws, 'json_invalido');
    }
    if (m === null || typeof m !== 'object' || Array.isArray(m)) return rechazar(ws, 'json_invalido');
    switch (m.tipo) {
      case 'crear': return crear(ws);
      case 'unirse': return unirse(ws, m.codigo);
      case 'salir': return dejarSala(ws);
      default: return rechazar(ws, 'tipo_desconocido');
    }
  };

  const retransmitir = (ws, datos) => {
    const sala = ws.estado.sala && salas.get(ws.estado.sala);
    const otro = sala && sala.miembros.find((m) => m !== ws);
    if (!otro || otro.readyState !== otro.OPEN) {
      cuentas.descartados++;
      return;
    }
    cuentas.retransmitidos++;
    otro.send(datos, { binary: true });
  };

  // A token bucket per connection: a message spends one token; tokens come
  // back at mensajesPorSegundo up to rafaga.
  const dentroDelRitmo = (ws) => {
    const e = ws.estado;
    const ahora = Date.now();
    e.fichas = Math.min(lim.rafaga, e.fichas + ((ahora - e.ultimaFicha) * lim.mensajesPorSegundo) / 1000);
    e.ultimaFicha = ahora;
    if (e.fichas >= 1) {
      e.fichas -= 1;
      return true;
    }
    cuentas.descartados++;
    if (++e.descartes >= lim.descartesParaCerrar) ws.close(1008, 'rate');
    return false;
  };

  wss.on('connection', (ws) => {
    ws.estado = { sala: null, creadas: 0, fichas: lim.rafaga, ultimaFicha: Date.now(), descartes: 0, vivo: true };
    if (wss.clients.size > lim.conexionesMaximas) {
      ws.close(1013, 'full');
      return;
    }
    ws.on('error', () => {});  // a broken frame closes the socket; nothing to throw
    ws.on('pong', () => { ws.estado.vivo = true; });
    ws.on('message', (datos, binario) => {
      ws.estado.vivo = true;
      if (!dentroDelRitmo(ws)) return;
      if (binario) retransmitir(ws, datos);
      else control(ws, datos.toString('utf8'));
    });
    ws.on('close', () => dejarSala(ws));
  });
  wss.on('error', () => {});

  const latido = setInterval(() => {
    for (const ws of wss.clients) {
      if (!ws.estado.vivo) {
        ws.terminate();
        continue;
      }
      ws.estado.vivo = false;
      ws.ping();
    }
  }, lim.latido);
  latido.unref();

  return new Promise((resolver, fallar) => {
    wss.once('error', fallar);
    wss.once('listening', () => {
      resolver({
        puerto: wss.address().port,
        cuentas,
        salas,
        cerrar: () => new Promise((hecho) => {
          clearInterval(latido);
          for (const codigo of [...salas.keys()]) cerrarSala(codigo, 'cierre');
          for (const ws of wss.clients) ws.terminate();
          wss.close(() => hecho());
        }),
      });
    });
  });
}
