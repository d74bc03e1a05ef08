// Saving a file the assistant generated: the save dialog's suggestion and
// filter, then the bytes from the assistant (or its fallback address).

import type { DialogFilter } from '@/platform/dialog';

/**
 * The service's file name as a suggestion for the save dialog: only its last
 * segment, so a name with "/", "\" or ".." cannot point the dialog elsewhere.
 */
export function safeFileName(name: string | undefined): string {
  const last = (name ?? '').split(/[/\\]/).at(-1) ?? '';
  const cleaned = last.replace(/\.\.+/g, '.').replace(/^\.+/, '').trim();
  return cleaned || 'archivo';
}

/** One filter named after the extension in capitals; none without an extension. */
export function saveDialogFilters(name: string): DialogFilter[] {
  const dot = name.lastIndexOf('.');
  if (dot <= 0 || dot === name.length - 1) return [];
  const extension = name.slice(dot + 1);
  return [{ name: extension.toUpperCase(), extensions: [extension] }];
}
