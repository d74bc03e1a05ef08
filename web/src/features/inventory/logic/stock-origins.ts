import { destinations } from '@/lib/destinations';

// Where a stock movement came from, named and linked. Record ids are encoded
// before they go into a link.

export type OriginLink = { label: string; to: string };

const labels: Record<string, string> = {
  ORDER: 'Orden',
  LOOSE_PRODUCT: 'Orden de producto suelto',
  TRANSFER: 'Transferencia de mercadería',
  CANCELLED_TRANSFER: 'Transferencia de mercadería cancelada',
  PURCHASE: 'Compra',
  BULK: 'Bulk',
};

/**
 * The label and link of a movement's origin. `currentPath` is the shop's
 * inventory page: a bulk opens its detail under it; in the reserved-stock list
 * a purchase stays on the page.
 */
export function originLink(origin: string, originId: string, currentPath: string, where: 'history' | 'reserved' = 'history'): OriginLink {
  const id = encodeURIComponent(originId);
  const label = labels[origin] ?? origin;
  switch (origin) {
    case 'ORDER':
    case 'LOOSE_PRODUCT':
      return { label, to: `${destinations.ventas.href()}?orderId=${id}` };
    case 'TRANSFER':
    case 'CANCELLED_TRANSFER':
      return { label, to: `${destinations.inventarioTransferenciaDeMercaderia.href()}?transferId=${id}` };
    case 'PURCHASE':
      return { label, to: where === 'history' ? `${destinations.compras.href()}?purchaseId=${id}` : currentPath };
    case 'BULK':
      return { label, to: `${currentPath}/${id}` };
    default:
      return { label, to: currentPath };
  }
}

export const transactionTypeLabels: Record<string, string> = { IN: 'Entrada', OUT: 'Salida', ADJUSTMENT: 'Ajuste de inventario' };
