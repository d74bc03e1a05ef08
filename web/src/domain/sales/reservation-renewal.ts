// When the cart's stock reservations are renewed, and which. The earliest
// expiry sets one timer a second after it; an unreadable expiry is left out
// and the delay bounded, so a bad date can never make the timer spin.

import type { LooseOrderItem, OrderItem } from './order-lines';

export const maxRenewals = 3;

/** No timer waits longer than a day: a far-off date still wakes the timer, which sets itself again. */
export const longestRenewalDelay = 24 * 60 * 60 * 1000;

export type RenewableLine = OrderItem | LooseOrderItem;

const expiryOf = (line: RenewableLine) => (line.expiresAt ? Date.parse(line.expiresAt) : Number.NaN);

const mayRenew = (line: RenewableLine) => !line.outOfStock && (line.renewalCount ?? 0) < maxRenewals && Number.isFinite(expiryOf(line));

/** Milliseconds until the next renewal run, or undefined when no line waits for one. */
export function renewalDelay(lines: readonly RenewableLine[], now: number): number | undefined {
  const expiries = lines.filter(mayRenew).map(expiryOf);
  if (!expiries.length) return undefined;
  return Math.min(longestRenewalDelay, Math.max(0, Math.min(...expiries) - now + 1000));
}

const inventoryOf = (line: RenewableLine) => ('inventoryId' in line ? line.inventoryId : null);

/** The lines a run renews: expired, not out of stock, under three renewals, with an inventory and a supplier. */
export function linesDueForRenewal(lines: readonly RenewableLine[], now: number): RenewableLine[] {
  return lines.filter((line) => mayRenew(line) && expiryOf(line) <= now && Boolean(inventoryOf(line)) && Boolean(line.supplierId));
}
