// A server that opens the WebSocket properly and then misbehaves as the
// request's path asks, for the desktop client's tests. 127.0.0.1 only; it
// sends to nobody but the client that connected, once.
import { createHash } from 'node:crypto';
import { createServer } from 'node:net';

const ACEPTAR = '258EAFA5-E914-47DA-95CA-C5AB0DC85B11';

// What each path sends after the handshake (a server's frames are unmasked).
const MALOS = {
  '/reservado': Buffer.from([0xc2, 0x01, 0x00]),
  '/enmascarado': Buffer.from([0x82, 0x81, 1, 2, 3, 4, 0]),
  '/grande': Buffer.concat([Buffer.from([0x82, 0x7f, 0, 0, 0, 0, 0, 0, 0x10, 0]), Buffer.alloc(16)]),
  '/partido': Buffer.from([0x02, 0x01, 0x00]),
  '/desconocido': Buffer.from([0x83, 0x00]),
  '/ping_largo': Buffer.concat([Buffer.from([0x89, 0x7e, 0, 200]), Buffer.alloc(200)]),
};

const servidor = createServer((s) => {
  let pedido = '';
  s.on('error', () => {});
  s.on('data', (d) => {
    if (pedido.includes('\r\n\r\n')) return;
    pedido += d.toString('latin1');
    if (pedido.length > 8192) return s.destroy();
    if (!pedido.includes('\r\n\r\n')) return;
    const ruta = pedido.split(' ')[1];
    const llave = /sec-websocket-key: *([^\r]*)/i.exec(pedido)?.[1] ?? '';
    if (ruta === '/http') return s.end('HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n');
    const aceptar = ruta === '/aceptacion' ? 'x' : createHash('sha1').update(llave + ACEPTAR).digest('base64');
    s.write(`HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: ${aceptar}\r\n\r\n`);
    if (MALOS[ruta]) s.write(MALOS[ruta]);
  });
});
servidor.listen(0, '127.0.0.1', () => {
  console.log(`ws://127.0.0.1:${servidor.address().port}/`);
});
// Never outlives a test run that forgot it.
setTimeout(() => process.exit(0), 60000).unref();
