import { describe, expect, it } from 'vitest';
import { operatorVariables } from '@/services/graphql/query-params';
import { emptyPaymentFilters, paymentOperators, paymentPresets } from './payment-filters';
import { chequeLink, originOf, paymentListDateText, statusLabel } from './payment-flows';

describe('the origin table of an allocation', () => {
  it.each([
    ['supplier', 'PURCHASE', 'pur-dn-1', 'Compra', '/compras?purchaseId=pur-dn-1'],
    ['supplier', 'debt', 'pid-dn-1', 'Deuda inicial', '/compras/deuda-inicial?initialDebtId=pid-dn-1'],
    ['client', 'DEBT', 'idb-ana-1', 'Deuda inicial', '/clientes/deuda-inicial?initialDebtId=idb-ana-1'],
    ['client', 'ORDER', 'ord 2001', 'Orden', '/ventas?orderId=ord%202001'],
    ['supplier', 'TRANSFER', 't-1', 'Transferencia de mercadería', '/inventario/transferencia-de-mercaderia?transferId=t-1'],
    ['client', 'CANCELLED_TRANSFER', 't-2', 'Transferencia de mercadería Cancelada', '/inventario/transferencia-de-mercaderia?transferId=t-2'],
    ['supplier', 'CANCELLED_TRANSFER', 't-2', 'Transferencia de mercadería cancelada', '/inventario/transferencia-de-mercaderia?transferId=t-2'],
    ['client', 'PURCHASE', 'pur-1', 'Compra', '/'],
    ['supplier', 'BULK', 'dsb/1?x', 'Modificación', '/compras/pagos?disbursementId=dsb%2F1%3Fx'],
    ['client', 'BULK', 'dsb-1', 'Modificación', '/'],
    ['supplier', 'SOMETHING', 'x', null, '/'],
  ] as const)('%s %s', (flow, origin, id, label, link) => {
    expect(originOf(flow, origin, id)).toEqual({ label, link });
  });

  it('links a cheque by its encoded number and labels each status as its flow spells it', () => {
    expect(chequeLink('12 34&5')).toBe('/caja/cheques?checkNumber=12%2034%265');
    expect([statusLabel('supplier', 'canceled').list, statusLabel('supplier', 'canceled').detail]).toEqual(['Cancelado', 'Cancelada']);
    expect([statusLabel('client', 'allocated').list, statusLabel('client', 'completed').list, statusLabel('client', 'completed').detail]).toEqual(['Alocado', 'Completada', 'Completado']);
  });
});

describe('the list\'s date column', () => {
  it.each([
    ['a collection dated for another day', { createdAt: '2026-12-14T11:00:00', depositDate: '2026-12-20T00:00:00.000' }, '20/dic/2026, 00:00hs'],
    ['a supplier payment dated for another day', { createdAt: '2026-12-14T11:00:00', disbursementDate: '2026-12-20T00:00:00.000' }, '20/dic/2026, 00:00hs'],
    ['a payment without a date of its own', { createdAt: '2026-12-14T11:00:00', depositDate: null }, '14/dic/2026, 11:00hs'],
  ])('shows %s as dd/MMM/yyyy, HH:mm', (_, payment, shown) => {
    expect(paymentListDateText(payment)).toBe(shown);
  });
});

describe('the list filters', () => {
  it('send typed values as variables and never in the query text', () => {
    const typed = '"}) { id } #';
    const operators = paymentOperators('client', { ...emptyPaymentFilters, id: typed, counterparts: [{ id: 'buy-ana', name: 'Ana' }], statuses: ['pending'], amountFrom: '1.000' });
    expect(operatorVariables(operators)).toEqual({ paymentId: `%${typed}%`, counterpartIds: ['buy-ana'], statuses: ['pending'], amountFrom: 1000 });
    // Raw condition text (custom conditions) holds only the page's own numbers.
    const raw = operators.filter((operator) => operator.operator.startsWith('custom')).map((operator) => String(operator.variableValue));
    expect(raw.join(' ')).not.toContain(typed);
    expect(paymentPresets('supplier').disbursementId?.('dsb-1', new URLSearchParams())).toEqual({ id: 'dsb-1' });
    expect(paymentPresets('client').depositId?.('dep-1', new URLSearchParams())).toEqual({ id: 'dep-1' });
  });
});
