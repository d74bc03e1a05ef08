// The purchase request being made or edited: one supplier, one shop, the
// asked products and the delivery day; where it starts from (an empty or
// minimum-stock request, or a stored one) and what it sends.

import { z } from 'zod';
import type { NewStockOrder } from '@/domain/inventory/min-stock';
import { purchaseItemsFromStockOrder } from '@/domain/purchasing/from-stock-order';
import type { PurchaseFormItem } from '@/domain/purchasing/purchase-figures';
import { withPurchaseQuantity } from '@/domain/purchasing/quantities';
import { stockOrderBody, stockOrderItemFigures } from '@/domain/purchasing/stock-order-figures';
import { localDayText, readDay } from '@/lib/format/dates';
import type { StockOrder } from '@/domain/purchasing/purchase-records';

export type Chosen = { id: string; name: string };

export type RequestForm = {
  supplier: Chosen | null;
  warehouse: Chosen | null;
  items: PurchaseFormItem[];
  /** "2026-12-20", a local day. */
  deliveryDay: string;
};

const required = 'Este campo es requerido';

/** The form's rules; `today` is the local day before which no delivery can be set. */
export function requestFormSchema(today: string) {
  return z.object({
    supplier: z.object({ id: z.string(), name: z.string() }).nullable().refine((value) => value !== null, 'Debes seleccionar un proveedor'),
    warehouse: z.object({ id: z.string(), name: z.string() }).nullable().refine((value) => value !== null, 'Debes seleccionar un local'),
    items: z.array(z.custom<PurchaseFormItem>()).min(1, 'Debes agregar al menos un producto'),
    deliveryDay: z
      .string()
      .refine((day) => readDay(day) !== null, required)
      .refine((day) => readDay(day) === null || day >= today, 'La fecha de entrega no puede ser anterior a hoy'),
  });
}

const dayOf = (value: unknown, now: Date) => localDayText(readDay(value) ?? now);

/** A new request: empty, or what the minimum-stock screen left in the new-request store. */
export function formFromNewStockOrder(order: NewStockOrder, now: Date): RequestForm {
  return {
    supplier: order.supplierId ? { id: order.supplierId.supplierId, name: order.supplierId.rel_supplier.name } : null,
    warehouse: order.warehouseId ? { id: order.warehouseId.warehouseId, name: order.warehouseId.rel_warehouse.name } : null,
    items: order.stockOrderItems.map((item, index) => ({
      newId: `${item.inventoryId}-${index}`,
      inventoryId: item.inventoryId,
      priceId: item.priceId,
      productId: item.productId,
      supplierId: item.supplierId,
      warehouseId: item.warehouseId,
      combinationString: item.combinationString,
      baseCost: item.baseCost,
      costWithDiscountsWithoutTaxes: item.costWithDiscountsWithoutTaxes,
      ...withPurchaseQuantity(item.stockOrderQuantity),
      appliedDiscounts: [],
      product: item.product,
    })),
    deliveryDay: dayOf(order.deliveryDate, now),
  };
}

/** A stored request, to be edited. */
export function formFromStockOrder(order: StockOrder, now: Date): RequestForm {
  const supplierId = order.supplierId ?? order.rel_supplier?.id;
  const warehouseId = order.warehouseId ?? order.rel_warehouse?.id;
  return {
    supplier: supplierId ? { id: supplierId, name: order.rel_supplier?.name ?? '' } : null,
    warehouse: warehouseId ? { id: warehouseId, name: order.rel_warehouse?.name ?? '' } : null,
    items: purchaseItemsFromStockOrder(order),
    // A delivery day already past is not offered again: today instead.
    deliveryDay: [dayOf(order.deliveryDate, now), localDayText(now)].sort()[1],
  };
}

/** An item already asked for: the same inventory (a stored item does not know its variant). */
export function alreadyAsked(items: readonly PurchaseFormItem[], item: PurchaseFormItem): boolean {
  return items.some((entry) => entry.inventoryId === item.inventoryId || (item.variantId && entry.variantId === item.variantId));
}

/** The item as the request shows and sends it: the cost times the asked quantity. */
export function requestItemFigures(item: PurchaseFormItem) {
  return stockOrderItemFigures({ ...item, variantId: item.variantId ?? null, stockOrderQuantity: item.purchaseQuantity });
}

/** The body of the create and the edit; call once the schema passes. */
export function requestBody(form: RequestForm) {
  return stockOrderBody({
    supplierId: form.supplier?.id ?? '',
    warehouseId: form.warehouse?.id ?? '',
    deliveryDate: readDay(form.deliveryDay) ?? new Date(),
    items: form.items.map((item) => ({ ...item, variantId: item.variantId ?? null, stockOrderQuantity: item.purchaseQuantity })),
  });
}
