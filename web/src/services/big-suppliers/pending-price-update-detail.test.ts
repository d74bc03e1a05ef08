import { describe, expect, it } from 'vitest';
import { normalisePendingUpdate } from './pending-price-update-detail';

describe('the normalised price update', () => {
  it('fills absent prices, types and statuses, and reads the buyer\'s connection mode', () => {
    const detail = normalisePendingUpdate({
      id: 'ppu-2',
      status: 'pending',
      totalPriceIncrease: '12.5',
      big_supplier: { id: 'bs', name: 'Arcor Mayorista', big_supplier_buyer_businesses: [{ priceUpdateMode: null }] },
      big_supplier_price_update: {
        id: 'bspu',
        big_supplier_price_update_items: [
          { id: 'i1', newWholesalePrice: '1125.50', changeValue: '12.5', big_supplier_product_variant: { id: 'v', productId: 'p', big_supplier_product: { id: 'p', title: 'Alfajor' } } },
          { id: 'i2', changeType: 'fixed', status: 'applied', big_supplier_product_variant: null },
          'not a row',
        ],
      },
    });
    expect(detail).toMatchObject({ affectedVariantsCount: 0, totalPriceIncrease: 12.5, bigSupplier: { name: 'Arcor Mayorista', connection: { priceUpdateMode: 'manual' } } });
    expect(detail.priceUpdate?.itemsCount).toBe(2);
    expect(detail.priceUpdate?.items.map((item) => [item.previousWholesalePrice, item.newWholesalePrice, item.changeType, item.changeValue, item.status, item.variant?.product?.title ?? null])).toEqual([
      [0, 1125.5, 'percentage', 12.5, 'pending', 'Alfajor'],
      [0, 0, 'fixed', 0, 'applied', null],
    ]);
  });

  it('has no connection when the buyer has no row, and no update when the relation is missing', () => {
    const detail = normalisePendingUpdate({ id: 'x', big_supplier: { id: 'bs', big_supplier_buyer_businesses: [] }, big_supplier_price_update: null });
    expect(detail.bigSupplier?.connection).toBeNull();
    expect(detail.priceUpdate).toBeNull();
    expect(detail.totalPriceIncrease).toBeNull();
  });
});
