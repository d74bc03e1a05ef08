// Images go to the file store in two steps: the core service hands out upload
// slots, then each file is put to its signed URL. The signed URL is the only
// permission the upload needs, so it goes out with plain fetch and never
// carries the user's token; it is under the page's limit (lib/limited-fetch.ts)
// like every call to the back office, so a silent file store ends the upload.

import { useCallback } from 'react';
import { readSettingText } from '@/platform/settings-store';
import { pickImage } from '@/lib/files/image-file';
import { limitedFetch } from '@/lib/limited-fetch';
import { coreApiClient } from '../core-api-client';
import { useAuthStore } from '../session/auth-store';

export type UploadSlot = { signedUrl: string; path: string };
export type UploadOptions = { type?: string; isFeatured?: boolean };
export type GalleryImage = { isFeatured: boolean; small: string; medium: string; large: string };
export type ImageEntry = string | File | { file: File; isFeatured?: boolean };

export async function requestSlots(file: File, { type = 'product', isFeatured = false }: UploadOptions = {}): Promise<UploadSlot[]> {
  const businessId = useAuthStore.getState().user?.businessId;
  const { data } = await coreApiClient.post<UploadSlot[]>('/files', [{ type, operation: 'upload', isFeatured, mimeType: file.type, businessId }]);
  if (!Array.isArray(data) || data.length === 0) throw new Error('No upload slot was given');
  return data;
}

export async function putToSlot(slot: UploadSlot, file: File): Promise<void> {
  const url = new URL(slot.signedUrl);
  if (url.protocol !== 'https:' && url.protocol !== 'http:') throw new Error('Unsupported upload URL');
  const businessId = (await readSettingText('businessId')) ?? '';
  const answer = await limitedFetch(url, {
    method: 'PUT',
    body: file,
    headers: { 'x-amz-acl': 'public-read', 'Content-Type': file.type, businessId },
  });
  answer.discard();
  if (!answer.response.ok) throw new Error(`Upload failed: HTTP ${answer.response.status}`);
}

/** Uploads one file and answers the path of its first slot. */
export async function uploadFile(file: File, options?: UploadOptions): Promise<string> {
  const slots = await requestSlots(file, options);
  for (const slot of slots) await putToSlot(slot, file);
  return slots[0].path;
}

/**
 * A public image (the online store's hero and banners): one image file, put to
 * its slot, answered as the address it is served at. The slot's path is read
 * relative to the signed URL, whose query (the signature) is dropped.
 */
export async function uploadPublicImage(files: ArrayLike<File> | null | undefined): Promise<string | null> {
  const picked = pickImage(files);
  if (!picked) return null;
  if ('error' in picked) throw new Error(picked.error);
  const [slot] = await requestSlots(picked.file, { type: 'ecommerce' });
  await putToSlot(slot, picked.file);
  return publicAddress(slot);
}

export function publicAddress(slot: UploadSlot): string {
  const signed = new URL(slot.signedUrl);
  signed.search = '';
  const address = new URL(slot.path, signed);
  address.search = '';
  address.hash = '';
  return address.toString();
}

export async function uploadImages(images: readonly ImageEntry[], options: UploadOptions = {}): Promise<(string | GalleryImage)[]> {
  const kept = images.filter((image): image is string => typeof image === 'string');
  const uploaded: GalleryImage[] = [];
  for (const image of images) {
    if (typeof image === 'string') continue;
    const file = image instanceof File ? image : image.file;
    const isFeatured = image instanceof File ? Boolean(options.isFeatured) : Boolean(image.isFeatured);
    const path = await uploadFile(file, { ...options, isFeatured });
    uploaded.push({ isFeatured, small: path, medium: path, large: path });
  }
  return [...kept, ...uploaded];
}

export type OptionGalleryImage = { image: string; isFeatured: boolean };
export type VariantOption = { optionImg?: File | string | null; optionImage?: (ImageEntry | OptionGalleryImage)[] | null; [key: string]: unknown };
export type VariantAttribute = { options: VariantOption[]; [key: string]: unknown };

/**
 * Uploads the images of every attribute option. The option's main image and
 * its gallery stay separate: the main image does not join the gallery.
 */
export async function uploadVariantsImages(attributes: readonly VariantAttribute[]): Promise<VariantAttribute[]> {
  const result: VariantAttribute[] = [];
  for (const attribute of attributes) {
    const options: VariantOption[] = [];
    for (const option of attribute.options) {
      const main = option.optionImg instanceof File ? await uploadFile(option.optionImg) : (option.optionImg ?? null);
      const gallery: OptionGalleryImage[] = [];
      for (const entry of option.optionImage ?? []) {
        if (typeof entry === 'string') {
          gallery.push({ image: entry, isFeatured: false });
          continue;
        }
        if ('image' in entry) {
          gallery.push(entry);
          continue;
        }
        const file = entry instanceof File ? entry : entry.file;
        const isFeatured = entry instanceof File ? false : Boolean(entry.isFeatured);
        gallery.push({ image: await uploadFile(file, { isFeatured }), isFeatured });
      }
      options.push({ ...option, optionImg: main, optionImage: gallery });
    }
    result.push({ ...attribute, options });
  }
  return result;
}

export function useImageUpload() {
  const uploadMainImage = useCallback((file: File, options?: UploadOptions) => uploadFile(file, options), []);
  return { uploadMainImage, uploadImages, uploadVariantsImages };
}
