import { beforeEach, describe, expect, it } from 'vitest';
import { countedLine } from '@/test/order-fixtures';
import { addRefundMethod, setRefundAmount } from './refund-entries';
import { buildReturnBody } from './return-body';
import { differenceSentence, isInvoiced, landingAfterReturn, returnPlan, returnSteps, returnWarnings, showsCreditNoteRow } from './return-steps';
import { createReturnStore } from './return-store';
import { returnFigures } from './return-values';

const cash = { id: 'fee-cash', name: 'Efectivo', rate: 0, checkoutFeeMdId: null };
/** The refund picker's entries for a total in cents. */
const refundWith = (totalCents: number, typed?: number) => {
  const entries = addRefundMethod([], cash, totalCents / 100);
  return typed === undefined ? entries : setRefundAmount(entries, cash.id, typed, totalCents / 100);
};

const order = (lines: { id: string; finalPrice: string; quantity: number }[]) => ({
  id: 'ord-1',
  warehouseId: 'wh-centro',
  order_items: lines.map((line) => ({ productId: 'p1', supplierId: 'sup-1', variantId: 'v1', ...line })),
  loose_order_items: [],
});

/** A return of `picks` (line id → units) from `lines`, with `replacements` when an exchange. */
function walk(lines: { id: string; finalPrice: string; quantity: number }[], picks: Record<string, number>, replacements: number[] = []) {
  const store = createReturnStore();
  const record = order(lines);
  store.getState().initItems(record);
  for (const [id, units] of Object.entries(picks)) {
    store.getState().toggleItem(id);
    store.getState().updateQuantity(id, units);
  }
  if (replacements.length > 0) {
    store.getState().setIsExchange(true);
    replacements.forEach((price) => store.getState().addItem(countedLine(price, 1)));
  }
  const state = store.getState();
  const figures = returnFigures({ lines: record.order_items, choices: state.selectedItems, replacements: state.addedItems, isExchange: state.isExchange });
  return { store, record, figures, plan: returnPlan(state.isExchange, state.reverseType, figures) };
}

describe('what a return is worth', () => {
  it('2 of 3 units of 300,00 are 200,00, sent at a unit price of "100"', () => {
    const { store, record, figures } = walk([{ id: 'a', finalPrice: '300.00', quantity: 3 }], { a: 2 });
    expect(figures.refundCents).toBe(20000);
    const state = store.getState();
    const body = buildReturnBody({ order: record, ...state, paymentMethods: refundWith(figures.refundCents) });
    expect(body.removedOrderItems).toEqual([{ product: expect.objectContaining({ quantity: 2, finalPrice: '100', supplierId: 'sup-1', warehouseId: 'wh-centro', basePrice: '0' }), recirculate: true }]);
    expect(body.paymentRefundMethod).toEqual([expect.objectContaining({ amount: '200', checkoutFee: '0', taxesOverCheckoutFee: '0', totalAmount: '200' })]);
    expect(body).toMatchObject({ reverseType: 'refund', emitCreditNoteNow: true, appliedCoupons: [], appliedOffers: [] });
    expect(body).not.toHaveProperty('reason');
    expect(body).not.toHaveProperty('addedOrderItems');
  });

  it('1 of 3 units of 100,00 is 33,33: the refund line covers it, no warning', () => {
    const { figures, plan } = walk([{ id: 'a', finalPrice: '100.00', quantity: 3 }], { a: 1 });
    expect(figures.refundCents).toBe(3333);
    const lines = refundWith(figures.refundCents);
    expect(lines[0].amount).toBe(33.33);
    expect(returnWarnings(plan, figures, lines, [])).toEqual([]);
  });

  it('a whole line is its exact amount', () => {
    expect(walk([{ id: 'a', finalPrice: '100.01', quantity: 3 }], { a: 3 }).figures.removedCents).toBe(10001);
  });

  it('0,10 + 0,20 back for a 0,30 replacement asks no payment at all', () => {
    const { figures, plan } = walk(
      [
        { id: 'a', finalPrice: '0.10', quantity: 1 },
        { id: 'b', finalPrice: '0.20', quantity: 1 },
      ],
      { a: 1, b: 1 },
      [0.3],
    );
    expect(figures.differenceCents).toBe(0);
    expect(plan).toMatchObject({ offersReverseType: false, refundLinesNeeded: false, differenceLinesNeeded: false });
    expect(returnWarnings(plan, figures, [], [])).toEqual([]);
    expect(differenceSentence(figures.differenceCents)).toBe('Cambio sin diferencia de precio.');
  });

  it.each([
    ['returning 200,00 for 250,00 charges 50,00', 250, { differenceCents: 5000, refundCents: 0 }, { offersReverseType: false, differenceLinesNeeded: true }, 'El cliente debe abonar $ 50,00.'],
    ['returning 250,00 for 200,00 refunds 50,00', 200, { differenceCents: -5000, refundCents: 5000 }, { offersReverseType: true, refundLinesNeeded: true }, 'Se devuelven $ 50,00 al cliente.'],
  ])('an exchange %s', (name, replacement, figures, plan, sentence) => {
    const returned = name.startsWith('returning 250') ? '250.00' : '200.00';
    const walked = walk([{ id: 'a', finalPrice: returned, quantity: 1 }], { a: 1 }, [replacement]);
    expect(walked.figures).toMatchObject(figures);
    expect(walked.plan).toMatchObject(plan);
    expect(differenceSentence(walked.figures.differenceCents)).toBe(sentence);
  });

  it.each([
    ['no difference line', [], 'El cliente debe pagar la diferencia de $ 50,00. Selecciona un metodo de pago.'],
    ['a short one', refundWith(5000, 20), 'El monto total de los metodos de pago no cubre la diferencia ($ 50,00).'],
  ])('the difference with %s warns', (_name, lines, text) => {
    const { figures, plan } = walk([{ id: 'a', finalPrice: '200.00', quantity: 1 }], { a: 1 }, [250]);
    expect(returnWarnings(plan, figures, [], lines).map((warning) => warning.text)).toEqual([text]);
  });

  it('a credit note needs no refund lines and lands on the coupons', () => {
    const { store, record, figures } = walk([{ id: 'a', finalPrice: '300.00', quantity: 3 }], { a: 1 });
    store.getState().setReverseType('creditnote');
    const plan = returnPlan(false, 'creditnote', figures);
    expect(returnWarnings(plan, figures, [], [])).toEqual([]);
    expect(buildReturnBody({ order: record, ...store.getState() })).not.toHaveProperty('paymentRefundMethod');
    expect(landingAfterReturn(plan.reverseType)).toBe('/cupones');
    expect(landingAfterReturn(returnPlan(true, 'creditnote', { removedCents: 1, addedCents: 1, differenceCents: 0, refundCents: 0 }).reverseType)).toBe('/ventas');
  });
});

describe('going back to change what comes back', () => {
  // The picker is on "Resumen" only: lines made there for one total must not be sent for another.
  it('2 of 3 units refunded with 200,00, then 1 unit: the 200,00 line is dropped, not sent for 100,00', () => {
    const { store, record } = walk([{ id: 'a', finalPrice: '300.00', quantity: 3 }], { a: 2 });
    store.getState().setPaymentMethods(refundWith(20000));
    store.getState().updateQuantity('a', 1);
    const state = store.getState();
    const figures = returnFigures({ lines: record.order_items, choices: state.selectedItems, replacements: [], isExchange: false });
    expect(figures.refundCents).toBe(10000);
    expect(state.paymentMethods).toEqual([]);
    expect(returnWarnings(returnPlan(false, state.reverseType, figures), figures, state.paymentMethods, []).map((warning) => warning.text)).toEqual([
      'Selecciona al menos un metodo de pago para la devolucion.',
    ]);
  });

  it.each([
    ['the exchange is turned off', (store: ReturnType<typeof createReturnStore>) => store.getState().setIsExchange(false)],
    ['the replacement is taken out', (store: ReturnType<typeof createReturnStore>) => store.getState().removeItem(0)],
    ['another line is ticked', (store: ReturnType<typeof createReturnStore>) => store.getState().toggleItem('b')],
  ])('a difference paid for an exchange is not sent once %s', (_name, change) => {
    const { store, record } = walk(
      [
        { id: 'a', finalPrice: '200.00', quantity: 1 },
        { id: 'b', finalPrice: '30.00', quantity: 1 },
      ],
      { a: 1 },
      [250],
    );
    store.getState().setExchangePaymentMethods(refundWith(5000));
    change(store);
    expect(buildReturnBody({ order: record, ...store.getState() })).not.toHaveProperty('exchangePaymentMethods');
  });
});

describe('refund warnings', () => {
  it.each([
    ['no line', [], 'Selecciona al menos un metodo de pago para la devolucion.'],
    ['lines short of the total', refundWith(20000, 150), 'El monto total de los metodos de pago no cubre el valor de la devolucion ($ 200,00).'],
  ])('a money refund with %s warns', (_name, lines, text) => {
    const { figures, plan } = walk([{ id: 'a', finalPrice: '300.00', quantity: 3 }], { a: 2 });
    expect(returnWarnings(plan, figures, lines, []).map((warning) => warning.text)).toEqual([text]);
  });
});

describe('the return being put together', () => {
  let store: ReturnType<typeof createReturnStore>;
  beforeEach(() => {
    store = createReturnStore();
    store.getState().initItems({ order_items: [{ id: 'a', quantity: 3 }, { id: 'none', quantity: 0 }], loose_order_items: [{ id: 'l', quantity: '250' }] });
  });

  it('offers only lines that sold something, unticked, all units, back to stock', () => {
    expect(store.getState().selectedItems).toEqual({ a: { key: 'a', selected: false, quantity: 3, maxQuantity: 3, recirculate: true } });
    expect(store.getState().selectedLooseItems.l.maxQuantity).toBe(250);
  });

  it.each([
    [0, 1],
    [-2, 1],
    [2, 2],
    [7, 3],
    [Number.NaN, 1],
  ])('a typed quantity %s becomes %s', (typed, held) => {
    store.getState().updateQuantity('a', typed);
    expect(store.getState().selectedItems.a.quantity).toBe(held);
  });

  it.each([
    ['half of 2,5 kg', 2.5, 1.25, 1.25],
    ['0,25 of 0,5 kg', 0.5, 0.25, 0.25],
    ['more than the 0,5 kg sold', 0.5, 1, 0.5],
    ['an emptied field on 0,5 kg', 0.5, 0, 0.5],
    ['250 of 250 g', 250, 300, 250],
  ])('a loose line takes back %s, never more than was sold', (_name, sold, typed, held) => {
    store.getState().initItems({ order_items: [], loose_order_items: [{ id: 'l', quantity: sold }] });
    store.getState().updateLooseQuantity('l', typed);
    expect(store.getState().selectedLooseItems.l.quantity).toBe(held);
  });

  it('leaving resets it', () => {
    store.getState().toggleItem('a');
    store.getState().setIsExchange(true);
    store.getState().reset();
    expect(store.getState()).toMatchObject({ selectedItems: {}, isExchange: false, reverseType: 'refund', emitCreditNoteNow: true });
  });
});

describe('steps and the fiscal credit note', () => {
  it.each([
    ['no invoice at all', {}, false, false],
    ['an invoice path', { invoicePath: 'https://afip.example/f1.pdf' }, true, true],
    ['history entries without a document', { invoiceHistory: [{ invoicePath: null }] }, false, true],
    ['a history entry with a document', { invoiceHistory: [{ invoicePath: null }, { invoicePath: 'https://afip.example/f2.pdf' }] }, true, true],
  ])('%s', (_name, record, invoiced, creditNoteRow) => {
    expect(isInvoiced(record)).toBe(invoiced);
    expect(showsCreditNoteRow(record)).toBe(creditNoteRow);
    expect(returnSteps(false, isInvoiced(record))).toEqual(invoiced ? ['Productos', 'Resumen', 'Fiscal', 'Confirmar'] : ['Productos', 'Resumen', 'Confirmar']);
  });

  it('an exchange adds "Reemplazo" after "Productos"', () => {
    expect(returnSteps(true, false)).toEqual(['Productos', 'Reemplazo', 'Resumen', 'Confirmar']);
  });
});
