// The readers are checked in Argentina's time (UTC-3 all year, so that zone
// handling shows), whatever zone the machine runs in; the day reader also in
// zones far east and west, where a moved day would show at once.
const machineZone = process.env.TZ;
const argentina = 'America/Argentina/Buenos_Aires';
process.env.TZ = argentina;

import {
  datePart,
  dayFromParts,
  formatDate,
  formatDay,
  formatDayMonthTime,
  formatDayTime,
  formatInstant,
  localDayText,
  readDay,
  readInstant,
  readTypedDay,
  toLocalIsoString,
  typedDayText,
} from './dates';

afterAll(() => {
  process.env.TZ = machineZone;
});

describe('formats', () => {
  const local = new Date(2025, 2, 5, 14, 30, 0, 0);

  it.each([
    [undefined, '05/marzo/2025 14:30hs'],
    ["dd/MMM/yyyy, HH:mm'hs'", '05/mar/2025, 14:30hs'],
    ['dd/MM/yyyy', '05/03/2025'],
    ['dd/MM/yy', '05/03/25'],
    ['HH:mm', '14:30'],
    ['EEEE', 'miércoles'],
  ])('pattern %s gives %s', (pattern, expected) => {
    expect(formatDate(local, pattern)).toBe(expected);
  });

  it('gives the empty text for a missing or unreadable date instead of throwing', () => {
    expect(formatDate(null)).toBe('');
    expect(formatInstant('not a date')).toBe('');
    expect(formatDay(undefined)).toBe('');
    expect(formatDayTime(new Date(2025, 2, 5, 14, 7))).toBe('05/03/2025 14:07hs');
    expect(formatDayMonthTime('2025-09-01T09:00:00')).toBe('01/sep/2025, 09:00hs');
  });

  it('writes local wall time without a zone, and takes the date part', () => {
    expect(toLocalIsoString(local)).toBe('2025-03-05T14:30:00.000');
    expect(toLocalIsoString(new Date(987, 0, 2, 3, 4, 5, 6))).toBe('0987-01-02T03:04:05.006');
    expect(datePart('2025-03-05T14:30:00.000')).toBe('2025-03-05');
    expect(datePart(null)).toBeNull();
    expect(localDayText(new Date(2025, 2, 17, 23, 30))).toBe('2025-03-17');
  });
});

describe('a moment the back office stamps is shown in the shop’s time', () => {
  test.each([
    // With "Z" or an offset: that instant, here three hours earlier than UTC.
    ['2026-12-16T03:30:00.000Z', '16/12/2026 00:30'],
    ['2026-12-17T02:30:00.000Z', '16/12/2026 23:30'],
    ['2026-12-17T02:30:00+00:00', '16/12/2026 23:30'],
    ['2026-12-16T23:30:00-03:00', '16/12/2026 23:30'],
    // After midnight UTC it is still the evening before here.
    ['2026-12-17T01:00:00Z', '16/12/2026 22:00'],
    ['2027-01-01T02:30:00Z', '31/12/2026 23:30'],
    // Without a zone: local wall time, as the page writes it, never moved.
    ['2026-12-16T00:30:00.000', '16/12/2026 00:30'],
    ['2026-12-16T23:30:00.000', '16/12/2026 23:30'],
    ['2026-12-31T23:30:00', '31/12/2026 23:30'],
    ['2026-12-16T14:46:00.123456', '16/12/2026 14:46'],
    ['not a date', null],
    ['', null],
    [null, null],
  ])('%j → %j', (value, shown) => {
    const date = readInstant(value);
    expect(date ? formatDate(date, 'dd/MM/yyyy HH:mm') : null).toBe(shown);
  });

  it('prints the default format and the screens’ own patterns', () => {
    expect(formatInstant('2026-12-16T17:46:00.000Z')).toBe('16/diciembre/2026 14:46hs');
    expect(formatDayMonthTime('2026-12-16T17:48:00.000Z')).toBe('16/dic/2026, 14:48hs');
    expect(readInstant(Date.UTC(2026, 11, 17, 2, 30))?.getDate()).toBe(16);
  });
});

describe('a calendar day is the day written, in any zone', () => {
  const days: [unknown, string | null][] = [
    ['2027-01-15T00:00:00.000', '15/01/2027'],
    // A day the back office echoes as UTC midnight is still 15 January, not the 14th at 21:00.
    ['2027-01-15T00:00:00+00:00', '15/01/2027'],
    ['2027-01-15T00:00:00.000Z', '15/01/2027'],
    ['2026-12-16T00:30:00.000', '16/12/2026'],
    ['2026-12-16T23:30:00.000', '16/12/2026'],
    ['2026-12-17T02:30:00Z', '17/12/2026'],
    ['2026-12-31T23:30:00-03:00', '31/12/2026'],
    ['2027-01-15', '15/01/2027'],
    ['2027-01-15 10:00', '15/01/2027'],
    // Years below 100 are refused, never read as 19yy; days that do not exist are refused.
    ['0002-12-17', null],
    ['2026-02-31', null],
    ['2026-13-01', null],
    ['15/01/2027', null],
    ['', null],
    [null, null],
  ];

  describe.each([
    [argentina, 180],
    ['UTC', 0],
    ['Pacific/Kiritimati', -840],
    ['Pacific/Pago_Pago', 660],
  ])('in %s', (zone, offsetMinutes) => {
    beforeAll(() => {
      process.env.TZ = zone;
      // The zone is really in force, or the table would prove nothing.
      expect(new Date(2026, 11, 16).getTimezoneOffset()).toBe(offsetMinutes);
    });
    afterAll(() => {
      process.env.TZ = argentina;
    });

    test.each(days)('%j → %j', (value, shown) => {
      const day = readDay(value);
      expect(day ? formatDate(day, 'dd/MM/yyyy') : null).toBe(shown);
      if (day) expect(localDayText(day)).toBe(String(value).slice(0, 10));
    });

    it('a moment’s own local day: 00:30 and 23:30 stay on their day', () => {
      expect(localDayText(readDay(new Date(2026, 11, 16, 0, 30))!)).toBe('2026-12-16');
      expect(localDayText(readDay(new Date(2026, 11, 16, 23, 30))!)).toBe('2026-12-16');
      expect(formatDay('2026-12-16T23:30:00.000', 'dd/MMMM/yyyy')).toBe('16/diciembre/2026');
    });
  });
});

describe('days built from their parts', () => {
  test.each([
    [2026, 12, 20, '2026-12-20'],
    [2028, 2, 29, '2028-02-29'],
    [2026, 2, 29, null],
    [2026, 2, 31, null],
    [2026, 0, 10, null],
    [2, 12, 17, null],
    [99, 1, 1, null],
    [100, 1, 1, '0100-01-01'],
  ])('%i-%i-%i → %j', (year, month, day, text) => {
    const date = dayFromParts(year, month, day);
    expect(date ? localDayText(date) : null).toBe(text);
    if (date) expect(date.getHours()).toBe(12);
  });
});

describe('a day typed as dd/mm/aaaa', () => {
  test.each([
    ['20/12/2026', { day: '2026-12-20' }],
    ['1/2/2027', { day: '2027-02-01' }],
    ['20-12-2026', { day: '2026-12-20' }],
    ['20.12.2026', { day: '2026-12-20' }],
    ['20122026', { day: '2026-12-20' }],
    [' 05/03/2025 ', { day: '2025-03-05' }],
    // Never month first: 12/20 is no day.
    ['12/20/2026', { error: 'La fecha 12/20/2026 no existe' }],
    ['31/02/2026', { error: 'La fecha 31/02/2026 no existe' }],
    ['29/02/2026', { error: 'La fecha 29/02/2026 no existe' }],
    ['17/12/0002', { error: 'El año debe tener cuatro cifras' }],
    ['20/12/26', { error: 'Ingresá la fecha como dd/mm/aaaa' }],
    ['2026-12-20', { error: 'Ingresá la fecha como dd/mm/aaaa' }],
    ['mañana', { error: 'Ingresá la fecha como dd/mm/aaaa' }],
    ['', { empty: true }],
  ])('%j → %j', (text, read) => {
    expect(readTypedDay(text)).toEqual(read);
  });

  it('a day shows back as the field writes it', () => {
    expect(typedDayText('2026-12-20')).toBe('20/12/2026');
    expect(typedDayText('')).toBe('');
    expect(typedDayText('31/02/2026')).toBe('');
  });
});
