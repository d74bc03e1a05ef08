// A search result of the counter as the sale cards take it.

import { variantLabel } from '@/services/catalog/catalog-text';
import { looseAvailable, type LooseProductForSale } from '@/domain/sales/loose-line';
import type { LooseOrderItem } from '@/domain/sales/order-lines';
import type { InventorySupplier } from '@/domain/sales/supplier-choice';
import { looseProductsForSale, variantForSale, type SaleVariantRow } from '@/services/sales/variant-reads';
import { shopSuppliers } from '../../product-search/shop-suppliers';

export type SearchResult = {
  key: string;
  title: string;
  variantLabel: string;
  image: string | null;
  variant: ReturnType<typeof variantForSale>;
  suppliers: InventorySupplier[];
  loose: { product: LooseProductForSale; available: number }[];
};

export function searchResult(row: SaleVariantRow, warehouseId: string, looseLines: readonly LooseOrderItem[]): SearchResult {
  return {
    key: row.id,
    title: row.product?.title ?? 'Producto',
    variantLabel: variantLabel(row.combinationString ?? row.combination, ''),
    image: row.image ?? row.product?.image ?? null,
    variant: variantForSale(row, warehouseId),
    suppliers: shopSuppliers(row, warehouseId),
    loose: looseProductsForSale(row, warehouseId).map((product) => ({ product, available: looseAvailable(product, looseLines) })),
  };
}
