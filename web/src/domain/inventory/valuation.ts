// Stock valued at the base price of the highest-priority supplier: a shop's
// summary over its inventories, and one product's figures per variant with a
// breakdown per supplier entry. Every product is taken in cents.

import { parseApiAmount, sumMoney } from '@/lib/format/money';

export type ValuationPrice = { supplierId: string; basePrice: unknown; isActive?: boolean | null };

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** Quantity × price, rounded to cents. */
export function valueOf(quantity: unknown, price: unknown): number {
  return sumMoney([count(quantity) * parseApiAmount(price)]);
}

export type Valuation = { available: number; total: number };

/**
 * One inventory as both valuation screens read it: its whole stock and the
 * supplier entry that sets its price.
 */
export type ValuedInventory = {
  availableStock: number;
  stock: number;
  /** Its supplier entries; the active one of priority 1 sets the price (the summary reads only that one). */
  inventory_suppliers?: readonly { supplierId: string; priority?: number | null; isActive?: boolean | null }[] | null;
};

/** The active price of the inventory's active priority-1 supplier; 0 when there is none. */
export function priorityPrice(inventory: ValuedInventory, prices: readonly ValuationPrice[] | null | undefined): number {
  const first = (inventory.inventory_suppliers ?? []).find((entry) => (entry.priority ?? 1) === 1 && entry.isActive !== false);
  const price = first ? (prices ?? []).find((entry) => entry.supplierId === first.supplierId && entry.isActive !== false) : undefined;
  return price ? parseApiAmount(price.basePrice) : 0;
}

/**
 * The one rule of both screens: an inventory's whole stock, whichever
 * supplier holds it, at its priority-1 supplier's price. So a shop's line on
 * the summary is the sum of its products on the detail.
 */
export function inventoryValuation(inventory: ValuedInventory, prices: readonly ValuationPrice[] | null | undefined): Valuation {
  const price = priorityPrice(inventory, prices);
  return { available: valueOf(inventory.availableStock, price), total: valueOf(inventory.stock, price) };
}

const sumValuations = (values: readonly Valuation[]): Valuation => ({
  available: sumMoney(values.map((value) => value.available)),
  total: sumMoney(values.map((value) => value.total)),
});

export type SummaryInventory = ValuedInventory & {
  /** The variant's active prices. */
  prices?: readonly ValuationPrice[] | null;
};

/** A shop's summary: the sum of its inventories. */
export function warehouseValuation(inventories: readonly SummaryInventory[]): Valuation {
  return sumValuations(inventories.map((inventory) => inventoryValuation(inventory, inventory.prices)));
}

export type DetailEntry = { supplierId: string; name?: string | null; priority: number; stock: number; availableStock: number; isActive?: boolean | null };
export type DetailVariant = {
  id: string;
  combinationString?: string | null;
  isActive?: boolean | null;
  /** This shop's active inventories of the variant. */
  inventories: readonly (ValuedInventory & { inventory_suppliers?: readonly DetailEntry[] | null })[];
  rel_prices?: readonly ValuationPrice[] | null;
};
export type DetailProduct = { variants: readonly DetailVariant[] };

export type EntryValuation = Valuation & { supplierId: string; name: string; isPriority: boolean };
export type VariantValuation = Valuation & { id: string; combinationString: string; entries: EntryValuation[] };

const priceFor = (variant: DetailVariant, supplierId: string) => {
  const price = (variant.rel_prices ?? []).find((entry) => entry.supplierId === supplierId && entry.isActive !== false);
  return price ? parseApiAmount(price.basePrice) : 0;
};

/** One product in one shop: each variant's inventories by the shop's rule, and each supplier entry at its own price beneath. */
export function productValuation(product: DetailProduct): Valuation & { variants: VariantValuation[] } {
  const variants = product.variants
    .filter((variant) => variant.isActive !== false && variant.inventories.length > 0)
    .map((variant): VariantValuation => {
      const entries = variant.inventories.flatMap((inventory) => inventory.inventory_suppliers ?? []);
      return {
        id: variant.id,
        combinationString: variant.combinationString ?? '',
        ...sumValuations(variant.inventories.map((inventory) => inventoryValuation(inventory, variant.rel_prices))),
        entries: entries.map((entry) => {
          const own = priceFor(variant, entry.supplierId);
          return { supplierId: entry.supplierId, name: entry.name ?? '', isPriority: entry.priority === 1, available: valueOf(entry.availableStock, own), total: valueOf(entry.stock, own) };
        }),
      };
    });
  return { ...sumValuations(variants), variants };
}
