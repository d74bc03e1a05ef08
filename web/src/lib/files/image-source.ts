// Where a picture is read from: the back office stores a product's, brand's
// or client's picture as a path inside the image store.

import { imageStoreRoot } from '../config';

/** A stored path as its public address; full URLs (and blob: or data: previews) stay as they are. */
export function imageSource(path: string, storeRoot: string = imageStoreRoot): string {
  return /^(https?:|blob:|data:)/.test(path) ? path : `${storeRoot.replace(/\/+$/, '')}/${path.replace(/^\/+/, '')}`;
}
