import { nextTask, type Slicing } from '@/lib/answers/in-steps';
import { checkedList, notAListText, parsedRecords, recordsInSteps, recordsOf, recordsWith } from './list-answer';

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

describe('the records of a list read in steps', () => {
  // Every check of the clock finds its slice spent: a pause each 64 entries.
  let now = 0;
  const everyCheck: Slicing = { clock: () => (now += 10), sliceMs: 10, pause: nextTask };
  const repeated = (rows: unknown[], length = 300) => Array.from({ length }, (_, index) => rows[index % rows.length]);
  const client = (id: string, extra: Record<string, unknown> = {}) => ({ id, name: `Cliente ${id}`, ...extra });

  it.each([
    ['entries that are no records', [client('a'), null, 3, 'x', true, undefined, [client('b')], {}, client('c')]],
    ['records without some fields', [{ id: 'a' }, { name: 'Sin id' }, client('b', { email: null })]],
    ['text fields of the wrong kind', [client('a', { name: 7, lastName: { x: 1 } }), client('b', { phone: 1144556677, cuit: [20] })]],
    [
      'nested lists with stray entries, at two depths',
      [client('a', { rel_orders: [null, { id: 'o1', lines: [{}, { id: 'l1' }, 'x'] }, {}], tags: ['uno', null, 'dos'] }), client('b', { rel_orders: 'no' })],
    ],
    ['nested records', [client('a', { rel_user: { id: 'u1', name: 5 } }), client('b', { rel_user: null })]],
    ['nothing but odd entries', [null, 1, {}]],
  ])('gives the rows of the plain reader over %s', async (_case, rows) => {
    const many = repeated(rows);
    expect(await recordsInSteps(many, undefined, everyCheck)).toEqual(recordsOf(many));
  });

  it('hands back the very list when every entry is a clean record', async () => {
    const rows = repeated([client('a'), client('b', { rel_orders: [{ id: 'o1' }] })]);
    expect(await recordsInSteps(rows, undefined, everyCheck)).toBe(rows);
  });

  it('reads each entry as its read prepares it first, leaving out what that refuses', async () => {
    const rows = repeated([client('a'), client('b', { title: 'Sin stock' }), null, client('c')]);
    const prepare = (entry: unknown) => ((entry as { title?: string } | null)?.title ? undefined : entry);
    expect(await recordsInSteps(rows, prepare, everyCheck)).toEqual(recordsOf(rows.filter((entry) => prepare(entry) !== undefined)));
  });

  it('reads each row once: its read prepares the record already read, and nothing reads it again', async () => {
    const seen: unknown[] = [];
    const rows = [client('a', { name: 7, rel_orders: [null, { id: 'o1' }] }), null, {}];
    const kept = await recordsInSteps(rows, (record) => (seen.push(record), { ...record, shaped: true }), everyCheck);
    expect(seen).toEqual([{ id: 'a', rel_orders: [{ id: 'o1' }] }]);
    expect(kept).toEqual([{ id: 'a', rel_orders: [{ id: 'o1' }], shaped: true }]);
  });
});
