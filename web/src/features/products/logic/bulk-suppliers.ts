// "Editar productos (de manera masiva)": one supplier added to many products.

import { insertSupplier, priorityChoices } from '@/domain/catalog/supplier-priorities';
import type { ProductRecord } from '@/services/catalog/product-record';

export type BulkProduct = Pick<ProductRecord, 'id' | 'products_suppliers'>;

export const bulkPriorityChoices = (products: readonly BulkProduct[]) => priorityChoices(products.map((product) => (product.products_suppliers ?? []).length));

/**
 * The body of the many-products call: each product's list with the new
 * supplier at the chosen priority (or last). A product that already has the
 * supplier is left out, as the edit page sends only new suppliers.
 */
export function bulkSupplierBody(products: readonly BulkProduct[], supplier: { id: string; label: string }, priority: number | null) {
  return {
    newSupplier: supplier.id,
    products: products
      .filter((product) => !(product.products_suppliers ?? []).some((link) => link.supplierId === supplier.id))
      .map((product) => ({
        productId: product.id,
        suppliers: insertSupplier(
          (product.products_suppliers ?? []).map(({ supplierId, name, priority: at }) => ({ supplierId, name, priority: at, productId: product.id })),
          { supplierId: supplier.id, name: supplier.label, priority: 0, productId: product.id },
          priority,
        ),
      })),
  };
}

export const supplierTabCondition = (withSuppliers: boolean) => `count: {predicate: {${withSuppliers ? '_gt' : '_eq'}: 0}}`;
