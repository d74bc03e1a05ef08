import { formatAmount, formatAmountPlain, formatMoney, money, parseApiAmount, parseMoney, toCents } from './money';

describe('parseMoney reads the Argentine form', () => {
  it.each([
    ['1.234,5', 1234.5],
    ['1.234,50', 1234.5],
    ['$ 1.234,50', 1234.5],
    ['(1.000,00)', -1000],
    ['1.000', 1000],
    ['1234.5', 12345],
    ['-12,34', -12.34],
    ['', 0],
    [null, 0],
    [undefined, 0],
    ['abc', 0],
    [12.345, 12.35],
  ])('%j reads %d', (input, expected) => {
    expect(parseMoney(input)).toBe(expected);
  });
});

describe('amounts from the back office are read by their own function', () => {
  it.each([
    ['1234.50', 1234.5],
    [1234.567, 1234.57],
    ['  99.9 ', 99.9],
    ['1.234,50', 0],
    ['', 0],
    [null, 0],
  ])('%j reads %d', (input, expected) => {
    expect(parseApiAmount(input)).toBe(expected);
  });
});

describe('formats', () => {
  it.each([
    [1234.5, '1.234,50', '1234,50', '$ 1.234,50'],
    [0.005, '0,01', '0,01', '$ 0,01'],
    [1000000, '1.000.000,00', '1000000,00', '$ 1.000.000,00'],
    [1234567.891, '1.234.567,89', '1234567,89', '$ 1.234.567,89'],
    [-1234.5, '-1.234,50', '-1234,50', '-$1.234,50'],
    ['1.234,5', '1.234,50', '1234,50', '$ 1.234,50'],
  ])('%j gives %s, %s and %s', (input, amount, plain, withSymbol) => {
    expect(formatAmount(input)).toBe(amount);
    expect(formatAmountPlain(input)).toBe(plain);
    expect(formatMoney(input)).toBe(withSymbol);
  });
});

describe('money arithmetic stays in cents', () => {
  it('adds without binary fractions and compares in cents', () => {
    expect(money(0.1).add(0.2).value).toBe(0.3);
    expect(toCents('0,10') + toCents('0,20')).toBe(toCents('0,30'));
    expect(money(100).distribute(3).map((part) => part.value)).toEqual([33.34, 33.33, 33.33]);
    expect(money('10,00').multiply(1.21).format()).toBe('12,10');
  });
});
