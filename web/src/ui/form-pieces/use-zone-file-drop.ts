// Files dropped onto one zone of the window. A drop of files reaches the page
// as the program's "file-drop" event (paths and where it landed), so the zone
// takes the drops that land on it and reads the bytes of those whose name has
// a type it accepts.

import { useEffect, useRef, type RefObject } from 'react';
import { onFileDrop, readDroppedFile } from '@/platform/file-drop';

/** The drop's point is on the zone itself, not on a dialog or another zone over it. */
function landsOn(element: HTMLElement | null, x: number, y: number): boolean {
  if (!element) return false;
  const top = typeof document.elementFromPoint === 'function' ? document.elementFromPoint(x, y) : null;
  if (top) return element.contains(top);
  const box = element.getBoundingClientRect();
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

/**
 * `typeOf(path)` answers the file's type, or "" to refuse it; `onFiles` gets
 * the files read and how many were refused, `onFailure` a drop that could not
 * be read.
 */
export function useZoneFileDrop(
  zone: RefObject<HTMLElement | null>,
  typeOf: (path: string) => string,
  fallbackName: string,
  onFiles: (files: File[], refused: number) => void,
  onFailure: () => void,
) {
  const latest = useRef({ typeOf, onFiles, onFailure });
  latest.current = { typeOf, onFiles, onFailure };
  useEffect(() => {
    let stop: (() => void) | undefined;
    let gone = false;
    void onFileDrop(async ({ paths, position }) => {
      if (!landsOn(zone.current, position.x, position.y)) return;
      const taken = paths.filter((path) => latest.current.typeOf(path));
      try {
        const files = await Promise.all(taken.map((path) => readDroppedFile(path, fallbackName, latest.current.typeOf(path))));
        if (!gone) latest.current.onFiles(files, paths.length - taken.length);
      } catch (failure) {
        console.log('[file-drop] could not read a dropped file', failure);
        if (!gone) latest.current.onFailure();
      }
    })
      .then((unlisten) => (gone ? unlisten() : (stop = unlisten)))
      .catch(() => undefined);
    return () => {
      gone = true;
      stop?.();
    };
  }, [zone, fallbackName]);
}
