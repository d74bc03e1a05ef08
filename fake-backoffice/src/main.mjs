// `npm start`: serves the fake back office on 127.0.0.1. The port comes from
// --port N, else the PORT environment variable, else 8787.

import { createBackOffice } from './server.mjs';

function portFromArgs(argv) {
  const index = argv.indexOf('--port');
  const inline = argv.find((arg) => arg.startsWith('--port='));
  const text = inline ? inline.slice('--port='.length) : index >= 0 ? argv[index + 1] : process.env.PORT;
  if (text === undefined || text === '') return 8787;
  const port = Number(text);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`Puerto inválido: ${text}`);
    process.exit(2);
  }
  return port;
}

const backOffice = createBackOffice();
const port = portFromArgs(process.argv.slice(2));
const url = await backOffice.listen(port).catch((error) => {
  if (error.code !== 'EADDRINUSE') throw error;
  console.error(`El puerto ${port} está ocupado por otro programa.`);
  process.exit(1);
});
console.log(`Fake back office listening on ${url}`);
const stop = () => backOffice.close().then(() => process.exit(0));
process.on('SIGINT', stop);
process.on('SIGTERM', stop);
