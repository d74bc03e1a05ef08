// Purchase due dates: their state against today (by the local day) and the
// calendar's all-day events, one per due date of each unpaid purchase.

import { readDay } from '@/lib/format/dates';

export type DueDateState = 'today' | 'overdue' | 'current';

export const dueDateLabels: Record<DueDateState, string> = { today: 'Vence hoy', overdue: 'Vencida', current: 'Vigente' };

const dayKey = (date: Date) => date.getFullYear() * 10_000 + date.getMonth() * 100 + date.getDate();

/** The due date read as a local day, at its first moment. */
export function dueDay(value: unknown): Date | null {
  const day = readDay(value);
  day?.setHours(0, 0, 0, 0);
  return day;
}

export function dueDateState(value: unknown, now: Date): DueDateState {
  const day = dueDay(value);
  if (!day) return 'current';
  const due = dayKey(day);
  const today = dayKey(now);
  if (due === today) return 'today';
  return due < today ? 'overdue' : 'current';
}

export type DuePurchase = { id: string; paymentStatus?: string | null; createdAt?: string | null; dueDates?: readonly { dueDate?: unknown }[] | null; rel_supplier?: { name?: string | null } | null };

export type DueEvent = { id: string; purchaseId: string; title: string; start: Date; end: Date; allDay: true };

export function dueDateEvents(purchases: readonly DuePurchase[]): DueEvent[] {
  return purchases
    .filter((purchase) => purchase.paymentStatus !== 'paid')
    .flatMap((purchase) =>
      (purchase.dueDates ?? []).flatMap((entry, index) => {
        const day = dueDay(entry.dueDate);
        if (!day) return [];
        return [{ id: `${purchase.id}-${index}`, purchaseId: purchase.id, title: `Compra (${purchase.rel_supplier?.name ?? ''})`, start: day, end: day, allDay: true as const }];
      }),
    );
}
