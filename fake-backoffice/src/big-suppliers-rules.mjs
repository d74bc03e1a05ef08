// The big suppliers' table rules: how a buyer's product matches a published
// one, and the B2B row a seller's own product is published as.

import { randomUUID } from 'node:crypto';

/** A relation read at query time and left out of JSON, so rows that point both ways never loop. */
export function linkHidden(row, field, get) {
  Object.defineProperty(row, field, { enumerable: false, configurable: true, get });
  return row;
}

export const sameTitle = (a, b) => String(a).trim().toLowerCase() === String(b).trim().toLowerCase();
export const combinations = (variants) => variants.filter((variant) => variant.isActive).map((variant) => variant.combinationString);

// --- The seller's published products ----------------------------------------------

export const isPrice = (value) => typeof value === 'number' && Number.isFinite(value) && value >= 0;
const cents = (value) => Math.round(value * 100) / 100;

/** A B2B row for one of the seller's own products, priced from its stored prices plus the extra margin. */
export function publishedRow(tables, supplierId, product, extraMarginPercent, now) {
  const id = `bsp-${randomUUID()}`;
  const brand = product.brand;
  const category = product.category;
  const variants = tables.catalog_products_variants.filter((variant) => variant.productId === product.id && variant.isActive);
  const row = {
    id,
    bigSupplierId: supplierId,
    brandId: brand?.id ?? null,
    categoryId: category?.id ?? null,
    createdAt: now,
    hasVariants: variants.length > 1,
    isActive: true,
    linkedProductId: product.id,
    longDescription: product.longDescription ?? null,
    shortDescription: product.shortDescription ?? null,
    sku: null,
    slug: product.slug ?? null,
    title: product.title,
    updatedAt: now,
    big_supplier_brand: brand ? { id: brand.id, name: brand.name, imageUrl: null, isActive: true } : null,
    big_supplier_category: category ? { id: category.id, name: category.name, imageUrl: null, isActive: true, parentId: null, path: category.path ?? null, rootId: null, slug: category.slug ?? null } : null,
    big_supplier_product_attributes: tables.catalog_product_attributes
      .filter((attribute) => attribute.productId === product.id && attribute.isActive)
      .map((attribute) => ({ id: `${id}-${attribute.id}`, attribute: attribute.attribute, isActive: true, mdId: attribute.mdId ?? null, productId: id })),
    big_supplier_product_images: [],
    big_supplier_product_variants: variants.map((variant) => {
      const stored = tables.pricing_prices.find((entry) => entry.variantId === variant.id && entry.isActive);
      const wholesale = stored?.wholesalerFinalPrice ?? 0;
      return linkHidden(
        {
          id: `${id}-${variant.id}`,
          baseCost: stored?.finalCost ?? 0,
          combinationString: variant.combinationString,
          currency: 'ARS',
          isActive: true,
          maxRetailPrice: null,
          minOrderQuantity: 1,
          minRetailPrice: null,
          optionIdsKey: variant.optionIdsKey,
          packSize: null,
          productId: id,
          sku: variant.barCode ?? null,
          suggestedRetailPrice: stored?.basePrice ?? 0,
          wholesalePrice: cents(wholesale * (1 + (extraMarginPercent ?? 0) / 100)),
        },
        'big_supplier_product',
        () => row,
      );
    }),
  };
  return row;
}
