// Which promotions are in force. A deadline is a calendar day in the shop's
// own time zone and that whole day counts: read as UTC midnight it would
// expire at 21:00 of the day before in Argentina.

import type { Offer } from './promotion';

const dayPattern = /^(\d{4})-(\d{2})-(\d{2})/;

/** The local calendar day of a moment, "YYYY-MM-DD". */
export function localDay(moment: Date): string {
  const pad = (value: number) => String(value).padStart(2, '0');
  return `${moment.getFullYear()}-${pad(moment.getMonth() + 1)}-${pad(moment.getDate())}`;
}

/** The day a deadline names, or undefined for an empty or unreadable one. */
export function deadlineDay(deadline: string | null | undefined): string | undefined {
  const match = typeof deadline === 'string' ? dayPattern.exec(deadline.trim()) : null;
  return match ? `${match[1]}-${match[2]}-${match[3]}` : undefined;
}

/** True once the deadline's day is over; an empty deadline never expires. */
export function deadlinePassed(deadline: string | null | undefined, now: Date): boolean {
  const day = deadlineDay(deadline);
  return day !== undefined && localDay(now) > day;
}

/** The offers an order starts with: active, not deleted, not past their deadline. Uses left play no part. */
export function offersInForce<T extends Offer>(offers: readonly T[], now: Date): T[] {
  return offers.filter((offer) => !offer.deleted && offer.isActive && !deadlinePassed(offer.deadline, now));
}
