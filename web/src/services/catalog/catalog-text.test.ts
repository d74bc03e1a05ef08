import { categoryPath, categoryPathText, categoryTree, selectionText, variantLabel } from './catalog-text';

describe('catalogue helpers', () => {
  it.each([
    ['none', 'Variante única'],
    ['NONE', 'Variante única'],
    ['Frutilla', 'Frutilla'],
  ])('variantLabel(%s) is %s', (text, expected) => {
    expect(variantLabel(text)).toBe(expected);
  });

  it('builds the tree and leaves out categories whose parent is missing', () => {
    const tree = categoryTree([
      { id: 'a', name: 'Almacén', parentId: null },
      { id: 'b', name: 'Lácteos', parentId: 'a' },
      { id: 'c', name: 'Quesos', parentId: 'b' },
      { id: 'x', name: 'Huérfana', parentId: 'gone' },
    ]);
    expect(tree.map((node) => node.id)).toEqual(['a']);
    expect(tree[0].subCategories?.[0].subCategories?.[0].name).toBe('Quesos');
    expect(tree[0].subCategories?.[0].subCategories?.[0].subCategories).toBeNull();
  });

  it('writes nested selections', () => {
    expect(selectionText({ id: true, brand: { id: true, name: true } })).toBe('id brand { id name }');
  });

  it('walks a category up to its root, oldest first, stopping at a deleted or missing parent', () => {
    const rows = [
      { categoryId: 'alm', name: 'almacén', parentId: null, createdAt: '2025-03-01' },
      { categoryId: 'gol', name: 'Golosinas', parentId: 'alm', createdAt: '2025-03-02' },
      { categoryId: 'alf', name: 'Alfajores', parentId: 'gol', createdAt: '2025-03-03' },
      { categoryId: 'old', name: 'Vieja', parentId: null, createdAt: '2025-03-01', deleted: true },
      { categoryId: 'sub', name: 'Bajo vieja', parentId: 'old', createdAt: '2025-03-04' },
    ];
    expect(categoryPathText(categoryPath(rows[2], rows))).toBe('Almacén > Golosinas > Alfajores');
    expect(categoryPath(rows[4], rows)).toEqual(['Bajo vieja']);
    expect(categoryPath({ categoryId: 'x', name: 'Suelta', parentId: 'gone' }, rows)).toEqual(['Suelta']);
    const sameMoment = [{ categoryId: 'a', name: 'Almacén', parentId: null, createdAt: '2025-03-01' }, { categoryId: 'l', name: 'Lácteos', parentId: 'a', createdAt: '2025-03-01' }];
    expect(categoryPath(sameMoment[1], sameMoment)).toEqual(['Almacén', 'Lácteos']);
  });
});
