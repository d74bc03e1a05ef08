// The palette's search rule and its keyboard selection.

import type { PaletteEntry, PaletteGroup } from '../../destinations/command-palette-entries';

/** The search words: runs of ASCII letters, digits and "_", lower-cased. */
export function searchWords(text: string): string[] {
  return text.toLowerCase().match(/[a-z0-9_]+/g) ?? [];
}

const holdsEvery = (candidate: string, words: string[]) => {
  const text = candidate.toLowerCase();
  return words.every((word) => text.includes(word));
};

/**
 * Groups whose title matches come whole; otherwise each group keeps the
 * entries whose title or a related word matches, and empty groups go.
 */
export function searchPalette(groups: PaletteGroup[], text: string): PaletteGroup[] {
  const words = searchWords(text);
  const byTitle = groups.filter((group) => holdsEvery(group.title, words));
  if (byTitle.length > 0) return byTitle;
  const entryMatches = (entry: PaletteEntry) => holdsEvery(entry.title, words) || entry.relatedWords.some((word) => holdsEvery(word, words));
  return groups
    .map((group) => ({ ...group, entries: group.entries.filter(entryMatches) }))
    .filter((group) => group.entries.length > 0);
}

/** The results' entries in the order the arrow keys walk them. */
export function paletteOrder(groups: PaletteGroup[]): PaletteEntry[] {
  return groups.flatMap((group) => group.entries);
}

/**
 * The index selected after an arrow key, in `paletteOrder`; -1 is none. The
 * first press down takes the first entry, the first press up the last; the
 * ends hold.
 */
export function moveSelection(selected: number, count: number, key: 'ArrowDown' | 'ArrowUp'): number {
  if (count === 0) return -1;
  if (selected < 0 || selected >= count) return key === 'ArrowDown' ? 0 : count - 1;
  return key === 'ArrowDown' ? Math.min(selected + 1, count - 1) : Math.max(selected - 1, 0);
}
