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

export type SummaryInventory = {
  availableStock: number;
  stock: number;
  /** The active supplier entries of priority 1 (the read asks only for those). */
  inventory_suppliers?: readonly { supplierId: string }[] | null;
  /** The variant's active prices. */
  prices?: readonly ValuationPrice[] | null;
};

/** The price of the priority-1 supplier among the active prices; 0 when there is none. */
export function priorityPrice(inventory: SummaryInventory): number {
  const supplierId = inventory.inventory_suppliers?.[0]?.supplierId;
  if (!supplierId) return 0;
  const price = (inventory.prices ?? []).find((entry) => entry.supplierId === supplierId && entry.isActive !== false);
  return price ? parseApiAmount(price.basePrice) : 0;
}

/** A shop's summary: the inventory's whole stock at its priority-1 supplier's price. */
export function warehouseValuation(inventories: readonly SummaryInventory[]): Valuation {
  return {
    available: sumMoney(inventories.map((inventory) => valueOf(inventory.availableStock, priorityPrice(inventory)))),
    total: sumMoney(inventories.map((inventory) => valueOf(inventory.stock, priorityPrice(inventory)))),
  };
}

export type DetailEntry = { supplierId: string; name?: string | null; priority: number; stock: number; availableStock: number };
export type DetailVariant = {
  id: string;
  combinationString?: string | null;
  isActive?: boolean | null;
  /** This shop's active inventories of the variant. */
  inventories: readonly { inventory_suppliers?: readonly DetailEntry[] | null }[];
  rel_prices?: readonly ValuationPrice[] | null;
};
export type DetailProduct = { products_suppliers?: readonly { supplierId: string; priority?: number | null }[] | null; variants: readonly DetailVariant[] };

export type EntryValuation = Valuation & { supplierId: string; name: string; isPriority: boolean };
export type VariantValuation = Valuation & { id: string; combinationString: string; entries: EntryValuation[] };

const priceFor = (variant: DetailVariant, supplierId: string) => {
  const price = (variant.rel_prices ?? []).find((entry) => entry.supplierId === supplierId && entry.isActive !== false);
  return price ? parseApiAmount(price.basePrice) : undefined;
};

/** One product in one shop: only its priority-1 supplier's entries count toward the figures. */
export function productValuation(product: DetailProduct): Valuation & { variants: VariantValuation[] } {
  const first = (product.products_suppliers ?? []).find((entry) => entry.priority === 1)?.supplierId;
  const variants = product.variants
    .filter((variant) => variant.isActive !== false && variant.inventories.length > 0)
    .map((variant): VariantValuation => {
      const entries = variant.inventories.flatMap((inventory) => inventory.inventory_suppliers ?? []);
      const own = first ? entries.find((entry) => entry.supplierId === first) : undefined;
      const price = first ? priceFor(variant, first) : undefined;
      return {
        id: variant.id,
        combinationString: variant.combinationString ?? '',
        available: own && price !== undefined ? valueOf(own.availableStock, price) : 0,
        total: own && price !== undefined ? valueOf(own.stock, price) : 0,
        entries: entries.map((entry) => {
          const own = priceFor(variant, entry.supplierId) ?? 0;
          return { supplierId: entry.supplierId, name: entry.name ?? '', isPriority: entry.priority === 1, available: valueOf(entry.availableStock, own), total: valueOf(entry.stock, own) };
        }),
      };
    });
  return { available: sumMoney(variants.map((variant) => variant.available)), total: sumMoney(variants.map((variant) => variant.total)), variants };
}
