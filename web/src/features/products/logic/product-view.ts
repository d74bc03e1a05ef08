// What the product card shows of a product record: its active variants with
// their own barcodes, the active prices, the stock per shop and the
// dimensions for the online store.

import { parseApiAmount } from '@/lib/format/money';
import type { ProductRecord, ProductVariantRecord, VariantBarcode } from '@/services/catalog/product-record';
import { formatQuantity } from '@/lib/format/numbers';

export const activeVariants = (product: Pick<ProductRecord, 'products_variants'>) => (product.products_variants ?? []).filter((variant) => variant.isActive);

export const activeDimensions = (product: Pick<ProductRecord, 'product_attributes'>) =>
  (product.product_attributes ?? []).filter((attribute) => attribute.isActive).map((attribute) => ({ ...attribute, options: attribute.product_attribute_options.filter((option) => option.isActive) }));

/** The product's own codes of a variant (a loose product's codes belong elsewhere). */
export const productBarcodes = (variant: Pick<ProductVariantRecord, 'products_variants_barcodes'>): VariantBarcode[] =>
  (variant.products_variants_barcodes ?? []).filter((barcode) => barcode.type === 'product');

export type PriceBlock = { id: string; supplier: string; baseCost: number; retail: number; wholesale: number };

export function priceBlocks(variant: Pick<ProductVariantRecord, 'rel_prices'>): PriceBlock[] {
  return (variant.rel_prices ?? [])
    .filter((price) => price.isActive)
    .map((price) => ({
      id: price.id,
      // A price read without its supplier still names the line rather than leaving "Proveedor:" bare.
      supplier: price.rel_supplier?.name || '-',
      baseCost: parseApiAmount(price.baseCost),
      retail: parseApiAmount(price.basePrice ?? 0),
      wholesale: parseApiAmount(price.wholesalerFinalPrice ?? 0),
    }));
}

export type ShopStock = { warehouse: string; suppliers: { name: string; stock: number }[] };

/** Active stock rows by shop name, deleted shops left out. */
export function stockByShop(variant: Pick<ProductVariantRecord, 'rel_inventories'>): ShopStock[] {
  const shops = new Map<string, ShopStock>();
  for (const row of variant.rel_inventories ?? []) {
    if (!row.isActive || !row.warehouse || row.warehouse.deleted) continue;
    const shop = shops.get(row.warehouse.name) ?? { warehouse: row.warehouse.name, suppliers: [] };
    for (const entry of row.inventory_suppliers ?? []) {
      if (entry.isActive) shop.suppliers.push({ name: entry.name, stock: Number(entry.availableStock) || 0 });
    }
    shops.set(shop.warehouse, shop);
  }
  return [...shops.values()];
}

export type DimensionLine = { label: string; text: string };

/** The card's "Dimensiones y medidas": only what is set, with its units. */
export function dimensionLines(product: Pick<ProductRecord, 'dimension'>): DimensionLine[] {
  const dimension = product.dimension;
  if (!dimension) return [];
  const lines: DimensionLine[] = [];
  const unit = dimension.unit || 'cm';
  if (Number(dimension.weight?.quantity) > 0) lines.push({ label: 'Peso', text: formatQuantity(dimension.weight.quantity, dimension.weight.unit || 'gr') });
  for (const [label, value] of [['Ancho', dimension.width], ['Alto', dimension.height], ['Profundidad', dimension.depth]] as const) {
    if (Number(value) > 0) lines.push({ label, text: formatQuantity(value, unit) });
  }
  return lines;
}

export const hasSizeChart = (product: Pick<ProductRecord, 'sizeChart'>) => (product.sizeChart?.headers?.length ?? 0) > 0;
