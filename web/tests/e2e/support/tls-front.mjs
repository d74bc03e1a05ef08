// A TLS terminator in front of the fake back office, answering for the
// service's own host names on port 443 inside a test's network namespace:
// each host gets its own certificate by SNI, requests and WebSocket upgrades
// pass to the fake on loopback (the image store's paths under its /images/),
// and every TCP connection, finished handshake and request is counted by
// host, so a test can tell a refusal before anything was sent from one after.

import http from 'node:http';
import https from 'node:https';
import { passUpgrade } from './socket-tunnel.mjs';
import tls from 'node:tls';

const hopByHop = new Set(['connection', 'keep-alive', 'proxy-connection', 'transfer-encoding', 'upgrade', 'te', 'trailer']);

const withoutHopByHop = (headers) => Object.fromEntries(Object.entries(headers).filter(([name]) => !hopByHop.has(name.toLowerCase())));

/**
 * `hosts`: {hostname: {key, cert}} (the certificate each name answers with);
 * `tlsOptions`: what the server speaks (minVersion, maxVersion, ciphers);
 * `pathOf(host, path)`: where a request goes on the fake.
 */
export async function startTlsFront({ target, hosts, tlsOptions = {}, pathOf = (_host, requestPath) => requestPath, address = '127.0.0.1', port = 443 }) {
  const office = new URL(target);
  const names = Object.keys(hosts);
  const contexts = new Map(names.map((name) => [name, tls.createSecureContext({ ...hosts[name], ...tlsOptions })]));
  const counts = { connections: 0, refusedHandshakes: 0, handshakes: {}, requests: {}, upgrades: {} };
  const add = (table, host) => {
    table[host] = (table[host] ?? 0) + 1;
  };
  const sockets = new Set();

  const server = https.createServer({ ...hosts[names[0]], ...tlsOptions, SNICallback: (name, done) => done(null, contexts.get(name) ?? contexts.get(names[0])) });
  server.on('connection', (socket) => {
    counts.connections += 1;
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.on('secureConnection', (socket) => add(counts.handshakes, socket.servername || '(no name)'));
  server.on('tlsClientError', () => {
    counts.refusedHandshakes += 1;
  });
  const hostOf = (request) => request.socket.servername || String(request.headers.host ?? '').replace(/:\d+$/, '');

  server.on('request', (request, response) => {
    const host = hostOf(request);
    add(counts.requests, host);
    const out = http.request(
      { host: office.hostname, port: office.port, method: request.method, path: pathOf(host, request.url), headers: withoutHopByHop(request.headers) },
      (answer) => {
        response.writeHead(answer.statusCode, withoutHopByHop(answer.headers));
        answer.pipe(response);
      },
    );
    out.on('error', () => response.destroy());
    request.pipe(out);
  });
  // The notification socket: the upgrade request goes on as it came, then both ways as bytes.
  server.on('upgrade', (request, socket, head) => {
    add(counts.requests, hostOf(request));
    add(counts.upgrades, hostOf(request));
    passUpgrade(request, socket, head, { hostname: office.hostname, port: office.port, path: pathOf(hostOf(request), request.url) });
  });

  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, address, resolve);
  });
  const total = (table) => Object.values(table).reduce((sum, count) => sum + count, 0);
  return {
    /** {connections, refusedHandshakes, handshakes: {host: n}, requests: {host: n}, upgrades: {host: n}} since the start (an upgrade is a request too). */
    counts: () => structuredClone(counts),
    requestCount: () => total(counts.requests),
    close() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}
