// Small pure helpers of the catalogue: variant names, the category tree and
// GraphQL selection texts.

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
