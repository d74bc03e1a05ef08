import { apiAmountCents, formatAmount, formatAmountPlain, formatMoney, money, parseApiAmount, parseMoney, readAmount, sumMoney, toCents } from './money';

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
    [0.105, 0.11],
    ['$ -20,5', -20.5],
    ['-', 0],
    ['1,2,3', 0],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [{}, 0],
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

  // The cents of every client's debt are read without currency values: they must be the same cents.
  it.each([['1234.50'], [1234.567], [1.005], [0.004], [-0.005], [-12.345], ['  99.9 '], ['1.234,50'], ['x'], [''], [null], [undefined], [0], [Infinity], [{}]])('%j gives the cents of its reading', (input) => {
    expect(apiAmountCents(input)).toBe(toCents(parseApiAmount(input)));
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
    [0, '0,00', '0,00', '$ 0,00'],
    [0.105, '0,11', '0,11', '$ 0,11'],
    [-5, '-5,00', '-5,00', '-$5,00'],
    [-0.001, '0,00', '0,00', '$ 0,00'],
    ['1234.5', '12.345,00', '12345,00', '$ 12.345,00'],
    ['(250)', '-250,00', '-250,00', '-$250,00'],
    ['', '0,00', '0,00', '$ 0,00'],
    [null, '0,00', '0,00', '$ 0,00'],
    [undefined, '0,00', '0,00', '$ 0,00'],
    [true, '0,00', '0,00', '$ 0,00'],
    [{ amount: 3 }, '0,00', '0,00', '$ 0,00'],
    [Number.NaN, '-', '-', '-'],
    ['-', '0,00', '0,00', '$ 0,00'],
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
    expect(Object.is(toCents(-0.001), 0)).toBe(true);
  });

  it.each([
    [[0.1, 0.2], 0.3],
    [[1000.5, 250, 99.5], 1350],
    [['1.234,50', null, 'abc', -0.5], 1234],
    [[], 0],
  ])('sumMoney(%j) is %d', (values, total) => {
    expect(sumMoney(values)).toBe(total);
  });

  it('reads a number to the same cents by its short path as through a currency value', () => {
    const numbers = [1.005, 2.675, -2.675, 0.1 + 0.2, 1234.5, -0.004, -0.005, 0.005, 1e21, -1e-10, 123456789.995, Number.NaN, Infinity, -Infinity];
    for (const value of numbers) expect([value, toCents(value)]).toEqual([value, money(value).intValue]);
    expect(Object.is(toCents(-0.004), 0)).toBe(true);
  });
});

describe('readAmount takes a stored amount in either form', () => {
  it.each([
    ['8000.00', 8000],
    ['8.000,00', 8000],
    ['1.500,50', 1500.5],
    ['12.5', 12.5],
    [9500, 9500],
    ['', 0],
    [null, 0],
    ['abc', 0],
  ])('%s reads %s', (input, expected) => {
    expect(readAmount(input)).toBe(expected);
  });
});
