import { pageKey, queryKeys } from './query-keys';

describe('queryKeys', () => {
  it('holds 119 names, all texts equal to their names but five', () => {
    const entries = Object.entries(queryKeys);
    expect(entries).toHaveLength(119);
    expect(Object.fromEntries(entries.filter(([name, text]) => name !== text))).toEqual({
      atributos: 'attributes',
      planMayorista: 'plan-mayorista',
      planesMayoristas: 'planes-mayoristas',
      purchases: 'compras',
      purchase: 'compra',
    });
  });

  it('keys a page after the list parts', () => {
    expect(pageKey(['brands', 'b1', 'ana'], 2, 25, true)).toEqual(['brands', 'b1', 'ana', 2, 25, true]);
    expect(pageKey(['categories', 'b1'], 1, 10, false)).toEqual(['categories', 'b1']);
  });
});
