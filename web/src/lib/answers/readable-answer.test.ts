import { readableAnswer } from './readable-answer';

const real = { id: 'p1', title: 'Yerba' };
const other = { id: 'p2', title: 'Azúcar' };

describe('the shared reader of answers', () => {
  it.each([
    ['a null entry', [null, real], [real]],
    ['a text entry', ['x', real], [real]],
    ['a number entry', [7, real, 0], [real]],
    ['an empty object', [{}, real], [real]],
    ['a list inside the list', [[real], other], [other]],
    ['a list of lists of records (each row one level deeper)', [[real], [other]], []],
    ['rows two levels deeper', [[[real]], [[other]]], []],
    ['a list of lists of texts (a size chart\'s rows)', [['S', '40'], ['M', '42']], [['S', '40'], ['M', '42']]],
    ['every stray kind before the real rows', [null, 'x', {}, 3, real, other], [real, other]],
    ['only stray entries', [null, 'x', {}], []],
    ['stray entries between real rows', [real, null, other, 'x'], [real, other]],
    ['a list of texts, its null dropped', ['a', null, 'b'], ['a', 'b']],
    ['a list of numbers', [1, 0, 2], [1, 0, 2]],
    ['a record without its id (kept: a row may not need one)', [{ title: 'Sin id' }, real], [{ title: 'Sin id' }, real]],
  ])('reads %s', (_case, list, expected) => {
    expect(readableAnswer(list)).toEqual(expected);
  });

  it.each([
    ['the discounts of a cost scheme', { appliedDiscounts: [null, 'x', {}, { percentage: 10 }] }, { appliedDiscounts: [{ percentage: 10 }] }],
    ['the supplier entries of a product', { products_suppliers: [{}, { priority: 1, supplierId: 's1' }] }, { products_suppliers: [{ priority: 1, supplierId: 's1' }] }],
    [
      'lists two levels down',
      { data: [null, { id: 'o1', items: [null, { variantId: 'v1', prices: ['x', { amount: 5 }] }] }] },
      { data: [{ id: 'o1', items: [{ variantId: 'v1', prices: [{ amount: 5 }] }] }] },
    ],
    ['a record with null fields, which stay', { id: 'a', rel_product: null, tags: null }, { id: 'a', rel_product: null, tags: null }],
  ])('reads the nested lists of %s', (_case, answer, expected) => {
    expect(readableAnswer(answer)).toEqual(expected);
  });

  it.each([
    ['a name sent as a number', { id: 'b1', name: 1234.5 }, { id: 'b1' }],
    ['texts of every kind but text', { id: 'c1', name: {}, lastName: ['Pérez'], email: true, phone: { area: 11 } }, { id: 'c1' }],
    ['digits sent as numbers, kept as their text', { id: 'a1', streetNumber: 1234, postalCode: 1425, phone: 1150001234, dni: NaN }, { id: 'a1', streetNumber: '1234', postalCode: '1425', phone: '1150001234' }],
    [
      'wrong texts two levels down, in a record and in a list',
      { data: [{ id: 'p1', title: 99, rel_brand: { id: 'b', name: { es: 'Arcor' } }, variants: [{ id: 'v', combination: 7, sku: [], stock: 3 }] }] },
      { data: [{ id: 'p1', rel_brand: { id: 'b' }, variants: [{ id: 'v', stock: 3 }] }] },
    ],
  ])('reads %s', (_case, answer, expected) => {
    expect(readableAnswer(answer)).toEqual(expected);
  });

  it.each([
    ['a record that keeps only its id', { data: [{ id: 'p1' }] }],
    ['a text field that says none', { id: 'a', name: null, description: '' }],
    ['numbers in fields that are not texts', { id: 'o', total: 1234.5, status: 3, items: [{ quantity: 2 }] }],
  ])('keeps %s as it came', (_case, answer) => {
    expect(readableAnswer(answer)).toBe(answer);
  });

  it.each([
    ['null', null],
    ['a text', 'Internal Server Error'],
    ['a number', 42],
    ['an empty object', {}],
  ])('hands back an answer that is %s as it came', (_case, answer) => {
    expect(readableAnswer(answer)).toBe(answer);
  });

  it('hands back the same objects when nothing was dropped, and leaves the answer it read alone', () => {
    const answer = { data: [real, { id: 'o', lines: [other] }] };
    expect(readableAnswer(answer)).toBe(answer);
    const spoiled = { data: [null, real], count: 1 };
    const read = readableAnswer(spoiled);
    expect(read).toEqual({ data: [real], count: 1 });
    expect(spoiled.data).toEqual([null, real]);
    expect(read.data[0]).toBe(real);
  });
});
