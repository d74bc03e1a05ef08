// What `ImageField` accepts: one file whose type is an image.

export const notAnImageMessage = 'El archivo debe ser una imagen (PNG, JPG, WEBP o GIF).';

export function pickImage(files: ArrayLike<File> | null | undefined): { file: File } | { error: string } | null {
  if (!files || files.length === 0) return null;
  if (files.length > 1) return { error: 'Elegí una sola imagen.' };
  const file = files[0];
  return file.type.startsWith('image/') ? { file } : { error: notAnImageMessage };
}

const imageTypes: Record<string, string> = { png: 'image/png', jpg: 'image/jpeg', jpeg: 'image/jpeg', gif: 'image/gif', webp: 'image/webp' };

/** A dropped file's type from its name (a drop carries only a path): an image type, or "" for anything else. */
export function imageTypeOf(name: string): string {
  const extension = name.toLowerCase().match(/\.([a-z0-9]+)$/)?.[1] ?? '';
  return imageTypes[extension] ?? '';
}

/** One picture of a gallery being edited: a chosen file, or a stored path. */
export type GalleryEntry = { id: string; image: File | string; isFeatured: boolean };

let entryCount = 0;
export function galleryEntriesOf(files: readonly File[]): GalleryEntry[] {
  return files.map((file) => ({ id: `img-${Date.now()}-${(entryCount += 1)}`, image: file, isFeatured: false }));
}

/** Marking one picture unmarks the others; pressing the marked one unmarks all. */
export function toggleFeatured(entries: readonly GalleryEntry[], id: string): GalleryEntry[] {
  const wasFeatured = entries.find((entry) => entry.id === id)?.isFeatured;
  return entries.map((entry) => ({ ...entry, isFeatured: !wasFeatured && entry.id === id }));
}
