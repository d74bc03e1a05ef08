import { datePart, dayTextError, readTypedDay, typedDayText } from './dates';
import { formatQuantity } from './numbers';
import { holdsText, personName, shownText, textOf, tidyPunctuation, upperFirst } from './text';

// What a record read from a broken or hostile answer may hold where a text belongs.
const notTexts: [string, unknown][] = [
  ['a number', 1234.5],
  ['zero', 0],
  ['null', null],
  ['undefined', undefined],
  ['an object', { name: 'Arcor' }],
  ['a list', ['Arcor']],
  ['true', true],
];

describe('the text helpers over any value', () => {
  it.each(notTexts)('read %s as no text, never throwing or showing it', (_case, value) => {
    expect(textOf(value)).toBe('');
    expect(upperFirst(value)).toBe('');
    expect(shownText(value)).toBe('-');
    expect(holdsText(value, 'ar')).toBe(false);
    expect(datePart(value)).toBeNull();
    expect(dayTextError(value)).toBeNull();
    expect(typedDayText(value)).toBe('');
    expect(readTypedDay(value)).toEqual({ empty: true });
    expect(formatQuantity(4.5, value)).toBe('4,5');
    expect(personName({ name: value, lastName: 'Pérez' })).toBe('Pérez');
  });

  it.each([
    ['herramientas', 'Herramientas'],
    ['ñandú', 'Ñandú'],
    ['Ya escrito', 'Ya escrito'],
    ['', ''],
  ])('upper-cases the first letter of %j', (text, expected) => expect(upperFirst(text)).toBe(expected));

  it.each([
    ['Arcor', 'Arcor'],
    ['  Arcor ', 'Arcor'],
    ['   ', '-'],
  ])('shows %j as %j', (text, expected) => expect(shownText(text)).toBe(expected));

  it.each([
    [{ name: 'Ana', lastName: 'Pérez' }, 'Ana Pérez'],
    [{ name: ' Ana ', lastName: null }, 'Ana'],
    [{ name: 1234.5, lastName: {} }, ''],
    [null, ''],
  ])('names %j as %j', (person, expected) => expect(personName(person)).toBe(expected));

  it.each([
    ['Leche Entera 1 L', 'leche', true],
    ['Almacén Álamo', ' alamo ', true],
    ['Yerba', 'azúcar', false],
    ['Yerba', 7, true],
  ])('finds in %j the typed %j: %s', (value, typed, expected) => expect(holdsText(value, typed)).toBe(expected));
});

describe('tidyPunctuation', () => {
  it.each([
    ['a failure text set before the closing sentence', 'Hubo un error: La operación demoró demasiado tiempo.. Por favor, intente nuevamente', 'Hubo un error: La operación demoró demasiado tiempo. Por favor, intente nuevamente'],
    ['an exclamation before a stop', 'Ocurrió un error!. Reintentá', 'Ocurrió un error! Reintentá'],
    ['an ellipsis', 'Cargando... Esperá', 'Cargando... Esperá'],
    ['a text already tidy', 'No se guardó. Por favor, intente nuevamente.', 'No se guardó. Por favor, intente nuevamente.'],
    ['an amount', '$ 1.234,50.', '$ 1.234,50.'],
  ])('%s', (_name, text, tidy) => {
    expect(tidyPunctuation(text)).toBe(tidy);
  });
});
