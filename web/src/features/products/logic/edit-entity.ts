// The product an edit page works on, as the list card stores it: the record
// plus its dimensions with editable options (a master-data option split into
// its number and unit) and its suppliers.

import type { ProductAttribute, ProductAttributeOption, ProductRecord, ProductSupplierLink } from '@/services/catalog/product-record';
import type { GalleryEntry } from '@/lib/files/image-file';

export type EditableOption = Omit<ProductAttributeOption, 'option_images'> & {
  /** The stored value: "1,5kg" for a master-data dimension. */
  finalValue: string;
  unit: string;
  optionImage: GalleryEntry[];
};

export type EditableAttribute = Omit<ProductAttribute, 'product_attribute_options'> & { productAttributeOptions: EditableOption[] };

export type EditableProduct = ProductRecord & { attributes: EditableAttribute[]; suppliers: ProductSupplierLink[] };

/** "1,5kg" → value "1,5", unit "kg": the first run of digits, dots and commas, and the first run of letters. */
export function splitStoredValue(stored: string): { value: string; unit: string } {
  return { value: stored.match(/[\d.,]+/)?.[0] ?? '', unit: stored.match(/[a-zA-Z]+/)?.[0] ?? '' };
}

export function editableOption(option: ProductAttributeOption, masterData: boolean): EditableOption {
  const { option_images: images, ...rest } = option;
  const split = masterData ? splitStoredValue(option.value) : { value: option.value, unit: '' };
  return {
    ...rest,
    finalValue: option.value,
    value: split.value,
    unit: split.unit,
    optionImage: (images ?? []).map((image) => ({ id: image.id, image: image.large, isFeatured: image.isFeatured })),
  };
}

export function editableAttributes(attributes: readonly ProductAttribute[]): EditableAttribute[] {
  return attributes.map(({ product_attribute_options: options, ...attribute }) => ({
    ...attribute,
    productAttributeOptions: (options ?? []).map((option) => editableOption(option, Boolean(attribute.mdId))),
  }));
}

export function editableProduct(product: ProductRecord): EditableProduct {
  return { ...product, attributes: editableAttributes(product.product_attributes ?? []), suppliers: product.products_suppliers ?? [] };
}
