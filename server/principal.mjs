// make serve-online: the room and relay server.
//   node server/principal.mjs [--port N] [--host ADDRESS]
// Listens on 127.0.0.1:8765 unless told otherwise; --host 0.0.0.0 opens it
// to other machines.
import { crearServidor } from './servidor.mjs';

function opcion(nombre, porDefecto) {
  const i = process.argv.indexOf(nombre);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : porDefecto;
}

const puerto = Number(opcion('--port', process.env.SPUMORA_PUERTO ?? '8765'));
const direccion = opcion('--host', process.env.SPUMORA_DIRECCION ?? '127.0.0.1');
if (!Number.isInteger(puerto) || puerto < 0 || puerto > 65535) {
  console.error(`serve-online: the port must be a number from 0 to 65535, not "${opcion('--port', '')}"`);
  process.exit(2);
}

try {
  const servidor = await crearServidor({ puerto, direccion });
  console.log(`serve-online: rooms at ws://${direccion}:${servidor.puerto}/ (Ctrl+C stops)`);
  const parar = async () => {
    await servidor.cerrar();
    process.exit(0);
  };
  process.on('SIGINT', parar);
  process.on('SIGTERM', parar);
} catch (e) {
  console.error(`serve-online: cannot listen on ${direccion}:${puerto}: ${e.message}`);
  process.exit(1);
}
