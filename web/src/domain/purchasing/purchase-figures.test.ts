import { describe, expect, it } from 'vitest';
import { addInvoiceDiscount, invoiceDiscounts, purchaseFigures, removeInvoiceDiscount, type PurchaseFigureInput, type PurchaseFormItem } from './purchase-figures';
import { purchaseBody, purchaseFormErrors } from './purchase-body';
import { readDiscountRate, readTaxRate, sumRates } from './rates';
import { withPendingQuantity, withPurchaseQuantity, withReceivedQuantity } from './quantities';

const item = (newId: string, cost: number, quantity: number): PurchaseFormItem => ({
  newId,
  inventoryId: `inv-${newId}`,
  priceId: `price-${newId}`,
  productId: `prod-${newId}`,
  supplierId: 'sup-distrinorte',
  warehouseId: 'wh-centro',
  combinationString: '',
  baseCost: cost + 20,
  costWithDiscountsWithoutTaxes: cost,
  ...withPurchaseQuantity(quantity),
  appliedDiscounts: [],
});

// A: 3 × 100,00 with 10 % and 5 %; B: 2 × 80,00 without discounts.
function invoice(): PurchaseFigureInput {
  let items = [item('a', 100, 3), item('b', 80, 2)];
  items = addInvoiceDiscount(items, { id: 'd10', name: 'Bonificación', rate: 10 }, ['a']);
  items = addInvoiceDiscount(items, { id: 'd5', name: 'Contado', rate: 5 }, ['a']);
  return {
    items,
    taxes: [
      { id: 'iva', type: 'IVA', percentage: 21 },
      { id: 'iibb', type: 'IIBB', percentage: 3.5 },
    ],
    dueDates: [{ id: 'v1', dueDate: new Date(2026, 11, 30, 10, 0), supplierDiscountId: 'sd-1', discountName: 'Pronto pago', discountRate: 5 }],
    extraDiscounts: [{ id: 'x1', base: 'subtotal', discountName: 'Rappel', discountRate: 2.5 }],
  };
}

describe('purchase figures', () => {
  it('works items, invoice discounts, taxes, due date and extra discount in cents', () => {
    const figures = purchaseFigures(invoice());
    expect(figures.items.map((entry) => [entry.subtotal, entry.extraDiscountRate, entry.extraDiscountValue, entry.finalCost])).toEqual([
      [300, 15, 45, 255],
      [160, 0, 0, 160],
    ]);
    expect([figures.subtotal, figures.finalCost, figures.totalAmountWithTaxes]).toEqual([460, 415, 516.68]);
    expect(figures.taxes.map((tax) => tax.value)).toEqual([87.15, 14.53]);
    expect(figures.dueDates.map((entry) => [entry.baseAmount, entry.discountValue, entry.totalAmount])).toEqual([[516.68, 25.83, 490.85]]);
    expect(figures.extraDiscounts.map((entry) => [entry.baseAmount, entry.discountValue])).toEqual([[460, 11.5]]);
  });

  it('works due dates and extra discounts again when a product leaves', () => {
    const input = invoice();
    const figures = purchaseFigures({ ...input, items: input.items.filter((entry) => entry.newId !== 'b') });
    expect(figures.totalAmountWithTaxes).toBe(317.48);
    expect(figures.dueDates.map((entry) => [entry.discountValue, entry.totalAmount])).toEqual([[15.87, 301.61]]);
    expect(figures.extraDiscounts.map((entry) => entry.discountValue)).toEqual([7.5]);
  });

  it('leaves taxes and total at 0 once the only product is removed', () => {
    const figures = purchaseFigures({ ...invoice(), items: [] });
    expect([figures.taxes.map((tax) => tax.value), figures.totalAmountWithTaxes, figures.dueDates[0].totalAmount]).toEqual([[0, 0], 0, 0]);
  });

  it.each([
    ['1.5', 6.23],
    ['1,5', 6.23],
  ])('a custom tax typed %s on 415,00 is %d', (typed, value) => {
    const rate = readTaxRate(typed).rate!;
    const figures = purchaseFigures({ ...invoice(), taxes: [{ id: 't', type: 'Municipal', percentage: rate }] });
    expect(figures.taxes[0].value).toBe(value);
  });

  it('a 5 % due date on 1.210,00 saves 60,50 and leaves 1.149,50', () => {
    const figures = purchaseFigures({ items: [item('a', 1000, 1)], taxes: [{ id: 'iva', type: 'IVA', percentage: 21 }], dueDates: invoice().dueDates, extraDiscounts: [] });
    expect([figures.dueDates[0].discountValue, figures.dueDates[0].totalAmount]).toEqual([60.5, 1149.5]);
  });

  it('never lets discounts together take a cost below 0', () => {
    let items = [item('a', 100, 1)];
    items = addInvoiceDiscount(items, { id: 'x', name: 'X', rate: 60 });
    items = addInvoiceDiscount(items, { id: 'y', name: 'Y', rate: 60 });
    expect(purchaseFigures({ items, taxes: [], dueDates: [], extraDiscounts: [] }).finalCost).toBe(0);
  });

  it('groups invoice discounts and takes one off a single item or all', () => {
    const items = addInvoiceDiscount(invoice().items, { id: 'd2', name: 'Todo', rate: 2 });
    expect(invoiceDiscounts(items).map((entry) => [entry.id, entry.itemIds])).toEqual([
      ['d10', ['a']],
      ['d5', ['a']],
      ['d2', ['a', 'b']],
    ]);
    expect(invoiceDiscounts(removeInvoiceDiscount(items, 'd2', 'a')).at(-1)?.itemIds).toEqual(['b']);
    expect(invoiceDiscounts(removeInvoiceDiscount(items, 'd10')).map((entry) => entry.id)).toEqual(['d5', 'd2']);
  });
});

describe('typed rates', () => {
  it.each([
    ['10.5', 10.5],
    ['10,5', 10.5],
    ['0', 0],
    ['100', 100],
    ['100,01', undefined],
    ['-1', undefined],
    ['abc', undefined],
    ['', undefined],
  ])('discount %j reads %s', (typed, rate) => expect(readDiscountRate(typed).rate).toBe(rate));

  it.each([
    ['150', 150],
    ['-0,5', undefined],
    ['x', undefined],
  ])('tax %j reads %s', (typed, rate) => expect(readTaxRate(typed).rate).toBe(rate));

  it.each([
    [[10, 5], 15],
    [[1.1, 2.2], 3.3],
    [[0.1, 0.2], 0.3],
    [['10.5', null], 10.5],
    [[], 0],
  ])('rates %j add up to %s', (rates, total) => expect(sumRates(rates)).toBe(total));
});

describe('quantity steppers', () => {
  it.each([
    ['a new quantity is all received', withPurchaseQuantity(5), [5, 5, 0]],
    ['quantity is at least 1 and whole', withPurchaseQuantity(0.4), [1, 1, 0]],
    ['received leaves the rest pending', withReceivedQuantity(withPurchaseQuantity(5), 3), [5, 3, 2]],
    ['received never passes the quantity', withReceivedQuantity(withPurchaseQuantity(5), 9), [5, 5, 0]],
    ['pending is never negative', withPendingQuantity(withPurchaseQuantity(5), -2), [5, 5, 0]],
    ['pending moves received', withPendingQuantity(withPurchaseQuantity(5), 2.7), [5, 3, 2]],
  ])('%s', (_, quantities, expected) => expect([quantities.purchaseQuantity, quantities.receivedQuantity, quantities.pendingQuantity]).toEqual(expected));
});

describe('the purchase body', () => {
  it('sends every amount as text and the due date as a local day', () => {
    const body = purchaseBody(
      { businessId: 'biz-almacen', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro', externalPurchaseId: ' 0001-00001234 ', productsReceived: true, extraAmountMargin: 50, stockOrderId: 'so-1' },
      purchaseFigures(invoice()),
    );
    expect(body).toEqual({
      businessId: 'biz-almacen',
      supplierId: 'sup-distrinorte',
      warehouseId: 'wh-centro',
      status: 'received',
      deliveryStatus: 'received',
      purchaseItems: [
        {
          inventoryId: 'inv-a', combinationString: '', warehouseId: 'wh-centro', supplierId: 'sup-distrinorte', productId: 'prod-a', priceId: 'price-a',
          baseCost: '120,00', costWithDiscountsWithoutTaxes: '100,00', purchaseQuantity: 3, receivedQuantity: 3, pendingQuantity: 0, subtotal: '300,00',
          appliedDiscounts: [{ name: 'Bonificación', rate: 10, value: '30,00' }, { name: 'Contado', rate: 5, value: '15,00' }],
          appliedDiscountValue: '45,00', finalCost: '255,00',
        },
        {
          inventoryId: 'inv-b', combinationString: '', warehouseId: 'wh-centro', supplierId: 'sup-distrinorte', productId: 'prod-b', priceId: 'price-b',
          baseCost: '100,00', costWithDiscountsWithoutTaxes: '80,00', purchaseQuantity: 2, receivedQuantity: 2, pendingQuantity: 0, subtotal: '160,00',
          appliedDiscounts: [], appliedDiscountValue: '0,00', finalCost: '160,00',
        },
      ],
      subtotal: '415,00',
      taxes: [{ type: 'IVA', percentage: 21, value: '87,15' }, { type: 'IIBB', percentage: 3.5, value: '14,53' }],
      totalAmountWithTaxes: '516,68',
      dueDates: [{ dueDate: '2026-12-30T10:00:00.000', supplierDiscountId: 'sd-1', baseAmount: '516,68', discountName: 'Pronto pago', discountRate: 5, discountValue: '25,83', totalAmount: '490,85' }],
      extraDiscounts: [{ baseAmount: '460,00', discountName: 'Rappel', discountRate: 2.5, discountValue: '11,50' }],
      extraAmountMargin: '50,00',
      initialPayment: '0',
      externalPurchaseId: '0001-00001234',
      stockOrderId: 'so-1',
    });
  });

  it('sends pending goods as pending, none of them received, and nulls for what is absent', () => {
    const items = [item('a', 10, 4), { ...item('b', 10, 3), ...withReceivedQuantity(withPurchaseQuantity(3), 1) }];
    const body = purchaseBody(
      { businessId: 'b', supplierId: 's', warehouseId: 'w', externalPurchaseId: '  ', productsReceived: false },
      purchaseFigures({ items, taxes: [], dueDates: [], extraDiscounts: [] }),
    );
    expect([body.status, body.deliveryStatus, body.taxes, body.dueDates, body.extraDiscounts, body.externalPurchaseId, 'stockOrderId' in body, 'extraAmountMargin' in body]).toEqual([
      'pending', 'pending', null, [], null, null, false, false,
    ]);
    expect(body.purchaseItems.map((line) => [line.purchaseQuantity, line.receivedQuantity, line.pendingQuantity])).toEqual([[4, 0, 4], [3, 0, 3]]);
  });

  it.each([
    [{ supplierId: '', warehouseId: '', itemCount: 0 }, ['Debes seleccionar un proveedor', 'Debes seleccionar un local', 'Debes agregar al menos un producto']],
    [{ supplierId: 's', warehouseId: 'w', itemCount: 1, extraAmountMargin: -1 }, ['El monto extra no puede ser negativo']],
    [{ supplierId: 's', warehouseId: 'w', itemCount: 2 }, []],
  ])('form %j refuses %j', (form, errors) => expect(purchaseFormErrors(form)).toEqual(errors));
});
