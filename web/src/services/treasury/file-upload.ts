// Proofs of payment go to the file store like images: an upload slot of type
// "deposit" from the core service, then the file put to its signed URL (plain
// fetch with the store's three headers and never the user's token). Only a
// PDF or an image is sent.

import { useCallback, useState } from 'react';
import { uploadFile } from '../catalog/image-upload';

const proofTypes: Record<string, string> = { pdf: 'application/pdf', png: 'image/png', jpg: 'image/jpeg', jpeg: 'image/jpeg', gif: 'image/gif', webp: 'image/webp' };
export const notAProofMessage = 'El comprobante debe ser un PDF o una imagen.';

/** A proof's type from its name (a drop carries only a path): a PDF or image type, or "" for anything else. */
export function proofTypeOf(name: string): string {
  const extension = name.toLowerCase().match(/\.([a-z0-9]+)$/)?.[1] ?? '';
  return proofTypes[extension] ?? '';
}

/** A PDF or an image, by its type or, when the system gave none, by its name. */
export function isProofFile(file: Pick<File, 'name' | 'type'>): boolean {
  const type = file.type || proofTypeOf(file.name);
  return type === 'application/pdf' || Object.values(proofTypes).includes(type);
}

/** A proof told by its name alone goes out with that name's type, so the store never keeps it typeless. */
export function withProofType(file: File): File {
  return file.type ? file : new File([file], file.name, { type: proofTypeOf(file.name), lastModified: file.lastModified });
}

/** `upload(file)` answers the stored path; anything but a PDF or an image is refused before any request. */
export function useFileUpload() {
  const [uploading, setUploading] = useState(false);
  const upload = useCallback(async (file: File) => {
    if (!isProofFile(file)) throw new Error(notAProofMessage);
    setUploading(true);
    try {
      return await uploadFile(withProofType(file), { type: 'deposit' });
    } finally {
      setUploading(false);
    }
  }, []);
  return { upload, uploading };
}
