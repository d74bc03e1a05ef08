// Which tab of the counter is selected after one is closed, and the labels
// the tabs show. Labels follow the position, so closing a tab renumbers the
// ones after it.

/** The tab selected once `closing` is gone; the selection moves whichever tab was selected. */
export function selectionAfterClose(tabIds: readonly string[], closing: string, selected: string | null): string | null {
  const index = tabIds.indexOf(closing);
  if (index < 0) return selected !== null && tabIds.includes(selected) ? selected : (tabIds.at(-1) ?? null);
  if (tabIds.length === 1) return null;
  // The last passes the selection to the one before it; any other to the one after it.
  return index === tabIds.length - 1 ? tabIds[index - 1] : tabIds[index + 1];
}

/** A selection that names no open tab falls to the last open one (or none). */
export function openSelection(tabIds: readonly string[], selected: string | null): string | null {
  if (selected !== null && tabIds.includes(selected)) return selected;
  return tabIds.at(-1) ?? null;
}

export const tabLabel = (tabIds: readonly string[], id: string) => `Orden ${tabIds.indexOf(id) + 1}`;
