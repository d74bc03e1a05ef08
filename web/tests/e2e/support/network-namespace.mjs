// A network namespace of the test's own (root only, as CI runs): its loopback
// up, with a second address on it that stands for another host. The window
// runs inside (openQuor's `network`), so what it reaches is only what the test
// puts there: servers of this process, listening inside at an address and
// port through a forwarder (socat) and a Unix socket, which both sides of a
// namespace share. Nothing inside reaches the machine's own network.

import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { waitFor, windowWaitMs } from './page.mjs';
// The namespace's processes end with the file, however it ends.
import './owned-processes.mjs';

/** Why this machine cannot make a namespace, or null when it can. */
async function cannotMakeNamespace() {
  if (process.getuid?.() !== 0) return 'making a network namespace needs root (CI runs as root)';
  const tried = spawn('unshare', ['--net', 'true'], { stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  tried.stderr.on('data', (chunk) => (said += chunk));
  const code = await new Promise((resolve) => {
    tried.on('error', () => resolve(-1));
    tried.on('exit', resolve);
  });
  return code === 0 ? null : `unshare --net failed: ${said.trim() || code}`;
}

// "0900007F:0050" in /proc/PID/net/tcp: the address's bytes little-end first, the port big-end.
const procAddress = (address, port) =>
  `${address.split('.').reverse().map((byte) => Number(byte).toString(16).padStart(2, '0')).join('')}:${port.toString(16).padStart(4, '0')}`.toUpperCase();

/**
 * Makes the namespace; answers `{ skipped }` with the reason where it cannot,
 * else `{ otherHost, command, serve, expose, reach, close }`.
 */
export async function openNetworkNamespace({ otherHost = '127.0.0.9' } = {}) {
  const skipped = await cannotMakeNamespace();
  if (skipped) return { skipped };
  const holder = spawn('unshare', ['--net', 'sh', '-c', `ip link set lo up && ip addr add ${otherHost}/32 dev lo && echo up && exec sleep 100000`], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  await new Promise((resolve, reject) => {
    holder.stdout.once('data', resolve);
    holder.once('exit', (code) => reject(new Error(`the network namespace did not come up (${code})`)));
  });
  const namespace = `/proc/${holder.pid}/ns/net`;
  const sockets = mkdtempSync(path.join(tmpdir(), 'quor-netns-'));
  const started = [holder];
  const servers = [];
  let next = 0;

  /** `file` and `args` as a spawn inside the namespace takes them (the environment goes along). */
  const command = (file, args = []) => ['nsenter', [`--net=${namespace}`, '--', file, ...args]];

  const forwarder = (args) => {
    const [file, argv] = command('socat', args);
    const child = spawn(file, argv, { stdio: ['ignore', 'ignore', 'inherit'] });
    started.push(child);
    return child;
  };

  const listensInside = (address, port) => {
    const wanted = procAddress(address, port);
    const table = readFileSync(`/proc/${holder.pid}/net/tcp`, 'utf8');
    return table.split('\n').some((line) => {
      const [, local, , state] = line.trim().split(/\s+/);
      return local === wanted && state === '0A';
    });
  };

  /** Makes `server` (a net or http server of this process) answer at address:port inside. */
  const serve = async (address, port, server) => {
    const socket = path.join(sockets, `in-${(next += 1)}.sock`);
    await new Promise((resolve) => server.listen(socket, resolve));
    servers.push(server);
    forwarder([`TCP-LISTEN:${port},bind=${address},reuseaddr,fork`, `UNIX-CONNECT:${socket}`]);
    // Read from the namespace's own table: a trial connection would reach the server.
    await waitFor(() => listensInside(address, port), windowWaitMs, `a listener at ${address}:${port} inside the namespace`);
  };

  /** The loopback port `port` of this machine, at the same port on the namespace's loopback. */
  const expose = (port) =>
    serve('127.0.0.1', port, createServer((inside) => {
      const outside = connect(port, '127.0.0.1');
      inside.pipe(outside).pipe(inside);
      inside.on('error', () => outside.destroy());
      outside.on('error', () => inside.destroy());
    }));

  /** A loopback port of this machine that reaches `port` on the namespace's loopback. */
  const reach = async (port) => {
    const socket = path.join(sockets, `out-${(next += 1)}.sock`);
    forwarder([`UNIX-LISTEN:${socket},fork`, `TCP:127.0.0.1:${port}`]);
    await waitFor(() => {
      try {
        return readFileSync(`/proc/${holder.pid}/net/unix`, 'utf8').includes(socket);
      } catch {
        return false;
      }
    }, windowWaitMs, `the way out of the namespace to port ${port}`);
    const server = createServer((outside) => {
      const inside = connect(socket);
      outside.pipe(inside).pipe(outside);
      outside.on('error', () => inside.destroy());
      inside.on('error', () => outside.destroy());
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    servers.push(server);
    return server.address().port;
  };

  const close = () => {
    for (const server of servers) server.close();
    for (const child of started) child.kill('SIGKILL');
    rmSync(sockets, { recursive: true, force: true });
  };
  return { otherHost, command, serve, expose, reach, close };
}
