// A price as it is sent back, and the optimistic copy of a sent change in the
// cached product lists.

import type { Price } from '@/domain/pricing/price';
import { formatAmount, parseMoney } from '@/lib/format/money';
import { parsePercent } from '@/lib/format/percent';
import type { PriceRow } from '@/services/pricing/price-writes';
import { withCosts } from '../stores/edit-prices-store';

/** Amounts in the "1.234,50" form; margins as numbers. */
export function priceRow(price: Price, updatedBy: string): PriceRow {
  return {
    id: price.id,
    businessId: price.businessId,
    updatedBy,
    baseCost: formatAmount(parseMoney(price.baseCost)),
    appliedDiscounts: price.appliedDiscounts ?? [],
    appliedTaxes: price.appliedTaxes ?? [],
    profitMargin: parsePercent(price.profitMargin),
    wholesalerProfitMargin: parsePercent(price.wholesalerProfitMargin),
    appliedExtraDiscounts: (price.appliedExtraDiscounts ?? []).map((extra) => ({ ...extra, baseCost: formatAmount(parseMoney(extra.baseCost)) })),
  };
}

type Variant = { rel_prices?: Price[] | null };
type ProductLike = { id: string; products_variants?: Variant[] | null };

/** Each price of the product whose id was sent takes the sent row, with the figures worked from it. */
export function withSentPrices<P extends ProductLike>(product: P, rows: readonly PriceRow[]): P {
  const byId = new Map(rows.map((row) => [row.id, row]));
  if (!(product.products_variants ?? []).some((variant) => (variant.rel_prices ?? []).some((price) => byId.has(price.id)))) return product;
  return {
    ...product,
    products_variants: (product.products_variants ?? []).map((variant) => ({
      ...variant,
      rel_prices: (variant.rel_prices ?? []).map((price) => {
        const row = byId.get(price.id);
        return row ? withCosts({ ...price, ...row, baseCost: parseMoney(row.baseCost) }) : price;
      }),
    })),
  };
}

/** A cached page of products ({catalog_products: [...]}) with the sent rows in place. */
export function pageWithSentPrices(page: unknown, rows: readonly PriceRow[]): unknown {
  if (!page || typeof page !== 'object') return page;
  const products = (page as { catalog_products?: unknown }).catalog_products;
  if (!Array.isArray(products)) return page;
  return { ...page, catalog_products: products.map((product) => withSentPrices(product as ProductLike, rows)) };
}
