// Ratios over alternating pairs: each pair's ours / reference, reported as
// minimum, median and maximum, with the medians of both sides beside them.
// With QUOR_BENCH_RECORD=file every figure printed is also appended to that
// file as a line of JSON, for a part that gathers several benches' figures
// into one table (shop-computer.mjs).

import { appendFileSync } from 'node:fs';

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const figure = (value) => (value >= 100 ? value.toFixed(0) : value >= 1 ? value.toFixed(2) : value.toFixed(3));

const recordFile = process.env.QUOR_BENCH_RECORD;
const record = (entry) => recordFile && appendFileSync(recordFile, `${JSON.stringify(entry)}\n`);

/** A figure measured once (a time or a size with a goal of its own, not a ratio): kept for the gathering part. */
export function recordFigure(label, value, unit, goal) {
  if (Number.isFinite(value)) record({ label, value, unit, goal });
}

/** pairs: [{ours, theirs}]; prints one line and answers the median ratio. */
export function printRatio(label, pairs, unit, target) {
  const ratios = pairs.map(({ ours, theirs }) => ours / theirs);
  if (ratios.some((ratio) => !Number.isFinite(ratio))) {
    console.log(`  ${label}: not measured (${JSON.stringify(pairs)})`);
    return NaN;
  }
  const mid = median(ratios);
  record({ label, ratios, ours: median(pairs.map((p) => p.ours)), theirs: median(pairs.map((p) => p.theirs)), unit, goal: target });
  const verdict = target === undefined ? '' : mid <= target ? `  (target <= ${target}x: met)` : `  (target <= ${target}x: NOT met)`;
  console.log(
    `  ${label}: ratio min ${Math.min(...ratios).toFixed(2)}x  median ${mid.toFixed(2)}x  max ${Math.max(...ratios).toFixed(2)}x` +
      `  [ours ${figure(median(pairs.map((p) => p.ours)))} ${unit}, reference ${figure(median(pairs.map((p) => p.theirs)))} ${unit}]${verdict}`,
  );
  return mid;
}
