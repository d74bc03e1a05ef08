import { expect, it } from 'vitest';
import { originLink } from './stock-origins';

it.each([
  ['ORDER', 'history', { label: 'Orden', to: '/ventas?orderId=o%2F1' }],
  ['LOOSE_PRODUCT', 'history', { label: 'Orden de producto suelto', to: '/ventas?orderId=o%2F1' }],
  ['CANCELLED_TRANSFER', 'history', { label: 'Transferencia de mercadería cancelada', to: '/inventario/transferencia-de-mercaderia?transferId=o%2F1' }],
  ['PURCHASE', 'history', { label: 'Compra', to: '/compras?purchaseId=o%2F1' }],
  ['PURCHASE', 'reserved', { label: 'Compra', to: '/inventario/local/wh-1' }],
  ['BULK', 'history', { label: 'Bulk', to: '/inventario/local/wh-1/o%2F1' }],
] as const)('%s in the %s links with the id encoded', (origin, where, expected) => {
  expect(originLink(origin, 'o/1', '/inventario/local/wh-1', where)).toEqual(expected);
});
