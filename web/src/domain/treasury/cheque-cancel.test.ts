import { describe, expect, it } from 'vitest';
import {
  cancelBody,
  cancelPlan,
  candidateCap,
  chooseAmount,
  mayCancel,
  orderCandidates,
  progressPercent,
  selectionMessage,
  type CancelCheque,
  type Chosen,
  type PaymentLine,
  type SelectionPlan,
} from './cheque-cancel';

const cheque = (fields: Partial<CancelCheque>): CancelCheque => ({ id: 'chk-1', checkNumber: '1001', amount: '600.00', origin: 'third-party', ...fields });
const chequeLine = (amount: string, cheques = [{ checkNumber: '1001', amount }]): PaymentLine => ({ amount, checkInfo: cheques });
const cashLine = (amount: string): PaymentLine => ({ amount, checkInfo: [] });
const allocations = (...amounts: [string, string][]) => [{ id: 'col-1', collection_allocations: [...amounts.map(([originId, amount]) => ({ origin: 'ORDER', originId, amount }))] }];

// A collection of 1.000,00: a cheque of 600,00 and 400,00 in cash, allocated 700,00 and 300,00 to two orders.
const splitCollection = cheque({
  depositId: 'dep-1',
  rel_deposit: { id: 'dep-1', paymentMethods: [chequeLine('600.00'), cashLine('400.00')], collections: allocations(['ord-1', '700.00'], ['ord-2', '300.00']) },
});

describe('what cancelling a cheque needs', () => {
  it('asks to take the 600,00 the cash does not cover from the orders, capped by what is left', () => {
    const plan = cancelPlan(splitCollection) as SelectionPlan;
    expect(plan).toMatchObject({ step: 'selection', target: 'collections', collection: { deficitCents: 60000, otherCents: 40000, assignedCents: 100000 } });
    const [first, second] = orderCandidates(splitCollection);
    expect([first, second]).toEqual([
      { id: 'ord-1', assignedCents: 70000 },
      { id: 'ord-2', assignedCents: 30000 },
    ]);
    const chosen = chooseAmount({}, first, 60000, 70000);
    expect(chosen).toEqual({ 'ord-1': 60000 });
    expect(candidateCap(second, 60000, chosen)).toBe(0);
    expect(candidateCap(first, 60000, chosen)).toBe(60000);
    expect(mayCancel(plan, 60000, chosen, {})).toBe(true);
    expect(cancelBody(splitCollection, plan, chosen, {}, '  sin fondos ')).toEqual({ orders: [{ orderId: 'ord-1', amount: '600,00' }], purchases: null, reasonCancellation: 'sin fondos' });
  });

  it.each([
    ['an empty field drops the choice', { 'ord-1': 10000 }, null, {}],
    ['a zero drops it', { 'ord-1': 10000 }, 0, {}],
    ['a negative amount drops it', {}, -5000, {}],
    ['a smaller amount replaces the earlier one', { 'ord-1': 50000 }, 20000, { 'ord-1': 20000 }],
  ] as [string, Chosen, number | null, Chosen][])('%s', (_, before, typed, after) => {
    expect(chooseAmount(before, { id: 'ord-1', assignedCents: 70000 }, 60000, typed)).toEqual(after);
  });

  it('counts a cent short as done, in whole cents, and holds the bar for a deficit of 0', () => {
    const plan: SelectionPlan = { step: 'selection', target: 'collections', collection: { kind: 'selection', deficitCents: 31, otherCents: 0, assignedCents: 31 } };
    expect(selectionMessage(31, { 'ord-1': 30 })).toBe('ready');
    expect(mayCancel(plan, 31, { 'ord-1': 30 }, {})).toBe(true);
    expect(selectionMessage(31, { 'ord-1': 29 })).toBe('missing');
    expect(mayCancel(plan, 31, { 'ord-1': 29 }, {})).toBe(false);
    expect(selectionMessage(31, {})).toBe('missing');
    expect(progressPercent(31, { 'ord-1': 30 })).toBeCloseTo(96.77, 1);
    expect(progressPercent(0, {})).toBe(100);
    expect(candidateCap({ id: 'ord-1', assignedCents: 500 }, 0, {})).toBe(0);
  });

  it.each([
    [
      'a collection paid only by the cheque: the complete notice',
      cheque({ depositId: 'dep-2', rel_deposit: { id: 'dep-2', paymentMethods: [chequeLine('600.00')], collections: allocations(['ord-1', '600.00']) } }),
      { step: 'confirm', target: 'collections', notices: ['collection-complete'], collection: { kind: 'complete', assignedCents: 60000 } },
    ],
    [
      'a collection without rounds: direct',
      cheque({ depositId: 'dep-3', rel_deposit: { id: 'dep-3', paymentMethods: [chequeLine('600.00'), cashLine('400.00')], collections: [] } }),
      { step: 'confirm', notices: ['collection-no-rounds'] },
    ],
    [
      'a collection whose cash covers the allocations: direct',
      cheque({ depositId: 'dep-4', rel_deposit: { id: 'dep-4', paymentMethods: [chequeLine('600.00'), cashLine('400.00')], collections: allocations(['ord-1', '300.00']) } }),
      { step: 'confirm', notices: ['covered'] },
    ],
    [
      'a cash line of 0 with an empty list does not count against the only method',
      cheque({ depositId: 'dep-5', rel_deposit: { id: 'dep-5', paymentMethods: [chequeLine('600.00'), cashLine('0')], collections: allocations(['ord-1', '600.00']) } }),
      { step: 'confirm', notices: ['collection-complete'] },
    ],
    [
      'an own cheque paying only a supplier payment with 800,00 allocated: the complete notice',
      cheque({
        origin: 'self-issued',
        amount: '800.00',
        disbursementId: 'dis-1',
        rel_disbursement: { id: 'dis-1', paymentMethods: [chequeLine('800.00', [{ checkNumber: '1001', amount: '800.00' }])], disbursement_payables: [{ id: 'pay-1', allocatedAmount: '800.00' }] },
      }),
      { step: 'confirm', target: 'disbursements', notices: ['payment-complete'], payment: { kind: 'complete', assignedCents: 80000 } },
    ],
    ['an own cheque of an expense: direct', cheque({ origin: 'self-issued', expenseId: 'exp-1', rel_expense: { id: 'exp-1', type: 'Alquiler' } }), { step: 'confirm', target: 'expenses', notices: ['expense'] }],
    ['an order\'s cheque: direct', cheque({ orderId: 'ord-9', rel_order: { id: 'ord-9' } }), { step: 'confirm', target: 'orders', notices: ['order'] }],
    ['a cheque of nothing stays analysing', cheque({}), { step: 'analysing' }],
  ])('%s', (_, subject, expected) => {
    expect(cancelPlan(subject)).toMatchObject(expected);
  });

  it('asks first whether to process the origin of a received cheque given to an expense', () => {
    const reused = { ...splitCollection, expenseId: 'exp-1', rel_expense: { id: 'exp-1', type: 'Alquiler' } };
    const plan = cancelPlan(reused);
    expect(plan).toMatchObject({ step: 'origin-choice', action: 'gasto', source: 'depósito', processing: { step: 'selection', target: 'expenses', collection: { deficitCents: 60000 }, processesSource: true } });
    if (plan.step !== 'origin-choice') throw new Error('origin choice expected');
    expect(cancelBody(reused, null, {}, {}, '')).toEqual({ orders: null, purchases: null, shouldCancelSource: false });
    expect(cancelBody(reused, plan.processing, { 'ord-2': 30000, 'ord-1': 30000 }, {}, '')).toEqual({
      orders: [
        { orderId: 'ord-2', amount: '300,00' },
        { orderId: 'ord-1', amount: '300,00' },
      ],
      purchases: null,
      shouldCancelSource: true,
    });
    const fromOrder = cancelPlan(cheque({ orderId: 'ord-9', rel_order: { id: 'ord-9' }, disbursementId: 'dis-1', rel_disbursement: { id: 'dis-1' } }));
    expect(fromOrder).toMatchObject({ step: 'origin-choice', action: 'disbursement', source: 'orden', processing: { step: 'confirm', target: 'disbursements', notices: ['order'] } });
  });

  it('needs both sides chosen for an own cheque of a collection and a supplier payment', () => {
    const both = cheque({
      origin: 'self-issued',
      depositId: 'dep-1',
      rel_deposit: splitCollection.rel_deposit,
      disbursementId: 'dis-1',
      rel_disbursement: { id: 'dis-1', paymentMethods: [chequeLine('600.00'), cashLine('100.00')], disbursement_payables: [{ id: 'pay-1', allocatedAmount: '700.00', supplierId: 'sup-1' }] },
    });
    const plan = cancelPlan(both) as SelectionPlan;
    expect(plan).toMatchObject({ step: 'selection', target: 'collections', collection: { deficitCents: 60000 }, payment: { deficitCents: 60000 } });
    expect(mayCancel(plan, 60000, { 'ord-1': 60000 }, {})).toBe(false);
    expect(mayCancel(plan, 60000, { 'ord-1': 60000 }, { 'pay-1': 59999 })).toBe(true);
    expect(cancelBody(both, plan, { 'ord-1': 60000 }, { 'pay-1': 60000 }, '')).toEqual({ orders: [{ orderId: 'ord-1', amount: '600,00' }], purchases: [{ purchaseId: 'pay-1', amount: '600,00' }] });
  });
});
