// Where the file viewer may read a stored file from, what it is and the
// name it is saved as. A stored path is read from the image store; a full
// address only over https, or plain http to this machine.

import { imageStoreRoot } from '@/lib/config';

const loopback = new Set(['127.0.0.1', 'localhost', '[::1]']);

/** The address to fetch a stored path or URL from, or null when it may not be fetched. */
export function viewableFileUrl(stored: string | null | undefined, storeRoot: string = imageStoreRoot): string | null {
  const value = (stored ?? '').trim();
  if (!value) return null;
  let url: URL;
  try {
    url = /^[a-z][a-z0-9+.-]*:/i.test(value) ? new URL(value) : new URL(`${storeRoot.replace(/\/+$/, '')}/${value.replace(/^\/+/, '').split('/').map(encodeURIComponent).join('/')}`);
  } catch {
    return null;
  }
  if (url.protocol === 'https:') return url.toString();
  if (url.protocol === 'http:' && loopback.has(url.hostname)) return url.toString();
  return null;
}

/** A PDF is known by its first bytes, whatever the address or the answer's type say. */
export function isPdfBytes(bytes: Uint8Array): boolean {
  return bytes.length >= 5 && String.fromCharCode(...bytes.subarray(0, 5)) === '%PDF-';
}

const extensionsByType: Record<string, string> = { 'image/png': 'png', 'image/jpeg': 'jpg', 'image/gif': 'gif', 'image/webp': 'webp' };

/** "{name}.pdf" for a PDF, else "{name}.{extension}" from the address or the file's type ("png" when neither says). */
export function downloadName(name: string, url: string, pdf: boolean, type = ''): string {
  if (pdf) return `${name}.pdf`;
  const fromPath = new URL(url).pathname.toLowerCase().match(/\.([a-z0-9]{2,5})$/)?.[1];
  return `${name}.${fromPath ?? extensionsByType[type] ?? 'png'}`;
}
