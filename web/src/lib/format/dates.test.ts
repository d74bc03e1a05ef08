import { datePart, formatDate, toLocalIsoString } from './dates';

describe('dates', () => {
  const local = new Date(2025, 2, 5, 14, 30, 0, 0);

  it('formats with the Spanish default pattern, unshifted and shifted', () => {
    expect(formatDate(local, undefined, false)).toBe('05/marzo/2025 14:30hs');
    const shifted = new Date(Date.UTC(2025, 2, 5, 14, 30));
    expect(formatDate(local)).toBe(formatDate(shifted, undefined, false));
  });

  it.each([
    ["dd/MMM/yyyy, HH:mm'hs'", '05/mar/2025, 14:30hs'],
    ['dd/MM/yyyy', '05/03/2025'],
    ['dd/MM/yy', '05/03/25'],
    ['HH:mm', '14:30'],
    ['EEEE', 'miércoles'],
  ])('pattern %s gives %s', (pattern, expected) => {
    expect(formatDate(local, pattern, false)).toBe(expected);
  });

  it('gives the empty text for a missing or unreadable date instead of throwing', () => {
    expect(formatDate(null)).toBe('');
    expect(formatDate('not a date')).toBe('');
  });

  it('writes local wall time without a zone, and takes the date part', () => {
    expect(toLocalIsoString(local)).toBe('2025-03-05T14:30:00.000');
    expect(toLocalIsoString(new Date(987, 0, 2, 3, 4, 5, 6))).toBe('0987-01-02T03:04:05.006');
    expect(datePart('2025-03-05T14:30:00.000')).toBe('2025-03-05');
    expect(datePart(null)).toBeNull();
    expect(datePart('')).toBeNull();
  });
});
