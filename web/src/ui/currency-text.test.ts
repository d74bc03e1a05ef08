import { readCurrencyText } from './currency-text';

describe('money field text', () => {
  it.each([
    ['2,5k', 2500, '2.500'],
    ['1.234,567', 1234.56, '1.234,56'],
    ['-10,5', -10.5, '-10,5'],
    ['3M', 3000000, '3.000.000'],
    ['12', 12, '12'],
  ])('%s reads %d and shows %s', (text, float, formatted) => {
    expect(readCurrencyText(text)).toMatchObject({ float, formatted });
  });

  it('gives an empty value for "k" alone and keeps "k" when abbreviations are off', () => {
    expect(readCurrencyText('k')).toEqual({ value: '', float: null, formatted: '' });
    expect(readCurrencyText('5k', { disableAbbreviations: true }).float).toBe(5);
  });

  it.each([
    [{ decimalSeparator: '1' }, 'decimalSeparator cannot be a number'],
    [{ groupSeparator: '2' }, 'groupSeparator cannot be a number'],
    [{ decimalSeparator: '.', groupSeparator: '.' }, 'decimalSeparator cannot be the same as groupSeparator'],
  ])('refuses separators %j', (options, message) => {
    expect(() => readCurrencyText('1', options)).toThrow(message);
  });
});
