import type { Price } from '@/domain/pricing/price';
import { before, extra, schemeOf, tax } from '@/domain/pricing/scheme-fixtures';
import { formatAmount } from '@/lib/format/money';
import { useEditPricesStore } from '../stores/edit-prices-store';
import { changedFields } from './mass-change';
import { withScheme } from './mass-scheme';
import { pageWithSentPrices, priceRow } from './price-row';

const price = (id: string, scheme: ReturnType<typeof schemeOf>, margins = { profitMargin: 30, wholesalerProfitMargin: 10 }): Price =>
  ({ id, businessId: 'b1', productId: 'x', variantId: 'v', supplierId: 's', isActive: true, ...scheme, ...margins }) as Price;

describe('the edit store and the sent rows', () => {
  beforeEach(() => useEditPricesStore.getState().resetEditPrices());

  it('works every set price by the cost model: 10 % more base cost gives 1.197,90 and 1.557,27', () => {
    const original = price('p1', schemeOf(1000, before(10, 1), tax(21, 2)));
    const store = useEditPricesStore.getState();
    store.setEditPrices([{ ...original, ...changedFields(original, { prop: 'baseCost', kind: 'percentage', operation: 'add', typed: '10' }) }]);
    const [changed] = useEditPricesStore.getState().prices;
    expect([changed.finalCost, changed.basePrice].map(formatAmount)).toEqual(['1.197,90', '1.557,27']);
  });

  it('re-bases extras copied into a price on its own stages, none on a price of 0', () => {
    const example = schemeOf(1000, tax(21, 1), extra(10, 2, 0, '1000,00'));
    const store = useEditPricesStore.getState();
    store.setEditPrices([withScheme(price('p1', schemeOf(2000)), example), withScheme(price('p2', schemeOf(0)), example)]);
    const [copied, zero] = useEditPricesStore.getState().prices;
    expect([copied.appliedExtraDiscounts[0].baseCost, formatAmount(copied.finalCost)]).toEqual(['2000,00', '2.220,00']);
    expect(zero.appliedExtraDiscounts).toEqual([]);
  });

  it('reads a stored base cost "1234.50" as the back office meant it', () => {
    useEditPricesStore.getState().startEdit({ id: 'x', title: 'Leche', combination: 'NONE' }, [price('p1', schemeOf('1234.50'))]);
    expect(useEditPricesStore.getState().prices[0].finalCost).toBe(1234.5);
    expect(useEditPricesStore.getState().oldPrices[0].finalCost).toBe(1234.5);
  });

  it('sends amounts as "1.234,50" and puts the sent row in the cached lists with its figures', () => {
    const stored = price('p1', schemeOf(1000, before(10, 1), tax(21, 2), extra(5, 3, 0, '1000,00')));
    const row = priceRow({ ...stored, baseCost: '1.500,00', profitMargin: 30 }, 'usr-owner');
    expect([row.baseCost, row.appliedExtraDiscounts[0].baseCost, row.profitMargin, row.updatedBy]).toEqual(['1.500,00', '1.000,00', 30, 'usr-owner']);
    const page = { catalog_products: [{ id: 'x', products_variants: [{ rel_prices: [stored, price('p2', schemeOf(5))] }] }] };
    const next = pageWithSentPrices(page, [row]) as typeof page;
    const [sent, other] = next.catalog_products[0].products_variants[0].rel_prices;
    // The extra follows the new base cost: 1.633,50 − 75,00, plus 30 %.
    expect(formatAmount(sent.basePrice)).toBe('2.026,05');
    expect(other).toBe(page.catalog_products[0].products_variants[0].rel_prices[1]);
  });
});
