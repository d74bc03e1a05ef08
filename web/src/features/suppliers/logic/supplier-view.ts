// What the supplier lists show: a large supplier's connection and
// dates, and the order and labels of the pending price updates.
import { formatInstant } from '@/lib/format/dates';
import { formatFixed, NO_FIGURE } from '@/lib/format/numbers';
import type { BigSupplierLink } from '@/services/catalog/catalog-lists';
import type { PendingPriceUpdate } from '@/services/catalog/pending-price-updates';
import type { BadgeVariant } from '@/ui/badge';

export type ConnectionState = BigSupplierLink['status'] | 'not_connected';

export function connectionState(links: readonly Pick<BigSupplierLink, 'status'>[] | null | undefined): ConnectionState {
  return links?.[0]?.status ?? 'not_connected';
}

export const connectionLabels: Record<ConnectionState, string> = {
  approved: 'Conectado',
  pending: 'Solicitud pendiente',
  rejected: 'Rechazado',
  suspended: 'Suspendido',
  not_connected: 'No conectado',
};

export const connectionExplanations: Record<ConnectionState, string> = {
  approved: 'Estás conectado con este proveedor. Podés ver su catálogo de productos y precios.',
  pending: 'Tu solicitud de conexión está pendiente de aprobación por parte del proveedor.',
  rejected: 'Tu solicitud de conexión fue rechazada por el proveedor.',
  suspended: 'La conexión con este proveedor está suspendida temporalmente.',
  not_connected: 'No estás conectado con este proveedor.',
};

export const priceUpdateModeLabels: Record<string, string> = { auto: 'Automático', manual: 'Manual', review: 'Revisión' };

const day = (value: string | null | undefined) => formatInstant(value, 'dd/MM/yyyy');

/** The date text of a large supplier's card. */
export function connectionDateText(link: Pick<BigSupplierLink, 'status' | 'approvedAt' | 'requestedAt'> | undefined): string {
  switch (link?.status) {
    case 'approved':
      return `Conectado desde ${day(link.approvedAt)}`;
    case 'pending':
      return `Solicitado el ${day(link.requestedAt)}`;
    case 'rejected':
      return 'Solicitud rechazada';
    case 'suspended':
      return 'Conexión suspendida';
    default:
      return '-';
  }
}

/** Pending ones first, then newest first. */
export function orderPriceUpdates<T extends Pick<PendingPriceUpdate, 'status' | 'createdAt'>>(updates: readonly T[]): T[] {
  const pendingFirst = (update: T) => (update.status === 'pending' ? 0 : 1);
  return [...updates].sort((a, b) => pendingFirst(a) - pendingFirst(b) || (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
}

const updateLabels: Record<string, string> = {
  pending: 'Pendiente',
  approved: 'Aplicada',
  applied: 'Aplicada',
  rejected: 'Rechazada',
  ignored: 'Ignorada',
  expired: 'Expirada',
  not_applicable: 'No aplicable',
};

export function priceUpdateLabel(status: string): string {
  return updateLabels[status] ?? status;
}

/** "12,5%": the mean increase of an update, one decimal; "-" for a figure no shop can have. */
export function averageIncreaseText(value: number): string {
  const text = formatFixed(value, 1);
  return text === NO_FIGURE ? NO_FIGURE : `${text}%`;
}

/** "+12,5%": a "+" when positive, one decimal. */
export function priceIncreaseText(value: number | string | null | undefined): string {
  const number = Number(value ?? 0);
  const text = formatFixed(Number.isNaN(number) ? 0 : number, 1);
  return text === NO_FIGURE ? NO_FIGURE : `${number > 0 ? '+' : ''}${text}%`;
}

const updateBadges: Record<string, BadgeVariant> = {
  pending: 'warning',
  approved: 'success',
  applied: 'success',
  rejected: 'destructive',
  ignored: 'secondary',
  expired: 'secondary',
};

/** The badge of a pending update's status: its label and tone; an unknown one shows as itself, outlined. */
export function priceUpdateBadge(status: string | null | undefined): { label: string; variant: BadgeVariant } {
  if (!status) return { label: 'Sin estado', variant: 'outline' };
  return { label: updateLabels[status] ?? status, variant: updateBadges[status] ?? 'outline' };
}
