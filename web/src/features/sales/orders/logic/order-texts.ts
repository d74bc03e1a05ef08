// How an order's facts read on the screens.

import { formatDayMonthTime } from '@/lib/format/dates';
import { parseApiAmount, toCents } from '@/lib/format/money';
import type { SalesOrder, SalesOrderBuyer } from '@/services/sales/sales-order';
import { personName } from '@/lib/format/text';

/** "05/mar/2025, 14:07hs" in local time; the back office stores UTC. */
export const orderDateText = (value: string | null | undefined) => formatDayMonthTime(value);

export function buyerName(buyer: Pick<SalesOrderBuyer, 'name' | 'lastName'> | null | undefined): string {
  return personName(buyer) || 'Sin cliente';
}

/** What is left to pay, 0 when nothing (or a negative remainder) is left, and for a cancelled order, which is owed no more. */
export function orderDebt(order: Pick<SalesOrder, 'currentRemainingAmount' | 'status'>): number {
  if (order.status === 'cancelled') return 0;
  const remaining = parseApiAmount(order.currentRemainingAmount);
  return toCents(remaining) > 0 ? remaining : 0;
}

type AddressParts = { street?: string | null; streetNumber?: string | null; city?: string | null; state?: string | null; postalCode?: string | null };

/** "Av. Rivadavia 5100, CABA, Buenos Aires": missing parts read "Sin calle" and the like. */
export function addressLine(address: AddressParts | null | undefined): string {
  if (!address) return '';
  return [
    `${address.street || 'Sin calle'} ${address.streetNumber || 'S/N'}`,
    address.city || 'Sin ciudad',
    address.state || 'Sin provincia',
  ].join(', ');
}
