import { describe, expect, it } from 'vitest';
import type { CategoryRow } from '@/services/catalog/catalog-lists';
import { categoriesTree, createCategoryBody, editCategoryBody, findNode, subtreeIds } from './category-tree';

const row = (categoryId: string, parentId: string | null, fields: Partial<CategoryRow> = {}): CategoryRow => ({ categoryId, name: categoryId, parentId, ...fields });

describe('the category tree', () => {
  const rows = [row('root', null), row('first', 'root'), row('grandchild', 'first'), row('second', 'root'), row('other', null)];

  it('lists a root, its first child, that child\'s child, then the second child', () => {
    expect(subtreeIds(findNode(categoriesTree(rows), 'root')!)).toEqual(['root', 'first', 'grandchild', 'second']);
    expect(subtreeIds(findNode(categoriesTree(rows), 'grandchild')!)).toEqual(['grandchild']);
  });

  it('leaves out a deleted category with the nodes only under it', () => {
    const tree = categoriesTree(rows.map((entry) => (entry.categoryId === 'first' ? { ...entry, deleted: true } : entry)));
    expect(subtreeIds(tree[0])).toEqual(['root', 'second']);
    expect(findNode(tree, 'grandchild')).toBeUndefined();
    expect(tree.map((node) => node.id)).toEqual(['root', 'other']);
  });
});

describe('the category bodies', () => {
  const values = { name: 'herramientas', isEcommerceActive: false, isActive: true, image: null };

  it.each([
    ['a root', null, { rootId: null, parentId: null }],
    ['a child of a root', { categoryId: 'root', rootId: null }, { rootId: null, parentId: 'root' }],
    ['a grandchild', { categoryId: 'first', rootId: 'root' }, { rootId: 'root', parentId: 'first' }],
  ])('creates %s with its place from the parent and the name upper-cased', (_, parent, place) => {
    expect(createCategoryBody(values, 'biz', parent)).toEqual({ ...place, businessId: 'biz', name: 'Herramientas', isActive: true, isEcommerceActive: false, hasDeal: false });
  });

  it('sends imageUrl only with an uploaded image', () => {
    expect(createCategoryBody(values, 'biz', null, 'biz/categoryImage/1')).toMatchObject({ imageUrl: 'biz/categoryImage/1' });
    expect(editCategoryBody(values, { rootId: 'r', parentId: 'p' })).toEqual({ rootId: 'r', parentId: 'p', name: 'Herramientas', isActive: true, isEcommerceActive: false });
  });
});
