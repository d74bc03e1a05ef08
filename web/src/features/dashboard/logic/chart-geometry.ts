// The geometry of the home's two month charts, drawn as plain SVG: the value
// axis' round ticks, where each month sits, and the smooth line through the
// points (the monotone curve, which never overshoots a month's value).

/** About `count` round ticks from `low` to `high`, 0 included; the axis runs from the first to the last. */
export function valueTicks(low: number, high: number, count = 5): number[] {
  const bottom = Math.min(0, low);
  const top = Math.max(0, high);
  if (bottom === top) return [0, 1, 2, 3, 4].slice(0, count);
  const rough = (top - bottom) / (count - 1);
  const power = 10 ** Math.floor(Math.log10(rough));
  const step = [1, 2, 2.5, 5, 10].map((factor) => factor * power).find((candidate) => candidate >= rough) ?? 10 * power;
  const first = Math.floor(bottom / step) * step;
  const ticks: number[] = [];
  // Each tick a whole number of steps, written without the binary fraction's tail (0.6, not 0.6000000000000001).
  for (let tick = first; tick < top + step / 2; tick += step) ticks.push(Number((Math.round(tick / step) * step).toPrecision(12)));
  if (ticks.at(-1)! < top) ticks.push(Number((ticks.at(-1)! + step).toPrecision(12)));
  return ticks;
}

/** Where `count` points sit across `width`: the first at the left edge, the last at the right. */
export function pointPositions(count: number, left: number, width: number): number[] {
  if (count === 1) return [left + width / 2];
  return Array.from({ length: count }, (_, index) => left + (width * index) / (count - 1));
}

type Point = { x: number; y: number };

const sign = (value: number) => (value < 0 ? -1 : 1);

// The tangent at a middle point (Steffen's method), so the curve is monotone between points.
function middleSlope(a: Point, b: Point, c: Point): number {
  const h0 = b.x - a.x;
  const h1 = c.x - b.x;
  const s0 = (b.y - a.y) / h0;
  const s1 = (c.y - b.y) / h1;
  const p = (s0 * h1 + s1 * h0) / (h0 + h1);
  return (sign(s0) + sign(s1)) * Math.min(Math.abs(s0), Math.abs(s1), 0.5 * Math.abs(p)) || 0;
}

const round = (value: number) => Math.round(value * 100) / 100;

/** The SVG path of a smooth line through the points, left to right. */
export function monotonePath(points: readonly Point[]): string {
  if (points.length === 0) return '';
  const start = `M${round(points[0].x)},${round(points[0].y)}`;
  if (points.length === 1) return start;
  if (points.length === 2) return `${start}L${round(points[1].x)},${round(points[1].y)}`;
  const slopes = points.map((point, index) => {
    if (index === 0 || index === points.length - 1) return Number.NaN;
    return middleSlope(points[index - 1], point, points[index + 1]);
  });
  // The ends take the slope that continues their neighbour's.
  const last = points.length - 1;
  slopes[0] = (3 * (points[1].y - points[0].y)) / (points[1].x - points[0].x) / 2 - slopes[1] / 2;
  slopes[last] = (3 * (points[last].y - points[last - 1].y)) / (points[last].x - points[last - 1].x) / 2 - slopes[last - 1] / 2;
  let path = start;
  for (let index = 0; index < last; index++) {
    const from = points[index];
    const to = points[index + 1];
    const third = (to.x - from.x) / 3;
    path += `C${round(from.x + third)},${round(from.y + third * slopes[index])},${round(to.x - third)},${round(to.y - third * slopes[index + 1])},${round(to.x)},${round(to.y)}`;
  }
  return path;
}
