import { describe, expect, it } from 'vitest';
import { formatCount, formatFixed, formatNumber, formatNumberPlain, formatPercent, formatQuantity, formatSignedPercent, readQuantity } from './numbers';
import { formatAmount, formatMoney } from './money';
import { percentText } from './percent';

describe('formatNumber', () => {
  it.each([
    [4.5, '4,5'],
    ['4.5', '4,5'],
    ['4,5', '4,5'],
    [1234.5, '1.234,5'],
    ['1.234,5', '1.234,5'],
    [1000000, '1.000.000'],
    [12, '12'],
    [0.125, '0,125'],
    [0.0004, '0'],
    [4.35, '4,35'],
    [2.0005, '2,001'],
    [-1500.25, '-1.500,25'],
    [-0.0001, '0'],
    ['abc', '0'],
    [null, '0'],
    [undefined, '0'],
    ['', '0'],
  ])('%j is written %j', (value, expected) => {
    expect(formatNumber(value)).toBe(expected);
  });

  it('keeps the decimals asked for', () => {
    expect(formatNumber(2.345, 2)).toBe('2,35');
    expect(formatNumber(2.5, 0)).toBe('3');
  });
});

describe('quantities and rates', () => {
  it.each([
    [formatQuantity(4.5, 'kg'), '4,5 kg'],
    [formatQuantity('0.75', 'lts'), '0,75 lts'],
    [formatQuantity(1250, 'g'), '1.250 g'],
    [formatQuantity(3, null), '3'],
    [formatPercent(2.5), '2,5 %'],
    [formatPercent('12.125'), '12,13 %'],
    [formatPercent(100), '100 %'],
    [formatNumberPlain(1234.5), '1234,5'],
    [formatFixed(25, 1), '25,0'],
    [formatFixed(-0.04, 1), '0,0'],
    [formatFixed(1234.56, 1), '1.234,6'],
  ])('%j', (text, expected) => {
    expect(text).toBe(expected);
  });

  it('reads back what it writes', () => {
    expect(readQuantity(formatNumber(1234.5))).toBe(1234.5);
  });
});

describe('a figure no shop can have', () => {
  // As an answer may hold them: never e-notation ("1e+308", "-1e-300", "Infinity") on a screen, never a silent 0.
  it.each<[unknown, string, string, string, string, string, string]>([
    // value, formatNumber, formatPercent, formatSignedPercent, formatCount, formatMoney, percentText
    [1e308, '-', '-', '-', '-', '-', '-'],
    [-1e308, '-', '-', '-', '-', '-', '-'],
    [Infinity, '-', '-', '-', '-', '-', '-'],
    [-Infinity, '-', '-', '-', '-', '-', '-'],
    [Number.NaN, '-', '-', '-', '-', '-', '-'],
    [1e16, '-', '-', '-', '-', '-', '-'],
    ['1e308', '-', '-', '-', '-', '-', '-'],
    ['Infinity', '-', '-', '-', '-', '-', '-'],
    [-1e-300, '0', '0 %', '0 %', '-', '$ 0,00', '0 %'],
    [1e-7, '0', '0 %', '0 %', '-', '$ 0,00', '0 %'],
    [0.5, '0,5', '0,5 %', '+0,5 %', '-', '$ 0,50', '0,5 %'],
    [1e15, '1.000.000.000.000.000', '1.000.000.000.000.000 %', '+1.000.000.000.000.000 %', '1.000.000.000.000.000', '$ 1.000.000.000.000.000,00', '1.000.000.000.000.000 %'],
    [-12.5, '-12,5', '-12,5 %', '-12,5 %', '-', '-$12,50', '-12,5 %'],
    [42, '42', '42 %', '+42 %', '42', '$ 42,00', '42 %'],
    ['42', '42', '42 %', '+42 %', '42', '$ 42,00', '42 %'],
  ])('%j', (value, number, percent, signed, count, amount, rate) => {
    expect([formatNumber(value), formatPercent(value), formatSignedPercent(value), formatCount(value), formatMoney(value), percentText(value as number)]).toEqual([number, percent, signed, count, amount, rate]);
    if (typeof value === 'number') expect(formatAmount(value)).toBe(amount === '-' ? '-' : amount.replace('$ ', '').replace('-$', '-'));
  });
});
