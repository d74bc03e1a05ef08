import { shapedRecord, shapedRecords, wholeOnArrival, type RecordShape } from './record-shape';

const board: RecordShape = {
  required: ['id'],
  texts: ['title'],
  lists: { columns: { required: ['id'], texts: ['title', 'color'], lists: { tasks: { required: ['id'], texts: ['title'] } } } },
  records: { owner: { required: ['id'], texts: ['name'] } },
};

describe('records read through the shape a screen needs', () => {
  it.each([
    ['a record that kept only its id', { id: 'b1' }, { id: 'b1', title: '', columns: [], owner: null }],
    [
      'texts of the wrong type, at every depth',
      { id: 'b1', title: 1234.5, columns: [{ id: 'c1', title: { es: 'x' }, color: null, tasks: [{ id: 't1', title: ['x'] }] }], owner: { id: 'u', name: 7 } },
      { id: 'b1', title: '', columns: [{ id: 'c1', title: '', color: '', tasks: [{ id: 't1', title: '' }] }], owner: { id: 'u', name: '' } },
    ],
    [
      'nested entries without their id, and lists and records of the wrong kind',
      { id: 'b1', title: 'Reposición', columns: [{ title: 'Sin id' }, 'x', { id: 'c2', title: 'Hecho', color: '#fff', tasks: {} }], owner: 'nadie' },
      { id: 'b1', title: 'Reposición', columns: [{ id: 'c2', title: 'Hecho', color: '#fff', tasks: [] }], owner: null },
    ],
    ['a nested record without what it requires', { id: 'b1', title: 'T', columns: [], owner: { name: 'Ana' } }, { id: 'b1', title: 'T', columns: [], owner: null }],
  ])('reads %s', (_case, answer, expected) => {
    expect(shapedRecord(answer, board)).toEqual(expected);
  });

  it.each([
    ['no id', { title: 'Sin id' }],
    ['an empty id', { id: '' }],
    ['a null id', { id: null }],
    ['a text', 'x'],
    ['null', null],
    ['a list', [{ id: 'b1' }]],
  ])('leaves out a record with %s', (_case, row) => {
    expect(shapedRecord(row, board)).toBeUndefined();
    expect(shapedRecords([row, { id: 'b2', title: 'Otro' }], board)).toEqual([{ id: 'b2', title: 'Otro', columns: [], owner: null }]);
  });

  it('leaves out a record whose required nested record its shape refuses', () => {
    const variant: RecordShape = { required: ['id', 'product'], texts: ['combination'], records: { product: { required: ['id', 'title'] } } };
    expect(shapedRecords([{ id: 'v1', product: { id: 'p1' } }, { id: 'v2', product: { id: 'p2', title: 'Yerba' } }], variant)).toEqual([
      { id: 'v2', combination: '', product: { id: 'p2', title: 'Yerba' } },
    ]);
  });

  it('reads an answer that is no list as no rows, and keeps the fields it was not told about', () => {
    expect(shapedRecords({ 0: { id: 'b1' } }, board)).toEqual([]);
    expect(shapedRecord({ id: 'b1', title: 'T', columns: [], owner: null, order: 3 }, board)).toMatchObject({ order: 3 });
  });
});

describe('records nested the wrong way', () => {
  // A list where a record belongs, a record where a list belongs, a list of lists: each is absent, at any depth.
  it.each([
    ['a nested record sent as a list', { id: 'b1', title: 'T', columns: [], owner: [{ id: 'u', name: 'Ana' }] }, { id: 'b1', title: 'T', columns: [], owner: null }],
    ['a list sent as a record', { id: 'b1', title: 'T', columns: { id: 'c1', title: 'Hecho' }, owner: null }, { id: 'b1', title: 'T', columns: [], owner: null }],
    ['a list of lists', { id: 'b1', title: 'T', columns: [[{ id: 'c1', title: 'Hecho' }]], owner: null }, { id: 'b1', title: 'T', columns: [], owner: null }],
    [
      'each of them two levels down',
      { id: 'b1', title: 'T', columns: [{ id: 'c1', title: 'A', color: '', tasks: { id: 't1' } }, { id: 'c2', title: 'B', color: '', tasks: [[{ id: 't2', title: 'x' }]] }], owner: null },
      { id: 'b1', title: 'T', columns: [{ id: 'c1', title: 'A', color: '', tasks: [] }, { id: 'c2', title: 'B', color: '', tasks: [] }], owner: null },
    ],
    ['a text sent as a list', { id: 'b1', title: ['T'], columns: [], owner: null }, { id: 'b1', title: '', columns: [], owner: null }],
  ])('reads %s as absent', (_case, answer, expected) => {
    expect(shapedRecord(answer, board)).toEqual(expected);
  });

  it.each([
    ['an id sent as a list', { id: ['b1'] }],
    ['an id sent as a record', { id: { value: 'b1' } }],
    ['a list of lists where the record is', [[{ id: 'b1' }]]],
  ])('leaves out a record with %s', (_case, row) => {
    expect(shapedRecord(row, board)).toBeUndefined();
  });
});

describe('records whose figures are worked from their nested records', () => {
  const product: RecordShape = {
    required: ['id'],
    whole: ['variants'],
    lists: { variants: { required: ['id'], whole: ['inventories', 'price'], lists: { inventories: { required: ['stock'] } }, records: { price: { required: ['basePrice'] } } } },
  };
  const variant = (fields: Record<string, unknown>) => ({ id: 'v1', inventories: [{ stock: 3 }], price: { basePrice: 10 }, ...fields });

  it.each([
    ['an inventory without its stock', { id: 'p1', variants: [variant({ inventories: [{ stock: 3 }, { id: 'i2' }] })] }],
    ['a variant without its id', { id: 'p1', variants: [variant({}), { inventories: [] }] }],
    ['inventories sent as a record', { id: 'p1', variants: [variant({ inventories: { stock: 3 } })] }],
    ['a price sent as a list', { id: 'p1', variants: [variant({ price: [{ basePrice: 10 }] })] }],
    ['a price without its figure', { id: 'p1', variants: [variant({ price: { id: 'x' } })] }],
    ['variants that are no list', { id: 'p1', variants: 'none' }],
  ])('leaves the whole record out for %s', (_case, row) => {
    expect(shapedRecord(row, product)).toBeUndefined();
  });

  it.each([
    ['every figure there', { id: 'p1', variants: [variant({})] }],
    ['null and empty lists and records, which say "none"', { id: 'p1', variants: [variant({ inventories: null, price: null }), variant({ id: 'v2', inventories: [] })] }],
    ['a stock of 0', { id: 'p1', variants: [variant({ inventories: [{ stock: 0 }] })] }],
  ])('keeps a record with %s', (_case, row) => {
    expect(shapedRecord(row, product)).toBeDefined();
  });

  it.each([
    ['inventories sent one level deeper', { id: 'p1', variants: [variant({ inventories: [[{ stock: 3 }]] })] }, false],
    ['variants sent one level deeper', { id: 'p1', variants: [[variant({})]] }, false],
    ['a list of texts in a list that is not whole', { id: 'p1', tags: [['a']], variants: [variant({})] }, true],
    ['every figure there', { id: 'p1', variants: [variant({})] }, true],
  ])('sees on arrival %s (the answers\' reader drops such entries before the shape sees them)', (_case, row, whole) => {
    expect(wholeOnArrival(row, product)).toBe(whole);
  });
});
