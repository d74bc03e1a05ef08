// A variant's combination as the sale screens show it: products without
// variants carry the combination "NONE", which says nothing to a seller.

export const variantLabel = (combination: string | null | undefined) => (combination && combination !== 'NONE' ? combination : undefined);
