// Bytes carried both ways between a client's socket and one to a server:
// the notification socket's upgrade passed on by the test fronts, and the
// CONNECT proxy's tunnels.
import net from 'node:net';

/** Ends both sockets when either fails or the client's closes (so no tunnel outlives its client). */
export function endTogether(client, upstream) {
  const end = () => {
    client.destroy();
    upstream.destroy();
  };
  upstream.on('error', end);
  client.on('error', end);
  client.on('close', end);
}

/** Sends an upgrade request on to `hostname`:`port` as it came (at `path`), then carries its bytes both ways. */
export function passUpgrade(request, socket, head, { hostname, port, path = request.url }) {
  const upstream = net.connect(Number(port), hostname, () => {
    const lines = [`${request.method} ${path} HTTP/1.1`, ...Object.entries(request.headers).map(([name, value]) => `${name}: ${value}`)];
    upstream.write(`${lines.join('\r\n')}\r\n\r\n`);
    upstream.write(head);
    socket.pipe(upstream).pipe(socket);
  });
  endTogether(socket, upstream);
  return upstream;
}
