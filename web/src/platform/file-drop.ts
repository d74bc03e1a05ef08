// Files dropped onto the window. The program hands the page their paths
// (the page's own drop events carry no path) and grants each one for
// reading, so its bytes come through `readFile`.

import { listen, type UnlistenFn } from './events';
import { readFile } from './fs';

export type FileDrop = { paths: string[]; position: { x: number; y: number } };

export const fileDropEvent = 'file-drop';

/** Calls back on every drop of files; resolves with the function that stops listening. */
export function onFileDrop(callback: (drop: FileDrop) => void): Promise<UnlistenFn> {
  return listen<FileDrop>(fileDropEvent, (event) => callback(event.payload));
}

/** The last segment of a path, or `fallback` when it has none ("/", "C:\\"). */
export function fileNameOf(path: string, fallback: string): string {
  const name = path.split(/[\\/]/).pop() ?? '';
  return name === '' ? fallback : name;
}

/** A dropped file's bytes as a File named after its path. */
export async function readDroppedFile(path: string, fallbackName: string, type = ''): Promise<File> {
  const bytes = await readFile(path);
  return new File([bytes as BlobPart], fileNameOf(path, fallbackName), { type });
}
