import { describe, expect, it } from 'vitest';
import { addScannedProduct } from '@/domain/sales/barcode-line';
import { createOrderStore } from '@/domain/sales/order-store';
import type { InventorySupplier } from '@/domain/sales/supplier-choice';
import type { VariantForSale } from '@/domain/sales/retail-line';
import { initialSupplier, productCardFigures, productCardLine } from './product-card-state';

const price = { supplierId: 's1', basePrice: 1000, baseCost: 600, finalCost: 600, wholesalerFinalPrice: 800 };
const variant: VariantForSale = { productId: 'p1', variantId: 'v1', combinationString: 'Entera', warehouseId: 'w1', inventoryId: 'inv-1', prices: [price] };
const entries: InventorySupplier[] = [{ supplierId: 's1', name: 'Lácteos SA', priority: 1, isActive: true, availableStock: 3 }];

describe('the counted sale card', () => {
  it.each(['retail', 'wholesaler'] as const)('sells to a %s client at the retail price, from the card and from a scan', (buyerType) => {
    const store = createOrderStore();
    store.getState().setCreateOrder({ buyerId: 'b1', buyerType });
    store.getState().addProduct(productCardLine('n1', variant, { supplierId: 's1', quantity: 2, isGift: false }));
    const scanned = addScannedProduct([], { newId: 'n2', warehouseId: 'w1', productId: 'p2', variantId: 'v2', combinationString: '', inventoryId: 'inv-2', supplierId: 's1', price });
    expect(scanned.added && scanned.orderItems[0].basePrice).toBe(1000);
    expect([store.getState().orderItems[0].basePrice, store.getState().orderItems[0].planId, store.getState().subtotal]).toEqual([1000, null, 2000]);
  });

  it.each([
    { case: 'an active entry with stock', entries, supplier: 's1' },
    { case: 'only an inactive entry', entries: [{ ...entries[0], isActive: false }], supplier: null },
    { case: 'no entry in the shop', entries: [], supplier: null },
  ])('preselects the supplier with $case: $supplier', ({ entries: shop, supplier }) => {
    expect(initialSupplier(shop, false)).toBe(supplier);
  });

  it.each([
    { quantity: 3, gift: false, held: 0, final: 3000, blocked: false, warning: 'Sin stock!' },
    { quantity: 1, gift: false, held: 3, final: 1000, blocked: true, warning: 'Sin stock!' },
    { quantity: 2, gift: true, held: 0, final: 0, blocked: false, warning: undefined },
  ])('$quantity units (gift $gift, $held held): $final', ({ quantity, gift, held, final, blocked, warning }) => {
    const figures = productCardFigures(variant, entries, { supplierId: 's1', quantity, isGift: gift }, { allowOverselling: false, held });
    expect([figures.finalPrice, figures.addDisabled, figures.warning?.title]).toEqual([final, blocked, warning]);
  });

  it('holds a wholesale line whose plan would price it at 0 (a final cost of 0)', () => {
    const noCost: VariantForSale = { ...variant, brandId: 'br-1', prices: [{ ...price, finalCost: 0 }] };
    const plan = { id: 'wp', name: 'Marca', rate: 20, isActive: true, price_wholesaler_plan_buyers: [{ buyerId: 'b1' }], price_wholesaler_plan_brands: [{ brandId: 'br-1' }] };
    const figures = productCardFigures(noCost, entries, { supplierId: 's1', quantity: 1, isGift: false }, { allowOverselling: false, held: 0, plans: { kind: 'wholesale', plans: [plan], buyerId: 'b1' } });
    expect([figures.line.planId, figures.line.priceWithPlan, figures.addDisabled]).toEqual(['wp', 0, true]);
  });
});
