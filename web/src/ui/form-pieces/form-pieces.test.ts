import { attributeProblem, duplicateTitleMessage } from './custom-attributes';
import { pickerHours, pickerMinutes, withHour, withMinute } from './time-value';
import { dayBoundary } from './DateField';
import { notAnImageMessage, pickImage } from '@/lib/files/image-file';
import { addPhone } from '@/lib/phone-list';

describe('telephones', () => {
  it('a second default telephone is refused; an unchecked one is never the default', () => {
    const first = addPhone([], ' 11 4444-5555 ', true);
    expect(first).toEqual({ phones: [{ phone: '11 4444-5555', default: true }] });
    const phones = 'phones' in first ? first.phones : [];
    expect(addPhone(phones, '221 555', true)).toEqual({ error: 'Ya hay un teléfono principal' });
    expect(addPhone(phones, '221 555', false)).toEqual({ phones: [...phones, { phone: '221 555', default: false }] });
    expect(addPhone(phones, '  ', false)).toEqual({ error: 'Debe ingresar un teléfono' });
  });
});

describe('image field', () => {
  const file = (name: string, type: string) => new File(['x'], name, { type });
  it.each([
    [[file('a.png', 'image/png')], 'file'],
    [[file('a.pdf', 'application/pdf')], notAnImageMessage],
    [[file('a.svg.txt', 'text/plain')], notAnImageMessage],
    [[file('a.png', 'image/png'), file('b.png', 'image/png')], 'Elegí una sola imagen.'],
  ])('%#', (files, expected) => {
    const picked = pickImage(files);
    expect(picked && ('file' in picked ? 'file' : picked.error)).toBe(expected);
  });
  it('no choice changes nothing', () => expect(pickImage([])).toBeNull());
});

describe('custom attributes', () => {
  it.each([
    ['Talle', 'M', duplicateTitleMessage],
    [' talle ', 'M', duplicateTitleMessage],
    ['Color', '', ''],
    ['', 'Rojo', ''],
    ['Color', 'Rojo', null],
  ])('%j %j', (title, description, problem) => {
    expect(attributeProblem([{ title: 'Talle', description: 'L' }], title, description)).toBe(problem);
  });
});

describe('day boundaries', () => {
  it('a day is its local first and last moment; a day that does not exist is nothing', () => {
    expect(dayBoundary('2025-03-05', 'start')).toBe('2025-03-05T00:00:00.000');
    expect(dayBoundary('2025-03-05', 'end')).toBe('2025-03-05T23:59:59.999');
    expect(dayBoundary('2025-02-30', 'start')).toBeNull();
    expect(dayBoundary('', 'end')).toBeNull();
  });
});

describe('time picker values', () => {
  it.each([
    ['', 'hour', '09', '09:00'],
    ['', 'minute', '35', '00:35'],
    ['10:15', 'hour', '22', '22:15'],
    ['10:15', 'minute', '05', '10:05'],
  ] as const)('from "%s", picking the %s %s gives %s', (value, part, picked, result) => {
    expect(part === 'hour' ? withHour(value, picked) : withMinute(value, picked)).toBe(result);
  });
  it('offers 24 hours and the minutes in steps of 5', () => {
    expect([pickerHours[0], pickerHours[23], pickerHours.length]).toEqual(['00', '23', 24]);
    expect(pickerMinutes).toEqual(['00', '05', '10', '15', '20', '25', '30', '35', '40', '45', '50', '55']);
  });
});
