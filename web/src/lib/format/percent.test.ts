import { describe, expect, it } from 'vitest';
import { clampPercent, parsePercent, percentText, readPercent } from './percent';

describe('readPercent', () => {
  it.each([
    ['2,5', 2.5],
    ['2.5', 2.5],
    [' 2,5 % ', 2.5],
    ['10.5', 10.5],
    ['-10', -10],
    ['1.234,5', 1234.5],
    ['1,234.5', 1234.5],
    ['100', 100],
    ['0', 0],
    [',5', 0.5],
    [7.25, 7.25],
  ])('%j reads %d', (text, expected) => {
    expect(readPercent(text)).toBe(expected);
  });

  it.each([[''], ['   '], ['abc'], ['-'], ['1,2,3'], ['1.2.3'], ['2,5x'], [Number.NaN], [Infinity], [null], [undefined], [{}]])(
    '%j is no percentage',
    (value) => {
      expect(readPercent(value)).toBeUndefined();
    },
  );
});

describe('parsePercent and clampPercent', () => {
  it('falls back for empty text and holds rates to 0..100', () => {
    expect(parsePercent('')).toBe(0);
    expect(parsePercent('abc', 5)).toBe(5);
    expect(clampPercent(150)).toBe(100);
    expect(clampPercent(-3)).toBe(0);
    expect(clampPercent(Number.NaN)).toBe(0);
    expect(clampPercent(2.5)).toBe(2.5);
  });
});

describe('percentText', () => {
  it.each([
    [3.5, '3,5 %'],
    [21, '21 %'],
    [10.125, '10,13 %'],
    [Number.NaN, '-'],
  ])('writes %s as %s', (value, text) => {
    expect(percentText(value)).toBe(text);
  });
});
