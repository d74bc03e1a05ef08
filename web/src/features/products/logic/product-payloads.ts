// The bodies of the product's creation and update. Pictures are uploaded
// first; these functions take the uploaded paths and decide what travels.

import { readPercent } from '@/lib/format/percent';
import type { ProductDimension, ProductImage, SizeChart } from '@/services/catalog/product-record';
import type { GalleryEntry } from '@/lib/files/image-file';

export type SupplierEntry = { supplierId: string; name: string; priority: number };

export type DimensionFields = { weight: string; weightUnit: string; width: string; height: string; depth: string; unit: string; volume: string; volumeUnit: string };

export const emptyDimensionFields: DimensionFields = { weight: '', weightUnit: 'gr', width: '', height: '', depth: '', unit: 'cm', volume: '', volumeUnit: 'lts' };

export function dimensionFieldsOf(dimension: ProductDimension | null | undefined): DimensionFields {
  if (!dimension) return emptyDimensionFields;
  const text = (value: unknown) => (Number(value) > 0 ? String(value).replace('.', ',') : '');
  return {
    weight: text(dimension.weight?.quantity),
    weightUnit: dimension.weight?.unit || 'gr',
    width: text(dimension.width),
    height: text(dimension.height),
    depth: text(dimension.depth),
    unit: dimension.unit || 'cm',
    volume: text(dimension.volume?.quantity),
    volumeUnit: dimension.volume?.unit || 'lts',
  };
}

/** A typed measure: "2,5" and "2.5" alike, empty as 0; undefined when unreadable or below 0. */
export function readMeasure(text: string): number | undefined {
  if (text.trim() === '') return 0;
  const value = readPercent(text);
  return value === undefined || value < 0 ? undefined : value;
}

export const measureError = 'Ingresá un número mayor o igual a 0 (por ejemplo 2,5)';

/** The fields that cannot be read as a measure, by name. */
export function dimensionErrors(fields: DimensionFields): Partial<Record<keyof DimensionFields, string>> {
  const errors: Partial<Record<keyof DimensionFields, string>> = {};
  for (const key of ['weight', 'width', 'height', 'depth', 'volume'] as const) if (readMeasure(fields[key]) === undefined) errors[key] = measureError;
  return errors;
}

export function dimensionBody(fields: DimensionFields): ProductDimension {
  const read = (text: string) => readMeasure(text) ?? 0;
  return {
    width: read(fields.width),
    height: read(fields.height),
    depth: read(fields.depth),
    unit: fields.unit || 'cm',
    weight: { quantity: read(fields.weight), unit: fields.weightUnit || 'gr' },
    volume: { quantity: read(fields.volume), unit: fields.volumeUnit || 'lts' },
  };
}

/** A stored main image: null leaves it, "" removes it, a path replaces it. */
export function imageUpdate(current: File | string | null, stored: string | null, uploaded?: string): string | null {
  if (current instanceof File) return uploaded ?? null;
  if (current && current === stored) return null;
  if (!current) return stored ? '' : null;
  return current;
}

/**
 * Whether the gallery must be sent: a picture added or removed, or a
 * different featured one (a new star alone would otherwise be lost).
 */
export function galleryChanged(current: readonly GalleryEntry[], stored: readonly Pick<ProductImage, 'id' | 'isFeatured'>[]): boolean {
  if (current.length !== stored.length) return true;
  const byId = new Map(stored.map((image) => [image.id, image]));
  return current.some((entry) => !byId.has(entry.id) || byId.get(entry.id)!.isFeatured !== entry.isFeatured);
}

/** A size held as a full address of the image store goes back as its path ("/biz/p1.png"). */
export function storePath(url: string, root: string): string {
  const marker = `${root.replace(/\/+$/, '')}/`;
  const at = url.indexOf(marker);
  return at >= 0 ? url.slice(at + marker.length - 1) : url;
}

export type SentImage = { id?: string; isFeatured: boolean; small: string; medium: string; large: string };

/** The gallery as it is sent: stored pictures by their paths, new ones by their uploaded paths (in order). */
export function galleryBody(entries: readonly GalleryEntry[], uploaded: readonly string[], root: string): SentImage[] {
  let next = 0;
  return entries.map((entry) => {
    if (typeof entry.image !== 'string') {
      const path = uploaded[next++];
      return { isFeatured: entry.isFeatured, small: path, medium: path, large: path };
    }
    const path = storePath(entry.image, root);
    return { id: entry.id, isFeatured: entry.isFeatured, small: path, medium: path, large: path };
  });
}

export type UpdateValues = {
  title: string;
  categoryId: string;
  brandId: string;
  shortDescription: string;
  longDescription: string;
  isActive: boolean;
  isEcommerceActive: boolean;
  sizeChart: SizeChart;
  withDimensions: boolean;
  dimension: DimensionFields;
};

/** What both bodies carry of the form, as it is typed. */
function generalFields(values: Pick<UpdateValues, 'categoryId' | 'brandId' | 'shortDescription' | 'longDescription' | 'isActive' | 'isEcommerceActive'>) {
  const { categoryId, brandId, shortDescription, longDescription, isActive, isEcommerceActive } = values;
  return { categoryId, brandId, shortDescription, longDescription, isActive, isEcommerceActive };
}

export function updateBody(
  values: UpdateValues,
  { image, images, productTypeId, businessId }: { image: string | null; images: SentImage[] | null; productTypeId: string; businessId: string },
) {
  return {
    title: values.title.trim(),
    ...generalFields(values),
    ...(values.sizeChart.headers.length > 0 ? { sizeChart: values.sizeChart } : {}),
    ...(values.withDimensions ? { dimension: dimensionBody(values.dimension) } : {}),
    image,
    images,
    productTypeId,
    businessId,
  };
}

export type CreationOption = { value: string; optionImg: string | null; optionImage: SentImage[] | null };
export type CreationAttribute = { attribute: string; mdId: string | null; productAttributeOptions: CreationOption[] };

export function creationBody(
  values: Omit<UpdateValues, 'sizeChart' | 'withDimensions' | 'dimension'> & { suppliers: SupplierEntry[] },
  { image, images, attributes, productTypeId, businessId }: { image: string | null; images: SentImage[]; attributes: CreationAttribute[]; productTypeId: string; businessId: string },
) {
  return {
    title: values.title.trim(),
    suppliers: values.suppliers.map(({ name, priority, supplierId }) => ({ name, priority, supplierId })),
    ...generalFields(values),
    ...(image ? { image } : {}),
    images,
    productTypeId,
    businessId,
    attributes,
  };
}
