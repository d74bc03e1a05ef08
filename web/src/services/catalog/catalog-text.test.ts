import { categoryTree, selectionText, variantLabel } from './catalog-text';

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
});
