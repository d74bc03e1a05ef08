import { checkedList, notAListText, parsedRecords, recordsOf, recordsWith } from './list-answer';

const real = { id: 'p1', title: 'Yerba' };

describe('the records of a list', () => {
  const a = { id: 'a' };
  const b = { id: 'b' };
  it.each([
    ['a null entry', [a, null, b], [a, b]],
    ['entries that are not records', [a, 3, 'b', true, undefined, [b]], [a]],
    ['an empty object', [{}, a], [a]],
    ['nothing but odd entries', [null, null], []],
    ['an empty list', [], []],
  ])('skips %s', (_case, rows, expected) => {
    expect(recordsOf(rows)).toEqual(expected);
  });

  it('hands back the same list when every entry is a record', () => {
    const rows = [a, b];
    expect(recordsOf(rows)).toBe(rows);
  });

  it.each([
    ['null', null],
    ['an object', { 0: a }],
    ['a text', '[]'],
    ['nothing', undefined],
  ])('fails a list answered as %s', (_case, value) => {
    expect(() => checkedList(value)).toThrow(notAListText);
  });

  it('keeps what its reader accepts and skips what it refuses', () => {
    const parse = (entry: unknown) => {
      const id = (entry as { id?: unknown }).id;
      if (typeof id !== 'string') throw new Error('no id');
      return id.toUpperCase();
    };
    expect(parsedRecords([a, { id: 7 }, null, b], parse)).toEqual(['A', 'B']);
  });

  it.each([
    ['null, a text, a number and an empty object', [null, 'x', 3, {}, real], [real]],
    ['a record without its id', [{ title: 'Sin id' }, real, { id: null, title: 'Nulo' }], [real]],
  ])('skips %s where a row needs its id', (_case, rows, expected) => {
    expect(recordsWith(rows, 'id')).toEqual(expected);
  });

  it('reads the nested lists of the records it keeps', () => {
    expect(recordsOf([{}, { id: 'c', lines: [null, real] }])).toEqual([{ id: 'c', lines: [real] }]);
  });
});
