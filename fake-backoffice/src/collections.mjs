// Collections (`collections_deposits`): money received from a client, its
// payment lines and cheques, and its allocation rounds (`collections` with
// their `collection_allocations`) over the client's orders and initial
// debts. The client, its orders and its initial debts are read from their
// own tables at query time, so a debt agrees on every screen.

import { addPaymentFlowRoutes } from './payment-flow.mjs';
import { demoProofPath } from './payment-body.mjs';
import { dueDayFromNow } from './cheques.mjs';
import { linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const daysAgo = (now, days, hour = 11) => new Date(now.getFullYear(), now.getMonth(), now.getDate() - days, hour).toISOString();

export function linkDeposit(tables, row) {
  linkOne(row, 'rel_buyer', tables, 'people_buyers', 'buyerId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  const own = (table) => () => (tables[table] ?? []).filter((entry) => entry.buyerId === row.buyerId && entry.businessId === row.businessId);
  Object.defineProperty(row, 'rel_buyer_orders', { enumerable: true, configurable: true, get: own('orders_orders') });
  Object.defineProperty(row, 'rel_buyer_debts', { enumerable: true, configurable: true, get: own('collections_initial_debts') });
  return row;
}

const line = (checkoutFeeId, checkoutFeeName, checkoutFeeMdId, amount, checkInfo = []) => ({
  checkoutFeeName, checkoutFeeId, checkoutFeeMdId, checkoutFeePercentage: 0, amount, checkoutFee: '0.00', taxesOverCheckoutFee: '0.00', totalAmount: amount, checkInfo,
});

function round(id, paymentId, buyerId, createdAt, status, allocations) {
  const allocated = allocations.reduce((sum, [, , amount]) => sum + Math.round(Number(amount) * 100), 0);
  return {
    id, amount: (allocated / 100).toFixed(2), allocatedAmount: (allocated / 100).toFixed(2), remainingAmount: '0.00', status, buyerId, depositId: paymentId, observations: null, createdAt,
    collection_allocations: allocations.map(([origin, originId, amount], index) => ({ id: `${id}-${index + 1}`, amount, origin, originId, collectionId: id, status: status === 'cancelled' ? 'cancelled' : 'allocated', metadata: null, createdAt })),
  };
}

/**
 * Demo collections: the Club's 10.000,00 that paid part of its initial debt,
 * its 15.000,00 partly allocated to an order, Lucía's pending 1.500,00 in an
 * e-cheque with a PDF proof, and Jorge's cancelled one.
 */
export function seedDeposits(tables, now = new Date()) {
  const deposit = (id, buyerId, buyerType, warehouseId, amount, remainingAmount, status, days, fields) => ({
    id, businessId: B1, buyerId, buyerType, warehouseId, amount, remainingAmount, status, depositDate: null, observations: null, proofOfPayment: null,
    createdAt: daysAgo(now, days), createdBy: 'usr-owner', completedAt: status === 'completed' ? daysAgo(now, days, 12) : null, completedBy: status === 'completed' ? 'usr-owner' : null,
    updatedAt: daysAgo(now, days), updatedBy: 'usr-owner', collections: [], ...fields,
  });
  const rows = [
    deposit('dep-1', 'buy-club', 'wholesaler', 'wh-centro', '10000.00', '0.00', 'completed', 12, {
      paymentMethods: [line('cf-transferencia', 'Transferencia bancaria', 'mdcf-transferencia', '10000.00')],
      collections: [round('col-1', 'dep-1', 'buy-club', daysAgo(now, 12, 12), 'completed', [['DEBT', 'idb-club-1', '10000.00']])],
    }),
    deposit('dep-club-2', 'buy-club', 'wholesaler', 'wh-centro', '15000.00', '3000.00', 'allocated', 6, {
      observations: { message: 'Pago a cuenta del pedido mayorista', createdAt: daysAgo(now, 6), createdByName: 'Laura Giménez', createdBy: 'usr-owner' },
      paymentMethods: [line('cf-efectivo', 'Efectivo', 'mdcf-efectivo', '15000.00')],
      collections: [round('col-club-2', 'dep-club-2', 'buy-club', daysAgo(now, 6, 12), 'completed', [['ORDER', 'ord-2005', '12000.00']])],
    }),
    deposit('dep-lucia', 'buy-lucia', 'retail', 'wh-palermo', '1500.00', '1500.00', 'pending', 2, {
      proofOfPayment: demoProofPath,
      paymentMethods: [line('cf-cheque', 'Cheque', 'sCVbcgYBHRjCN8', '1500.00', [
        { checkNumber: '50077001', checkType: 'e-check', amount: '1500.00', bankMdId: 'bank-nacion', bank: 'Banco de la Nación Argentina', dueDate: dueDayFromNow(now, 35), checkId: 'chk-1500' },
      ])],
    }),
    deposit('dep-jorge-anulado', 'buy-jorge', 'retail', 'wh-centro', '800.00', '800.00', 'cancelled', 18, {
      paymentMethods: [line('cf-efectivo', 'Efectivo', 'mdcf-efectivo', '800.00')],
      collections: [round('col-jorge', 'dep-jorge-anulado', 'buy-jorge', daysAgo(now, 18, 12), 'cancelled', [['ORDER', 'ord-2004', '800.00']])],
    }),
  ];
  return rows.map((row) => linkDeposit(tables, row));
}

export const depositFlow = {
  side: 'client',
  table: 'collections_deposits',
  rounds: 'collections',
  allocations: 'collection_allocations',
  chequeKey: 'depositId',
  dateField: 'depositDate',
  cancelled: 'cancelled',
  origin: 'deposit',
  deskType: 'in',
  idPrefix: 'dep',
  paths: { create: '/collection/deposits', cancel: '/collection/deposits/:id/cancel', cancelRound: '/collection/collections/:id/cancel' },
  counterpart(tables, session, body) {
    const link = tables.people_buyer_businesses.find((row) => row.buyerId === body?.buyerId && row.businessId === session.businessId && row.isActive);
    if (!link) return { error: ['Buyer not found', 'BUYER_NOT_FOUND', 404] };
    if (!['retail', 'wholesaler'].includes(body.buyerType)) return { error: ['buyerType must be "retail" or "wholesaler"'] };
    return { fields: { buyerId: body.buyerId, buyerType: body.buyerType } };
  },
  link: linkDeposit,
};

export function addDepositRoutes(route, tools) {
  addPaymentFlowRoutes(route, tools, depositFlow);
}
