// Converting a quantity between the units loose products are kept and sold
// in. Units of different dimensions (or unknown ones) do not convert.

const toBase: Record<string, { dimension: string; factor: number }> = {
  g: { dimension: 'weight', factor: 1 },
  kg: { dimension: 'weight', factor: 1000 },
  ml: { dimension: 'volume', factor: 1 },
  lts: { dimension: 'volume', factor: 1000 },
  cm: { dimension: 'length', factor: 1 },
  m: { dimension: 'length', factor: 100 },
};

/** `value` in `from` expressed in `to`, or undefined when they don't convert. */
export function convertQuantity(value: number, from: string, to: string): number | undefined {
  const source = toBase[from];
  const target = toBase[to];
  if (!source || !target || source.dimension !== target.dimension) return undefined;
  return (value * source.factor) / target.factor;
}
