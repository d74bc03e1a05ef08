// A large order through the whole engine: 5,000 counted lines, one of them
// just changed, under a per-unit offer and a cart offer that each list every
// line's variant. Run: cd web && npx vitest bench --run src/domain/promotions
// (scripts/bench.sh runs it; the figure to hold is under 30 ms a run). Times
// are the process's CPU time, not the wall clock, so a shared machine's load
// moves them less.

import { bench, describe } from 'vitest';
import { countedLine, offer, order } from '@/test/order-fixtures';
import { recalculateOrder } from './recalculate-order';

const lineCount = 5000;
const variants = Array.from({ length: lineCount }, (_, index) => ({ variantId: `v${index}` }));
const lines = variants.map(({ variantId }, index) =>
  countedLine(100 + (index % 7), 1 + (index % 3), { variantId, newId: `line-${index}`, modified: index === lineCount - 1 }),
);
const listed = { isAllVariants: false, offers_variants: variants };
const offers = [
  offer('productUnityPercent', { percentDiscount: 10 }, { id: 'per-unit', ...listed }),
  offer('cartPercent', { percentDiscount: 5 }, { id: 'cart', ...listed }),
];
const input = order({ orderItems: lines, appliedOffers: offers });

const cpuMs = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1000;
};

describe(`${lineCount} lines, ${lineCount} listed variants`, () => {
  bench(
    'one changed line, whole recalculation (CPU ms)',
    () => {
      recalculateOrder(input);
    },
    { now: cpuMs, iterations: 20 },
  );
});
