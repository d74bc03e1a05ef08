// The figures of a purchase being made, worked again from its items on every
// change: item subtotals and invoice discounts, taxes on the discounted sum,
// due dates on the total with taxes and end-of-period discounts on the
// subtotal they were chosen for. Due dates and extra discounts keep their rate
// and the kind of base, never a stored amount, so removing a product can't
// leave its money in them. All arithmetic is in whole cents.

import currency from 'currency.js';
import { toCents } from '@/lib/format/money';
import { percentOfCents, sumRates } from './rates';
import type { ItemQuantities } from './quantities';

export type ItemDiscount = { id: string; name: string; rate: number };
export type ItemDiscountValue = ItemDiscount & { value: number };

export type PurchaseFormItem = ItemQuantities & {
  newId: string;
  variantId?: string | null;
  inventoryId: string;
  priceId: string | null;
  productId: string;
  supplierId: string;
  warehouseId: string;
  combinationString: string;
  baseCost: number;
  /** The supplier price's cost the purchase pays for a unit. */
  costWithDiscountsWithoutTaxes: number;
  appliedDiscounts: readonly ItemDiscount[];
  product?: unknown;
};

export type PurchaseItemFigures = Omit<PurchaseFormItem, 'appliedDiscounts'> & {
  subtotal: number;
  appliedDiscounts: ItemDiscountValue[];
  extraDiscountRate: number;
  extraDiscountValue: number;
  finalCost: number;
};

export type PurchaseTax = { id: string; type: string; percentage: number };
export type DueDateChoice = { id: string; dueDate: Date; supplierDiscountId: string | null; discountName: string; discountRate: number };
/** Which subtotal an end-of-period discount is worked on. */
export type ExtraDiscountBase = 'subtotal' | 'finalCost' | 'totalWithTaxes';
export type ExtraDiscountChoice = { id: string; base: ExtraDiscountBase; discountName: string; discountRate: number };

export type PurchaseFigureInput = {
  items: readonly PurchaseFormItem[];
  taxes: readonly PurchaseTax[];
  dueDates: readonly DueDateChoice[];
  extraDiscounts: readonly ExtraDiscountChoice[];
};

export type PurchaseFigures = {
  items: PurchaseItemFigures[];
  /** "Subtotal costo base": the items' subtotals. */
  subtotal: number;
  /** "Subtotal costo final (con descuentos)": the items' final costs. */
  finalCost: number;
  taxes: (PurchaseTax & { value: number })[];
  totalAmountWithTaxes: number;
  dueDates: (DueDateChoice & { baseAmount: number; discountValue: number; totalAmount: number })[];
  extraDiscounts: (ExtraDiscountChoice & { baseAmount: number; discountValue: number })[];
};

const pesos = (cents: number) => currency(cents, { fromCents: true }).value;
const sum = (values: readonly number[]) => values.reduce((total, value) => total + value, 0);

/** An item's subtotal (cost × quantity), each discount on that subtotal (they add up, never cascade) and its final cost. */
export function itemFigures(item: PurchaseFormItem): PurchaseItemFigures {
  const subtotalCents = toCents(item.costWithDiscountsWithoutTaxes) * item.purchaseQuantity;
  const discounts = item.appliedDiscounts.map((discount) => ({ ...discount, cents: percentOfCents(subtotalCents, discount.rate) }));
  const discountCents = sum(discounts.map((discount) => discount.cents));
  return {
    ...item,
    subtotal: pesos(subtotalCents),
    appliedDiscounts: discounts.map(({ cents, ...discount }) => ({ ...discount, value: pesos(cents) })),
    extraDiscountRate: sumRates(discounts.map((discount) => discount.rate)),
    extraDiscountValue: pesos(discountCents),
    // Discounts each up to 100 % can still pass the whole together: a cost never goes below 0.
    finalCost: pesos(Math.max(0, subtotalCents - discountCents)),
  };
}

export function purchaseFigures(input: PurchaseFigureInput): PurchaseFigures {
  const items = input.items.map(itemFigures);
  const subtotalCents = sum(items.map((item) => toCents(item.subtotal)));
  const finalCents = sum(items.map((item) => toCents(item.finalCost)));
  const taxes = input.taxes.map((tax) => ({ ...tax, cents: percentOfCents(finalCents, tax.percentage) }));
  const totalCents = finalCents + sum(taxes.map((tax) => tax.cents));
  const bases: Record<ExtraDiscountBase, number> = { subtotal: subtotalCents, finalCost: finalCents, totalWithTaxes: totalCents };
  return {
    items,
    subtotal: pesos(subtotalCents),
    finalCost: pesos(finalCents),
    taxes: taxes.map(({ cents, ...tax }) => ({ ...tax, value: pesos(cents) })),
    totalAmountWithTaxes: pesos(totalCents),
    dueDates: input.dueDates.map((entry) => {
      const discountCents = percentOfCents(totalCents, entry.discountRate);
      return { ...entry, baseAmount: pesos(totalCents), discountValue: pesos(discountCents), totalAmount: pesos(totalCents - discountCents) };
    }),
    extraDiscounts: input.extraDiscounts.map((entry) => {
      const baseCents = bases[entry.base];
      return { ...entry, baseAmount: pesos(baseCents), discountValue: pesos(percentOfCents(baseCents, entry.discountRate)) };
    }),
  };
}

/** Adds an invoice discount to the chosen items (all of them when `itemIds` is absent). */
export function addInvoiceDiscount(items: readonly PurchaseFormItem[], discount: ItemDiscount, itemIds?: readonly string[]): PurchaseFormItem[] {
  return items.map((item) =>
    (!itemIds || itemIds.includes(item.newId)) && !item.appliedDiscounts.some((entry) => entry.id === discount.id)
      ? { ...item, appliedDiscounts: [...item.appliedDiscounts, discount] }
      : item,
  );
}

/** Takes an invoice discount off one item, or off every item when `itemId` is absent. */
export function removeInvoiceDiscount(items: readonly PurchaseFormItem[], discountId: string, itemId?: string): PurchaseFormItem[] {
  return items.map((item) =>
    !itemId || item.newId === itemId ? { ...item, appliedDiscounts: item.appliedDiscounts.filter((entry) => entry.id !== discountId) } : item,
  );
}

/** The invoice discounts as the list "Descuentos aplicados:" shows them: each once, with the items it applies to. */
export function invoiceDiscounts(items: readonly PurchaseFormItem[]): (ItemDiscount & { itemIds: string[] })[] {
  const byId = new Map<string, ItemDiscount & { itemIds: string[] }>();
  for (const item of items) {
    for (const discount of item.appliedDiscounts) {
      const entry = byId.get(discount.id) ?? { ...discount, itemIds: [] };
      entry.itemIds.push(item.newId);
      byId.set(discount.id, entry);
    }
  }
  return [...byId.values()];
}
