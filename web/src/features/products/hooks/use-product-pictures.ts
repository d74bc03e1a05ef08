// The form's pictures as the bodies carry them: each chosen file uploaded
// first (type "product"), stored ones passed by their paths.

import { useImageUpload } from '@/services/catalog/image-upload';
import type { GalleryEntry } from '@/lib/files/image-file';
import type { CreationAttribute } from '../logic/product-payloads';
import type { WizardDimension } from '../logic/variant-wizard-store';

export function useProductPictures() {
  const { uploadMainImage } = useImageUpload();

  /** The uploaded paths of the gallery's new files, in order. */
  async function uploadNew(entries: readonly GalleryEntry[]): Promise<string[]> {
    const paths: string[] = [];
    for (const entry of entries) if (entry.image instanceof File) paths.push(await uploadMainImage(entry.image, { isFeatured: entry.isFeatured }));
    return paths;
  }

  async function optionImages(entries: readonly GalleryEntry[]) {
    if (entries.length === 0) return null;
    const sent = [];
    for (const entry of entries) {
      const path = entry.image instanceof File ? await uploadMainImage(entry.image, { isFeatured: entry.isFeatured }) : entry.image;
      sent.push({ isFeatured: entry.isFeatured, small: path, medium: path, large: path });
    }
    return sent;
  }

  async function mainImage(image: File | string | null): Promise<string | null> {
    if (image instanceof File) return uploadMainImage(image);
    return image || null;
  }

  /** The dimensions with their option pictures uploaded, as the creation body carries them. */
  async function creationAttributes(dimensions: readonly WizardDimension[]): Promise<CreationAttribute[]> {
    const result: CreationAttribute[] = [];
    for (const dimension of dimensions.filter((entry) => entry.isActive)) {
      const options = [];
      for (const option of dimension.options.filter((entry) => entry.isActive)) {
        options.push({ value: option.finalValue, optionImg: await mainImage(option.optionImg), optionImage: await optionImages(option.optionImage) });
      }
      result.push({ attribute: dimension.attribute, mdId: dimension.mdId, productAttributeOptions: options });
    }
    return result;
  }

  return { uploadNew, mainImage, optionImages, creationAttributes };
}
