// Argentina's time, UTC-3 all year, so that zone handling shows.
process.env.TZ = 'America/Argentina/Buenos_Aires';

import { formatDayMonthTime, formatDayTime, readLocalTimestamp, readUtcTimestamp } from './dates';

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
