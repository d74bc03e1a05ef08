import { describe, expect, it } from 'vitest';
import { purchaseStore } from '@/features/purchasing/create/purchase-store';
import { addInvoiceDiscount, type PurchaseFormItem } from '@/domain/purchasing/purchase-figures';
import { withPurchaseQuantity } from '@/domain/purchasing/quantities';
import { readTaxRate } from '@/domain/purchasing/rates';
import type { StockOrder } from '@/domain/purchasing/purchase-records';
import { emptyPurchaseForm, formBody, formFigures, purchaseFormFromStockOrder, toggledTax, withCustomTax, withSupplier, withWarehouse, type PurchaseForm } from './purchase-form';
import { startPurchaseFromStockOrder } from './start-purchase';
import { itemFromVariant, variantRefusal, type PurchasableVariant } from './variant-choice';

const request: StockOrder = {
  id: 'so-7', status: 'confirmed', createdAt: '2026-12-01T10:00:00', supplierId: 'sup-distrinorte', warehouseId: 'wh-centro',
  rel_supplier: { id: 'sup-distrinorte', name: 'Distribuidora Norte' }, rel_warehouse: { id: 'wh-centro', name: 'Local Centro' },
  stock_orders_items: [{ id: 'i1', inventoryId: 'inv-2', productId: 'prd-leche', priceId: 'pr-1', combinationString: 'NONE', baseCost: '500', costWithDiscountsWithoutTaxes: '450', stockOrderQuantity: 4 }],
};

const item = (newId: string, cost: number, quantity: number): PurchaseFormItem => ({
  newId, variantId: `v-${newId}`, inventoryId: `inv-${newId}`, priceId: `pr-${newId}`, productId: `p-${newId}`, supplierId: 'sup-distrinorte', warehouseId: 'wh-centro',
  combinationString: 'NONE', baseCost: cost, costWithDiscountsWithoutTaxes: cost, ...withPurchaseQuantity(quantity), appliedDiscounts: [],
});

// A 3 × 100,00 with 10 % and 5 % plus B 2 × 80,00: final cost 415,00.
function invoiceForm(): PurchaseForm {
  let items = [item('a', 100, 3), item('b', 80, 2)];
  items = addInvoiceDiscount(items, { id: 'd10', name: 'Bonificación', rate: 10 }, ['a']);
  items = addInvoiceDiscount(items, { id: 'd5', name: 'Contado', rate: 5 }, ['a']);
  return { ...emptyPurchaseForm(), supplier: { id: 'sup-distrinorte', name: 'Distribuidora Norte' }, warehouse: { id: 'wh-centro', name: 'Local Centro' }, items };
}

describe('a purchase request handed over to the create screen', () => {
  it('fills supplier, shop and items from the request and names it in the body', () => {
    expect(startPurchaseFromStockOrder(request)).toBe('/compras/crear');
    const order = purchaseStore.getState().stockOrder;
    expect(order?.id).toBe('so-7');
    const form = purchaseFormFromStockOrder(order!);
    expect([form.supplier, form.warehouse]).toEqual([{ id: 'sup-distrinorte', name: 'Distribuidora Norte' }, { id: 'wh-centro', name: 'Local Centro' }]);
    const body = formBody(form, 'biz-almacen');
    expect([body.stockOrderId, body.subtotal, body.totalAmountWithTaxes, body.purchaseItems[0].purchaseQuantity]).toEqual(['so-7', '1.800,00', '1.800,00', 4]);
    expect(formBody(emptyPurchaseForm(), 'biz-almacen')).not.toHaveProperty('stockOrderId');
  });
});

describe('the form', () => {
  it('another supplier or shop empties the items; a due date of the old supplier goes, a typed one stays', () => {
    const dueDates = [
      { id: 'v1', dueDate: new Date(2026, 11, 30), supplierDiscountId: 'dis-pronto-pago', discountName: 'Pronto pago', discountRate: 5 },
      { id: 'v2', dueDate: new Date(2026, 11, 30), supplierDiscountId: null, discountName: 'Acordado', discountRate: 3 },
    ];
    const form = { ...invoiceForm(), dueDates };
    const sameSupplier = withSupplier(form, { id: 'sup-distrinorte', name: 'Distribuidora Norte' });
    expect(sameSupplier.items).toHaveLength(2);
    const otherSupplier = withSupplier(form, { id: 'sup-mayorista', name: 'Mayorista Sur' });
    expect([otherSupplier.items.length, otherSupplier.dueDates.map((entry) => entry.id)]).toEqual([0, ['v2']]);
    expect(withWarehouse(form, { id: 'wh-palermo', name: 'Local Palermo' }).items).toHaveLength(0);
  });

  it.each(['1.5', '1,5'])('a tax typed %j is 1,5 %% of 415,00: 6,23', (typed) => {
    const rate = readTaxRate(typed).rate!;
    let form = withCustomTax(invoiceForm(), { id: 't1', type: 'Municipal', percentage: rate });
    form = toggledTax(form, 'iva', true);
    const figures = formFigures(form);
    expect(figures.taxes.map((tax) => [tax.type, tax.value])).toEqual([['IVA', 87.15], ['Municipal', 6.23]]);
    expect(figures.totalAmountWithTaxes).toBe(508.38);
    expect(formFigures(toggledTax(form, 't1', false)).totalAmountWithTaxes).toBe(502.15);
  });
});

describe('choosing a variant to buy', () => {
  const variant = (fields: Partial<PurchasableVariant> = {}): PurchasableVariant => ({
    id: 'prd-leche-v1', combination: 'NONE', isActive: true, product: { id: 'prd-leche', title: 'Leche entera 1 L' },
    rel_prices: [{ id: 'prc-1', supplierId: 'sup-distrinorte', isActive: true, baseCost: 500, costWithDiscountsWithoutTaxes: 450 }],
    rel_inventories: [{ id: 'inv-2', warehouseId: 'wh-centro' }],
    ...fields,
  });
  const held = [{ ...item('x', 450, 1), variantId: 'prd-leche-v1' }];

  it.each([
    ['may be bought', variant(), [], null],
    ['already in the purchase', variant(), held, 'alreadyAdded'],
    ['already brought from a request, which names only its inventory', variant(), [{ ...item('r', 450, 4), variantId: undefined, inventoryId: 'inv-2' }], 'alreadyAdded'],
    ['no inventory in the shop', variant({ rel_inventories: [{ id: 'inv-12', warehouseId: 'wh-palermo' }] }), [], 'noInventory'],
    ['no price of the supplier', variant({ rel_prices: [{ id: 'prc-2', supplierId: 'sup-mayorista', baseCost: 500 }] }), [], 'noPrice'],
    ['a base cost of 0', variant({ rel_prices: [{ id: 'prc-1', supplierId: 'sup-distrinorte', baseCost: '0,00', costWithDiscountsWithoutTaxes: 0 }] }), [], 'zeroCost'],
  ])('%s', (_, entry, items, refusal) => expect(variantRefusal(entry, 'sup-distrinorte', 'wh-centro', items)).toBe(refusal));

  it('buys at the supplier cost before taxes, with the shop inventory and the price it came from', () => {
    const bought = itemFromVariant(variant(), 'sup-distrinorte', 'wh-centro', withPurchaseQuantity(3))!;
    expect([bought.inventoryId, bought.priceId, bought.baseCost, bought.costWithDiscountsWithoutTaxes, bought.purchaseQuantity]).toEqual(['inv-2', 'prc-1', 500, 450, 3]);
    expect(formFigures({ ...emptyPurchaseForm(), items: [bought] }).finalCost).toBe(1350);
    expect(itemFromVariant(variant({ rel_inventories: [] }), 'sup-distrinorte', 'wh-centro')).toBeUndefined();
  });
});
