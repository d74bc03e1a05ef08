// The counters' open sales, kept while the session lasts: a seller who leaves
// the counter (to set up the printer, to look a price up) and comes back finds
// the tabs as they were, a sale paid and not finished included. Each shop has
// its own counter; signing out forgets them all, so the next user starts
// empty. The reservations of a counter left behind lapse as they would for a
// tab not on screen, and are taken again when its tab shows.

import { onSessionEnd } from '@/lib/stores/session-scoped';
import type { QuickSaleTab } from './quick-sale-tab';

export type KeptCounter = {
  /** The open tabs in creation order. */
  tabIds: string[];
  tabs: Map<string, QuickSaleTab>;
  /** The tab the seller chose last, null for none. */
  chosen: string | null;
};

const counters = new Map<string, KeptCounter>();

onSessionEnd('quick-sale counters', () => counters.clear(), counters);

/** The counter of a shop, made empty the first time it is asked for in the session. */
export function keptCounter(warehouseId: string): KeptCounter {
  let counter = counters.get(warehouseId);
  if (!counter) {
    counter = { tabIds: [], tabs: new Map(), chosen: null };
    counters.set(warehouseId, counter);
  }
  return counter;
}
