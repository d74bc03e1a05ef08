// What a money field makes of typed text: the Argentine separators, at most
// two decimals, and the k/m/b abbreviations ("2,5k" is 2500).

export type CurrencyTextOptions = {
  decimalSeparator?: string;
  groupSeparator?: string;
  decimalsLimit?: number;
  allowNegative?: boolean;
  disableAbbreviations?: boolean;
};

export type CurrencyValue = { value: string; float: number | null; formatted: string };

const multipliers: Record<string, number> = { k: 1_000, m: 1_000_000, b: 1_000_000_000 };

export function checkSeparators(decimalSeparator: string, groupSeparator: string): void {
  if (/\d/.test(decimalSeparator)) throw new Error('decimalSeparator cannot be a number');
  if (/\d/.test(groupSeparator)) throw new Error('groupSeparator cannot be a number');
  if (decimalSeparator === groupSeparator) throw new Error('decimalSeparator cannot be the same as groupSeparator');
}

function group(digits: string, separator: string): string {
  return digits.replace(/\B(?=(\d{3})+(?!\d))/g, separator);
}

export function readCurrencyText(text: string, options: CurrencyTextOptions = {}): CurrencyValue {
  const { decimalSeparator = ',', groupSeparator = '.', decimalsLimit = 2, allowNegative = true, disableAbbreviations = false } = options;
  checkSeparators(decimalSeparator, groupSeparator);
  let source = text.trim();
  let multiplier = 1;
  const last = source.slice(-1).toLowerCase();
  if (!disableAbbreviations && last in multipliers) {
    multiplier = multipliers[last];
    source = source.slice(0, -1);
  }
  const negative = allowNegative && source.startsWith('-');
  const [whole = '', ...rest] = source.split(groupSeparator).join('').split(decimalSeparator);
  const wholeDigits = whole.replace(/\D/g, '');
  const hasDecimal = rest.length > 0;
  const decimals = rest.join('').replace(/\D/g, '').slice(0, decimalsLimit);
  if (!wholeDigits && !decimals) {
    return negative && multiplier === 1 ? { value: '-', float: null, formatted: '-' } : { value: '', float: null, formatted: '' };
  }
  const number = Number(`${wholeDigits || '0'}.${decimals || '0'}`) * multiplier;
  if (multiplier !== 1) {
    const scaled = (negative ? -1 : 1) * Math.round(number * 100) / 100;
    const [intPart, fraction] = Math.abs(scaled).toFixed(decimalsLimit).replace(/\.?0+$/, '').split('.');
    const value = `${negative ? '-' : ''}${intPart}${fraction ? `${decimalSeparator}${fraction}` : ''}`;
    return { value, float: scaled, formatted: `${negative ? '-' : ''}${group(intPart, groupSeparator)}${fraction ? decimalSeparator + fraction : ''}` };
  }
  const sign = negative ? '-' : '';
  const value = `${sign}${wholeDigits}${hasDecimal ? decimalSeparator + decimals : ''}`;
  return {
    value,
    float: (negative ? -1 : 1) * number,
    formatted: `${sign}${group(wholeDigits || '0', groupSeparator)}${hasDecimal ? decimalSeparator + decimals : ''}`,
  };
}
