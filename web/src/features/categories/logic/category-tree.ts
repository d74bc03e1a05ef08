// The category tree as the categories screens use it, and what a deletion or
// a form sends to the back office.

import { upperFirst } from '@/lib/format/text';
import { categoryTree, type CategoryNode } from '@/services/catalog/catalog-text';
import type { CategoryRow } from '@/services/catalog/catalog-lists';

export type CategoryTreeNode = CategoryNode & CategoryRow;

/** The tree of the non-deleted categories; a node under a deleted one shows nowhere. */
export function categoriesTree(rows: readonly CategoryRow[]): CategoryTreeNode[] {
  return categoryTree(rows.filter((row) => !row.deleted).map((row) => ({ ...row, id: row.categoryId }))) as CategoryTreeNode[];
}

/** The category's id first, then each child's id followed by its own subtree, depth first. */
export function subtreeIds(node: CategoryNode): string[] {
  return [node.id, ...(node.subCategories ?? []).flatMap(subtreeIds)];
}

/** The node of `id` anywhere in the tree. */
export function findNode(nodes: readonly CategoryTreeNode[], id: string): CategoryTreeNode | undefined {
  for (const node of nodes) {
    if (node.id === id) return node;
    const found = findNode((node.subCategories ?? []) as CategoryTreeNode[], id);
    if (found) return found;
  }
  return undefined;
}

export type CategoryFormValues = { name: string; isEcommerceActive: boolean; isActive: boolean; image: File | string | null };
type Parent = Pick<CategoryRow, 'categoryId' | 'rootId'>;

/** Creation: the parent decides rootId and parentId; an image only when one was chosen (uploaded to `imageUrl`). */
export function createCategoryBody(values: CategoryFormValues, businessId: string, parent: Parent | null, imageUrl?: string) {
  return {
    rootId: parent?.rootId ?? null,
    parentId: parent?.categoryId ?? null,
    businessId,
    name: upperFirst(values.name.trim()),
    isActive: true,
    isEcommerceActive: values.isEcommerceActive,
    hasDeal: false,
    ...(imageUrl ? { imageUrl } : {}),
  };
}

/** Edit: the stored place in the tree; `imageUrl` only when a new image was uploaded. */
export function editCategoryBody(values: CategoryFormValues, stored: Pick<CategoryRow, 'rootId' | 'parentId'>, imageUrl?: string) {
  return {
    rootId: stored.rootId ?? null,
    parentId: stored.parentId ?? null,
    name: upperFirst(values.name.trim()),
    isActive: values.isActive,
    isEcommerceActive: values.isEcommerceActive,
    ...(imageUrl ? { imageUrl } : {}),
  };
}
