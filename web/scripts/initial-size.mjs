// Sums the gzip size of what the page loads before its first screen: the
// entry script, the scripts it preloads and the stylesheets of index.html.
// Fails above the budget, so a heavy library imported eagerly is caught in
// the tests rather than by a slow start.

import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const budgetKb = Number(process.env.QUOR_INITIAL_BUDGET_KB ?? 210);
const dist = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../dist');
const html = readFileSync(path.join(dist, 'index.html'), 'utf8');
const assets = [...html.matchAll(/(?:src|href)="(\/assets\/[^"]+\.(?:js|css))"/g)].map((match) => match[1]);

let total = 0;
for (const asset of assets) {
  const bytes = readFileSync(path.join(dist, asset));
  const gzip = gzipSync(bytes, { level: 9 }).length;
  total += gzip;
  console.log(`${asset}  ${(bytes.length / 1024).toFixed(1)} kB  gzip ${(gzip / 1024).toFixed(1)} kB`);
}
console.log(`initial load: gzip ${(total / 1024).toFixed(1)} kB (budget ${budgetKb} kB)`);
if (total > budgetKb * 1024) {
  console.error('The initial load is over budget: load screens and heavy libraries lazily.');
  process.exit(1);
}
