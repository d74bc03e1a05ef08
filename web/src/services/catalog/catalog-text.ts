// Small pure helpers of the catalogue: variant names, the category tree and
// GraphQL selection texts.

import { upperFirst } from '@/lib/format/text';

export function variantLabel(combination: string | null | undefined, replacement = 'Variante única'): string {
  return typeof combination === 'string' && combination.toUpperCase() === 'NONE' ? replacement : (combination ?? '');
}

export type Category = { id: string; name: string; parentId?: string | null; [key: string]: unknown };
export type CategoryNode = Category & { subCategories: CategoryNode[] | null };

/** The roots of a flat list, each holding its children; an orphan shows nowhere. */
export function categoryTree(categories: readonly Category[]): CategoryNode[] {
  const nodes = new Map<string, CategoryNode>(categories.map((category) => [category.id, { ...category, subCategories: null }]));
  const roots: CategoryNode[] = [];
  for (const node of nodes.values()) {
    if (!node.parentId) {
      roots.push(node);
      continue;
    }
    const parent = nodes.get(node.parentId);
    if (parent) (parent.subCategories ??= []).push(node);
  }
  return roots;
}

export type Selection = { [field: string]: true | Selection };

/** { id: true, brand: { name: true } } → "id brand { name }". */
export function selectionText(selection: Selection): string {
  return Object.entries(selection)
    .map(([field, inner]) => (inner === true ? field : `${field} { ${selectionText(inner)} }`))
    .join(' ');
}

export type PathCategory = { id?: string; categoryId?: string; name: string; parentId?: string | null; createdAt?: string; deleted?: boolean };

const idOfCategory = (category: PathCategory) => category.categoryId ?? category.id ?? '';

/**
 * The chain from the root down to a category, oldest first, through the
 * business's non-deleted categories; a parent missing from the list ends
 * the walk (and a loop in the data cannot hang it).
 */
export function categoryPath(category: PathCategory | null | undefined, categories: readonly PathCategory[]): string[] {
  if (!category) return [];
  const live = new Map(categories.filter((row) => !row.deleted).map((row) => [idOfCategory(row), row]));
  const chain: PathCategory[] = [category];
  const seen = new Set([idOfCategory(category)]);
  let parentId = category.parentId;
  while (parentId && !seen.has(parentId)) {
    const parent = live.get(parentId);
    if (!parent) break;
    chain.push(parent);
    seen.add(parentId);
    parentId = parent.parentId;
  }
  // Root first, so rows created at the same moment keep their place in the tree.
  return chain
    .reverse()
    .sort((a, b) => (a.createdAt ?? '').localeCompare(b.createdAt ?? ''))
    .map((row) => upperFirst(row.name));
}

export const categoryPathText = (names: readonly string[]): string => names.join(' > ');
