// The whole product as the product, price, stock, purchase and bulk-upload
// screens read it: suppliers by priority, gallery, variant dimensions with
// their options, the derived variants with barcodes, prices and stock, and
// the brand, dimensions and size chart. The pickers read a smaller set.

import type { RecordShape } from '@/lib/answers/record-shape';
import type { Price } from '@/domain/pricing/price';

export type ProductSupplierLink = { id: string; name: string; priority: number; productId: string; supplierId: string };

export type ProductImage = { id: string; isFeatured: boolean; large: string; medium: string; small: string; productId: string };

export type OptionImage = ProductImage & { productAttributeOptionsId: string };

export type ProductAttributeOption = {
  id: string;
  value: string;
  isActive: boolean;
  optionImg: string | null;
  option_images: OptionImage[];
  productAttributeId: string;
  dimension?: unknown;
};

/** A variant dimension ("Sabor", "Peso"); `mdId` ties it to the dimension master data. */
export type ProductAttribute = {
  id: string;
  attribute: string;
  dimension?: unknown;
  mdId: string | null;
  isActive: boolean;
  productId: string;
  product_attribute_options: ProductAttributeOption[];
};

export type VariantBarcode = {
  id: string;
  barcode: string;
  /** "product" for the product's own codes; "loose" for a loose product's. */
  type: string;
  businessId: string;
  originId: string | null;
  rel_loose?: { id: string } | null;
  rel_product?: { id: string } | null;
};

export type VariantInventorySupplier = { supplierId?: string; name: string; availableStock: number | string; isActive: boolean; priority: number | null };

export type VariantInventory = {
  id: string;
  sku: string | null;
  warehouseId: string;
  availableStock: number | string;
  isActive: boolean;
  warehouse: { name: string; deleted: boolean } | null;
  inventory_suppliers: VariantInventorySupplier[];
};

export type ProductVariantRecord = {
  id: string;
  /** The variant's text; "NONE" for a product's single variant. */
  combinationString: string;
  optionIdsKey: string | null;
  isActive: boolean;
  productId: string;
  createdAt: string;
  updatedAt: string;
  products_variants_barcodes: VariantBarcode[];
  rel_prices: Price[];
  rel_inventories: VariantInventory[];
};

export type WeightUnit = 'gr' | 'kg';

/** Shown only in the online store. */
export type ProductDimension = {
  width: number;
  height: number;
  depth: number;
  unit: string;
  weight: { quantity: number; unit: WeightUnit | string };
  volume: { quantity: number; unit: string };
};

export type SizeChart = { headers: string[]; rows: string[][] };

export type ProductRecord = {
  id: string;
  mdId: string | null;
  brandId: string | null;
  businessId: string;
  categoryId: string | null;
  title: string;
  slug: string | null;
  path: string | null;
  productTypeId: string | null;
  image: string | null;
  dimension: ProductDimension | null;
  createdAt: string;
  updatedAt: string;
  deleted: boolean;
  deletedAt: string | null;
  isActive: boolean;
  isEcommerceActive: boolean;
  hasDeal: boolean;
  hasVariants: boolean;
  longDescription: string | null;
  shortDescription: string | null;
  sizeChart: SizeChart | null;
  products_suppliers: ProductSupplierLink[];
  products_images: ProductImage[];
  product_attributes: ProductAttribute[];
  products_variants: ProductVariantRecord[];
  rel_brand: { id: string; name: string; imgUrl: string | null } | null;
};

const imageFields = 'id isFeatured large medium small productId';

export const productAttributeFields = [
  'id',
  'attribute',
  'dimension',
  'mdId',
  'isActive',
  'productId',
  `product_attribute_options { id value isActive optionImg option_images { ${imageFields} productAttributeOptionsId } productAttributeId dimension }`,
];

export const variantPriceRecordFields =
  'id businessId productId variantId supplierId brandId categoryId combinationString isActive currencyType createdAt updatedAt ' +
  'baseCost appliedDiscounts appliedTaxes appliedExtraDiscounts profitMargin wholesalerProfitMargin ' +
  'costWithDiscountsWithoutTaxes costWithTaxes costWithDiscountsWithTaxes extraDiscountsValue finalCost basePrice netProfit wholesalerNetProfit wholesalerFinalPrice ' +
  'rel_supplier { id name }';

const inventoryRecordFields =
  'id sku warehouseId availableStock isActive warehouse { name deleted } inventory_suppliers { supplierId name availableStock isActive priority }';

/** The "all" field set of `useProducts`: the whole product record. */
export const productRecordFields = [
  'id', 'mdId', 'brandId', 'businessId', 'categoryId', 'title', 'slug', 'path', 'productTypeId', 'image', 'dimension',
  'createdAt', 'updatedAt', 'deleted', 'deletedAt', 'isActive', 'isEcommerceActive', 'hasDeal', 'hasVariants',
  'longDescription', 'shortDescription', 'sizeChart',
  'products_suppliers { id name priority productId supplierId }',
  `products_images { ${imageFields} }`,
  `product_attributes { ${productAttributeFields.join(' ')} }`,
  'products_variants { id combinationString optionIdsKey isActive productId createdAt updatedAt ' +
    'products_variants_barcodes { id barcode type businessId originId rel_loose { id } rel_product { id } } ' +
    `rel_prices { ${variantPriceRecordFields} } ` +
    `rel_inventories { ${inventoryRecordFields} } }`,
  'rel_brand { id name imgUrl }',
];

const images = { required: ['id'] };

/** A variant dimension with its options and their pictures, each list read as one. */
export const productAttributeShape: RecordShape = { required: ['id'], lists: { product_attribute_options: { lists: { option_images: images } } } };

/** The whole product record's lists and records, each read as its kind at every depth. */
export const productRecordShape: RecordShape = {
  required: ['id', 'title'],
  lists: {
    products_suppliers: null,
    products_images: images,
    product_attributes: productAttributeShape,
    products_variants: {
      required: ['id'],
      lists: {
        products_variants_barcodes: { records: { rel_loose: {}, rel_product: {} } },
        rel_prices: { records: { rel_supplier: {} } },
        rel_inventories: { records: { warehouse: {} }, lists: { inventory_suppliers: null } },
      },
    },
  },
  records: { rel_brand: {} },
};

/** The lists nested in a product or variant record, which the back office may send as null. */
const nestedLists = new Set([
  'products_suppliers', 'products_images', 'product_attributes', 'product_attribute_options', 'option_images',
  'products_variants', 'variants', 'products_variants_barcodes', 'rel_prices', 'rel_inventories',
  'inventory_suppliers', 'inventory_transactions',
]);

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * A product or variant row as every screen reads it: each nested list that
 * came as null (or as anything but a list) is empty, at any depth, so no
 * screen has to guard its own reads.
 */
export function withNestedLists<T>(row: T): T {
  if (!isRecord(row)) return row;
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(row)) {
    if (nestedLists.has(key)) out[key] = Array.isArray(value) ? value.map(withNestedLists) : [];
    else out[key] = isRecord(value) ? withNestedLists(value) : value;
  }
  return out as T;
}

/** A product's suppliers, highest priority first. */
export function suppliersByPriority(product: Pick<ProductRecord, 'products_suppliers'>): ProductSupplierLink[] {
  return [...(product.products_suppliers ?? [])].sort((a, b) => a.priority - b.priority);
}

/** The id of a record the page added optimistically and the back office has not confirmed yet. */
export function isTemporaryId(id: string | null | undefined): boolean {
  return typeof id === 'string' && id.startsWith('tmp-');
}
