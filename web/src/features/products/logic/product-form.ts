// The product form's values, its checks and the rule that holds its button.

import { z } from 'zod';
import type { SizeChart } from '@/services/catalog/product-record';
import type { GalleryEntry } from '@/lib/files/image-file';
import { dimensionErrors, emptyDimensionFields, type DimensionFields, type SupplierEntry } from './product-payloads';
import type { WizardDimension } from './variant-wizard-store';

export type ProductFormValues = {
  title: string;
  shortDescription: string;
  longDescription: string;
  image: File | string | null;
  images: GalleryEntry[];
  suppliers: SupplierEntry[];
  category: { id: string; name: string; path: string[] } | null;
  brand: { id: string; name: string } | null;
  isActive: boolean;
  isEcommerceActive: boolean;
  hasVariants: boolean;
  attributes: WizardDimension[];
  withDimensions: boolean;
  dimension: DimensionFields;
  sizeChart: SizeChart;
};

export const emptyProductValues = (): ProductFormValues => ({
  title: '',
  shortDescription: '',
  longDescription: '',
  image: null,
  images: [],
  suppliers: [],
  category: null,
  brand: null,
  isActive: true,
  isEcommerceActive: false,
  hasVariants: false,
  attributes: [],
  withDimensions: false,
  dimension: emptyDimensionFields,
  sizeChart: { headers: [], rows: [] },
});

const required: Partial<Record<keyof DimensionFields, string>> = { width: 'El ancho es requerido', height: 'El alto es requerido', depth: 'El largo es requerido', weight: 'El peso es requerido' };

export const productSchema = z
  .object({
    title: z.string().trim().min(1, 'El nombre del producto es requerido'),
    suppliers: z.array(z.object({ supplierId: z.string() })).min(1, 'Debe agregar al menos un proveedor'),
    category: z.object({ id: z.string() }, { error: 'La categoría es requerida' }).nullable().refine((value) => value !== null, 'La categoría es requerida'),
    brand: z.object({ id: z.string() }, { error: 'La marca es requerida' }).nullable().refine((value) => value !== null, 'La marca es requerida'),
    withDimensions: z.boolean(),
    dimension: z.record(z.string(), z.string()),
  })
  .passthrough()
  .superRefine((values, context) => {
    if (!values.withDimensions) return;
    const fields = values.dimension as DimensionFields;
    for (const [key, message] of Object.entries(required)) {
      if (!fields[key as keyof DimensionFields]?.trim()) context.addIssue({ code: 'custom', path: ['dimension', key], message });
    }
    for (const [key, message] of Object.entries(dimensionErrors(fields))) context.addIssue({ code: 'custom', path: ['dimension', key], message });
  });

/** The button waits for the name, a supplier, a category, and with variants on, every dimension with an option. */
export function submitHeld(values: Pick<ProductFormValues, 'title' | 'suppliers' | 'category' | 'hasVariants' | 'attributes'>): boolean {
  const active = values.attributes.filter((dimension) => dimension.isActive);
  const variantsMissing = values.hasVariants && (active.length === 0 || active.some((dimension) => !dimension.options.some((option) => option.isActive)));
  return variantsMissing || !values.title.trim() || values.suppliers.length === 0 || !values.category;
}

export const fieldNames: Record<string, string> = { title: 'Nombre', suppliers: 'Proveedores', category: 'Categoría', brand: 'Marca', dimension: 'Dimensiones' };
