// Supplier payments (`disbursements_disbursements`): the money paid to a
// supplier, its payment lines and cheques, and its allocation rounds
// (`disbursement_payables` with their `payable_allocations`) over the
// supplier's purchases and initial debts. The supplier's purchases and
// initial debts are read through the supplier at query time, so every screen
// sees one debt.

import { addPaymentFlowRoutes } from './payment-flow.mjs';
import { demoProofPath } from './payment-body.mjs';
import { linkOne } from './relations.mjs';

const B1 = 'biz-almacen';
const daysAgo = (now, days, hour = 11) => new Date(now.getFullYear(), now.getMonth(), now.getDate() - days, hour).toISOString();

const people = (tables, id) => {
  const account = (tables.__accounts ?? []).find((entry) => entry.id === id);
  return account ? { name: account.name, lastName: account.lastName, email: account.email } : null;
};

/** A payment row seen with its relations, each read when asked for. */
export function linkDisbursement(tables, row) {
  linkOne(row, 'rel_supplier', tables, 'supplier_suppliers', 'supplierId');
  linkOne(row, 'rel_warehouse', tables, 'inventory_warehouses', 'warehouseId');
  const supplier = () => tables.supplier_suppliers.find((entry) => entry.id === row.supplierId);
  for (const [field, read] of [
    ['rel_createdBy', () => people(tables, row.createdBy)],
    ['rel_purchases', () => supplier()?.rel_purchases ?? []],
    ['rel_purchases_initial_debts', () => supplier()?.rel_purchases_initial_debts ?? []],
  ]) Object.defineProperty(row, field, { enumerable: true, configurable: true, get: read });
  return row;
}

const line = (checkoutFeeId, checkoutFeeName, checkoutFeeMdId, amount, checkInfo = []) => ({
  checkoutFeeName, checkoutFeeId, checkoutFeeMdId, checkoutFeePercentage: 0, amount, checkoutFee: '0.00', taxesOverCheckoutFee: '0.00', totalAmount: amount, checkInfo,
});
const cash = (amount) => line('cf-efectivo', 'Efectivo', 'mdcf-efectivo', amount);
const transfer = (amount) => line('cf-transferencia', 'Transferencia bancaria', 'mdcf-transferencia', amount);

function round(id, paymentId, supplierId, createdAt, status, allocations) {
  const allocated = allocations.reduce((sum, [, , amount]) => sum + Math.round(Number(amount) * 100), 0);
  return {
    id, amount: (allocated / 100).toFixed(2), allocatedAmount: (allocated / 100).toFixed(2), remainingAmount: '0.00', status, supplierId, disbursementId: paymentId, observations: null, createdAt,
    payable_allocations: allocations.map(([origin, originId, amount], index) => ({ id: `${id}-${index + 1}`, amount, origin, originId, payableId: id, status: status === 'canceled' ? 'canceled' : 'allocated', metadata: null, createdAt })),
  };
}

/**
 * Demo payments: Distribuidora Norte's 1.499,50 that paid part of its first
 * purchase, Mayorista Sur's 10.000,00 partly allocated (cash and two cheques,
 * with a PDF proof), a pending one to Lácteos del Oeste and a cancelled one.
 */
export function seedDisbursements(tables, accounts, now = new Date()) {
  Object.defineProperty(tables, '__accounts', { enumerable: false, configurable: true, value: accounts });
  const payment = (id, supplierId, warehouseId, amount, remainingAmount, status, days, fields) => ({
    id, businessId: B1, supplierId, warehouseId, amount, remainingAmount, status, disbursementDate: null, observations: null, proofOfPayment: null,
    createdAt: daysAgo(now, days), createdBy: 'usr-owner', completedAt: status === 'completed' ? daysAgo(now, days, 12) : null, completedBy: status === 'completed' ? 'usr-owner' : null,
    updatedAt: daysAgo(now, days), updatedBy: 'usr-owner', disbursement_payables: [], ...fields,
  });
  const chequesOfMs = [
    { checkNumber: '40099887', checkType: 'paper-check', amount: '2000.00', bankMdId: 'bank-galicia', bank: 'Banco Galicia', dueDate: daysAgo(now, -10, 12), checkId: 'chk-dado' },
    { checkNumber: '00012001', checkType: 'paper-check', amount: '3000.00', bankMdId: 'bank-nacion', bank: 'Banco de la Nación Argentina', dueDate: daysAgo(now, -15, 12), checkId: 'chk-propio' },
  ];
  const rows = [
    payment('dsb-dn-1', 'sup-distrinorte', 'wh-centro', '1499.50', '0.00', 'completed', 13, {
      paymentMethods: [transfer('1499.50')],
      disbursement_payables: [round('dpy-dn-1', 'dsb-dn-1', 'sup-distrinorte', daysAgo(now, 13, 12), 'allocated', [['PURCHASE', 'pur-dn-1', '1499.50']])],
    }),
    payment('dsb-ms-1', 'sup-mayorista', 'wh-centro', '10000.00', '2000.00', 'allocated', 9, {
      observations: { message: 'Pago de la compra del depósito', createdAt: daysAgo(now, 9), createdByName: 'Laura Giménez', createdBy: 'usr-owner' },
      paymentMethods: [cash('5000.00'), line('cf-cheque', 'Cheque', 'sCVbcgYBHRjCN8', '5000.00', chequesOfMs)],
      proofOfPayment: demoProofPath,
      disbursement_payables: [round('dpy-ms-1', 'dsb-ms-1', 'sup-mayorista', daysAgo(now, 8), 'allocated', [['PURCHASE', 'pur-paga', '8000.00']])],
    }),
    payment('dsb-oeste-1', 'sup-oeste', 'wh-palermo', '5000.00', '5000.00', 'pending', 2, { paymentMethods: [cash('5000.00')] }),
    payment('dsb-dn-anulado', 'sup-distrinorte', 'wh-centro', '500.00', '500.00', 'canceled', 20, {
      paymentMethods: [cash('500.00')],
      disbursement_payables: [round('dpy-dn-anulado', 'dsb-dn-anulado', 'sup-distrinorte', daysAgo(now, 20, 12), 'canceled', [['PURCHASE', 'pur-dn-2', '500.00']])],
    }),
  ];
  return rows.map((row) => linkDisbursement(tables, row));
}

export const disbursementFlow = {
  side: 'supplier',
  table: 'disbursements_disbursements',
  rounds: 'disbursement_payables',
  allocations: 'payable_allocations',
  chequeKey: 'disbursementId',
  dateField: 'disbursementDate',
  cancelled: 'canceled',
  origin: 'disbursement',
  deskType: 'out',
  idPrefix: 'dsb',
  paths: { create: '/disbursement/disbursements', cancel: '/disbursement/disbursements/:id/cancel', cancelRound: '/disbursement/payables/:id/cancel' },
  counterpart(tables, session, body) {
    const supplier = tables.supplier_suppliers.find((row) => row.id === body?.supplierId && row.businessId === session.businessId && !row.deleted);
    return supplier ? { fields: { supplierId: supplier.id } } : { error: ['Supplier not found', 'SUPPLIER_NOT_FOUND', 404] };
  },
  link: linkDisbursement,
};

export function addDisbursementRoutes(route, tools) {
  addPaymentFlowRoutes(route, tools, disbursementFlow);
}
