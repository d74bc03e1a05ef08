import { shapedRecord, shapedRecords, type RecordShape } from './record-shape';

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
