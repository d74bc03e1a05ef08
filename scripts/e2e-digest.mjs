// Reads the TAP logs of end-to-end shards and says, in a few lines, what
// failed: one line per failing test with its place and the first line of its
// error, so the end of a long CI log names the culprit. With --files it
// prints instead the test files that hold a failure, one per line, for the
// runner to try once more.
import { readFileSync } from 'node:fs';
import { relative } from 'node:path';

const args = process.argv.slice(2);
const filesOnly = args[0] === '--files';
const logs = filesOnly ? args.slice(1) : args;

/** Failing tests of one TAP log: { name, location, error }. */
export function failuresOf(tap) {
  const lines = tap.split('\n');
  const failures = [];
  for (let i = 0; i < lines.length; i++) {
    const head = /^(\s*)not ok \d+ - (.*)$/.exec(lines[i]);
    if (!head) continue;
    const fields = {};
    let j = i + 1;
    if (lines[j]?.trim() !== '---') continue;
    for (j++; j < lines.length && lines[j].trim() !== '...'; j++) {
      const field = /^\s*(\w+): (.*)$/.exec(lines[j]);
      if (!field) continue;
      let value = field[2];
      // A block scalar: its first line is the one that tells.
      if (value === '|-' || value === '>-' || value === '|') value = (lines[j + 1] ?? '').trim();
      fields[field[1]] ??= value.replace(/^'(.*)'$/, '$1');
    }
    // A suite fails because its tests do; those are named on their own.
    if (fields.failureType === 'subtestsFailed') continue;
    failures.push({ name: head[2], location: fields.location ?? '', error: fields.error ?? '' });
  }
  return failures;
}

const failures = logs.flatMap((log) => failuresOf(readFileSync(log, 'utf8')));

if (filesOnly) {
  const files = new Set(
    failures.map((failure) => failure.location.replace(/:\d+:\d+$/, '')).filter((file) => file.endsWith('.test.mjs')),
  );
  for (const file of files) console.log(relative(process.cwd(), file));
} else {
  for (const { name, location, error } of failures) {
    const place = location ? relative(process.cwd(), location) : 'unknown place';
    console.log(`failed: ${place} — ${name}: ${error.slice(0, 200)}`);
  }
}
