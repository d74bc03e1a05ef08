// A proxy on loopback in front of the fake back office that can hold its
// answers, as a slow or a silent back office would. Its modes, for the
// requests that arrive while each is set:
// - "pass": each request goes on at once and its answer comes straight back;
// - "slow": the answer's head comes back at once, its body only when released,
//   with a blank twice a second meanwhile (bytes keep moving, as from a
//   server working through a long report; JSON reads blanks before a value as
//   nothing), so the stall limit must not cut the call;
// - "silent": nothing at all comes back, and nothing goes on, until released.
// A request whose caller gave up while held is never sent on. Preflights and
// the notification socket always pass. `rewrite` changes the JSON answers
// that pass, as a back office answering odd shapes would; `cut` ends the
// chosen answers half way through their body, as a dropped connection does.

import http from 'node:http';
import { passUpgrade } from './socket-tunnel.mjs';

const hopByHop = new Set(['connection', 'keep-alive', 'transfer-encoding', 'content-length', 'host', 'upgrade']);
const tickMs = 500;

function headersWithout(headers, names) {
  return Object.fromEntries(Object.entries(headers).filter(([name]) => !names.has(name.toLowerCase())));
}

function forward(target, request, body) {
  return new Promise((resolve, reject) => {
    const out = http.request(
      { host: target.hostname, port: target.port, method: request.method, path: request.url, headers: { ...headersWithout(request.headers, hopByHop), 'content-length': body.length } },
      (answer) => {
        const chunks = [];
        answer.on('data', (chunk) => chunks.push(chunk));
        answer.on('end', () => resolve({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks) }));
        answer.on('error', reject);
      },
    );
    out.on('error', reject);
    out.end(body);
  });
}

export async function startStallingProxy(targetUrl) {
  const target = new URL(targetUrl);
  let mode = 'pass';
  let rewriting;
  let cutting;
  let releases = [];
  const held = [];
  const sockets = new Set();
  const released = () => new Promise((resolve) => releases.push(resolve));

  const server = http.createServer(async (request, response) => {
    const chunks = [];
    for await (const chunk of request) chunks.push(chunk);
    const body = Buffer.concat(chunks);
    const holding = request.method === 'OPTIONS' ? 'pass' : mode;
    let gone = false;
    const entry = { method: request.method, path: request.url, heldAt: Date.now(), endedAt: undefined };
    response.on('close', () => {
      gone = !response.writableFinished;
      entry.endedAt = Date.now();
    });
    if (holding !== 'pass') held.push(entry);
    if (holding === 'silent') await released();
    if (gone) return;
    let answer;
    try {
      answer = await forward(target, request, body);
    } catch {
      response.destroy();
      return;
    }
    if (gone) return;
    if (rewriting && /json/i.test(answer.headers['content-type'] ?? '') && answer.body.length > 0) {
      try {
        const changed = rewriting(JSON.parse(answer.body.toString('utf8')), { method: request.method, path: request.url, body });
        answer = { ...answer, body: Buffer.from(JSON.stringify(changed)) };
      } catch {
        // An answer that is not JSON after all passes as it came.
      }
    }
    const headers = headersWithout(answer.headers, hopByHop);
    if (cutting?.({ method: request.method, path: request.url, body: body.toString('utf8') }) && answer.body.length > 1) {
      // The whole length is announced and half the body sent: the reader sees the connection end early.
      response.writeHead(answer.status, { ...headers, 'content-length': answer.body.length });
      response.write(answer.body.subarray(0, answer.body.length >> 1), () => response.destroy());
      return;
    }
    const padded = holding === 'slow' && /json/i.test(answer.headers['content-type'] ?? '') && answer.status !== 204 && answer.status !== 304;
    if (!padded) {
      response.writeHead(answer.status, headers);
      response.end(answer.body);
      return;
    }
    response.writeHead(answer.status, headers);
    response.write(' ');
    const ticking = setInterval(() => response.write(' '), tickMs);
    await released();
    clearInterval(ticking);
    if (!gone) response.end(answer.body);
  });
  // The notification socket: a plain tunnel to the fake.
  server.on('upgrade', (request, socket, head) => {
    passUpgrade(request, socket, head, { hostname: target.hostname, port: target.port });
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}`;

  return {
    url,
    /** The requests held since the proxy started: {method, path, heldAt, endedAt} (endedAt once its answer ended or its caller left). */
    held,
    /** From now on, requests are held as `next` says ("slow" or "silent"). */
    hold(next) {
      mode = next;
    },
    /** From now on, each JSON answer passes as `change(body, {method, path, body})` returns it; undefined stops rewriting. */
    rewrite(change) {
      rewriting = change;
    },
    /** From now on, each answer for which `match({method, path, body})` holds is cut half way; undefined stops cutting. */
    cut(match) {
      cutting = match;
    },
    /** Lets every held answer go and passes what comes next. */
    release() {
      mode = 'pass';
      const waiting = releases;
      releases = [];
      for (const resolve of waiting) resolve();
    },
    close() {
      this.release();
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
