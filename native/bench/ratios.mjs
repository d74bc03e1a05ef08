// Ratios over alternating pairs: each pair's ours / reference, reported as
// minimum, median and maximum, with the medians of both sides beside them.

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const figure = (value) => (value >= 100 ? value.toFixed(0) : value >= 1 ? value.toFixed(2) : value.toFixed(3));

/** pairs: [{ours, theirs}]; prints one line and answers the median ratio. */
export function printRatio(label, pairs, unit, target) {
  const ratios = pairs.map(({ ours, theirs }) => ours / theirs);
  if (ratios.some((ratio) => !Number.isFinite(ratio))) {
    console.log(`  ${label}: not measured (${JSON.stringify(pairs)})`);
    return NaN;
  }
  const mid = median(ratios);
  const verdict = target === undefined ? '' : mid <= target ? `  (target <= ${target}x: met)` : `  (target <= ${target}x: NOT met)`;
  console.log(
    `  ${label}: ratio min ${Math.min(...ratios).toFixed(2)}x  median ${mid.toFixed(2)}x  max ${Math.max(...ratios).toFixed(2)}x` +
      `  [ours ${figure(median(pairs.map((p) => p.ours)))} ${unit}, reference ${figure(median(pairs.map((p) => p.theirs)))} ${unit}]${verdict}`,
  );
  return mid;
}
