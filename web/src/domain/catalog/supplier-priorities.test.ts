import { appendSupplier, insertSupplier, priorityChoices, swapPriority, withoutSupplier } from './supplier-priorities';

const entry = (supplierId: string, priority: number) => ({ supplierId, name: supplierId, priority });
const shown = (list: { supplierId: string; priority: number }[]) => list.map((item) => `${item.supplierId}${item.priority}`).join(' ');

describe('supplier priorities', () => {
  const abc = [entry('A', 1), entry('B', 2), entry('C', 3)];

  it.each([
    ['C set to 1 swaps with A', 'C', 1, 'C1 B2 A3'],
    ['A set to 2 swaps with B', 'A', 2, 'B1 A2 C3'],
    ['the same priority changes nothing', 'B', 2, 'A1 B2 C3'],
  ])('%s', (_, supplierId, priority, expected) => {
    expect(shown(swapPriority(abc, supplierId, priority))).toBe(expected);
  });

  it('renumbers after a removal and appends a new pick last', () => {
    expect(shown(withoutSupplier(abc, 'B'))).toBe('A1 C2');
    expect(shown(appendSupplier(withoutSupplier(abc, 'B'), { supplierId: 'D', name: 'D' }))).toBe('A1 C2 D3');
  });

  it('inserts one supplier into products with and without suppliers', () => {
    const p = [entry('S1', 1), entry('S2', 2)];
    const q: typeof p = [];
    expect(priorityChoices([p.length, q.length])).toEqual([1]);
    expect(priorityChoices([2, 3])).toEqual([1, 2, 3]);
    const added = entry('N', 0);
    expect([shown(insertSupplier(p, added, 1)), shown(insertSupplier(q, added, 1))]).toEqual(['N1 S12 S23', 'N1']);
    expect([shown(insertSupplier(p, added)), shown(insertSupplier(q, added))]).toEqual(['S11 S22 N3', 'N1']);
  });
});
