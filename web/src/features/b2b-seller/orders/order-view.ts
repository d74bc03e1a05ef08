// How the seller's orders page shows an order: its short id, its timeline
// and the search over the loaded page.

import { orderRoad } from '@/domain/b2b/order-road';
import type { OrderAction } from '@/domain/b2b/tab-groups';
import type { SellerB2BOrder } from '@/services/big-suppliers/seller-b2b-orders';

export const lastChars = (text: string | null | undefined, count: number) => (text ?? '').slice(-count);

export type TimelineStep = { label: string; at: string | null; lit: boolean };

/** The order's road with "Creado" always lit; every later step lit once it happened. */
export function orderTimeline(order: Pick<SellerB2BOrder, 'status' | 'createdAt' | 'approvedAt' | 'shippedAt' | 'deliveredAt' | 'completedAt' | 'rejectedAt' | 'cancelledAt'>): TimelineStep[] {
  return orderRoad(order).map(({ label, at }, index) => ({ label, at: at ?? null, lit: index === 0 || Boolean(at) }));
}

/** The orders of the page whose id holds the text, ignoring case. */
export function ordersMatching<T extends { id: string }>(orders: readonly T[], search: string): readonly T[] {
  const text = search.trim().toLowerCase();
  return text ? orders.filter((order) => order.id.toLowerCase().includes(text)) : orders;
}

type MoveText = { button: string; done: string };

export const moveTexts: Record<OrderAction, MoveText> = {
  approve: { button: 'Aprobar', done: 'Pedido aprobado' },
  ship: { button: 'Marcar enviado', done: 'Pedido marcado como enviado' },
  deliver: { button: 'Confirmar entrega', done: 'Entrega confirmada' },
  reject: { button: 'Rechazar', done: 'Pedido rechazado' },
  cancel: { button: 'Cancelar', done: 'Pedido cancelado' },
};

export type ReasonDialogText = { title: string; description: string; placeholder: string; confirm: string };

/** The moves that ask for a reason first. */
export const reasonDialogs: Partial<Record<OrderAction, ReasonDialogText>> = {
  reject: { title: 'Rechazar pedido', description: 'El comprador será notificado del rechazo.', placeholder: 'Ej: Sin stock disponible, Precio desactualizado...', confirm: 'Rechazar' },
  cancel: { title: 'Cancelar pedido', description: 'Esta acción no se puede deshacer.', placeholder: 'Ej: Pedido duplicado, Cliente solicitó cancelar...', confirm: 'Cancelar pedido' },
};

/** A blank reason is sent as an empty body; the moves without a reason send none. */
export function moveBody(action: OrderAction, reason?: string): Record<string, string> | undefined {
  if (!reasonDialogs[action]) return undefined;
  const text = reason?.trim();
  return text ? { reason: text } : {};
}
