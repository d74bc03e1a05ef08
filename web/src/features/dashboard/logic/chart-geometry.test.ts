import { describe, expect, it } from 'vitest';
import { monotonePath, pointPositions, valueTicks } from './chart-geometry';

describe('the value axis of a month chart', () => {
  it.each([
    ['sales up to 1.250', 0, 1250, [0, 500, 1000, 1500]],
    ['a margin below zero', -430, 900, [-500, 0, 500, 1000]],
    ['millions', 0, 3_400_000, [0, 1_000_000, 2_000_000, 3_000_000, 4_000_000]],
    ['nothing to show (hidden amounts)', 0, 0, [0, 1, 2, 3, 4]],
    ['fractions written plainly', 0, 0.5, [0, 0.2, 0.4, 0.6]],
  ])('%s: %j', (_, low, high, ticks) => {
    expect(valueTicks(low, high)).toEqual(ticks);
  });
});

describe('a month chart line', () => {
  it('spreads the months edge to edge; a single month stands in the middle', () => {
    expect(pointPositions(3, 44, 200)).toEqual([44, 144, 244]);
    expect(pointPositions(1, 44, 200)).toEqual([144]);
  });

  it('passes through every point and never above the higher of two neighbours', () => {
    const points = [
      { x: 0, y: 100 },
      { x: 10, y: 20 },
      { x: 20, y: 20 },
      { x: 30, y: 60 },
    ];
    const path = monotonePath(points);
    const numbers = path.split(/[MLC,]/).filter(Boolean).map(Number);
    // The curve's ends of each segment are the points themselves.
    expect([numbers.slice(0, 2), numbers.slice(6, 8), numbers.slice(12, 14), numbers.slice(18, 20)]).toEqual(points.map(({ x, y }) => [x, y]));
    // The flat stretch between two equal months stays flat: its control points keep its height.
    expect([numbers[9], numbers[11]]).toEqual([20, 20]);
    expect(monotonePath([{ x: 0, y: 5 }])).toBe('M0,5');
    expect(monotonePath([])).toBe('');
  });
});
