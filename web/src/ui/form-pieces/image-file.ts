// What `ImageField` accepts: one file whose type is an image.

export const notAnImageMessage = 'El archivo debe ser una imagen (PNG, JPG, WEBP o GIF).';

export function pickImage(files: ArrayLike<File> | null | undefined): { file: File } | { error: string } | null {
  if (!files || files.length === 0) return null;
  if (files.length > 1) return { error: 'Elegí una sola imagen.' };
  const file = files[0];
  return file.type.startsWith('image/') ? { file } : { error: notAnImageMessage };
}
