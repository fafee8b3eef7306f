// The room server on 127.0.0.1, with short limits so that every limit is
// reached within the test. Every wait is bounded.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import WebSocket from 'ws';
import { crearServidor, nuevoCodigo } from './servidor.mjs';

const ESPERA = 2000;  // ms any single answer may take
let servidor;

before(async () => {
  servidor = await crearServidor({
    puerto: 0,
    direccion: '127.0.0.1',
    limites: { tamanoMaximo: 512, mensajesPorSegundo: 50, rafaga: 20, descartesParaCerrar: 100, salasPorConexion: 2, vidaSala: 60000 },
  });
});
after(() => servidor.cerrar());

// A client that keeps everything it receives, in order.
async function cliente(s = servidor) {
  const ws = new WebSocket(`ws://127.0.0.1:${s.puerto}/`);
  ws.recibidos = [];
  ws.esperas = [];
  ws.on('message', (datos, binario) => {
    ws.recibidos.push(binario ? Buffer.from(datos) : JSON.parse(datos.toString()));
    for (const e of ws.esperas.splice(0)) e();
  });
  ws.on('close', (codigo) => {
    ws.codigoCierre = codigo;
    for (const e of ws.esperas.splice(0)) e();
  });
  ws.on('error', () => {});
  await new Promise((ok, mal) => { ws.once('open', ok); ws.once('error', mal); });
  return ws;
}

// The next message not yet taken (or null after ESPERA ms).
async function siguiente(ws) {
  const limite = Date.now() + ESPERA;
  while (ws.recibidos.length === 0 && ws.readyState === WebSocket.OPEN && Date.now() < limite) {
    await new Promise((ok) => {
      ws.esperas.push(ok);
      setTimeout(ok, limite - Date.now());
    });
  }
  return ws.recibidos.shift() ?? null;
}

async function cerrado(ws) {
  const limite = Date.now() + ESPERA;
  while (ws.readyState !== WebSocket.CLOSED && Date.now() < limite) await new Promise((ok) => setTimeout(ok, 10));
  return ws.readyState === WebSocket.CLOSED;
}

const mandar = (ws, objeto) => ws.send(JSON.stringify(objeto));

async function salaDeDos(s = servidor) {
  const a = await cliente(s);
  mandar(a, { tipo: 'crear' });
  const sala = await siguiente(a);
  const b = await cliente(s);
  mandar(b, { tipo: 'unirse', codigo: sala.codigo });
  assert.deepEqual(await siguiente(b), { tipo: 'dentro', codigo: sala.codigo, jugador: 2 });
  assert.deepEqual(await siguiente(a), { tipo: 'companero' });
  return { a, b, codigo: sala.codigo };
}

test('room codes are six capital letters, and differ', () => {
  const vistos = new Set();
  for (let i = 0; i < 200; i++) {
    const c = nuevoCodigo();
    assert.match(c, /^[A-Z]{6}$/);
    vistos.add(c);
  }
  assert.ok(vistos.size >= 199);
});

test('two players in a room: packets go both ways untouched, and a leaver is announced', async () => {
  const { a, b, codigo } = await salaDeDos();
  assert.match(codigo, /^[A-Z]{6}$/);
  a.send(Buffer.from([0xb5, 1, 2, 3]));
  assert.deepEqual(await siguiente(b), Buffer.from([0xb5, 1, 2, 3]));
  b.send(Buffer.from([0xb5, 9]));
  assert.deepEqual(await siguiente(a), Buffer.from([0xb5, 9]));
  b.close();
  assert.deepEqual(await siguiente(a), { tipo: 'solo' });
  a.close();
});

test('refused requests get a reason and the connection goes on', async () => {
  const { a, b, codigo } = await salaDeDos();
  const c = await cliente();
  const casos = [
    ['not JSON {', 'json_invalido'],
    ['[1,2]', 'json_invalido'],
    ['null', 'json_invalido'],
    ['{"tipo":"volar"}', 'tipo_desconocido'],
    ['{"tipo":"unirse","codigo":"abc"}', 'codigo_invalido'],
    ['{"tipo":"unirse","codigo":{"x":1}}', 'codigo_invalido'],
    ['{"tipo":"unirse","codigo":"ZZZZZZ"}', 'sin_sala'],
    [JSON.stringify({ tipo: 'unirse', codigo }), 'sala_llena'],
  ];
  for (const [texto, motivo] of casos) {
    c.send(texto);
    assert.deepEqual(await siguiente(c), { tipo: 'error', motivo }, texto);
  }
  mandar(a, { tipo: 'crear' });
  assert.deepEqual(await siguiente(a), { tipo: 'error', motivo: 'ya_en_sala' });
  // Binary junk outside a room is dropped quietly.
  const antes = servidor.cuentas.descartados;
  c.send(Buffer.from([0, 255, 7]));
  mandar(c, { tipo: 'crear' });
  assert.equal((await siguiente(c)).tipo, 'sala');
  assert.equal(servidor.cuentas.descartados, antes + 1);
  // The room still relays.
  a.send(Buffer.from([5]));
  assert.deepEqual(await siguiente(b), Buffer.from([5]));
  for (const ws of [a, b, c]) ws.close();
});

test('a connection creates a limited number of rooms', async () => {
  const a = await cliente();
  for (let i = 0; i < 2; i++) {
    mandar(a, { tipo: 'crear' });
    assert.equal((await siguiente(a)).tipo, 'sala');
    mandar(a, { tipo: 'salir' });
  }
  mandar(a, { tipo: 'crear' });
  assert.deepEqual(await siguiente(a), { tipo: 'error', motivo: 'demasiadas_salas' });
  a.close();
});

test('a message over the size limit closes only that connection', async () => {
  const { a, b } = await salaDeDos();
  a.send(Buffer.alloc(4096, 1));
  assert.ok(await cerrado(a));
  assert.equal(a.codigoCierre, 1009);
  assert.deepEqual(await siguiente(b), { tipo: 'solo' });
  const c = await cliente();
  mandar(c, { tipo: 'crear' });
  assert.equal((await siguiente(c)).tipo, 'sala');
  b.close();
  c.close();
});

test('a flood is cut down to the rate, then the connection is closed', async () => {
  const { a, b } = await salaDeDos();
  const antes = servidor.cuentas.retransmitidos;
  for (let i = 0; i < 400 && a.readyState === WebSocket.OPEN; i++) a.send(Buffer.from([i & 255]));
  assert.ok(await cerrado(a));
  assert.equal(a.codigoCierre, 1008);
  const pasados = servidor.cuentas.retransmitidos - antes;
  // The burst of 20 less the one the room's request spent, and what trickles back meanwhile.
  assert.ok(pasados >= 19 && pasados < 200, `${pasados} relayed`);
  b.close();
});

test('a room ends when its time is up', async () => {
  const corto = await crearServidor({ puerto: 0, direccion: '127.0.0.1', limites: { vidaSala: 150 } });
  try {
    const { a, b, codigo } = await salaDeDos(corto);
    assert.deepEqual(await siguiente(a), { tipo: 'fin', motivo: 'vida' });
    assert.deepEqual(await siguiente(b), { tipo: 'fin', motivo: 'vida' });
    assert.equal(corto.salas.has(codigo), false);
    a.send(Buffer.from([1]));
    mandar(b, { tipo: 'crear' });
    assert.equal((await siguiente(b)).tipo, 'sala');
    assert.equal(b.recibidos.length, 0);
    a.close();
    b.close();
  } finally {
    await corto.cerrar();
  }
});
