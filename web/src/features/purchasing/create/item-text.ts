// How a purchase item is named on the create screen.

import { variantLabel } from '@/services/catalog/catalog-text';
import type { PurchaseFormItem } from '@/domain/purchasing/purchase-figures';

export function itemTitle(item: Pick<PurchaseFormItem, 'product' | 'combinationString'>): string {
  const title = (item.product as { title?: string } | null | undefined)?.title ?? 'Producto';
  return `${title} - ${variantLabel(item.combinationString)}`;
}
