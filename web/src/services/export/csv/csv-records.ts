// The request records of the two CSV reports, built from the rows the user
// selected. The native side reads them field by field and sends the declared
// keys only; keys it does not declare (lastBulkId, the price lists) ride along
// and are dropped there.
import { formatAmount } from '@/lib/format/money';

export interface InventorySupplierRow {
  id?: string;
  supplierId?: string;
  inventoryId?: string;
  priority?: number;
  stock?: number;
  reservedStock?: number;
  availableStock?: number;
  [key: string]: unknown;
}

export interface InventoryRow {
  id?: string;
  businessId?: string;
  combinationString?: string;
  sku?: string | null;
  categoryRootId?: string | null;
  categoryParentId?: string | null;
  categoryId?: string | null;
  brandId?: string | null;
  productId?: string;
  warehouseId?: string;
  inventory_suppliers?: InventorySupplierRow[] | null;
  stock?: number;
  minStockValue?: number;
  reservedStock?: number;
  availableStock?: number;
  lastBulkId?: string | null;
  [key: string]: unknown;
}

export interface PriceRow {
  id?: string;
  businessId?: string;
  /** A number once the price cost model has read it. */
  baseCost?: number | string;
  appliedDiscounts?: unknown[];
  appliedTaxes?: unknown[];
  appliedExtraDiscounts?: unknown[];
  profitMargin?: unknown;
  wholesalerProfitMargin?: number;
  [key: string]: unknown;
}

export function buildInventoryBulkDto(rows: readonly InventoryRow[], warehouseId: string, businessId: string) {
  return {
    warehouseId,
    businessId,
    inventories: rows.map((row) => ({
      id: row.id,
      businessId: row.businessId,
      combinationString: row.combinationString,
      sku: row.sku,
      categoryRootId: row.categoryRootId,
      categoryParentId: row.categoryParentId,
      categoryId: row.categoryId,
      brandId: row.brandId,
      productId: row.productId,
      warehouseId: row.warehouseId,
      suppliers: (row.inventory_suppliers ?? []).map((entry) => ({
        id: entry.id,
        supplierId: entry.supplierId,
        inventoryId: entry.inventoryId,
        priority: entry.priority,
        stock: entry.stock,
        reservedStock: entry.reservedStock,
        availableStock: entry.availableStock,
        // Whatever the entry carries, the report is for the row's business.
        businessId: row.businessId,
      })),
      stock: row.stock,
      minStockValue: row.minStockValue,
      reservedStock: row.reservedStock,
      availableStock: row.availableStock,
      lastBulkId: row.lastBulkId,
    })),
  };
}

export function buildPriceModifyDto(rows: readonly PriceRow[], userId: string) {
  return {
    prices: rows.map((row) => ({
      id: row.id,
      businessId: row.businessId,
      updatedBy: userId,
      baseCost: formatAmount(row.baseCost),
      appliedDiscounts: row.appliedDiscounts,
      appliedTaxes: row.appliedTaxes,
      profitMargin: row.profitMargin,
      appliedExtraDiscounts: row.appliedExtraDiscounts,
      wholesalerProfitMargin: row.wholesalerProfitMargin,
    })),
  };
}
