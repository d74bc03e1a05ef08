import { formatMoney, parseMoney } from './ticket-money';

describe('receipt money', () => {
  it.each([
    [1234.5, '$ 1.234,50'],
    [0, '$ 0,00'],
    [1000000, '$ 1.000.000,00'],
    [-1234.5, '-$1.234,50'],
    [-0.001, '$ 0,00'],
  ])('formatMoney(%s) is %s', (value, text) => expect(formatMoney(value)).toBe(text));

  it.each([
    [12.345, 12.35],
    ['1.234,50', 1234.5],
    ['$ -20,5', -20.5],
    ['abc', 0],
    [null, 0],
    [undefined, 0],
    [{}, 0],
  ])('parseMoney(%j) is %s', (value, amount) => expect(parseMoney(value)).toBe(amount));
});
