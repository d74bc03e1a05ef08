// An HTTP CONNECT proxy, as a shop's network may require: it opens a tunnel
// to the hosts `route` knows (the test's own table, since no name of the
// service resolves on the machine behind it) and keeps a line for every
// tunnel asked for, which the test prints. Anything but CONNECT is refused.

import http from 'node:http';
import net from 'node:net';
import { endTogether } from './socket-tunnel.mjs';

/** `route(host, port)` answers {address, port} of where the tunnel goes, or null to refuse it. */
export async function startConnectProxy({ route, address = '127.0.0.1' }) {
  const lines = [];
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    lines.push(`${request.method} ${request.url} (refused: not a tunnel)`);
    response.writeHead(405, { connection: 'close' });
    response.end();
  });
  server.on('connect', (request, client, head) => {
    const [host, port] = request.url.split(/:(?=\d+$)/);
    const to = route(host, Number(port));
    lines.push(`CONNECT ${request.url}${to ? '' : ' (refused)'}`);
    if (!to) {
      client.end('HTTP/1.1 502 Bad Gateway\r\nConnection: close\r\n\r\n');
      return;
    }
    const upstream = net.connect(to.port, to.address, () => {
      client.write('HTTP/1.1 200 Connection Established\r\n\r\n');
      if (head.length) upstream.write(head);
      client.pipe(upstream).pipe(client);
    });
    endTogether(client, upstream);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, address, resolve));
  return {
    url: `http://${address}:${server.address().port}`,
    /** Every request line received, oldest first ("CONNECT core.quor.com.ar:443"). */
    lines,
    close() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}
