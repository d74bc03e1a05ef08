import { formatAmount, formatMoney, parseMoney, sumMoney } from './money';

describe('money texts of the documents', () => {
  test.each([
    [1234.5, '$ 1.234,50', '1.234,50'],
    [0, '$ 0,00', '0,00'],
    [0.105, '$ 0,11', '0,11'],
    [1234567.891, '$ 1.234.567,89', '1.234.567,89'],
    [-5, '-$5,00', '-5,00'],
    ['1.234,50', '$ 1.234,50', '1.234,50'],
    ['1234.5', '$ 12.345,00', '12.345,00'],
    ['(250)', '-$250,00', '-250,00'],
    ['', '$ 0,00', '0,00'],
    [null, '$ 0,00', '0,00'],
    [undefined, '$ 0,00', '0,00'],
    [true, '$ 0,00', '0,00'],
    [{ amount: 3 }, '$ 0,00', '0,00'],
    [Number.NaN, '$ 0,00', '0,00'],
  ])('%j is written %s', (value, money, amount) => {
    expect(formatMoney(value)).toBe(money);
    expect(formatAmount(value)).toBe(amount);
  });

  test('reading rounds to cents and sums without float drift', () => {
    expect(parseMoney('1.234,50')).toBe(1234.5);
    expect(parseMoney(0.105)).toBe(0.11);
    expect(sumMoney([0.1, 0.2])).toBe(0.3);
    expect(sumMoney([1000.5, 250, 99.5])).toBe(1350);
    expect(sumMoney([])).toBe(0);
  });
});
