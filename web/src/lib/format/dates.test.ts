// Argentina's time, UTC-3 all year, so that zone handling shows.
process.env.TZ = 'America/Argentina/Buenos_Aires';

import {
  datePart,
  formatDate,
  formatDayMonthTime,
  formatDayTime,
  localDayText,
  readLocalDay,
  readLocalTimestamp,
  readUtcTimestamp,
  toLocalIsoString,
} from './dates';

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

const dayTime = (value: unknown, read: (v: unknown) => Date | null) => {
  const date = read(value);
  return date ? formatDayTime(date) : null;
};

describe('document dates', () => {
  test('patterns', () => {
    const date = new Date(2025, 2, 5, 14, 7);
    expect(formatDayTime(date)).toBe('05/03/2025 14:07hs');
    expect(formatDayMonthTime(date)).toBe('05/mar/2025, 14:07hs');
    expect(formatDayMonthTime(new Date(2025, 8, 1, 9, 0))).toBe('01/sep/2025, 09:00hs');
  });

  test.each([
    ['2025-03-05T17:07:00', '05/03/2025 17:07hs'],
    ['2025-03-05T17:07:00Z', '05/03/2025 14:07hs'],
    ['not a date', null],
    ['', null],
    [null, null],
  ])('a local timestamp %j is shown %j', (value, shown) => {
    expect(dayTime(value, readLocalTimestamp)).toBe(shown);
  });

  test.each([
    // Stored without zone: a UTC time.
    ['2025-03-05T17:07:00', '05/03/2025 14:07hs'],
    ['2025-03-05T17:07:00.123456', '05/03/2025 14:07hs'],
    // With a zone it is read as it says, never shifted twice.
    ['2025-03-05T17:07:00Z', '05/03/2025 14:07hs'],
    ['2025-03-05T17:07:00+00:00', '05/03/2025 14:07hs'],
    ['2025-03-05T17:07:00-03:00', '05/03/2025 17:07hs'],
    ['2025-03-05', '04/03/2025 21:00hs'],
    ['garbage', null],
  ])('a stored timestamp %j is shown %j', (value, shown) => {
    expect(dayTime(value, readUtcTimestamp)).toBe(shown);
  });
});

describe('local days', () => {
  it('a day text is that local day, not the evening before', () => {
    const day = readLocalDay('2025-03-17');
    expect([day?.getFullYear(), day?.getMonth(), day?.getDate(), day?.getHours()]).toEqual([2025, 2, 17, 12]);
    expect(localDayText(new Date(2025, 2, 17, 23, 30))).toBe('2025-03-17');
    for (const text of ['2025-02-30', '17/03/2025', '', null]) expect(readLocalDay(text)).toBeNull();
  });
});
