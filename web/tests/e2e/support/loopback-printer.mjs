// A raw TCP printer on loopback that keeps every byte it receives, for the
// tests that print through the native commands.

import { createServer } from 'node:net';

export function startPrinterListener() {
  const received = [];
  const server = createServer((socket) => socket.on('data', (chunk) => received.push(chunk)));
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () =>
      resolve({ port: server.address().port, bytes: () => Buffer.concat(received), close: () => server.close() }),
    );
  });
}

/** How often `sequence` occurs in `bytes`. */
export function occurrences(bytes, sequence) {
  let count = 0;
  for (let at = bytes.indexOf(sequence); at !== -1; at = bytes.indexOf(sequence, at + sequence.length)) count += 1;
  return count;
}
