import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';

// The page decides by a failure's kind and status (lib/errors/failure.ts),
// never by how the native side or libcurl words it: a reworded message must
// not change what a screen does. This reads every source of the page for a
// match over such wording: a regular expression, or a text that a message is
// searched for. fetch's own network texts are the one exception (fetch gives
// nothing else) and are not native wording.

const srcRoot = resolve(__dirname, '../..');

// What the native commands and libcurl write in their failures.
const nativeWording = [
  /HTTP request failed/i,
  /HTTP API error/i,
  /HTTP\s*(\(|\\d|\d{3})/i,
  /couldn'?t connect|could not connect|failed to connect/i,
  /could not resolve|connection refused|connection reset/i,
  /empty reply|server returned nothing|recv failure|send failure|failure when receiving/i,
  /operation too slow|timed out|timeout was reached/i,
  /error decoding|not sent again|only over https|invalid header|unsupported http/i,
  /token not found|store not found|invalid args/i,
];

/** The texts a line matches a message against: regex literals, `new RegExp(…)`, and the texts given to string searches. */
function matchedTexts(line: string): string[] {
  const code = line.replace(/(^|\s)\/\/.*$/, '$1');
  if (/^\s*(\*|\/\*)/.test(code)) return [];
  const literals = [...code.matchAll(/(?:^|[(,=:[!&|?{}]|\breturn)\s*\/((?:\\.|\[(?:\\.|[^\]\n])*\]|[^/\\\n[])+)\/[dgimsuy]*/g)].map((found) => found[1]);
  const built = [...code.matchAll(/new RegExp\(\s*(['"`])((?:\\.|(?!\1).)*)\1/g)].map((found) => found[2]);
  const searched = [...code.matchAll(/\.(?:includes|startsWith|endsWith|indexOf|match|matchAll|search|test|split)\(\s*(['"`])((?:\\.|(?!\1).)*)\1/g)].map((found) => found[2]);
  return [...literals, ...built, ...searched];
}

function nativeMatchesIn(text: string): string[] {
  return text
    .split('\n')
    .flatMap(matchedTexts)
    .filter((matched) => nativeWording.some((wording) => wording.test(matched)));
}

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === 'test' ? [] : sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !/\.(test|bench)\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

describe('no decision over the native wording', () => {
  it('finds a match over native wording in every form it takes', () => {
    const probe = [
      "const unreached = [/Couldn't connect to server/i, /Connection refused/i];",
      "if (message.includes('HTTP 401')) signOut();",
      'const status = /HTTP (\\d{3})(?: — |$)/.exec(message);',
      "return /Operation too slow/.test(text);",
      "const slow = new RegExp('timed out', 'i');",
      "if (!message.startsWith('HTTP request failed')) return false;",
    ].join('\n');
    expect(nativeMatchesIn(probe)).toHaveLength(7);
  });

  it('leaves alone fetch\'s own texts, the page\'s own messages and comments', () => {
    const fine = [
      'const fetchNetworkTexts = [/^Load failed$/, /^Failed to fetch$/, /^fetch failed$/];',
      'super(`Operation too slow: nothing arrived for ${seconds} seconds`);',
      "// a refused connection reads \"HTTP request failed: Couldn't connect to server\"",
      ' * such as "HTTP 401 — Unauthorized"',
      "const total = amount / 100; const half = total / 2;",
    ].join('\n');
    expect(nativeMatchesIn(fine)).toEqual([]);
  });

  it('holds for every source of the page', () => {
    const found = sourceFiles(srcRoot).flatMap((file) =>
      nativeMatchesIn(readFileSync(file, 'utf8')).map((matched) => `${relative(srcRoot, file)}: ${matched}`),
    );
    expect(found).toEqual([]);
  });
});
